// Moves through the read-me as a reader does, for the read-me's tests.
#pragma once

#include <string_view>

#include "frame/testing/driver.h"

namespace launcher::testing {

// 'n' next page, 'p' previous page, 'h' back to the contents.
inline void browse(frame::testing::Driver& d, std::string_view moves) {
    for (char move : moves) d.click(move == 'n' ? "Image10" : move == 'p' ? "Image6" : "Image7");
}

// Opens activities page `page` (1 to 19) from the home screen.
inline void openActivityPage(frame::testing::Driver& d, int page) {
    d.click("Label4");
    for (int n = 1; n < page; ++n) d.click("Image10");
}

}  // namespace launcher::testing
