// The read-me on the test driver, and the moves of a reader through it.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "frame/testing/driver.h"
#include "launcher/readme/drovilan.h"

namespace launcher::testing {

using frame::testing::Driver;

inline Driver readMe() { return Driver::of<Drovilan>(); }

// 'n' next page, 'p' previous page, 'h' back to the contents.
inline void browse(Driver& d, std::string_view moves) {
    for (char move : moves) d.click(move == 'n' ? "Image10" : move == 'p' ? "Image6" : "Image7");
}

// Opens activities page `page` (1 to 19) from the home screen.
inline void openActivityPage(Driver& d, int page) {
    d.click("Label4");
    for (int n = 1; n < page; ++n) d.click("Image10");
}

}  // namespace launcher::testing
