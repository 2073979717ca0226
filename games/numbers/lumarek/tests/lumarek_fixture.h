// A Lumarek board driven headlessly, with the names and moves the tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/numbers/lumarek/lumarek.h"

namespace games::lumarek_test {

inline std::string card(int k) { return "Lab_aplud" + std::to_string(k); }
inline std::string slot(int n) { return "Lab_niver" + std::to_string(n); }

// Row 1 of every level: each generator's draw is scripted, so the series
// dealt is known (activity 1, level 1: cards 1 3 4 5 2).
inline const std::vector<float> kFirstRows{0.01f, 0.01f, 0.01f, 0.01f, 0.01f};

struct LumarekBoard : ::testing::Test {
    frame::testing::Driver d = frame::testing::Driver::of<Lumarek>();

    // Chooses an activity by its label; the click deals row 1 of level 1.
    void choose(const std::string& activityLabel) {
        d.random(kFirstRows);
        d.click(activityLabel);
    }
    // Drags each card onto the slot where it belongs, or one place off
    // (card K onto the slot of card K+1) when `right` is false.
    void placeAll(bool right = true) {
        for (int k = 1; k <= 5; ++k) {
            const int target = right ? k : k % 5 + 1;
            d.drag(card(k), {}, slot(std::stoi(d["Niv" + std::to_string(target)].caption)));
        }
    }
    std::vector<std::string> soundsSince(std::size_t from) const {
        const auto all = d.soundNumbers();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    std::size_t soundCount() const { return d.log().sounds.size(); }
    // Placing, checking and waiting out the whole check.
    void playRound(bool right) {
        placeAll(right);
        d.click("Label22");
        d.advance(13500);
    }
};

}  // namespace games::lumarek_test
