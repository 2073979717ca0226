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

// What each pixel of a map painted at width × height shows: -1 sea, 0 land
// that bears no name, else the country label's number (on the world map,
// the continent's colour number). Empty when there is no such map.
std::vector<int> mapLabels(std::string_view name, int width, int height);

}  // namespace games::kestrove
