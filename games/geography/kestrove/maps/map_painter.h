// The world map and the six continent maps, painted from the compact map
// data that convert.mjs makes (map_data.cpp).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/art/canvas.h"

namespace games::kestrove {

// The painter of "world-map" or of a continent map ("map-africa" ...);
// empty for any other name.
frame::art::Painter mapPainter(std::string_view name);

// What each pixel of a map painted at width × height shows under its keys
// and frames: -1 sea, 0 land that bears no name, else the country label's
// number (on the world map, the continent's colour number). Empty when there
// is no such map.
std::vector<int> mapLabels(std::string_view name, int width, int height);

// Likewise, the index of the region of the map's data, -1 for the sea.
std::vector<int> mapRegionIndices(std::string_view name, int width, int height);

// The colours the painter draws with.
namespace map_colours {
constexpr frame::art::Argb kSea = frame::art::rgb(0, 0, 128);
constexpr frame::art::Argb kUnnamed = frame::art::rgb(128, 128, 128);
constexpr frame::art::Argb kBorder = frame::art::rgb(0, 0, 0);
constexpr frame::art::Argb kKeyBox = frame::art::rgb(0, 0, 0);
// The name boxes' frame, darker than the lines: the white names run close
// to it.
constexpr frame::art::Argb kKeyFrame = frame::art::rgb(128, 128, 128);
// A key's line: light, with a dark edge each side, so that it stands out
// on every land colour and on the sea.
constexpr frame::art::Argb kKeyLine = frame::art::rgb(255, 255, 255);
constexpr frame::art::Argb kKeyLineEdge = frame::art::rgb(0, 0, 0);
// An inset's sea, a step lighter than the ocean, so that it reads as a box.
constexpr frame::art::Argb kInsetSea = frame::art::rgb(0, 0, 255);
constexpr frame::art::Argb kMarkRing = frame::art::rgb(0, 0, 0);
constexpr frame::art::Argb kMarkDot = frame::art::rgb(255, 255, 255);
constexpr frame::art::Argb kInsetFrame = frame::art::rgb(255, 255, 255);
}  // namespace map_colours

}  // namespace games::kestrove
