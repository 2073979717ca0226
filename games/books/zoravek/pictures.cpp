// The pictures stored with the documentary book's window: the banner, the
// chapter plates, the bands, the five frames of the street scene, the
// compass rose, the film reel, the stone tile and arrows of the page view,
// and the stand-in of the zoomed picture.
#include <cmath>
#include <string>

#include "games/books/zoravek/zoravek.h"

namespace games {

namespace {

using frame::art::Argb;
using frame::art::Canvas;
using frame::art::PointF;
using frame::art::rgb;

constexpr double kPi = 3.14159265358979;

Argb mix(Argb a, Argb b, double t) {
    auto channel = [&](int shift) {
        return static_cast<int>(std::lround(((a >> shift) & 255) * (1 - t) + ((b >> shift) & 255) * t));
    };
    return rgb(channel(16), channel(8), channel(0));
}

// Left to right through the colours given, evenly spaced.
void horizontalGradient(Canvas& c, int y, int h, std::initializer_list<Argb> stops) {
    const std::vector<Argb> colours(stops);
    const int w = c.width();
    for (int x = 0; x < w; ++x) {
        const double at = w > 1 ? static_cast<double>(x) / (w - 1) * (colours.size() - 1) : 0;
        const std::size_t i = std::min(colours.size() - 2, static_cast<std::size_t>(at));
        c.fillRect(x, y, 1, h, mix(colours[i], colours[i + 1], at - i));
    }
}

// An arc drawn as short strokes, angles in degrees, clockwise on screen.
void arc(Canvas& c, double cx, double cy, double rx, double ry, double from, double to, double thickness, Argb colour) {
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const double a = (from + (to - from) * i / steps) * kPi / 180, b = (from + (to - from) * (i + 1) / steps) * kPi / 180;
        c.line(cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b), cy + ry * std::sin(b), thickness, colour);
    }
}

// A flag at the left, a dark leather strip with a faint map in the middle and
// a globe held in two hands at the right, on a blue gradient.
void paintBanner(Canvas& c) {
    const int w = c.width(), h = c.height();
    const double sx = w / 625.0, sy = h / 88.0;
    c.verticalGradient(0, 0, w, h, rgb(20, 40, 120), rgb(70, 130, 220));
    // The flag on its pole.
    c.fillRect(static_cast<int>(14 * sx), static_cast<int>(8 * sy), static_cast<int>(3 * sx), static_cast<int>(74 * sy), rgb(200, 200, 200));
    const Argb stripes[] = {rgb(255, 150, 40), rgb(250, 250, 250), rgb(20, 140, 60)};
    for (int i = 0; i < 3; ++i)
        c.fillRect(static_cast<int>(17 * sx), static_cast<int>((10 + 12 * i) * sy), static_cast<int>(52 * sx), static_cast<int>(12 * sy), stripes[i]);
    c.ellipseOutline(43 * sx, 28 * sy, 4 * sx, 4 * sy, 1.2, rgb(20, 40, 140));
    // The strip with a faint map of rivers and mountains.
    // A dark leather map, so that the orange title reads on it.
    c.fillRect(static_cast<int>(82 * sx), static_cast<int>(14 * sy), static_cast<int>(440 * sx), static_cast<int>(60 * sy), rgb(58, 38, 24));
    const Argb faint = rgb(80, 56, 36);
    for (int i = 0; i < 7; ++i) {
        const double x = (110 + 58 * i) * sx;
        c.fillPolygon({{x, 66 * sy}, {x + 18 * sx, 30 * sy}, {x + 36 * sx, 66 * sy}}, faint);
    }
    for (int i = 0; i < 20; ++i)
        c.line((90 + 21 * i) * sx, (44 + 8 * std::sin(i * 0.8)) * sy, (111 + 21 * i) * sx, (44 + 8 * std::sin((i + 1) * 0.8)) * sy, 1.5,
               rgb(56, 68, 96));
    // The globe and the two hands holding it from below.
    const double gx = 575 * sx, gy = 40 * sy, r = 28 * std::min(sx, sy);
    c.fillEllipse(gx, gy, r, r, rgb(40, 110, 210));
    c.fillEllipse(gx - r * 0.3, gy - r * 0.2, r * 0.35, r * 0.45, rgb(60, 170, 80));
    c.fillEllipse(gx + r * 0.35, gy + r * 0.25, r * 0.3, r * 0.25, rgb(60, 170, 80));
    arc(c, gx, gy, r, r * 0.35, 0, 360, 1, rgb(150, 200, 255));
    for (int side : {-1, 1}) c.fillEllipse(gx + side * r * 0.7, gy + r * 0.95, r * 0.55, r * 0.3, rgb(235, 190, 150));
}

// An orange capsule-shaped bar beside a brown disc, on dark blue. The
// chapter's name is pale green, or blue while pointed at: the orange lies
// between the two, so that both read about alike on it.
void paintChapterPlate(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(10, 20, 90));
    const double top = h * 0.3, bottom = h * 0.7, radius = (bottom - top) / 2;
    const Argb orange = rgb(216, 120, 28);
    c.fillRect(static_cast<int>(30 + radius), static_cast<int>(top), static_cast<int>(w - 34 - 2 * radius), static_cast<int>(bottom - top), orange);
    c.fillEllipse(30 + radius, h / 2.0, radius, radius, orange);
    c.fillEllipse(w - 4 - radius, h / 2.0, radius, radius, orange);
    c.fillEllipse(22, h / 2.0, 18, 18, rgb(120, 70, 30));
    c.fillEllipse(18, h / 2.0 - 5, 6, 6, rgb(160, 105, 60));
}

// Dark throughout: the red quit label lies on one.
void paintBand(Canvas& c) { horizontalGradient(c, 0, c.height(), {rgb(10, 20, 90), rgb(20, 40, 130), rgb(10, 26, 100)}); }

// One still of a street: houses, a mountain behind, and a small lorry that
// moves a little further to the right in each frame.
void paintStreetFrame(Canvas& c, int frame) {
    const int w = c.width(), h = c.height();
    c.verticalGradient(0, 0, w, h / 2, rgb(90, 150, 230), rgb(200, 225, 250));
    c.fillPolygon({{0, h * 0.5}, {w * 0.35, h * 0.12}, {w * 0.7, h * 0.5}}, rgb(150, 130, 110));
    c.fillPolygon({{w * 0.28, h * 0.2}, {w * 0.35, h * 0.12}, {w * 0.42, h * 0.2}}, rgb(250, 250, 250));
    c.fillPolygon({{w * 0.45, h * 0.5}, {w * 0.8, h * 0.2}, {w * 1.1, h * 0.5}}, rgb(130, 115, 100));
    c.fillRect(0, h / 2, w, h / 2, rgb(190, 170, 140));
    c.fillRect(0, h * 3 / 4, w, h / 4, rgb(120, 110, 100));
    const Argb walls[] = {rgb(245, 240, 225), rgb(230, 215, 190), rgb(250, 245, 235)};
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + i * 68, top = h / 2 - 30 + (i % 2) * 8;
        c.fillRect(x, top, 56, h * 3 / 4 - top, walls[i % 3]);
        c.fillRect(x, top, 56, 5, rgb(110, 70, 40));
        c.fillRect(x + 10, top + 18, 12, 12, rgb(140, 40, 40));
        c.fillRect(x + 34, top + 18, 12, 12, rgb(40, 80, 140));
    }
    const int lx = 10 + (frame - 1) * 55, ly = h * 3 / 4 + 12;
    c.fillRect(lx, ly, 60, 26, rgb(230, 120, 30));
    c.fillRect(lx + 60, ly + 8, 22, 18, rgb(40, 120, 200));
    for (int wheel : {lx + 14, lx + 66}) c.fillEllipse(wheel, ly + 28, 7, 7, rgb(30, 30, 30));
}

// A compass rose: a four-pointed star with N, R, S and K at its points.
void paintCompassRose(Canvas& c) {
    const double m = c.width() / 2.0;
    const Argb dark = rgb(40, 40, 60), light = rgb(230, 200, 120), ink = rgb(150, 20, 20);
    c.fillEllipse(m, m, 22, 22, rgb(245, 235, 210));
    c.ellipseOutline(m, m, 22, 22, 1.5, dark);
    c.fillPolygon({{m, m - 26}, {m + 6, m - 6}, {m + 26, m}, {m + 6, m + 6}, {m, m + 26}, {m - 6, m + 6}, {m - 26, m}, {m - 6, m - 6}}, light);
    c.fillPolygon({{m, m - 26}, {m + 6, m - 6}, {m, m}}, dark);
    c.fillPolygon({{m + 26, m}, {m + 6, m + 6}, {m, m}}, dark);
    c.fillPolygon({{m, m + 26}, {m - 6, m + 6}, {m, m}}, dark);
    c.fillPolygon({{m - 26, m}, {m - 6, m - 6}, {m, m}}, dark);
    const double s = 2;
    // N at the top.
    c.line(m - 3, 9, m - 3, 1, s, ink);
    c.line(m - 3, 1, m + 3, 9, s, ink);
    c.line(m + 3, 9, m + 3, 1, s, ink);
    // R at the right.
    const double rx = 2 * m - 8;
    c.line(rx - 3, m - 4, rx - 3, m + 4, s, ink);
    arc(c, rx - 2, m - 2, 3, 2, -90, 90, s, ink);
    c.line(rx - 2, m, rx + 3, m + 4, s, ink);
    // S at the bottom.
    const double sy = 2 * m - 6;
    arc(c, m, sy - 2, 3, 2, 0, 270, s, ink);
    arc(c, m, sy + 2, 3, 2, 180, 450, s, ink);
    // K at the left.
    c.line(5, m - 4, 5, m + 4, s, ink);
    c.line(10, m - 4, 5, m, s, ink);
    c.line(6, m, 10, m + 4, s, ink);
}

// A grey film reel with its holes, a strip of film running off it.
void paintFilmReel(Canvas& c) {
    const double m = c.width() / 2.0, r = m - 8;
    const Argb grey = rgb(150, 150, 160), dark = rgb(70, 70, 80);
    c.fillPolygon({{m + 4, m + r - 6}, {2.0 * m, m + r - 14}, {2.0 * m, m + r + 2}, {m + 4, m + r + 6}}, rgb(50, 50, 55));
    c.fillEllipse(m, m, r, r, grey);
    c.ellipseOutline(m, m, r, r, 2, dark);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 - kPi / 2;
        c.fillEllipse(m + std::cos(a) * r * 0.55, m + std::sin(a) * r * 0.55, r * 0.22, r * 0.22, dark);
    }
    c.fillEllipse(m, m, r * 0.12, r * 0.12, dark);
}

// A grey stone tile with lines of writing cut into it.
void paintContentsTile(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, rgb(90, 90, 95));
    c.fillRect(2, 2, w - 4, h - 4, rgb(165, 165, 170));
    for (int line = 0; line < 4; ++line) {
        const int y = 7 + line * 6;
        for (int x = 6; x < w - 8; x += 7) c.fillRect(x, y, 5 - (x + line) % 3, 2, rgb(70, 70, 75));
    }
}

// A grey stone arrow pointing left or right.
void paintStoneArrow(Canvas& c, bool right) {
    const int w = c.width(), h = c.height();
    auto x = [&](double v) { return right ? v : w - v; };
    const std::vector<PointF> arrow{{x(2), h * 0.32}, {x(w * 0.55), h * 0.32}, {x(w * 0.55), 2}, {x(w - 2.0), h / 2.0},
                                    {x(w * 0.55), h - 2.0}, {x(w * 0.55), h * 0.68}, {x(2), h * 0.68}};
    c.fillPolygon(arrow, rgb(80, 80, 85));
    std::vector<PointF> inner;
    for (const PointF& p : arrow) inner.push_back({p.x + (w / 2.0 - p.x) * 0.12, p.y + (h / 2.0 - p.y) * 0.15});
    c.fillPolygon(inner, rgb(170, 170, 175));
}

// Never seen: every page load replaces it before the zoom can show it.
void paintZoomStandIn(Canvas& c) {
    c.fillRect(0, 0, c.width(), c.height(), rgb(20, 30, 70));
    c.rectOutline(0, 0, c.width(), c.height(), 3, rgb(255, 128, 0));
}

}  // namespace

frame::art::Painter zoravekPicture(std::string_view name) {
    if (name == "banner") return paintBanner;
    if (name == "chapterPlate") return paintChapterPlate;
    if (name == "band") return paintBand;
    for (int k = 1; k <= 5; ++k)
        if (name == "streetFrame" + std::to_string(k)) return [k](Canvas& c) { paintStreetFrame(c, k); };
    if (name == "compassRose") return paintCompassRose;
    if (name == "filmReel") return paintFilmReel;
    if (name == "contentsTile") return paintContentsTile;
    if (name == "arrowLeft") return [](Canvas& c) { paintStoneArrow(c, false); };
    if (name == "arrowRight") return [](Canvas& c) { paintStoneArrow(c, true); };
    if (name == "zoomStandIn") return paintZoomStandIn;
    return {};
}

}  // namespace games
