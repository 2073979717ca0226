// The named colours that several programs' designs use, in the designs' own
// &HBBGGRR form (blue in the high byte, red in the low).
#pragma once

#include <cstdint>

namespace frame::colour {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kDarkGrey = 0x404040;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kOrange = 0x0080FF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kLightYellow = 0xC0FFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kDarkGreen = 0x008000;
constexpr std::uint32_t kLightGreen = 0xC0FFC0;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kTeal = 0x808000;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kMediumBlue = 0xC00000;
constexpr std::uint32_t kNavy = 0x800000;
constexpr std::uint32_t kMagenta = 0xFF00FF;

}  // namespace frame::colour
