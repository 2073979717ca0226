// A Selvaro1 window on the test driver, and the pupil's one move: wait for
// the arming delay and pass over the four objects.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "games/toddler/selvaro1/selvaro1.h"

namespace games::selvaro1::testing {

using frame::testing::Driver;

inline const char* const kObjects[] = {"tress1", "tress2", "tress3", "tress4"};

inline void armAndUncover(Driver& d) {
    d.advance(2500);
    for (const char* object : kObjects) d.move(object);
}

struct Selvaro1Test : ::testing::Test {
    Driver d = Driver::of<Selvaro1>();
};

}  // namespace games::selvaro1::testing
