// The building site behind the falling numbers: a grey ground and a red
// brick wall with a red band along its top.
#include "games/falling/pelgrano/pelgrano.h"

namespace games {

namespace {
using frame::art::Canvas;
using frame::art::rgb;

void paintBuildingSite(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(150, 150, 150));
    // Gravel on the ground.
    for (int i = 0; i < 400; ++i) c.set((i * 97) % w, (i * 61) % h, rgb(115, 115, 115));
    const int wallTop = h * 20 / 100, wallBottom = h * 86 / 100, band = std::max(2, h / 30);
    const int brickH = std::max(3, h / 32), brickW = std::max(6, w / 16);
    c.fillRect(0, wallTop, w, wallBottom - wallTop, rgb(225, 215, 200));  // mortar
    for (int y = wallTop + band, row = 0; y < wallBottom; y += brickH, ++row) {
        const int shift = row % 2 ? brickW / 2 : 0;
        for (int x = -shift; x < w; x += brickW) {
            const int shade = ((x / brickW + row) * 37) % 30;
            c.fillRect(x + 1, y + 1, brickW - 2, brickH - 2, rgb(170 + shade, 45 + shade / 2, 30));
        }
    }
    c.fillRect(0, wallTop, w, band, rgb(220, 20, 20));
    c.fillRect(0, wallBottom, w, std::max(1, h / 120), rgb(90, 90, 90));
}
}  // namespace

frame::art::Painter pelgranoPicture(std::string_view name) {
    if (name == "building site") return paintBuildingSite;
    return falling::fallingNumbersPicture(name);
}

}  // namespace games
