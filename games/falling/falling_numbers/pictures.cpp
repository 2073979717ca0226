// The pictures both windows store: the explosion that travels with a number
// and the atom symbol of "Newez".
#include <cmath>
#include <numbers>

#include "games/falling/falling_numbers/falling_numbers.h"

namespace games::falling {

// Corners alternate between the outer radius, at even i, and the inner one, so 11 spikes give 22
// corners, each pi / 11 radians after the last. The first spike points along turn, also in
// radians. With zero points the loop does not run and the polygon is empty.
std::vector<frame::art::PointF> star(double cx, double cy, double inner, double outer, int points, double turn) {
    std::vector<frame::art::PointF> shape;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn + i * std::numbers::pi / points;
        const double r = i % 2 ? inner : outer;
        shape.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return shape;
}

namespace {
using frame::art::Canvas;
using frame::art::rgb;

// The layers go from largest to smallest, since each is painted over the one before and would hide
// it in the reverse order. Sizes follow the shorter half side: on 71 by 80 that is 35.5, and the
// longest spikes reach 34.8, just inside the picture.
void paintExplosion(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = std::min(cx, cy);
    c.fillPolygon(star(cx, cy, r * 0.45, r * 0.98, 11, 0.1), rgb(200, 30, 10));
    c.fillPolygon(star(cx, cy, r * 0.38, r * 0.78, 9, 0.4), rgb(255, 120, 0));
    c.fillPolygon(star(cx, cy, r * 0.28, r * 0.55, 7, 0.2), rgb(255, 220, 40));
    c.fillEllipse(cx, cy, r * 0.22, r * 0.22, rgb(255, 255, 210));
}

// A point of an ellipse turned by `angle`.
frame::art::PointF onOrbit(double cx, double cy, double rx, double ry, double angle, double t) {
    // The point is found on an upright ellipse around the origin, then turned by the angle and
    // moved to the centre; turning after the move would swing it around the canvas corner instead.
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    return {cx + x * std::cos(angle) - y * std::sin(angle), cy + x * std::sin(angle) + y * std::cos(angle)};
}

void paintAtom(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    const double rx = c.width() * 0.47, ry = c.height() * 0.17;
    const double angles[] = {0.0, std::numbers::pi / 3, -std::numbers::pi / 3};
    constexpr int kSteps = 72;
    for (double angle : angles) {
        for (int i = 0; i < kSteps; ++i) {
            // Each of the 72 segments covers 5 degrees of the parameter. The last one ends at a
            // full turn, where the first began, so the orbit closes.
            const auto a = onOrbit(cx, cy, rx, ry, angle, i * 2 * std::numbers::pi / kSteps);
            const auto b = onOrbit(cx, cy, rx, ry, angle, (i + 1) * 2 * std::numbers::pi / kSteps);
            c.line(a.x, a.y, b.x, b.y, 2.2, rgb(90, 200, 255));
        }
    }
    c.fillEllipse(cx, cy, c.width() * 0.12, c.width() * 0.12, rgb(255, 60, 40));
    c.fillEllipse(cx - 2, cy - 2, c.width() * 0.04, c.width() * 0.04, rgb(255, 190, 170));
    // One electron on each orbit.
    const double where[] = {0.6, 2.4, 4.3};
    // The same index picks the orbit's angle and the electron's place along it, so both arrays
    // need one entry per orbit.
    for (int i = 0; i < 3; ++i) {
        const auto e = onOrbit(cx, cy, rx, ry, angles[i], where[i]);
        c.fillEllipse(e.x, e.y, 3.5, 3.5, rgb(255, 255, 120));
    }
}
}  // namespace

// The two local names are tested first and so win over a shared picture of the same name; every
// other name goes on to the shared painters.
frame::art::Painter fallingNumbersPicture(std::string_view name) {
    if (name == "explosion") return paintExplosion;
    if (name == "atom") return paintAtom;
    return frame::art::sharedPainter(name);
}

}  // namespace games::falling
