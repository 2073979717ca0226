/*
 * Paints shapes into a row-by-row pixel buffer. Every shape ends in set, which clips to the canvas
 * and blends, so the shapes may reach past the edges. Curves and polygons are sampled at pixel
 * centres, half a pixel in from the integer coordinates. The shared picture at the end is built
 * from these same primitives and handed out by name as a function that paints a canvas.
 */
#include "frame/art/canvas.h"

#include <algorithm>
#include <cmath>

namespace frame::art {

// Negative sizes become 0. The buffer is sized from the clamped members, which relies on their
// being declared before pixels_.
Canvas::Canvas(int width, int height, Argb background)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, background) {}

void Canvas::set(int x, int y, Argb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Argb& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const unsigned a = colour >> 24;
    // Opaque paint replaces the pixel, and so does any paint on a fully transparent one, whose
    // colour must not tint the result.
    if (a == 255 || (dst >> 24) == 0) {
        dst = colour;
        return;
    }
    // Weights sum to 255: with a = 128, 255 over 0 gives 255 × 128 / 255 = 128.
    auto mix = [a](unsigned s, unsigned d) { return (s * a + d * (255 - a)) / 255; };
    const unsigned r = mix((colour >> 16) & 255, (dst >> 16) & 255);
    const unsigned g = mix((colour >> 8) & 255, (dst >> 8) & 255);
    const unsigned b = mix(colour & 255, dst & 255);
    // The larger alpha wins, so translucent paint never makes an opaque pixel see-through.
    const unsigned outA = std::max(a, dst >> 24);
    dst = (outA << 24) | (r << 16) | (g << 8) | b;
}

void Canvas::fillRect(int x, int y, int w, int h, Argb colour) {
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) set(xx, yy, colour);
}

void Canvas::verticalGradient(int x, int y, int w, int h, Argb top, Argb bottom) {
    for (int i = 0; i < h; ++i) {
        // The first row is exactly top and the last exactly bottom; a single row takes top, which
        // avoids dividing by zero. With h = 5, row 2 has t = 0.5, so 224 to 128 gives 176.
        const double t = h > 1 ? static_cast<double>(i) / (h - 1) : 0;
        auto channel = [&](int shift) {
            return static_cast<int>(std::lround(((top >> shift) & 255) * (1 - t) + ((bottom >> shift) & 255) * t));
        };
        // rgb makes the row opaque, whatever alpha the two end colours carry.
        fillRect(x, y + i, w, 1, rgb(channel(16), channel(8), channel(0)));
    }
}

void Canvas::fillEllipse(double cx, double cy, double rx, double ry, Argb colour) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(x, y, colour);
        }
}

void Canvas::ellipseOutline(double cx, double cy, double rx, double ry, double thickness, Argb colour) {
    if (rx <= 0 || ry <= 0) return;
    const double half = thickness / 2;
    for (int y = static_cast<int>(std::floor(cy - ry - half)); y <= static_cast<int>(std::ceil(cy + ry + half)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx - half)); x <= static_cast<int>(std::ceil(cx + rx + half)); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double outer = std::pow(dx / (rx + half), 2) + std::pow(dy / (ry + half), 2);
            // The ring lies between ellipses half a thickness outside and inside the given one.
            // When half the thickness reaches a radius there is no inner ellipse, and 2 passes the
            // test below, so the shape is filled.
            const double inner = (rx > half && ry > half) ? std::pow(dx / (rx - half), 2) + std::pow(dy / (ry - half), 2) : 2;
            if (outer <= 1.0 && inner >= 1.0) set(x, y, colour);
        }
}

void Canvas::fillPolygon(const std::vector<PointF>& points, Argb colour) {
    if (points.size() < 3) return;
    double minY = points[0].y, maxY = points[0].y;
    for (const auto& p : points) { minY = std::min(minY, p.y); maxY = std::max(maxY, p.y); }
    for (int y = std::max(0, static_cast<int>(std::floor(minY))); y <= std::min(height_ - 1, static_cast<int>(std::ceil(maxY))); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointF& a = points[i];
            const PointF& b = points[(i + 1) % points.size()];
            // The half-open test counts a corner lying on the sample row once where the outline
            // passes through it, keeping crossings paired. Horizontal edges never pass, so the
            // division cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Fills between crossings 1 and 2, 3 and 4, and so on. A pixel belongs when its centre is
        // at or past the left crossing and before the right: 2.0 and 5.0 fill pixels 2, 3 and 4,
        // so shapes sharing an edge do not both paint a pixel there.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x < static_cast<int>(std::ceil(xs[i + 1] - 0.5)); ++x) set(x, y, colour);
    }
}

void Canvas::line(double x1, double y1, double x2, double y2, double thickness, Argb colour) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    // Without a direction there is no normal to divide out; a dot of the line's thickness is drawn
    // instead.
    if (length == 0) {
        fillEllipse(x1, y1, thickness / 2, thickness / 2, colour);
        return;
    }
    // The normal, half a thickness long, pushes both ends sideways into a four-cornered strip:
    // (0,0) to (10,0) with thickness 2 has corners at y = 1 and y = -1. The ends are cut square.
    const double nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    fillPolygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, colour);
}

void Canvas::rectOutline(int x, int y, int w, int h, int t, Argb colour) {
    fillRect(x, y, w, t, colour);
    fillRect(x, y + h - t, w, t, colour);
    fillRect(x, y, t, h, colour);
    fillRect(x + w - t, y, t, h, colour);
}

namespace {

// Red arrows pointing down, down again, then to the right, on transparent.
void paintArrows(Canvas& c) {
    const Argb red = rgb(230, 20, 20);
    const double mid = c.width() / 2.0;
    auto downArrow = [&](double top, double bottom) {
        // The shaft runs two rows into the head, so no gap shows: for 2 to 26 it covers rows 2 to
        // 18 and the head starts at 17.
        c.fillRect(static_cast<int>(mid - 3), static_cast<int>(top), 6, static_cast<int>(bottom - top - 7), red);
        c.fillPolygon({{mid - 9, bottom - 9}, {mid + 9, bottom - 9}, {mid, bottom}}, red);
    };
    downArrow(2, 26);
    downArrow(29, 53);
    // The last one bends to the right.
    c.fillRect(static_cast<int>(mid - 3), 56, 6, 14, red);
    // At width 29 this covers columns 11 to 19, meeting the head's base at 20.
    c.fillRect(static_cast<int>(mid - 3), 64, c.width() - static_cast<int>(mid) - 6, 6, red);
    c.fillPolygon({{c.width() - 9.0, 58}, {c.width() - 9.0, 76}, {static_cast<double>(c.width()), 67}}, red);
}

}  // namespace

// An unknown name gives an empty function, which the caller must test for before calling.
Painter sharedPainter(std::string_view name) {
    if (name == "arrows") return paintArrows;
    return {};
}

}  // namespace frame::art
