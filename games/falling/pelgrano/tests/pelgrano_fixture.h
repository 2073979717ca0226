// A Pelgrano window on the test driver, and the two parts of its window's
// own background: the brick wall that covers it and the margin left bare.
#pragma once

#include "games/falling/falling_numbers/tests/falling_fixture.h"

namespace games::pelgrano::testing {

using falling::testing::clickNumber;
using falling::testing::Driver;
using falling::testing::falls;
using falling::testing::row;
using frame::testing::Point;

inline constexpr Point kOnTheWall{300, 6900};
inline constexpr Point kInTheRightMargin{9570, 3000};
inline constexpr Point kInTheBottomMargin{4000, 7185};

struct PelgranoTest : ::testing::Test {
    Driver d = Driver::of<Pelgrano>();
};

}  // namespace games::pelgrano::testing
