// The game's colours, as the design writes them (&HBBGGRR).
#pragma once

#include <cstdint>

namespace games::trevanok {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kLightYellow = 0xC0FFFF;

}  // namespace games::trevanok
