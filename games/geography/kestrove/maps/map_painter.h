// The world map and the six continent maps, painted from the compact map
// data made by maps/convert.mjs.
#pragma once

#include <string_view>

#include "frame/art/canvas.h"

namespace games::kestrove {

// The painter of "world-map" or of a continent map ("map-africa" ...);
// empty for any other name.
frame::art::Painter mapPainter(std::string_view name);

}  // namespace games::kestrove
