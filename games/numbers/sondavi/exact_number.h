// Phase, level and number captions are compared as exact text: "1" counts,
// "01", " 1" and "1.0" do not.
#pragma once

#include <string>
#include <string_view>

namespace games::sondavi {

// n when the text is exactly the decimal of n, for n = 1 to `last`; else 0.
inline int exactNumber(std::string_view text, int last) {
    for (int n = 1; n <= last; ++n)
        if (text == std::to_string(n)) return n;
    return 0;
}

}  // namespace games::sondavi
