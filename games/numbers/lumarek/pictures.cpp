// The pictures stored with Lumarek's window: the seaside photo behind the
// play area, the water texture under the slots, the zigzag line and the
// diver of the victory screen.
#include <cmath>

#include "games/numbers/lumarek/lumarek.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

// Sky, sun, distant cliffs, the sea with its swell, and a strip of sand. Sky
// and sea stay deep blues, the swell faint: the yellow victory text lies
// across both.
void paintPhoto(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int horizon = h * 36 / 100;
    c.verticalGradient(0, 0, w, horizon, rgb(45, 95, 175), rgb(80, 135, 200));
    c.fillEllipse(w * 0.82, h * 0.11, 22, 22, rgb(255, 236, 150));
    c.fillPolygon({{0, horizon - 40.0}, {70, horizon - 58.0}, {150, horizon - 30.0}, {230, horizon - 12.0}, {230, horizon + 1.0}, {0, horizon + 1.0}},
                  rgb(96, 110, 92));
    c.verticalGradient(0, horizon, w, h - horizon, rgb(25, 90, 150), rgb(10, 60, 110));
    for (int y = horizon + 10; y < h - 40; y += 14) {
        const double amplitude = 1.5 + (y - horizon) / 60.0;
        for (int x = 0; x < w; x += 3)
            c.line(x, y + amplitude * std::sin(x / 17.0 + y), x + 3, y + amplitude * std::sin((x + 3) / 17.0 + y), 1,
                   0x40FFFFFF);
    }
    c.fillPolygon({{0, h - 34.0}, {w * 0.4, h - 46.0}, {w * 1.0, h - 30.0}, {w * 1.0, h * 1.0}, {0, h * 1.0}}, rgb(226, 204, 150));
}

// Blue water with lighter ripples; stretched under each empty slot, where
// the victory text passes.
void paintWater(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(40, 105, 175), rgb(20, 70, 140));
    for (int y = 4; y < c.height(); y += 8)
        for (int x = 0; x < c.width(); x += 2)
            c.set(x, y + static_cast<int>(std::lround(1.5 * std::sin(x / 3.0 + y))), rgb(85, 145, 205));
}

// A straight line broken in its middle by a zigzag, on white like the window
// around it.
void paintZigzag(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(255, 255, 255));
    const Argb ink = rgb(0, 0, 128);
    const double mid = c.height() / 2.0;
    const double start = c.width() * 0.35, end = c.width() * 0.65;
    c.line(2, mid, start, mid, 3, ink);
    c.line(end, mid, c.width() - 2.0, mid, 3, ink);
    const int teeth = 6;
    double x = start, y = mid;
    for (int i = 1; i <= teeth; ++i) {
        const double nx = start + (end - start) * i / teeth;
        const double ny = i == teeth ? mid : (i % 2 ? mid - c.height() * 0.38 : mid + c.height() * 0.38);
        c.line(x, y, nx, ny, 3, ink);
        x = nx;
        y = ny;
    }
}

// A cartoon diver leaping head first from a springboard over the water.
void paintDiver(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.verticalGradient(0, 0, w, h - 40, rgb(150, 200, 240), rgb(215, 235, 250));
    c.verticalGradient(0, h - 40, w, 40, rgb(60, 150, 215), rgb(20, 80, 160));
    // Springboard on its stand.
    c.fillRect(8, 70, 18, h - 110, rgb(150, 150, 150));
    c.fillPolygon({{4, 62}, {92, 66}, {92, 72}, {4, 72}}, rgb(235, 235, 235));
    c.rectOutline(4, 62, 88, 10, 1, rgb(90, 90, 90));
    // The diver in the air, arms stretched ahead, body along an arc.
    const Argb skin = rgb(250, 205, 160), suit = rgb(220, 40, 40), hair = rgb(90, 50, 20);
    c.line(104, 52, 140, 72, 14, suit);                 // body
    c.line(140, 72, 168, 100, 9, skin);                 // legs
    c.line(168, 100, 178, 118, 7, skin);
    c.line(98, 48, 72, 30, 6, skin);                    // arms, reaching forward
    c.line(72, 30, 58, 20, 5, skin);
    c.fillEllipse(96, 40, 11, 11, skin);                // head
    c.fillEllipse(99, 34, 10, 6, hair);
    c.fillEllipse(92, 42, 1.8, 1.8, rgb(0, 0, 0));      // eye
    // Splash rings where the diver will land.
    c.ellipseOutline(60, h - 34, 24, 6, 2, rgb(235, 245, 255));
    c.ellipseOutline(60, h - 34, 38, 10, 1.5, rgb(200, 230, 250));
}

}  // namespace

frame::art::Painter lumarekPicture(std::string_view name) {
    if (name == "photo") return paintPhoto;
    if (name == "water") return paintWater;
    if (name == "zigzag") return paintZigzag;
    if (name == "diver") return paintDiver;
    return {};
}

}  // namespace games
