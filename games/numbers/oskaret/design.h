#pragma once

#include "frame/design.h"

namespace games::oskaret {

// The window as designed: board, gates, action labels, victory screen,
// hidden state labels and timers, in stacking order.
frame::Design design();

// Colours of the action labels' blinks and of the board.
constexpr std::uint32_t kYellow = 0xFFFF;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kGreen = 0xFF00;

}  // namespace games::oskaret
