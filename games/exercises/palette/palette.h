// The colours the three small exercises name, as their window designs hold
// them (&HBBGGRR).
#pragma once

#include <cstdint>

namespace games::exercises {

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kOrange = 0x0080FF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kDarkGreen = 0x008000;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kNavy = 0x800000;
constexpr std::uint32_t kDarkBlue = 0xC00000;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kTeal = 0x808000;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace games::exercises
