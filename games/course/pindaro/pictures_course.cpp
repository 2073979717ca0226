// The pictures of the play screen: the meadow under the course, the car, the
// die, the button frame and buttons, and the finish decor.
#include <algorithm>
#include <cmath>

#include "games/course/pindaro/painters.h"

namespace games::pindaro {

namespace {
using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;
constexpr double kPi = 3.14159265358979;

// A small round tree, its trunk standing at x, y.
void tree(Canvas& c, double x, double y, double size) {
    c.fillRect(static_cast<int>(x - size * 0.12), static_cast<int>(y - size * 0.6), static_cast<int>(size * 0.24) + 1,
               static_cast<int>(size * 0.6), rgb(120, 80, 40));
    c.fillEllipse(x, y - size * 0.9, size * 0.55, size * 0.5, rgb(70, 160, 70));
    c.fillEllipse(x - size * 0.15, y - size, size * 0.25, size * 0.2, rgb(110, 190, 100));
}
}  // namespace

// A pale meadow with a pond and a few trees in the middle of the course.
void paintCourseBackground(Canvas& c) {
    const double w = c.width(), h = c.height();
    // Pale enough for the red quit label to read on it.
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(238, 250, 232), rgb(222, 242, 212));
    for (int i = 0; i < 40; ++i) {
        const double x = std::fmod(i * 97.3, w), y = std::fmod(i * 53.9 + 17, h);
        c.fillEllipse(x, y, w * 0.004 + 1, h * 0.004 + 1, rgb(210, 236, 198));
    }
    c.fillEllipse(w * 0.55, h * 0.52, w * 0.1, h * 0.05, rgb(140, 200, 235));
    c.fillEllipse(w * 0.53, h * 0.51, w * 0.05, h * 0.015, rgb(200, 235, 250));
    for (double x : {0.32, 0.42, 0.7, 0.78}) tree(c, w * x, h * 0.6, h * 0.07);
}

// A small purple car seen from the side, driving to the right.
void paintCar(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb body = rgb(140, 50, 190), dark = rgb(60, 20, 80), glass = rgb(190, 230, 255);
    c.fillPolygon({{w * 0.24, h * 0.38}, {w * 0.34, h * 0.06}, {w * 0.66, h * 0.06}, {w * 0.78, h * 0.38}}, body);
    c.fillPolygon({{w * 0.3, h * 0.36}, {w * 0.37, h * 0.13}, {w * 0.49, h * 0.13}, {w * 0.49, h * 0.36}}, glass);
    c.fillPolygon({{w * 0.53, h * 0.36}, {w * 0.53, h * 0.13}, {w * 0.64, h * 0.13}, {w * 0.72, h * 0.36}}, glass);
    c.fillEllipse(w * 0.08, h * 0.56, w * 0.08, h * 0.2, body);
    c.fillEllipse(w * 0.92, h * 0.56, w * 0.08, h * 0.2, body);
    c.fillRect(static_cast<int>(w * 0.07), static_cast<int>(h * 0.36), static_cast<int>(w * 0.86) + 1,
               static_cast<int>(h * 0.4), body);
    c.line(w * 0.05, h * 0.62, w * 0.95, h * 0.62, std::max(1.0, h * 0.04), dark);
    c.fillEllipse(w * 0.95, h * 0.47, w * 0.03, h * 0.07, rgb(255, 230, 80));
    for (double x : {0.25, 0.76}) {
        c.fillEllipse(w * x, h * 0.78, h * 0.22, h * 0.22, rgb(25, 25, 25));
        c.fillEllipse(w * x, h * 0.78, h * 0.1, h * 0.1, rgb(190, 190, 190));
    }
}

// A white die showing five, with rounded corners.
void paintDie(Canvas& c) {
    const double w = c.width(), h = c.height(), r = std::min(w, h) * 0.18;
    const Argb edge = rgb(40, 40, 40), face = rgb(255, 255, 250);
    auto roundedBox = [&](double inset, Argb colour) {
        const double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset, rr = r - inset / 2;
        c.fillRect(static_cast<int>(x0 + rr), static_cast<int>(y0), static_cast<int>(x1 - x0 - 2 * rr) + 1, static_cast<int>(y1 - y0), colour);
        c.fillRect(static_cast<int>(x0), static_cast<int>(y0 + rr), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0 - 2 * rr) + 1, colour);
        for (double cx : {x0 + rr, x1 - rr})
            for (double cy : {y0 + rr, y1 - rr}) c.fillEllipse(cx, cy, rr, rr, colour);
    };
    roundedBox(0, edge);
    roundedBox(std::max(1.0, std::min(w, h) * 0.05), face);
    const double pip = std::min(w, h) * 0.09;
    for (auto [x, y] : {std::pair{0.28, 0.28}, {0.72, 0.28}, {0.5, 0.5}, {0.28, 0.72}, {0.72, 0.72}})
        c.fillEllipse(w * x, h * y, pip, pip, rgb(200, 20, 20));
}

// A wooden frame with a light panel, shared by the four buttons.
void paintButtonFrame(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int border = std::max(2, std::min(w, h) / 9);
    c.fillRect(0, 0, w, h, rgb(125, 80, 40));
    c.fillRect(1, 1, w - 2, h - 2, rgb(175, 120, 65));
    c.fillRect(border, border, w - 2 * border, h - 2 * border, rgb(110, 70, 35));
    c.fillRect(border + 1, border + 1, w - 2 * border - 2, h - 2 * border - 2, rgb(250, 240, 215));
    c.fillRect(1, 1, w - 2, 1, rgb(215, 165, 110));
    c.fillRect(1, 1, 1, h - 2, rgb(215, 165, 110));
}

// A loudspeaker with three sound waves: hear the colour again.
void paintReplay(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb grey = rgb(70, 70, 90), blue = rgb(30, 90, 220);
    c.fillRect(static_cast<int>(w * 0.12), static_cast<int>(h * 0.36), static_cast<int>(w * 0.14), static_cast<int>(h * 0.28), grey);
    c.fillPolygon({{w * 0.26, h * 0.36}, {w * 0.46, h * 0.12}, {w * 0.46, h * 0.88}, {w * 0.26, h * 0.64}}, grey);
    for (int i = 1; i <= 3; ++i) {
        const double r = h * 0.12 * (i + 0.4);
        const double t = std::max(1.5, h * 0.06);
        for (double a = -0.8; a <= 0.8; a += 0.05)
            c.fillEllipse(w * 0.5 + r * std::cos(a), h * 0.5 + r * std::sin(a), t / 2, t / 2, blue);
    }
}

// A green round arrow: play again from the start.
void paintNewGame(Canvas& c) {
    const double w = c.width(), h = c.height();
    const Argb green = rgb(20, 150, 40);
    c.fillRect(0, 0, c.width(), c.height(), rgb(255, 255, 235));
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.33, t = std::max(2.0, h * 0.12);
    for (double a = 0.5; a <= 2 * kPi - 0.3; a += 0.04) c.fillEllipse(cx + r * std::cos(a), cy + r * std::sin(a), t / 2, t / 2, green);
    const double tipX = cx + r * std::cos(0.5), tipY = cy + r * std::sin(0.5);
    c.fillPolygon({{tipX - t * 1.3, tipY - t * 0.2}, {tipX + t * 1.1, tipY - t * 0.6}, {tipX + t * 0.1, tipY + t * 1.3}}, green);
}

// Two rows of black and white squares along the finish row.
void paintBar(Canvas& c) {
    const int h = c.height(), cell = std::max(1, h / 2);
    for (int x = 0, i = 0; x < c.width(); x += cell, ++i)
        for (int row = 0; row < 2; ++row)
            c.fillRect(x, row * cell, cell, row == 1 ? h - cell : cell, (i + row) % 2 ? rgb(20, 20, 20) : rgb(255, 255, 255));
}

// A chequered flag on a pole at the end of the finish row.
void paintFinishFlag(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.fillRect(static_cast<int>(w * 0.1), 0, std::max(2, static_cast<int>(w * 0.05)), c.height(), rgb(110, 70, 30));
    const double left = w * 0.15, top = h * 0.05, fw = w * 0.8, fh = h * 0.6;
    const int cols = 6, rows = 4;
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            // A slight wave in the cloth.
            const double x = left + fw * i / cols, y = top + fh * j / rows + std::sin(i * 0.9) * h * 0.03;
            c.fillRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(std::ceil(fw / cols)), static_cast<int>(std::ceil(fh / rows)),
                       (i + j) % 2 ? rgb(20, 20, 20) : rgb(255, 255, 255));
        }
}

// Bands of the four course colours.
void paintStrip(Canvas& c) {
    const Argb bands[] = {rgb(0, 0, 255), rgb(255, 255, 0), rgb(0, 255, 0), rgb(255, 0, 0)};
    const int band = std::max(1, c.height() * 3);
    for (int x = 0, i = 0; x < c.width(); x += band, ++i) c.fillRect(x, 0, band, c.height(), bands[i % 4]);
}

}  // namespace games::pindaro
