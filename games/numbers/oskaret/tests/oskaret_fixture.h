// A driven Oskaret window and the moves of a pupil: deal, place the cards
// on their gates (rightly or with two swapped), check and wait the check out.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/driver.h"
#include "games/numbers/oskaret/oskaret.h"

namespace games::oskaret::testing {

inline std::string cardName(int k) { return "Lab_aplud" + std::to_string(k); }
inline std::string gateName(int j) { return "Lab_niver" + std::to_string(j); }
inline std::string wordsName(int j) { return "skritell" + std::to_string(j); }

// The reveal takes 6 ticks of 750 ms, the verdict 6 of 1500 ms.
constexpr long long kWholeCheckMs = 6 * 750 + 6 * 1500;

struct OskaretTest : ::testing::Test {
    frame::testing::Driver d = frame::testing::Driver::of<Oskaret>();

    Oskaret& game() { return static_cast<Oskaret&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }

    // The gate where card k belongs, as the deal wrote it.
    int gateOf(int k) { return std::stoi(caption("Niv" + std::to_string(k))); }

    void placeAllRight() {
        for (int k = 1; k <= 5; ++k) d.drag(cardName(k), {}, gateName(gateOf(k)));
    }
    // Cards 1 and 2 land on each other's gates.
    void placeWithTwoSwapped() {
        d.drag(cardName(1), {}, gateName(gateOf(2)));
        d.drag(cardName(2), {}, gateName(gateOf(1)));
        for (int k = 3; k <= 5; ++k) d.drag(cardName(k), {}, gateName(gateOf(k)));
    }
    void checkAndWait() {
        d.click("Label22");
        d.advance(kWholeCheckMs);
    }
    // From any level's fresh hand, the level passed.
    void passLevel() {
        placeAllRight();
        checkAndWait();
    }
    // "Nevez", then levels 1 to 5 passed: the victory screen.
    void winGame() {
        d.click("Label3");
        for (int level = 1; level <= 5; ++level) {
            if (level > 1) d.click("Label21");
            passLevel();
        }
    }
    std::vector<std::string> soundsSince(std::size_t from) {
        auto all = d.soundNumbers();
        return {all.begin() + static_cast<long>(from), all.end()};
    }
};

}  // namespace games::oskaret::testing
