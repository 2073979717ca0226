// A Lumarek board driven headlessly, with the names and moves the tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/numbers/card_drag/tests/board.h"
#include "games/numbers/lumarek/lumarek.h"

namespace games::lumarek::testing {

using card_drag::testing::card;
using card_drag::testing::Driver;
using card_drag::testing::placeInOrder;
using card_drag::testing::slot;
using card_drag::testing::slotOf;

// Row 1 of every level: each generator's draw is scripted, so the series
// dealt is known (activity 1, level 1: cards 1 3 4 5 2).
inline const std::vector<float> kFirstRows{0.01f, 0.01f, 0.01f, 0.01f, 0.01f};

struct LumarekBoard : ::testing::Test {
    Driver d = Driver::of<Lumarek>();

    // Chooses an activity by its label; the click deals row 1 of level 1.
    void choose(const std::string& activityLabel) {
        d.random(kFirstRows);
        d.click(activityLabel);
    }
    // Card K onto the slot of card K+1: every slot wrong.
    void placeOnePlaceOff() {
        for (int k = 1; k <= 5; ++k) d.drag(card(k), {}, slot(slotOf(d, k % 5 + 1)));
    }
    // Placing, checking and waiting out the whole check.
    void playRound(bool right) {
        if (right)
            placeInOrder(d);
        else
            placeOnePlaceOff();
        d.click("Label22");
        d.advance(13500);
    }
};

}  // namespace games::lumarek::testing
