#include "frame/sdl/metafile/wmf_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frame::sdl::wmf {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Corners for a whole turn of an ellipse of these radii.
int cornersFor(double rx, double ry) { return std::clamp(static_cast<int>((rx + ry) * 1.5), 8, 360); }

// Points of the ellipse from angle `from` to `to` (radians, counter-clockwise
// on screen), both ends included.
void addArc(Path& p, double cx, double cy, double rx, double ry, double from, double to) {
    const int n = std::max(1, static_cast<int>(std::ceil(cornersFor(rx, ry) * (to - from) / kTurn)));
    for (int i = 0; i <= n; ++i) {
        const double t = from + (to - from) * i / n;
        p.push_back({cx + rx * std::cos(t), cy - ry * std::sin(t)});
    }
}

}  // namespace

Box ordered(PointF a, PointF b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}; }

Path ellipse(const Box& box) {
    const double rx = (box.right - box.left) / 2, ry = (box.bottom - box.top) / 2;
    if (rx <= 0 || ry <= 0) return {};
    Path p;
    addArc(p, box.left + rx, box.top + ry, rx, ry, 0, kTurn);
    p.pop_back();  // the first point again
    return p;
}

Path arc(const Box& box, PointF start, PointF end, ArcKind kind) {
    const double rx = (box.right - box.left) / 2, ry = (box.bottom - box.top) / 2;
    if (rx <= 0 || ry <= 0) return {};
    const double cx = box.left + rx, cy = box.top + ry;
    // The angle of the ellipse's point on the ray through a point.
    auto angleOf = [&](PointF q) { return std::atan2((cy - q.y) / ry, (q.x - cx) / rx); };
    const double from = angleOf(start);
    double to = angleOf(end);
    if (to <= from) to += kTurn;
    Path p;
    if (kind == ArcKind::Pie) p.push_back({cx, cy});
    addArc(p, cx, cy, rx, ry, from, to);
    return p;
}

Path roundRect(const Box& box, double cornerWidth, double cornerHeight) {
    const double rx = std::min(std::abs(cornerWidth) / 2, (box.right - box.left) / 2);
    const double ry = std::min(std::abs(cornerHeight) / 2, (box.bottom - box.top) / 2);
    if (rx <= 0 || ry <= 0) return box.corners();
    const double q = kTurn / 4;
    Path p;
    addArc(p, box.right - rx, box.top + ry, rx, ry, 0, q);
    addArc(p, box.left + rx, box.top + ry, rx, ry, q, 2 * q);
    addArc(p, box.left + rx, box.bottom - ry, rx, ry, 2 * q, 3 * q);
    addArc(p, box.right - rx, box.bottom - ry, rx, ry, 3 * q, 4 * q);
    return p;
}

}  // namespace frame::sdl::wmf
