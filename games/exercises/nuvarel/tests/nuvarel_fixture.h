// A driven Nuvarel window and the pupil's typing on the sheet.
#pragma once

#include <gtest/gtest.h>

#include "frame/testing/driver.h"
#include "games/exercises/nuvarel/nuvarel.h"

namespace games::nuvarel::testing {

using frame::testing::Driver;

struct Writer {
    Driver d = Driver::of<Nuvarel>();

    // The sheet, which has the keyboard from the start.
    frame::Control& sheet() { return d["text1"]; }
};

struct NuvarelTest : ::testing::Test, Writer {};

}  // namespace games::nuvarel::testing
