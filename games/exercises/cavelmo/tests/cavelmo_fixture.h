// A driven Cavelmo window and the pupil's clicks: the right picture, a wrong
// one, and whole turns waited out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/exercises/cavelmo/cavelmo.h"
#include "games/exercises/cavelmo/layout.h"

namespace games::cavelmo::testing {

using frame::testing::Driver;

constexpr long long kWaitMs = 5000;

inline std::string collectionFile(const std::string& name) { return "skeudenn\\skeu11\\" + name; }

struct Pupil {
    Driver d{frame::factoryOf<Cavelmo>(), /*load=*/false};

    // Start-up deals twice, two draws each (row, then target): `startDraws`
    // scripts them; only the second deal is seen.
    explicit Pupil(std::vector<float> startDraws = {}) {
        d.random(std::move(startDraws));
        d.load();
    }

    const std::string& caption(std::string_view name) { return d.caption(name); }

    // The answer picture (0 to 3) whose count is the target, or one whose count is not.
    int pictureWhere(bool matching) {
        for (int k = 0; k < 4; ++k)
            if ((caption(kAnswers[k].count) == caption("Label6")) == matching) return k;
        return -1;
    }
    void answerRight() { d.click(kAnswers[pictureWhere(true)].image); }
    void answerWrong() { d.click(kAnswers[pictureWhere(false)].image); }
    // A right answer and its wait; the next deal's draws scripted.
    void rightTurn(std::vector<float> nextDeal = {}) {
        answerRight();
        d.random(std::move(nextDeal));
        d.advance(kWaitMs);
    }
    void rightTurns(int count) {
        for (int n = 0; n < count; ++n) rightTurn();
    }
    // The files shown in the four answer pictures, last loaded.
    std::vector<std::string> shownFiles() {
        std::vector<std::string> files;
        for (const auto& answer : kAnswers) files.push_back(d.lastPicture(answer.image));
        return files;
    }
    std::vector<std::string> counts() {
        std::vector<std::string> out;
        for (const auto& answer : kAnswers) out.push_back(caption(answer.count));
        return out;
    }
};

struct CavelmoTest : ::testing::Test, Pupil {};

}  // namespace games::cavelmo::testing
