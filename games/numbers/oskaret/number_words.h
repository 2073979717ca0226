// The Breton words of the numbers 1 to 100, as the gate labels show them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace games::oskaret {

// The words of `key` when it is exactly one of "1" to "100" (decimal digits,
// no sign, blank or leading zero); nothing for any other text.
std::optional<std::string> bretonNumberWords(std::string_view key);

}  // namespace games::oskaret
