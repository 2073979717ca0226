// The pictures stored with the window design: the globe of the atlas icons,
// the dial of "Newez", the next-try arrow, the retry and time-out pictures,
// and the maps (painted from the map data, maps/).
#include <cmath>
#include <numbers>

#include "games/geography/kestrove/kestrove.h"
#include "games/geography/kestrove/maps/map_painter.h"

namespace games {

namespace {

using frame::art::Canvas;
using frame::art::rgb;
constexpr double kPi = std::numbers::pi;

// A blue globe with green land masses, meridians and a parallel.
void paintGlobe(Canvas& c) {
    const double r = std::min(c.width(), c.height()) / 2.0 - 1, cx = c.width() / 2.0, cy = c.height() / 2.0;
    c.fillEllipse(cx, cy, r, r, rgb(40, 110, 210));
    c.fillEllipse(cx - r * 0.3, cy - r * 0.25, r * 0.35, r * 0.45, rgb(60, 170, 70));
    c.fillEllipse(cx + r * 0.35, cy + r * 0.2, r * 0.3, r * 0.4, rgb(60, 170, 70));
    c.ellipseOutline(cx, cy, r * 0.45, r, 1, rgb(200, 230, 255));
    c.line(cx, cy - r, cx, cy + r, 1, rgb(200, 230, 255));
    c.line(cx - r, cy, cx + r, cy, 1, rgb(200, 230, 255));
    c.ellipseOutline(cx, cy, r, r, 1.5, rgb(20, 50, 120));
}

// A clock dial with its twelve marks and one needle.
void paintDial(Canvas& c) {
    const double r = std::min(c.width(), c.height()) / 2.0 - 2, cx = c.width() / 2.0, cy = c.height() / 2.0;
    c.fillEllipse(cx, cy, r, r, rgb(250, 250, 235));
    c.ellipseOutline(cx, cy, r, r, 3, rgb(40, 60, 160));
    for (int mark = 0; mark < 12; ++mark) {
        const double a = mark * kPi / 6;
        c.line(cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75, cx + std::cos(a) * r * 0.9,
               cy + std::sin(a) * r * 0.9, mark % 3 == 0 ? 3 : 1.5, rgb(40, 40, 40));
    }
    c.line(cx, cy, cx + r * 0.45, cy - r * 0.55, 3, rgb(210, 30, 30));
    c.fillEllipse(cx, cy, 3, 3, rgb(40, 40, 40));
}

// A fat green arrow pointing right: on to the next try.
void paintNextArrow(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillPolygon({{w * 0.08, h * 0.38}, {w * 0.55, h * 0.38}, {w * 0.55, h * 0.16}, {w * 0.94, h * 0.5},
                   {w * 0.55, h * 0.84}, {w * 0.55, h * 0.62}, {w * 0.08, h * 0.62}},
                  rgb(30, 160, 60));
}

// A circular arrow on an orange disc: try the same continent again.
void paintRetry(Canvas& c) {
    const double r = std::min(c.width(), c.height()) / 2.0 - 1, cx = c.width() / 2.0, cy = c.height() / 2.0;
    c.fillEllipse(cx, cy, r, r, rgb(245, 150, 30));
    for (double a = 0.3; a < 2 * kPi - 0.6; a += 0.05)
        c.fillEllipse(cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.12, r * 0.12, rgb(255, 255, 255));
    const double tip = 2 * kPi - 0.6;
    const double tx = cx + std::cos(tip) * r * 0.55, ty = cy + std::sin(tip) * r * 0.55;
    c.fillPolygon({{tx - r * 0.3, ty}, {tx + r * 0.3, ty}, {tx, ty + r * 0.35}}, rgb(255, 255, 255));
}

// An hourglass run out, on a light disc.
void paintTimeout(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillEllipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, rgb(230, 230, 250));
    const auto wood = rgb(120, 70, 30), sand = rgb(230, 190, 80);
    c.fillRect(static_cast<int>(w * 0.25), static_cast<int>(h * 0.14), static_cast<int>(w * 0.5), static_cast<int>(h * 0.08), wood);
    c.fillRect(static_cast<int>(w * 0.25), static_cast<int>(h * 0.78), static_cast<int>(w * 0.5), static_cast<int>(h * 0.08), wood);
    c.fillPolygon({{w * 0.3, h * 0.22}, {w * 0.7, h * 0.22}, {w * 0.52, h * 0.5}, {w * 0.48, h * 0.5}}, rgb(190, 220, 240));
    c.fillPolygon({{w * 0.48, h * 0.5}, {w * 0.52, h * 0.5}, {w * 0.7, h * 0.78}, {w * 0.3, h * 0.78}}, sand);
}

}  // namespace

frame::art::Painter kestrovePicture(std::string_view name) {
    if (name == "globe") return paintGlobe;
    if (name == "dial") return paintDial;
    if (name == "next-arrow") return paintNextArrow;
    if (name == "retry") return paintRetry;
    if (name == "timeout") return paintTimeout;
    return kestrove::mapPainter(name);
}

frame::art::Painter Kestrove::painter(std::string_view name) const {
    if (auto paint = kestrovePicture(name)) return paint;
    return Program::painter(name);
}

}  // namespace games
