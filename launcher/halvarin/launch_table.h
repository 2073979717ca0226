// Which program each label of the menu starts.
#pragma once

#include <string_view>

namespace launcher {

// The program game label `label` (1 to 10) starts while `nivkel` reads
// `page`; nullptr when that page gives the label none.
const char* programFor(int label, std::string_view page);

inline constexpr const char* kReadMe = "Drovilan.exe";
inline constexpr const char* kTitleProgram = "Cavelmo.exe";

}  // namespace launcher
