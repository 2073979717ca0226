// A Sondavi window on the test driver, with the pupil's usual moves.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/numbers/card_drag/tests/board.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games::sondavi::testing {

using card_drag::testing::card;
using card_drag::testing::dragModes;
using card_drag::testing::Driver;
using card_drag::testing::slot;

struct Game {
    Driver d = Driver::of<Sondavi>();

    // A deal by the level picture, drawing row 1 unless told otherwise.
    void deal(float r = 0.0f) {
        d.random({r});
        d.click("Image4");
    }
    void placeInOrder() { card_drag::testing::placeInOrder(d); }
    void placeAsDealt() { card_drag::testing::placeAsDealt(d); }
    // The check from its click to the hand-over after the verdict.
    void runCheck() {
        d.click("Image4");
        d.advance(13500);
    }
    void passLevel() {
        deal();
        placeInOrder();
        runCheck();
    }
};

inline std::string picture(int n) { return "skeudenn\\skeu12\\skeu" + std::to_string(n) + ".bmp"; }

}  // namespace games::sondavi::testing
