#pragma once

namespace games::kestrove {

// Pixel sizes of the pictures stored with the design.
constexpr int kWorldMapWidth = 544, kWorldMapHeight = 370;
constexpr int kContinentMapWidth = 432, kContinentMapHeight = 374;

}  // namespace games::kestrove
