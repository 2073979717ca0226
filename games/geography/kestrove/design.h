#pragma once

#include <cstdint>

namespace games::kestrove {

// Colours written &HBBGGRR.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF;
constexpr std::uint32_t kRed = 0xFF;
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kTeal = 0x808000;

// Pixel sizes of the pictures stored with the design.
constexpr int kWorldMapWidth = 544, kWorldMapHeight = 370;
constexpr int kContinentMapWidth = 432, kContinentMapHeight = 374;

}  // namespace games::kestrove
