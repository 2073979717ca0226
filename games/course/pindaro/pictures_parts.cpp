// The car parts of the breakdown squares and screens, and the tow truck.
#include <algorithm>
#include <cmath>

#include "games/course/pindaro/painters.h"

namespace games::pindaro {

namespace {
using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;
constexpr double kPi = 3.14159265358979;
}  // namespace

// A black tyre with its tread, on a grey rim with five bolts.
void paintTyre(Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    // Separate radii for width and height make the tyre fill a canvas that is not square, as an
    // ellipse, with a margin of 2% on each side.
    const double rx = w * 0.48, ry = h * 0.48;
    c.fillEllipse(cx, cy, rx, ry, rgb(30, 30, 30));
    // Tread marks every 15 degrees, from 82% to 98% of the radius, so they stay on the black
    // rubber and clear of the rim, which ends at 55%.
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        c.line(cx + rx * 0.82 * std::cos(a), cy + ry * 0.82 * std::sin(a), cx + rx * 0.98 * std::cos(a),
               cy + ry * 0.98 * std::sin(a), std::max(1.0, w * 0.025), rgb(80, 80, 80));
    }
    c.fillEllipse(cx, cy, rx * 0.55, ry * 0.55, rgb(175, 180, 190));
    c.ellipseOutline(cx, cy, rx * 0.55, ry * 0.55, std::max(1.0, w * 0.02), rgb(110, 110, 120));
    c.fillEllipse(cx, cy, rx * 0.14, ry * 0.14, rgb(90, 90, 100));
    for (int i = 0; i < 5; ++i) {
        // The quarter turn taken off puts the first bolt at the top, since y grows downwards; the
        // others follow 72 degrees apart.
        const double a = i * 2 * kPi / 5 - kPi / 2;
        c.fillEllipse(cx + rx * 0.33 * std::cos(a), cy + ry * 0.33 * std::sin(a), rx * 0.06, ry * 0.06, rgb(60, 60, 70));
    }
}

// A spark plug standing up: terminal, white insulator, hexagon nut, thread
// and electrode.
void paintSparkPlug(Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2;
    const Argb metal = rgb(150, 155, 165), dark = rgb(90, 95, 105);
    // Paints one centred slice of the plug. Top and bottom are fractions of the height, halfWidth
    // a fraction of the width on either side of the centre. The extra pixel closes gaps left by
    // rounding down: at height 50 the slice from 0.07 to 0.12 starts at row 3 and would be 2 rows
    // high, leaving row 5 bare before the next slice at row 6.
    auto band = [&](double top, double bottom, double halfWidth, Argb colour) {
        c.fillRect(static_cast<int>(cx - w * halfWidth), static_cast<int>(h * top), static_cast<int>(w * 2 * halfWidth) + 1,
                   static_cast<int>(h * (bottom - top)) + 1, colour);
    };
    band(0.0, 0.07, 0.2, dark);
    band(0.07, 0.12, 0.12, metal);
    band(0.12, 0.5, 0.3, rgb(245, 245, 240));
    for (double y = 0.16; y < 0.46; y += 0.06) band(y, y + 0.015, 0.3, rgb(210, 210, 205));
    band(0.5, 0.62, 0.48, metal);
    // Painted after the nut, because it darkens the nut's own top edge.
    band(0.5, 0.52, 0.48, dark);
    band(0.62, 0.66, 0.34, dark);
    band(0.66, 0.88, 0.3, metal);
    // Slanted lines make the thread. The last one starts at 0.855 and ends at 0.875, still on the
    // metal, which stops at 0.88.
    for (double y = 0.68; y < 0.88; y += 0.035) c.line(cx - w * 0.3, h * y, cx + w * 0.3, h * (y + 0.02), std::max(1.0, h * 0.008), dark);
    band(0.88, 0.95, 0.06, dark);
    // The side electrode reaches right from the foot of the centre one. Below 34 pixels of height
    // its thickness would round down to 0, hence the minimum of 1.
    c.fillRect(static_cast<int>(cx - w * 0.06), static_cast<int>(h * 0.95), static_cast<int>(w * 0.3) + 1, std::max(1, static_cast<int>(h * 0.03)), dark);
}

// A car battery: a dark box, a red and a black terminal, a yellow stripe.
void paintBattery(Canvas& c) {
    const double w = c.width(), h = c.height();
    const int top = static_cast<int>(h * 0.2);
    // The terminals go one row below the top of the box, which is painted over them afterwards, so
    // no gap shows between them.
    c.fillRect(static_cast<int>(w * 0.18), 0, static_cast<int>(w * 0.12), top + 1, rgb(210, 30, 30));
    c.fillRect(static_cast<int>(w * 0.7), 0, static_cast<int>(w * 0.12), top + 1, rgb(30, 30, 30));
    c.fillRect(0, top, c.width(), c.height() - top, rgb(55, 60, 70));
    c.fillRect(0, top, c.width(), std::max(1, static_cast<int>(h * 0.12)), rgb(85, 90, 100));
    c.fillRect(static_cast<int>(w * 0.08), static_cast<int>(h * 0.5), static_cast<int>(w * 0.84), static_cast<int>(h * 0.22), rgb(250, 200, 0));
    // The signs sit under the middle of their terminals, 0.18 + 0.06 = 0.24 and 0.7 + 0.06 = 0.76,
    // and halfway down the yellow stripe, 0.5 + 0.11 = 0.61.
    const double plusX = w * 0.24, signY = h * 0.61, s = std::max(1.0, h * 0.08);
    c.line(plusX - s, signY, plusX + s, signY, std::max(1.0, h * 0.04), rgb(200, 20, 20));
    c.line(plusX, signY - s, plusX, signY + s, std::max(1.0, h * 0.04), rgb(200, 20, 20));
    c.line(w * 0.76 - s, signY, w * 0.76 + s, signY, std::max(1.0, h * 0.04), rgb(20, 20, 20));
}

// An orange tow truck with its crane and hook, driving to the left.
void paintTowTruck(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb orange = rgb(240, 140, 0), dark = rgb(60, 60, 60), glass = rgb(190, 230, 255);
    // Cab.
    c.fillPolygon({{w * 0.04, h * 0.78}, {w * 0.04, h * 0.5}, {w * 0.12, h * 0.3}, {w * 0.38, h * 0.3}, {w * 0.38, h * 0.78}}, orange);
    c.fillPolygon({{w * 0.1, h * 0.5}, {w * 0.15, h * 0.36}, {w * 0.26, h * 0.36}, {w * 0.26, h * 0.5}}, glass);
    // The roof light ends at 0.22 + 0.08 = 0.3, exactly on the cab's roof line.
    c.fillRect(static_cast<int>(w * 0.17), static_cast<int>(h * 0.22), static_cast<int>(w * 0.08), static_cast<int>(h * 0.08), rgb(255, 200, 0));
    // Bed and crane.
    c.fillRect(static_cast<int>(w * 0.38), static_cast<int>(h * 0.55), static_cast<int>(w * 0.56), static_cast<int>(h * 0.23), dark);
    c.fillRect(static_cast<int>(w * 0.38), static_cast<int>(h * 0.52), static_cast<int>(w * 0.56), static_cast<int>(h * 0.05), orange);
    // The boom stays low: the breakdown screens write the truck's name just
    // above its tip.
    c.line(w * 0.5, h * 0.52, w * 0.95, h * 0.3, std::max(2.0, w * 0.04), orange);
    c.line(w * 0.95, h * 0.3, w * 0.95, h * 0.42, std::max(1.0, w * 0.008), dark);
    // The top of the ring is at 0.46 - 0.035 = 0.425, where the cable ends; move the two together.
    c.ellipseOutline(w * 0.95, h * 0.46, w * 0.025, h * 0.035, std::max(1.0, w * 0.012), dark);
    // Wheels.
    for (double x : {0.18, 0.62, 0.82}) {
        // Both radii come from the height, so the wheels stay round however wide the canvas is.
        c.fillEllipse(w * x, h * 0.8, h * 0.12, h * 0.12, rgb(25, 25, 25));
        c.fillEllipse(w * x, h * 0.8, h * 0.05, h * 0.05, rgb(190, 190, 190));
    }
}

}  // namespace games::pindaro
