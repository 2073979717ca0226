// Numbered labels of the engine and the "1".."5" texts it tests exactly.
#pragma once

#include <string>
#include <string_view>

#include "frame/state_text.h"

namespace games::card_drag {

// 1..5 when the text is exactly one of "1".."5", otherwise 0.
inline int indexOf(std::string_view text) { return frame::exactNumber(text, 5); }

// "emplacement" and 3 give "emplacement3".
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace games::card_drag
