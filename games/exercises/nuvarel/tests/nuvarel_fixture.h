// A driven Nuvarel window and the pupil's typing on the sheet.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/testing/driver.h"
#include "games/exercises/nuvarel/nuvarel.h"

namespace games::nuvarel::testing {

using frame::testing::Driver;

struct Writer {
    Driver d = Driver::of<Nuvarel>();

    frame::Control& sheet() { return d["text1"]; }
    // Types into the sheet, which has the keyboard from the start; "\n" is Enter.
    void type(std::u32string_view keys) {
        for (char32_t key : keys) d.key(key == U'\n' ? 13 : static_cast<int>(key));
    }
};

struct NuvarelTest : ::testing::Test, Writer {};

}  // namespace games::nuvarel::testing
