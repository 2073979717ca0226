/*
 * Turns paths, pen strokes and bitmaps into canvas pixels. A fill collects the edges of its paths
 * and sweeps them row by row; a wide stroke becomes polygons handed to the same fill, a thin one
 * is stepped point by point, and a bitmap copy works back from each device pixel to its source.
 * The drawing routes end in `put`, which applies the clip box. They share two budgets, and one
 * overdrawn stays overdrawn, so later calls return early.
 */
#include "frame/sdl/metafile/wmf_raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "frame/sdl/metafile/wmf_file.h"

namespace frame::sdl::wmf {

namespace {

// The neutral values of the mask steps in `copy`: And with white, or Or and Xor with black,
// changes nothing, so such source pixels are skipped and an undrawn pixel stays transparent.
constexpr art::Argb kWhite = art::rgb(255, 255, 255);
constexpr art::Argb kBlack = art::rgb(0, 0, 0);

// Rows (or columns) whose centres lie in [from, to), as a range of whole
// pixels cut to [low, high); empty when first >= last.
struct Span {
    std::int64_t first, last;
};
// The walk of the largest file the caps let through: each of its words read
// in a record, and each pair of them taken as a point, made an edge, sorted
// and walked again as an outline's segment; about half a second.
constexpr std::int64_t kWalkBudget =
    static_cast<std::int64_t>(kMaxMetafileBytes / 4) * (4 + std::bit_width(kMaxPoints) + 1) + kMaxRecords;

// Work is taken off before it is judged, so an overrun leaves the budget negative and even tiny
// requests fail afterwards. With 10 left, work of 10 passes and leaves 0; work of 1 then fails for
// good.
bool spend(std::int64_t& left, std::int64_t work) {
    if (left < 0) return false;
    left -= work;
    return left >= 0;
}

// Walking and sorting n things.
std::int64_t sortWork(std::size_t n) {
    // For 1000 things the width is 10 bits, so the charge is 11000; nothing costs nothing.
    return static_cast<std::int64_t>(n) * (1 + std::bit_width(n));
}

// Pixel p has its centre at p + 0.5, hence the half taken off. From 1.2 to 3.5 gives pixels 1 and
// 2: centre 3.5 is left to the neighbouring shape, so touching shapes neither overlap nor leave a
// seam. Clamping happens before the casts, so far-off coordinates cannot overflow.
Span centresIn(double from, double to, int low, int high) {
    const double a = std::clamp(std::ceil(from - 0.5), static_cast<double>(low), static_cast<double>(high));
    const double b = std::clamp(std::ceil(to - 0.5), static_cast<double>(low), static_cast<double>(high));
    return {static_cast<std::int64_t>(a), static_cast<std::int64_t>(b)};
}

// Runs downwards whichever way the path went, with yTop < yBottom; `direction` keeps the original
// sense, 1 for down and -1 for up, and `slope` is the change of x per row.
struct Edge {
    double yTop, yBottom, xAtTop, slope;
    int direction;
};

struct Crossing {
    double x;
    int direction;
    bool operator<(const Crossing& o) const { return x < o.x; }
};

// Counted from the canvas's origin rather than the shape's, so the lines of neighbouring shapes
// meet. A negative x - y is fine, as only a zero remainder matters: x = 3, y = 11 gives -8, which
// is on the line.
bool onHatch(int hatch, int x, int y) {
    const bool horizontal = y % 8 == 0, vertical = x % 8 == 0;
    const bool down = (x - y) % 8 == 0, up = (x + y) % 8 == 0;
    switch (hatch) {
        case 0: return horizontal;
        case 1: return vertical;
        case 2: return down;
        case 3: return up;
        case 4: return horizontal || vertical;
        default: return down || up;
    }
}

// A path turning the same way as every other, so that overlapping pieces of
// one stroke add up under the winding rule instead of cancelling.
Path turnedOneWay(Path p) {
    // Twice the signed area, of which only the sign is used: the square (0,0), (1,0), (1,1), (0,1)
    // gives 2 and is kept, the same corners backwards give -2 and are reversed.
    double area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PointF& a = p[i];
        const PointF& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
    return p;
}

Path disc(PointF c, double radius) {
    const int n = std::clamp(static_cast<int>(radius * 2), 8, 64);
    Path p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        p.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return p;
}

// Cuts the segment to the box; false when nothing of it lies inside.
bool clipSegment(PointF& a, PointF& b, double left, double top, double right, double bottom) {
    // The part kept runs from t0 to t1 along the segment. A negative p means it is entering past
    // that side, which raises t0; a positive one means leaving, which lowers t1. From (0,5) to
    // (10,5) in a box with x from 2 to 8, t0 becomes 0.2 and t1 0.8.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - left, right - a.x, a.y - top, bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, so there is nothing to divide by. A segment of no length passes
        // here four times and is kept if its point is inside.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const PointF from = a;
    a = {from.x + t0 * dx, from.y + t0 * dy};
    b = {from.x + t1 * dx, from.y + t1 * dy};
    return true;
}

}  // namespace

art::Argb Paint::at(int x, int y) const {
    switch (kind) {
        case Kind::None: return art::kTransparent;
        case Kind::Solid: return colour;
        case Kind::Hatch: return onHatch(hatch, x, y) ? colour : between;
        // Tiles start at the canvas's origin: a pattern 8 wide shows its column 3 at x = 19. The
        // coordinates must not be negative, which the clip box ensures for `fill`.
        case Kind::Pattern: return pattern ? pattern->at(x % pattern->width(), y % pattern->height()) : art::kTransparent;
    }
    return art::kTransparent;
}

Raster::Raster(art::Canvas& canvas, std::int64_t pixelBudget)
    : canvas_(canvas), clip_(whole()), walkLeft_(kWalkBudget), pixelsLeft_(pixelBudget) {}

// Keeps 0 <= left <= right <= width, and the same for rows. `centresIn` needs its low bound no
// higher than its high one, and `copy` reads the canvas relying on this. A box from 50 to 20
// becomes empty at 50.
void Raster::setClip(const ClipBox& box) {
    const ClipBox all = whole();
    clip_ = {std::clamp(box.left, 0, all.right), std::clamp(box.top, 0, all.bottom), std::clamp(box.right, 0, all.right),
             std::clamp(box.bottom, 0, all.bottom)};
    clip_.right = std::max(clip_.right, clip_.left);
    clip_.bottom = std::max(clip_.bottom, clip_.top);
}

bool Raster::walk(std::int64_t work) { return spend(walkLeft_, work); }
bool Raster::pay(std::int64_t work) { return spend(pixelsLeft_, work); }

void Raster::put(int x, int y, art::Argb colour) {
    if ((colour >> 24) == 0 || x < clip_.left || y < clip_.top || x >= clip_.right || y >= clip_.bottom) return;
    canvas_.set(x, y, colour);
}

void Raster::fill(const std::vector<Path>& paths, bool winding, const Paint& paint) {
    if (paint.kind == Paint::Kind::None || spent()) return;
    std::vector<Edge> edges;
    std::int64_t points = 0, edgeRows = 0;
    for (const Path& path : paths) {
        points += static_cast<std::int64_t>(path.size());
        // Paths of fewer than three points enclose nothing and give no edges, though their points
        // are still charged.
        for (std::size_t i = 0; i < path.size() && path.size() >= 3; ++i) {
            const PointF& a = path[i];
            const PointF& b = path[(i + 1) % path.size()];
            // A level edge crosses no row centre and would divide by zero in the slope.
            if (a.y == b.y) continue;
            const bool down = b.y > a.y;
            const PointF& top = down ? a : b;
            const PointF& bottom = down ? b : a;
            const Span rows = centresIn(top.y, bottom.y, clip_.top, clip_.bottom);
            // Only edges missing every visible row are dropped. Those left or right of the clip
            // stay, since they still count towards what is inside.
            if (rows.first >= rows.last) continue;
            edgeRows += rows.last - rows.first;
            edges.push_back({top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y), down ? 1 : -1});
        }
    }
    // Charged before the sort, so an oversized shape is refused before the costly part; the test
    // for no edges also guards `front()` below.
    if (!walk(points + sortWork(edges.size())) || !pay(edgeRows) || edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });
    double top = edges.front().yTop, bottom = edges.front().yBottom;
    for (const Edge& e : edges) bottom = std::max(bottom, e.yBottom);
    const Span rows = centresIn(top, bottom, clip_.top, clip_.bottom);

    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    for (std::int64_t row = rows.first; row < rows.last; ++row) {
        const double centre = row + 0.5;
        while (next < edges.size() && edges[next].yTop <= centre) active.push_back(&edges[next++]);
        // Each row walks, and sorts, every edge that crosses it.
        if (!pay(1 + sortWork(active.size()))) return;
        // An edge counts while yTop <= centre < yBottom. Where one ends and the next begins at
        // 2.5, the row with that centre sees only the second, so a shared corner is not counted
        // twice.
        std::erase_if(active, [centre](const Edge* e) { return e->yBottom <= centre; });
        crossings.clear();
        // Worked out afresh from the edge's top, so no error builds up over the rows and edges
        // starting above the clip need no special step.
        for (const Edge* e : active) crossings.push_back({e->xAtTop + (centre - e->yTop) * e->slope, e->direction});
        std::sort(crossings.begin(), crossings.end());
        int turns = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // The count after crossing i holds for the stretch up to crossing i + 1. Directions 1,
            // 1, -1, -1 give 1, 2, 1 by winding, all inside; the alternate rule counts 1, 2, 3, so
            // the middle stretch is a hole.
            turns += winding ? crossings[i].direction : 1;
            const bool inside = winding ? turns != 0 : turns % 2 == 1;
            if (!inside) continue;
            const Span columns = centresIn(crossings[i].x, crossings[i + 1].x, clip_.left, clip_.right);
            if (!pay(columns.last - columns.first)) return;
            for (auto x = columns.first; x < columns.last; ++x)
                put(static_cast<int>(x), static_cast<int>(row), paint.at(static_cast<int>(x), static_cast<int>(row)));
        }
    }
}

void Raster::thinSegment(PointF a, PointF b, const Stroke& pen, double& walked) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const PointF start = a;
    // The box is a pixel larger than the clip on each side, and `put` makes the exact cut.
    // Clipping first keeps the steps few however long the segment is.
    const bool visible = clipSegment(a, b, clip_.left - 1.0, clip_.top - 1.0, clip_.right + 1.0, clip_.bottom + 1.0);
    const double before = walked + std::hypot(a.x - start.x, a.y - start.y);
    // Grows by the unclipped length, even for hidden segments, so the dashes carry on in phase
    // along the whole path.
    walked += length;
    // One step per pixel of the longer axis, so no step skips a pixel: 4.5 across and 2 down takes
    // 5.
    const double steps = visible ? std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))) : 0;
    if (!walk(1) || !pay(static_cast<std::int64_t>(steps)) || !visible) return;
    double period = 0;
    for (double d : pen.dashes) period += d;
    const double stepLength = steps > 0 ? std::hypot(b.x - a.x, b.y - a.y) / steps : 0;
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        const double t = steps > 0 ? i / steps : 0;
        art::Argb colour = pen.colour;
        if (period > 0) {
            // With dashes of 4 on and 2 off, distance 11 leaves phase 5; past the first dash it is
            // 1 at index 1, and odd indices are gaps.
            double phase = std::fmod(before + i * stepLength, period);
            std::size_t k = 0;
            while (k + 1 < pen.dashes.size() && phase >= pen.dashes[k]) phase -= pen.dashes[k++];
            if (k % 2 == 1) colour = pen.gap;
        }
        put(static_cast<int>(std::floor(a.x + (b.x - a.x) * t)), static_cast<int>(std::floor(a.y + (b.y - a.y) * t)), colour);
    }
}

void Raster::stroke(const Path& path, bool closed, const Stroke& pen) {
    if (path.empty() || (pen.colour >> 24) == 0 || spent()) return;
    // Closing a path of two points would only retrace it, so it keeps one segment. The test for an
    // empty path above must come first, as the unsigned size - 1 would wrap.
    const std::size_t segments = closed && path.size() > 2 ? path.size() : path.size() - 1;
    if (pen.width < 1.5) {
        double walked = 0;
        if (segments == 0) thinSegment(path[0], path[0], pen, walked);
        for (std::size_t i = 0; i < segments; ++i) thinSegment(path[i], path[(i + 1) % path.size()], pen, walked);
        return;
    }
    // Each segment with a round end at its start, filled on its own: the
    // memory stays small whatever the path's length, and the overlaps are
    // painted twice in the same colour.
    const double half = pen.width / 2;
    // Wide pens are drawn solid; dashes are read only by `thinSegment`.
    const Paint paint{.kind = Paint::Kind::Solid, .colour = pen.colour};
    auto showing = [&](PointF p) {
        return p.x + half >= clip_.left && p.x - half <= clip_.right && p.y + half >= clip_.top && p.y - half <= clip_.bottom;
    };
    for (std::size_t i = 0; i < segments && walk(1); ++i) {
        const PointF a = path[i], b = path[(i + 1) % path.size()];
        std::vector<Path> pieces;
        if (showing(a)) pieces.push_back(turnedOneWay(disc(a, half)));
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length > 0) {
            // The segment's normal, half a pen long. From (0,0) to (10,0) with half 3 it is (0,3),
            // so the rectangle covers y from -3 to 3.
            const double nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
            pieces.push_back(turnedOneWay({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
        }
        fill(pieces, true, paint);
    }
    if (segments < path.size()) {  // an open path's last end
        const PointF end = path[segments];
        if (showing(end)) fill({turnedOneWay(disc(end, half))}, true, paint);
    }
}

void Raster::copy(const Dib& dib, int sourceX, int sourceY, int sourceWidth, int sourceHeight, PointF corner, PointF opposite,
                  Combine combine) {
    if (spent() || corner.x == opposite.x || corner.y == opposite.y || sourceWidth == 0 || sourceHeight == 0) return;
    const Span columns = centresIn(std::min(corner.x, opposite.x), std::max(corner.x, opposite.x), clip_.left, clip_.right);
    const Span rows = centresIn(std::min(corner.y, opposite.y), std::max(corner.y, opposite.y), clip_.top, clip_.bottom);
    if (!pay(std::max<std::int64_t>(0, columns.last - columns.first) * std::max<std::int64_t>(0, rows.last - rows.first))) return;
    // A negative width or height runs backwards from the source corner: 20 with width -10 covers
    // columns 10 to 19.
    const int lowX = std::min(sourceX, sourceX + sourceWidth), highX = std::max(sourceX, sourceX + sourceWidth);
    const int lowY = std::min(sourceY, sourceY + sourceHeight), highY = std::max(sourceY, sourceY + sourceHeight);
    for (auto y = rows.first; y < rows.last; ++y) {
        // Maps the row's centre back to the source. For 10 source rows on device rows 0 to 20, y =
        // 5 gives 2.75, row 2; with the corners swapped it gives 7.25, row 7, which mirrors the
        // picture.
        const double v = sourceY + (y + 0.5 - corner.y) / (opposite.y - corner.y) * sourceHeight;
        const int sy = static_cast<int>(std::floor(v));
        if (sy < lowY || sy >= highY) continue;
        for (auto x = columns.first; x < columns.last; ++x) {
            const double u = sourceX + (x + 0.5 - corner.x) / (opposite.x - corner.x) * sourceWidth;
            const int sx = static_cast<int>(std::floor(u));
            if (sx < lowX || sx >= highX || sx < 0 || sy < 0 || sx >= dib.width() || sy >= dib.height()) continue;
            const art::Argb source = dib.at(sx, sy);
            const int px = static_cast<int>(x), py = static_cast<int>(y);
            const art::Argb under = canvas_.at(px, py);
            const bool drawn = (under >> 24) != 0;
            switch (combine) {
                case Combine::Copy: put(px, py, source); break;
                // Undrawn pixels count as the white paper for a mask and as
                // nothing for the colours laid over it.
                case Combine::And:
                    if (source != kWhite) put(px, py, (drawn ? under : kWhite) & source);
                    break;
                case Combine::Or:
                    if (source != kBlack) put(px, py, (drawn ? under : kBlack) | source);
                    break;
                case Combine::Xor:
                    // Xor of two opaque colours cancels their alpha, and `put` would then skip the
                    // pixel, so the alpha is set again.
                    if (source != kBlack) put(px, py, ((drawn ? under : kBlack) ^ source) | 0xFF000000u);
                    break;
            }
        }
    }
}

void Raster::setPixel(double x, double y, art::Argb colour) {
    // Written as a negated "less than" so that NaN is refused too; the limit keeps the casts
    // within int.
    if (!pay(1) || !(std::abs(x) < 1e9 && std::abs(y) < 1e9)) return;
    put(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), colour);
}

}  // namespace frame::sdl::wmf
