#include "games/geography/kestrove/maps/map_painter.h"

namespace games::kestrove {

frame::art::Painter mapPainter(std::string_view name) {
    if (name == "world-map" || name.starts_with("map-"))
        return [](frame::art::Canvas& c) { c.fillRect(0, 0, c.width(), c.height(), frame::art::rgb(60, 120, 200)); };
    return {};
}

}  // namespace games::kestrove
