// The white cats: the one that looks at the pupil after a wrong answer, the
// kitten at its bowl of the loss screen, and the cat lying beside a black
// toy mouse of the win screen.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "games/yesno/trevanok/painting.h"

namespace games::trevanok {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::PointF;
using frame::art::rgb;

namespace {

const Argb kFur = rgb(250, 250, 250);
const Argb kOutline = rgb(150, 150, 160);
const Argb kPink = rgb(240, 160, 175);

void furEllipse(Canvas& c, double cx, double cy, double rx, double ry) {
    c.fillEllipse(cx, cy, rx + 1.5, ry + 1.5, kOutline);
    c.fillEllipse(cx, cy, rx, ry, kFur);
}

// A thick white stroke with a grey edge along a line of points.
void furStroke(Canvas& c, const std::vector<PointF>& points, double width) {
    for (const auto& [colour, thickness] : {std::pair{kOutline, width + 3}, std::pair{kFur, width}})
        for (std::size_t i = 1; i < points.size(); ++i)
            c.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, thickness, colour);
}

// A white cat seen from the side with its head lowered to the left.
void paintKitten(Canvas& c, double x, double y) {
    furEllipse(c, x + 40, y + 10, 38, 24);
    furStroke(c, {{x + 74, y + 4}, {x + 96, y - 30}}, 6);
    for (double leg : {x + 12, x + 28, x + 56, x + 68}) {
        c.fillRect(static_cast<int>(leg) - 1, static_cast<int>(y + 18), 10, 26, kOutline);
        c.fillRect(static_cast<int>(leg), static_cast<int>(y + 18), 8, 25, kFur);
    }
    paintCatFace(c, x - 2, y + 22, 20);
}

}  // namespace

void paintCatFace(Canvas& c, double cx, double cy, double r) {
    for (int side : {-1, 1}) {
        c.fillPolygon({{cx + side * r * 0.95, cy - r * 0.2},
                       {cx + side * r * 0.25, cy - r * 0.8},
                       {cx + side * r, cy - r * 1.35}},
                      kOutline);
        c.fillPolygon({{cx + side * r * 0.8, cy - r * 0.35},
                       {cx + side * r * 0.4, cy - r * 0.75},
                       {cx + side * r * 0.9, cy - r * 1.15}},
                      kPink);
    }
    furEllipse(c, cx, cy, r, r * 0.85);
    for (int side : {-1, 1}) {
        const double ex = cx + side * r * 0.38, ey = cy - r * 0.15;
        c.fillEllipse(ex, ey, r * 0.17, r * 0.2, rgb(90, 170, 70));
        c.fillEllipse(ex, ey, r * 0.06, r * 0.16, rgb(10, 10, 10));
        for (int whisker = -1; whisker <= 1; ++whisker)
            c.line(cx + side * r * 0.2, cy + r * 0.3, cx + side * r * 1.2, cy + r * (0.22 + 0.14 * whisker),
                   std::max(1.0, r / 30), rgb(120, 120, 130));
    }
    c.fillPolygon({{cx - r * 0.12, cy + r * 0.15}, {cx + r * 0.12, cy + r * 0.15}, {cx, cy + r * 0.3}}, kPink);
    c.line(cx, cy + r * 0.3, cx - r * 0.15, cy + r * 0.45, std::max(1.0, r / 25), kOutline);
    c.line(cx, cy + r * 0.3, cx + r * 0.15, cy + r * 0.45, std::max(1.0, r / 25), kOutline);
}

// Drawn at whatever size the stretched picture takes.
void paintCat(Canvas& c) {
    const double s = std::min(c.width() / 200.0, c.height() / 150.0);
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(250, 214, 140), rgb(226, 160, 90));
    furEllipse(c, c.width() / 2.0, 128 * s, 62 * s, 34 * s);
    paintCatFace(c, c.width() / 2.0, 70 * s, 52 * s);
}

void paintKittenAtBowl(Canvas& c) {
    c.fillRect(0, 0, c.width(), 150, rgb(236, 222, 190));
    c.fillRect(0, 150, c.width(), c.height() - 150, rgb(176, 120, 80));
    // The tray of cat food.
    c.fillRect(186, 168, 96, 30, rgb(200, 40, 40));
    c.fillRect(192, 162, 84, 10, rgb(230, 80, 70));
    for (int k = 0; k < 18; ++k) c.fillEllipse(198 + (k % 9) * 9, 164 + (k / 9) * 4, 4, 3, rgb(130, 75, 35));
    paintBowl(c, 60, 170, 64, rgb(36, 96, 200));
    paintKitten(c, 100, 136);
}

void paintCatWithToy(Canvas& c) {
    c.verticalGradient(0, 0, c.width(), c.height(), rgb(170, 210, 240), rgb(120, 170, 110));
    c.fillEllipse(150, 176, 140, 34, rgb(200, 70, 80));
    // The cat lying on the rug, its tail curled in front.
    furEllipse(c, 150, 150, 80, 30);
    std::vector<PointF> tail;
    for (double a = -0.6; a <= 3.0; a += 0.3) tail.push_back({200 + 34 * std::cos(a), 166 + 16 * std::sin(a)});
    furStroke(c, tail, 6);
    for (double paw : {86.0, 112.0}) furEllipse(c, paw, 176, 14, 8);
    paintCatFace(c, 78, 118, 34);
    // The black toy mouse and its string tail.
    const Argb black = rgb(20, 20, 24);
    c.fillEllipse(40, 190, 18, 10, black);
    c.fillEllipse(26, 182, 6, 6, black);
    c.fillEllipse(24, 190, 1.5, 1.5, rgb(230, 230, 230));
    for (int x = 58; x < 110; x += 6)
        c.line(x, 192 + 3 * std::sin(x * 0.3), x + 6, 192 + 3 * std::sin((x + 6) * 0.3), 1.5, black);
}

}  // namespace games::trevanok
