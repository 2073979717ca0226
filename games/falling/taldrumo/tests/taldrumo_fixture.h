// A Taldrumo window on the test driver; the pupil's moves are the falling
// numbers' own.
#pragma once

#include "games/falling/falling_numbers/tests/falling_fixture.h"

namespace games::taldrumo::testing {

using falling::testing::clickNumber;
using falling::testing::Driver;
using falling::testing::row;

struct TaldrumoTest : ::testing::Test {
    Driver d = Driver::of<Taldrumo>();
};

}  // namespace games::taldrumo::testing
