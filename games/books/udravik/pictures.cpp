// The pictures stored with the story book's window: the home painting, the
// parchment of the reader, the story picture, the two page buttons, the
// loudspeaker and the stack of books.
#include <cmath>

#include "games/books/udravik/udravik.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::rgb;

constexpr double kPi = 3.14159265358979;

// An evening landscape: a glowing sky, a moon, rolling hills with a cottage,
// a winding path and a tree, left quiet at the top for the title. Dark where
// the title and the quit label lie, so their red reads.
void paintPainting(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.verticalGradient(0, 0, w, h * 35 / 100, rgb(16, 20, 62), rgb(40, 40, 96));
    c.verticalGradient(0, h * 35 / 100, w, h * 6 / 10 - h * 35 / 100, rgb(40, 40, 96), rgb(250, 170, 110));
    // A crescent moon in the top right corner, clear of the title and stories.
    const double moonX = w * 0.965, moonY = h * 0.06;
    c.fillEllipse(moonX, moonY, 16, 16, rgb(255, 245, 210));
    c.fillEllipse(moonX + 7, moonY - 4, 14, 14, rgb(48, 55, 119));
    for (auto [x, y] : {std::pair{0.1, 0.08}, {0.3, 0.05}, {0.55, 0.12}, {0.9, 0.3}, {0.65, 0.03}})
        c.fillEllipse(w * x, h * y, 1.6, 1.6, rgb(255, 255, 230));
    c.fillEllipse(w * 0.25, h * 0.78, w * 0.55, h * 0.3, rgb(56, 112, 56));
    c.fillEllipse(w * 0.85, h * 0.82, w * 0.45, h * 0.3, rgb(40, 92, 48));
    c.fillRect(0, h * 8 / 10, w, h - h * 8 / 10, rgb(20, 52, 24));
    // The path from the cottage down to the bottom edge.
    c.fillPolygon({{w * 0.3, h * 0.62}, {w * 0.34, h * 0.62}, {w * 0.5, h * 1.0}, {w * 0.36, h * 1.0}}, rgb(200, 170, 110));
    // The cottage.
    const double hx = w * 0.24, hy = h * 0.5;
    c.fillRect(static_cast<int>(hx), static_cast<int>(hy), 90, 60, rgb(235, 225, 200));
    c.fillPolygon({{hx - 10, hy + 2}, {hx + 45, hy - 40}, {hx + 100, hy + 2}}, rgb(90, 60, 50));
    c.fillRect(static_cast<int>(hx + 36), static_cast<int>(hy + 28), 18, 32, rgb(110, 70, 40));
    for (double wx : {hx + 10, hx + 64}) c.fillRect(static_cast<int>(wx), static_cast<int>(hy + 16), 16, 14, rgb(255, 220, 120));
    // The tree.
    const double tx = w * 0.08, ty = h * 0.62;
    c.fillRect(static_cast<int>(tx - 6), static_cast<int>(ty), 12, 70, rgb(90, 60, 30));
    c.fillEllipse(tx, ty - 10, 44, 46, rgb(40, 100, 45));
    c.fillEllipse(tx + 24, ty + 8, 26, 24, rgb(50, 120, 50));
    // Flowers in the grass.
    const Argb petals[] = {rgb(240, 80, 80), rgb(250, 220, 70), rgb(240, 240, 255)};
    for (int i = 0; i < 14; ++i) {
        const double fx = w * (0.05 + 0.067 * i), fy = h * (0.88 + 0.04 * (i % 3));
        c.fillEllipse(fx, fy, 3, 3, petals[i % 3]);
    }
}

// Old paper, lighter in the middle, with dark ragged edges.
void paintParchment(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(70, 45, 25));
    const double sx = w / 400.0, sy = h / 315.0;
    std::vector<frame::art::PointF> sheet;
    // The sheet's outline wobbles a little along each edge.
    for (int i = 0; i <= 40; ++i) sheet.push_back({i * 10.0 * sx, (8 + 5 * std::sin(i * 1.7)) * sy});
    for (int i = 0; i <= 30; ++i) sheet.push_back({(392 + 5 * std::sin(i * 2.3)) * sx, i * 10.5 * sy});
    for (int i = 40; i >= 0; --i) sheet.push_back({i * 10.0 * sx, (306 + 5 * std::sin(i * 1.3)) * sy});
    for (int i = 30; i >= 0; --i) sheet.push_back({(8 + 5 * std::sin(i * 1.9)) * sx, i * 10.5 * sy});
    c.fillPolygon(sheet, rgb(205, 175, 120));
    // Lighter towards the middle, in soft steps.
    constexpr int kSteps = 16;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        c.fillEllipse(w / 2.0, h / 2.0, w * (0.5 - 0.25 * t), h * (0.48 - 0.24 * t),
                      rgb(205 + static_cast<int>(38 * t), 175 + static_cast<int>(55 * t), 120 + static_cast<int>(65 * t)));
    }
    for (auto [x, y] : {std::pair{0.15, 0.2}, {0.8, 0.75}, {0.7, 0.15}, {0.2, 0.85}})
        c.fillEllipse(w * x, h * y, 9 * sx, 6 * sy, frame::art::Argb{0x30805020});
}

// A red book with a golden title band, beside a deep orange oval for the
// title, dark enough for its white letters.
void paintStoryBook(Canvas& c) {
    c.fillEllipse(92, 40, 44, 22, rgb(190, 80, 0));
    c.ellipseOutline(92, 40, 44, 22, 2, rgb(130, 50, 0));
    c.fillRect(6, 10, 38, 48, rgb(200, 20, 30));
    c.fillRect(6, 10, 6, 48, rgb(140, 10, 20));
    c.fillRect(16, 22, 24, 6, rgb(240, 200, 60));
    c.fillRect(44, 12, 4, 44, rgb(250, 245, 230));  // the pages' edge
}

// A grey rounded button with two black triangles pointing one way.
void paintPageButton(Canvas& c, bool forward) {
    const int w = c.width(), h = c.height();
    c.fillRect(1, 0, w - 2, h, rgb(200, 200, 200));
    c.fillRect(0, 1, w, h - 2, rgb(200, 200, 200));
    c.fillRect(1, h - 3, w - 2, 2, rgb(120, 120, 120));
    const double mid = h / 2.0, half = h * 0.3;
    for (double x : {w * 0.2, w * 0.5}) {
        const double tip = forward ? x + w * 0.3 : x, back = forward ? x : x + w * 0.3;
        c.fillPolygon({{back, mid - half}, {back, mid + half}, {tip, mid}}, rgb(0, 0, 0));
    }
}

// A loudspeaker with three arcs of sound to its right.
void paintLoudspeaker(Canvas& c) {
    const Argb body = rgb(60, 60, 70), wave = rgb(30, 90, 200);
    c.fillRect(8, 17, 14, 16, body);
    c.fillPolygon({{20, 17}, {38, 4}, {38, 46}, {20, 33}}, body);
    for (int i = 0; i < 3; ++i) {
        const double r = 9 + 9 * i;
        for (int step = -6; step <= 6; ++step) {
            const double a = step * kPi / 20, b = (step + 1) * kPi / 20;
            c.line(40 + r * std::cos(a), 25 + r * std::sin(a), 40 + r * std::cos(b), 25 + r * std::sin(b), 3, wave);
        }
    }
}

// Three books lying one on another.
void paintBooks(Canvas& c) {
    struct Book { int x, y, w; Argb cover; };
    const Book books[] = {{4, 28, 34, rgb(30, 90, 190)}, {7, 17, 29, rgb(40, 150, 60)}, {3, 6, 33, rgb(210, 40, 40)}};
    for (const Book& b : books) {
        c.fillRect(b.x, b.y, b.w, 10, b.cover);
        c.fillRect(b.x + b.w - 4, b.y + 2, 3, 6, rgb(250, 245, 225));
        c.fillRect(b.x + 4, b.y + 4, b.w - 12, 2, rgb(240, 210, 80));
    }
}

}  // namespace

frame::art::Painter udravikPicture(std::string_view name) {
    if (name == "painting") return paintPainting;
    if (name == "parchment") return paintParchment;
    if (name == "storyBook") return paintStoryBook;
    if (name == "previousButton") return [](Canvas& c) { paintPageButton(c, false); };
    if (name == "nextButton") return [](Canvas& c) { paintPageButton(c, true); };
    if (name == "loudspeaker") return paintLoudspeaker;
    if (name == "books") return paintBooks;
    return {};
}

}  // namespace games
