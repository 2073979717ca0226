// Colours of the action labels' blinks and of the board.
#pragma once

#include <cstdint>

namespace games::oskaret {

constexpr std::uint32_t kYellow = 0xFFFF;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kGreen = 0xFF00;

}  // namespace games::oskaret
