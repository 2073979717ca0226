// A driven Oskaret window and the moves of a pupil: deal, place the cards
// on their gates (rightly or with two swapped), check and wait the check out.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/numbers/card_drag/tests/board.h"
#include "games/numbers/oskaret/oskaret.h"

namespace games::oskaret::testing {

using card_drag::testing::card;
using card_drag::testing::Driver;
using card_drag::testing::placeInOrder;
using card_drag::testing::slot;
using card_drag::testing::slotOf;

inline std::string wordsName(int j) { return "skritell" + std::to_string(j); }

// The reveal takes 6 ticks of 750 ms, the verdict 6 of 1500 ms.
constexpr long long kWholeCheckMs = 6 * 750 + 6 * 1500;

struct OskaretTest : ::testing::Test {
    Driver d = Driver::of<Oskaret>();

    Oskaret& game() { return static_cast<Oskaret&>(d.program()); }
    const std::string& caption(const std::string& name) { return d[name].caption; }

    // Cards 1 and 2 land on each other's gates.
    void placeWithTwoSwapped() {
        d.drag(card(1), {}, slot(slotOf(d, 2)));
        d.drag(card(2), {}, slot(slotOf(d, 1)));
        for (int k = 3; k <= 5; ++k) d.drag(card(k), {}, slot(slotOf(d, k)));
    }
    void checkAndWait() {
        d.click("Label22");
        d.advance(kWholeCheckMs);
    }
    // From any level's fresh hand, the level passed.
    void passLevel() {
        placeInOrder(d);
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
};

}  // namespace games::oskaret::testing
