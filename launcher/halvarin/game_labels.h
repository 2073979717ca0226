// The column of ten game labels the pages fill.
#pragma once

#include <string>

namespace launcher {

constexpr int kGameLabels = 10;

inline std::string gameLabel(int k) { return "Skritellig2_" + std::to_string(k); }

}  // namespace launcher
