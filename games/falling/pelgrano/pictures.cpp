// The building site behind the falling numbers: a grey ground and a red
// brick wall with a red band along its top; and the flash each number falls on.
#include "games/falling/pelgrano/pelgrano.h"

namespace games {

namespace {
using frame::art::Canvas;
using frame::art::rgb;

// Dark bricks, mortar and ground, so that the light numbers' flashes, the
// magenta victory texts and the red and yellow labels all read on them.
void paintBuildingSite(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(48, 48, 50));
    // Gravel on the ground.
    for (int i = 0; i < 400; ++i) c.set((i * 97) % w, (i * 61) % h, rgb(30, 30, 32));
    const int wallTop = h * 20 / 100, wallBottom = h * 86 / 100, band = std::max(2, h / 30);
    const int brickH = std::max(3, h / 32), brickW = std::max(6, w / 16);
    c.fillRect(0, wallTop, w, wallBottom - wallTop, rgb(58, 48, 44));  // mortar
    for (int y = wallTop + band, row = 0; y < wallBottom; y += brickH, ++row) {
        const int shift = row % 2 ? brickW / 2 : 0;
        for (int x = -shift; x < w; x += brickW) {
            const int shade = ((x / brickW + row) * 37) % 30;
            c.fillRect(x + 1, y + 1, brickW - 2, brickH - 2, rgb(96 + shade, 18 + shade / 3, 12));
        }
    }
    c.fillRect(0, wallTop, w, band, rgb(220, 20, 20));
    c.fillRect(0, wallBottom, w, std::max(1, h / 120), rgb(20, 20, 20));
}

// The flash that carries a number: a white-hot heart wide enough for the
// number's digit, white sparks and dark embers flying out of it.
void paintFlash(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = std::min(cx, cy);
    c.fillPolygon(falling::star(cx, cy, r * 0.55, r * 0.98, 11, 0.1), rgb(110, 20, 10));
    c.fillPolygon(falling::star(cx, cy, r * 0.55, r * 0.88, 9, 0.4), rgb(255, 255, 255));
    c.fillEllipse(cx, cy, cx * 0.62, cy * 0.66, rgb(255, 255, 255));
}
}  // namespace

frame::art::Painter pelgranoPicture(std::string_view name) {
    if (name == "building site") return paintBuildingSite;
    if (name == "explosion") return paintFlash;
    return falling::fallingNumbersPicture(name);
}

}  // namespace games
