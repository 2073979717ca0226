// A small open door with a red arrow going out through it: the way out.
#include "games/toddler/quit_overlay/quit_overlay.h"

namespace games::toddler {

namespace {
void paintDoor(frame::art::Canvas& c) {
    using frame::art::rgb;
    const auto frameBrown = rgb(120, 70, 30);
    const auto doorWood = rgb(235, 150, 60);
    const auto dark = rgb(40, 30, 60);
    // The door frame and the dark doorway.
    c.fillRect(2, 8, 25, 66, frameBrown);
    c.fillRect(5, 11, 19, 63, dark);
    // The door itself, swung half open towards the viewer.
    c.fillPolygon({{5, 11}, {16, 16}, {16, 70}, {5, 74}}, doorWood);
    c.fillEllipse(13.5, 44, 1.8, 1.8, rgb(255, 220, 0));
    // A red arrow going out through the doorway.
    const auto red = rgb(230, 20, 20);
    c.fillRect(14, 40, 10, 5, red);
    c.fillPolygon({{22, 35}, {29, 42.5}, {22, 50}}, red);
    // A step under the door.
    c.fillRect(0, 74, 29, 3, rgb(90, 90, 90));
}
}  // namespace

frame::art::Painter designPainter(frame::art::Painter own, std::string_view name) {
    if (own) return own;
    if (name == "door") return paintDoor;
    return frame::art::sharedPainter(name);
}

}  // namespace games::toddler
