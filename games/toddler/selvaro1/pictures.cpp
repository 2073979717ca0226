// The pictures stored with the window: a sunny house in a meadow as the first
// photo, and a bright ball as the object.
#include "games/toddler/selvaro1/selvaro1.h"

#include <cmath>

namespace games {

namespace {
using frame::art::Canvas;
using frame::art::rgb;

// Twelve rays stand 30 degrees apart and run from 48 to 72 units off the centre, clear of the disc
// of radius 40. Since y grows downwards, ray 3 (90 degrees) points down: with the centre at (540,
// 80) it goes from (540, 128) to (540, 152).
void paintSun(Canvas& c, double cx, double cy) {
    const auto yellow = rgb(255, 210, 0);
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * 3.14159265 / 6;
        c.line(cx + 48 * std::cos(a), cy + 48 * std::sin(a), cx + 72 * std::cos(a), cy + 72 * std::sin(a), 7, yellow);
    }
    c.fillEllipse(cx, cy, 40, 40, yellow);
    c.fillEllipse(cx - 14, cy - 8, 5, 6, rgb(90, 60, 0));
    c.fillEllipse(cx + 14, cy - 8, 5, 6, rgb(90, 60, 0));
    c.line(cx - 16, cy + 12, cx, cy + 20, 4, rgb(200, 60, 0));
    c.line(cx, cy + 20, cx + 16, cy + 12, 4, rgb(200, 60, 0));
}

// Later shapes cover earlier ones, so the wall comes first and the door, knob and windows go on
// top of it. Wall and door both end at y 380, the line where paintPhoto starts the flat grass and
// the gravel path.
void paintHouse(Canvas& c) {
    c.fillRect(330, 230, 190, 150, rgb(230, 40, 40));
    c.fillPolygon({{310, 235}, {425, 140}, {540, 235}}, rgb(120, 60, 160));
    c.fillRect(400, 300, 50, 80, rgb(130, 70, 20));
    c.fillEllipse(440, 342, 4, 4, rgb(255, 220, 0));
    for (int x : {350, 470}) {
        c.fillRect(x, 255, 38, 38, rgb(150, 220, 255));
        c.rectOutline(x, 255, 38, 38, 4, rgb(255, 255, 255));
    }
}

// The trunk starts at y 250 but the crown reaches down to 280 at its middle, so the leaves hide
// the trunk's top. The red dots come last or the leaves would cover them.
void paintTree(Canvas& c) {
    c.fillRect(118, 250, 26, 130, rgb(120, 70, 20));
    c.fillEllipse(131, 220, 70, 60, rgb(30, 160, 40));
    c.fillEllipse(95, 250, 40, 35, rgb(40, 180, 50));
    c.fillEllipse(168, 250, 40, 35, rgb(40, 180, 50));
    for (auto [x, y] : {std::pair{110, 205}, {150, 230}, {125, 255}, {170, 200}}) c.fillEllipse(x, y, 8, 8, rgb(240, 30, 30));
}

// Paints from back to front: sky, sun and clouds, meadow, then house, tree, path and flowers.
// Moving a step changes what hides what.
void paintPhoto(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), 390, rgb(80, 170, 255), rgb(190, 230, 255));
    paintSun(c, 540, 80);
    for (auto [x, y] : {std::pair{160, 70}, {300, 50}}) {
        c.fillEllipse(x, y, 45, 22, rgb(255, 255, 255));
        c.fillEllipse(x + 30, y - 12, 30, 20, rgb(255, 255, 255));
    }
    // The hill's top lies at 480 - 170 = 310, above the sky's lower edge at 390, so no unpainted
    // strip is left between them.
    c.fillEllipse(320, 480, 460, 170, rgb(70, 190, 60));
    c.fillRect(0, 380, c.width(), 100, rgb(70, 190, 60));
    paintHouse(c);
    paintTree(c);
    // A pale gravel path from the door to the bottom right corner, where the
    // red quit label lies: nothing else is painted there.
    c.fillPolygon({{402, 380}, {448, 380}, {640, 418}, {640, 480}, {530, 480}}, rgb(245, 238, 220));
    const frame::art::Argb petals[] = {rgb(255, 60, 150), rgb(255, 230, 0), rgb(255, 140, 0), rgb(170, 80, 255)};
    // Six flowers stand 78 apart from x 40 to 430, alternating between y 420 and 445. The last one
    // reaches to about x 446, still left of the path, whose edge at that height is near x 485.
    // With four colours, flowers 4 and 5 repeat the first two.
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 78, y = 420 + (i % 2) * 25;
        c.line(x, y, x, y + 30, 3, rgb(30, 120, 30));
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * 3.14159265 / 5;
            c.fillEllipse(x + 9 * std::cos(a), y + 9 * std::sin(a), 7, 7, petals[i % 4]);
        }
        c.fillEllipse(x, y, 5, 5, rgb(255, 250, 200));
    }
}

// A beach ball: six coloured wedges, a white cap and a shine.
void paintObject(Canvas& c) {
    // On the 85 × 88 canvas the centre is (42.5, 44), so the fixed radius of 40 leaves 2.5 units
    // at the sides and 4 above and below.
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = 40;
    const frame::art::Argb wedges[] = {rgb(240, 30, 30), rgb(255, 255, 255), rgb(255, 215, 0),
                                       rgb(30, 110, 240), rgb(255, 255, 255), rgb(40, 190, 60)};
    for (int w = 0; w < 6; ++w) {
        // A wedge is the centre plus eleven points along a 60 degree arc; wedge 1 runs from 60 to
        // 120 degrees. Steps 0 to 10 include both ends, so neighbouring wedges share an edge and
        // leave no gap.
        std::vector<frame::art::PointF> wedge{{cx, cy}};
        for (int step = 0; step <= 10; ++step) {
            const double a = (w + step / 10.0) * 3.14159265 / 3;
            wedge.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        c.fillPolygon(wedge, wedges[w]);
    }
    c.fillEllipse(cx, cy, 7, 7, rgb(255, 255, 255));
    c.fillEllipse(cx - 18, cy - 20, 7, 5, rgb(255, 255, 255));
    c.ellipseOutline(cx, cy, r, r, 2.5, rgb(90, 30, 30));
}
}  // namespace

// An unknown name gives an empty Painter, which Selvaro1::painter hands on to designPainter
// together with the name.
frame::art::Painter selvaro1Picture(std::string_view name) {
    if (name == "photo") return paintPhoto;
    if (name == "object") return paintObject;
    return {};
}

}  // namespace games
