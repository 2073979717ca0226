/*
 * Replays a metafile's records in file order onto a canvas. Each drawMetafile call builds one
 * Player, whose play loop charges a record to the work budget and lets playOne pass it to a
 * handler. Some handlers change the current state or the object table; others map logical
 * coordinates to pixels with that state and give paths or bitmaps to the Raster. The clip lives in
 * both the state and the Raster, so code that changes one must update the other. When the budget
 * is spent the drawing stops early and the canvas keeps what was drawn so far.
 */
#include "frame/sdl/metafile/wmf_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <queue>

#include "frame/sdl/metafile/wmf_raster.h"
#include "frame/sdl/metafile/wmf_shapes.h"

namespace frame::sdl::wmf {

namespace {

// Pixel work allowed for one drawing: enough for the canvas to be covered
// many times over, and for the largest file the caps let through to be
// filled at its own size (4000 × 4000 pixels of 245 wavy polygons take 130
// Mi units); never more than half a second (32 Mi units are about a tenth).
constexpr std::int64_t kWorkPerPixel = 64;
// This is added to each canvas's allowance as well as being its lower bound: a 100 by 100 canvas
// gets 640,000 + 4,194,304 units. The ceiling takes over at about 2.56 million pixels.
constexpr std::int64_t kWorkFloor = std::int64_t{4} << 20;
constexpr std::int64_t kWorkCeiling = std::int64_t{160} << 20;
// Saved states beyond which a record is passed over.
constexpr std::size_t kMaxSavedStates = 256;
// Records name an object by one 16-bit word, so slots beyond that range could not be selected.
constexpr std::size_t kMaxObjects = 65535;

// The values between kLowMetric and kTwips are valid modes too; the code reaches them through
// range tests.
enum MapMode { kText = 1, kLowMetric = 2, kTwips = 6, kIsotropic = 7, kAnisotropic = 8 };
enum PenStyle { kSolid = 0, kDash, kDot, kDashDot, kDashDotDot, kNullPen, kInsideFrame };
enum BrushStyle { kSolidBrush = 0, kNullBrush = 1, kHatched = 2 };
enum RasterOp : std::uint32_t {
    kSourceAnd = 0x008800C6,
    kSourcePaint = 0x00EE0086,
    kSourceInvert = 0x00660046,
    kPatternCopy = 0x00F00021,
    kBlackness = 0x00000042,
    kWhiteness = 0x00FF0062,
};

constexpr std::array<double, 2> kDashes{18, 6};
constexpr std::array<double, 2> kDots{3, 3};
constexpr std::array<double, 4> kDashDots{9, 6, 3, 6};
constexpr std::array<double, 6> kDashDotDots{9, 3, 3, 3, 3, 3};

// The top byte of a colour word is not part of the colour and is masked off.
art::Argb colourOf(std::uint32_t colourRef) { return art::fromBgr(colourRef & 0xFFFFFF); }

struct Pen {
    int style = kSolid;
    double width = 0;  // logical units; 0 is one pixel whatever the scale
    art::Argb colour = art::rgb(0, 0, 0);
};

// One slot of the object table. Other marks an object that draws nothing here but must still
// occupy its slot, because the file refers to objects by slot number.
struct Object {
    enum class Kind { Free, Pen, Brush, Other };
    Kind kind = Kind::Free;
    Pen pen{};
    Paint brush{};
};

// Logical units to device pixels: the window (origin and extent) onto the
// whole canvas.
struct Mapping {
    // With this starting mode a file that never sets one still has its frame stretched over the
    // full width and height.
    int mode = kAnisotropic;
    PointF origin, extent{1, 1};
    // The frame's own extent, untouched by window records, gives the fixed modes their scale.
    PointF frameExtent{1, 1};
    double width = 1, height = 1;

    bool fixed() const { return mode >= kText && mode <= kTwips; }
    // Neither extent may hold a zero: parse refuses a frame without width or height, and setState
    // turns down zero or unusable extents. An extent of 1000 by 500 on 200 by 200 pixels gives
    // scales 0.2 and 0.4, which the isotropic mode lowers to 0.2 for both while keeping each sign,
    // so mirrored axes stay mirrored.
    PointF scale() const {
        const PointF e = fixed() ? frameExtent : extent;
        double sx = width / e.x, sy = height / e.y;
        if (mode == kIsotropic) {
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
        // The metric and English modes count y upwards.
        if (mode >= kLowMetric && mode <= kTwips) sy = -std::abs(sy);
        return {sx, sy};
    }
    // With origin 100 and scale 0.2, a logical x of 600 lands on pixel 100.
    PointF toDevice(double x, double y) const {
        const PointF s = scale();
        return {(x - origin.x) * s.x, (y - origin.y) * s.y};
    }
};

// The state that saving and restoring keeps.
struct State {
    Mapping map;
    Pen pen{};
    Paint brush{.kind = Paint::Kind::Solid, .colour = art::rgb(255, 255, 255)};
    art::Argb background = art::rgb(255, 255, 255);
    bool opaque = true;
    bool winding = false;
    // Kept in logical units, so a line begun before a change of mapping starts where the new
    // mapping puts that point.
    PointF position;
    ClipBox clip;
};

// An extent is kept only when a later scale of it stays far from zero and
// from overflowing.
bool usableExtent(double e) { return std::isfinite(e) && std::abs(e) >= 1e-4 && std::abs(e) <= 1e9; }

// Pens and brushes are copied from the table into the state when selected, and saved states are
// full copies. Pattern brushes hold spans into the metafile's bytes, so the Metafile must outlive
// the Player.
class Player {
public:
    // The picture's frame stretched over `size` pixels, of which the canvas
    // holds the top-left part.
    Player(const Metafile& file, PixelSize size, art::Canvas& canvas)
        : raster_(canvas, std::clamp(kWorkPerPixel * canvas.width() * canvas.height() + kWorkFloor, kWorkFloor, kWorkCeiling)),
          objects_(std::min<std::size_t>(file.objects, kMaxObjects)) {
        // The mapping covers the full requested size even when the canvas holds only its top-left
        // part, so the scale does not depend on how much is shown.
        state_.map.origin = {file.frameLeft, file.frameTop};
        state_.map.extent = state_.map.frameExtent = {file.frameWidth, file.frameHeight};
        state_.map.width = size.width;
        state_.map.height = size.height;
        state_.clip = raster_.whole();
        for (std::size_t i = 0; i < objects_.size(); ++i) free_.push(i);
    }

    // False when a budget stopped the drawing before the last record.
    bool play(Records records) {
        while (auto record = records.next()) {
            // The fixed 1 makes records without parameters cost something too; one with four
            // parameter words costs 5.
            if (!raster_.walk(1 + static_cast<std::int64_t>(record->words()))) break;
            playOne(*record);
            // A handler may use up the budget while it draws, so this is tested after the record
            // as well.
            if (raster_.spent()) break;
        }
        return !raster_.spent();
    }

private:
    void playOne(const Record& r);
    void setState(const Record& r);
    void saveOrRestore(const Record& r);
    void create(const Record& r);
    void select(const Record& r);
    void lines(const Record& r);
    void polygons(const Record& r);
    void boxShape(const Record& r);
    void arcShape(const Record& r);
    void blit(const Record& r);

    // Single points are stored y first, then x.
    PointF at(const Record& r, std::size_t yWord) const { return device(r.i16(yWord + 1), r.i16(yWord)); }
    PointF device(double x, double y) const { return state_.map.toDevice(x, y); }
    // A rectangle given as bottom, right, top, left from a word on.
    Box boxAt(const Record& r, std::size_t word) const {
        return ordered(device(r.i16(word + 3), r.i16(word + 2)), device(r.i16(word + 1), r.i16(word)));
    }
    Path points(const Record& r, std::size_t word, std::size_t count) const;
    Paint brush() const;
    Stroke pen() const;
    double penInset() const;
    void shape(const std::vector<Path>& area, const Path& outline, bool closed);
    void paintBox(std::uint32_t op, PointF corner, PointF opposite);
    void addObject(Object object);

    Raster raster_;
    State state_;
    std::vector<State> saved_;
    std::vector<Object> objects_;
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> free_;  // lowest free slot first
};

void Player::playOne(const Record& r) {
    switch (r.function) {
        case kSetBkColor:
        case kSetBkMode:
        case kSetMapMode:
        case kSetPolyFillMode:
        case kSetWindowOrg:
        case kSetWindowExt:
        case kOffsetWindowOrg:
        case kScaleWindowExt:
        case kIntersectClipRect: setState(r); break;
        case kSaveDc:
        case kRestoreDc: saveOrRestore(r); break;
        case kCreatePenIndirect:
        case kCreateBrushIndirect:
        case kDibCreatePatternBrush:
        case kCreatePatternBrush:
        case kCreatePalette:
        case kCreateBrush:
        case kCreateFontIndirect:
        case kCreateRegion:
        case kCreateBitmap:
        case kCreateBitmapIndirect: create(r); break;
        case kSelectObject:
        case kDeleteObject: select(r); break;
        case kMoveTo:
        case kLineTo:
        case kPolyline:
        case kSetPixel: lines(r); break;
        case kPolygon:
        case kPolyPolygon: polygons(r); break;
        case kRectangle:
        case kRoundRect:
        case kEllipse: boxShape(r); break;
        case kArc:
        case kPie:
        case kChord: arcShape(r); break;
        case kPatBlt:
        case kDibBitBlt:
        case kDibStretchBlt:
        case kStretchDib: blit(r); break;
        default: break;  // text, palettes, regions, escapes: nothing to draw
    }
}

void Player::setState(const Record& r) {
    Mapping& map = state_.map;
    switch (r.function) {
        case kSetBkColor:
            if (r.has(2)) state_.background = colourOf(r.u32(0));
            break;
        case kSetBkMode:
            // Mode 2 is opaque; another value leaves the gaps of hatches and dashed lines
            // unpainted.
            if (r.has(1)) state_.opaque = r.u16(0) == 2;
            break;
        case kSetMapMode:
            // An unknown mode leaves the current one in force.
            if (r.has(1) && r.u16(0) >= kText && r.u16(0) <= kAnisotropic) map.mode = r.u16(0);
            break;
        case kSetPolyFillMode:
            if (r.has(1)) state_.winding = r.u16(0) == 2;
            break;
        case kSetWindowOrg:
            if (r.has(2)) map.origin = {static_cast<double>(r.i16(1)), static_cast<double>(r.i16(0))};
            break;
        case kSetWindowExt:
            // The fixed modes keep the frame's scale.
            if (r.has(2) && r.i16(0) != 0 && r.i16(1) != 0 && !map.fixed())
                map.extent = {static_cast<double>(r.i16(1)), static_cast<double>(r.i16(0))};
            break;
        case kOffsetWindowOrg:
            if (r.has(2)) map.origin = {map.origin.x + r.i16(1), map.origin.y + r.i16(0)};
            break;
        case kScaleWindowExt:
            if (r.has(4) && r.i16(0) != 0 && r.i16(2) != 0 && !map.fixed()) {
                // The words run y divisor, y factor, x divisor, x factor. An x extent of 1000 with
                // factor 1 and divisor 2 becomes 500. Both axes must stay usable, or neither is
                // changed.
                const PointF e{map.extent.x * r.i16(3) / r.i16(2), map.extent.y * r.i16(1) / r.i16(0)};
                if (usableExtent(e.x) && usableExtent(e.y)) map.extent = e;
            }
            break;
        case kIntersectClipRect:
            if (r.has(4)) {
                const Box b = boxAt(r, 0);
                const double limit = 1e6;  // far outside any canvas, safe to make whole
                // Clamping comes before rounding because a tiny extent can map a point far beyond
                // what an int holds.
                auto whole = [limit](double v) { return static_cast<int>(std::lround(std::clamp(v, -limit, limit))); };
                const ClipBox now = state_.clip;
                // The clip can only shrink here: 0 to 200 met by a box from 50 to 300 leaves 50 to
                // 200. It widens again only when a saved state is restored.
                state_.clip = {std::max(now.left, whole(b.left)), std::max(now.top, whole(b.top)),
                               std::min(now.right, whole(b.right)), std::min(now.bottom, whole(b.bottom))};
                raster_.setClip(state_.clip);
                // The state takes back the clip that the raster now holds, so that a save records
                // the one in use.
                state_.clip = raster_.clip();
            }
            break;
        default: break;
    }
}

void Player::saveOrRestore(const Record& r) {
    if (r.function == kSaveDc) {
        if (saved_.size() < kMaxSavedStates) saved_.push_back(state_);
        return;
    }
    if (!r.has(1)) return;
    // A negative number counts back from the last state saved; a positive
    // one names a saved state from the first.
    const long n = r.i16(0);
    // With three states saved, -1 gives index 2, the latest, and 1 gives index 0, the first.
    const long keep = n < 0 ? static_cast<long>(saved_.size()) + n : n - 1;
    if (n == 0 || keep < 0 || keep >= static_cast<long>(saved_.size())) return;
    state_ = saved_[static_cast<std::size_t>(keep)];
    // The restored state and those saved after it are dropped, so each saved state can be restored
    // once.
    saved_.resize(static_cast<std::size_t>(keep));
    // The raster has its own clip and would otherwise go on using the one from before the restore.
    raster_.setClip(state_.clip);
}

void Player::addObject(Object object) {
    // Each new object takes the lowest free slot; a full table grows, as far
    // as a slot number can go.
    if (free_.empty() && objects_.size() < kMaxObjects) {
        free_.push(objects_.size());
        objects_.emplace_back();
    }
    // With no slot left the object is dropped, and the records that follow still play.
    if (free_.empty()) return;
    objects_[free_.top()] = std::move(object);
    free_.pop();
}

void Player::create(const Record& r) {
    // Each creating record ends in addObject, even when it is too short or of a kind not drawn
    // here. Skipping one would shift the slot numbers that later select and delete records rely
    // on.
    Object o{.kind = Object::Kind::Other};
    if (r.function == kCreatePenIndirect && r.has(5)) {
        o.kind = Object::Kind::Pen;
        // The low four bits hold the dash style. Word 1 is the width; word 2, the other half of
        // that point, is not used.
        o.pen = {r.u16(0) & 0x0F, static_cast<double>(r.i16(1)), colourOf(r.u32(3))};
    } else if (r.function == kCreateBrushIndirect && r.has(4)) {
        o.kind = Object::Kind::Brush;
        const unsigned style = r.u16(0);
        const art::Argb colour = colourOf(r.u32(1));
        // Other styles, the null brush among them, keep the default Paint.
        if (style == kSolidBrush) o.brush = {.kind = Paint::Kind::Solid, .colour = colour};
        if (style == kHatched) o.brush = {.kind = Paint::Kind::Hatch, .colour = colour, .hatch = std::min(5, static_cast<int>(r.u16(3)))};
    } else if (r.function == kDibCreatePatternBrush && r.has(2)) {
        // Only colour tables of RGB values; palette indices have no colours here.
        o.kind = Object::Kind::Brush;
        // The usage word precedes the bitmap. If the bitmap cannot be read, the brush still takes
        // its slot with the default Paint.
        if (r.u16(1) == 0)
            if (auto pattern = Dib::read(r.from(2))) o.brush = {.kind = Paint::Kind::Pattern, .pattern = pattern};
    } else if (r.function == kCreatePatternBrush) {
        o.kind = Object::Kind::Brush;  // an old device bitmap: filled with nothing
    }
    addObject(std::move(o));
}

void Player::select(const Record& r) {
    const std::size_t index = r.u16(0);
    if (!r.has(1) || index >= objects_.size()) return;
    Object& o = objects_[index];
    if (r.function == kDeleteObject) {
        // A slot already free is in the queue, and pushing it twice would hand one slot to two
        // objects.
        if (o.kind != Object::Kind::Free) free_.push(index);
        // Deleting clears only the slot; a pen or brush selected earlier stays in use through its
        // copy in the state.
        o = {};
        return;
    }
    if (o.kind == Object::Kind::Pen) state_.pen = o.pen;
    if (o.kind == Object::Kind::Brush) state_.brush = o.brush;
}

Path Player::points(const Record& r, std::size_t word, std::size_t count) const {
    Path p;
    p.reserve(count);
    // Point lists store x before y, the reverse of the single points that at reads.
    for (std::size_t i = 0; i < count; ++i) p.push_back(device(r.i16(word + 2 * i), r.i16(word + 2 * i + 1)));
    return p;
}

Paint Player::brush() const {
    Paint p = state_.brush;
    // The gap colour is looked up at each use because the background and its mode may change after
    // the brush was selected.
    p.between = state_.opaque ? state_.background : art::kTransparent;
    return p;
}

Stroke Player::pen() const {
    const Pen& pen = state_.pen;
    // A null pen becomes a transparent stroke, so callers need no case of their own for it.
    Stroke s{.colour = pen.style == kNullPen ? art::kTransparent : pen.colour};
    // A width of 20 at scale 0.2 draws 4 pixels wide; a width of 2 would be 0.4 and is raised to
    // 1. Zero and negative widths give one pixel at any scale.
    s.width = pen.width <= 0 ? 1 : std::max(1.0, std::abs(pen.width * state_.map.scale().x));
    s.gap = state_.opaque ? state_.background : art::kTransparent;
    switch (pen.style) {
        case kDash: s.dashes = kDashes; break;
        case kDot: s.dashes = kDots; break;
        case kDashDot: s.dashes = kDashDots; break;
        case kDashDotDot: s.dashes = kDashDotDots; break;
        default: break;
    }
    return s;
}

// How far inside a shape's box its outline runs: through the edge pixels,
// or wholly inside the box for a pen that keeps to the frame.
double Player::penInset() const { return state_.pen.style == kInsideFrame ? pen().width / 2 : 0.5; }

// Lines run through pixel centres; a point's pixel is the one whose corner
// it names.
Path throughCentres(Path p) {
    for (PointF& q : p) q = {q.x + 0.5, q.y + 0.5};
    return p;
}

// The area follows the shape's full box while the outline is inset by the pen, so they are
// separate paths. Their points are charged before anything is painted, and the fill comes first so
// that the outline lies over its edge.
void Player::shape(const std::vector<Path>& area, const Path& outline, bool closed) {
    std::int64_t corners = static_cast<std::int64_t>(outline.size());
    for (const Path& p : area) corners += static_cast<std::int64_t>(p.size());
    if (!raster_.walk(corners)) return;
    raster_.fill(area, state_.winding, brush());
    raster_.stroke(outline, closed, pen());
}

void Player::lines(const Record& r) {
    switch (r.function) {
        case kMoveTo:
            if (r.has(2)) state_.position = {static_cast<double>(r.i16(1)), static_cast<double>(r.i16(0))};
            break;
        case kLineTo:
            if (r.has(2)) {
                const PointF to{static_cast<double>(r.i16(1)), static_cast<double>(r.i16(0))};
                raster_.stroke(throughCentres({device(state_.position.x, state_.position.y), device(to.x, to.y)}), false, pen());
                // The end of one line is the start of the next, so consecutive records join
                // without a move between them.
                state_.position = to;
            }
            break;
        case kPolyline:
            // The first word counts the points and each point takes two words: three points need 1
            // + 6 = 7 words.
            if (r.has(1) && r.has(1 + 2 * std::size_t{r.u16(0)}))
                raster_.stroke(throughCentres(points(r, 1, r.u16(0))), false, pen());
            break;
        case kSetPixel:
            if (r.has(4)) {
                // The colour fills words 0 and 1, and the point follows as y and x.
                const PointF p = at(r, 2);
                raster_.setPixel(p.x, p.y, colourOf(r.u32(0)));
            }
            break;
        default: break;
    }
}

// A single polygon is a count followed by its points. The multiple form has the number of
// polygons, then all their counts, then all the points in one run.
void Player::polygons(const Record& r) {
    if (!r.has(1)) return;
    std::vector<std::size_t> counts;
    std::size_t word = 1;
    if (r.function == kPolygon) {
        counts.push_back(r.u16(0));
    } else {
        const std::size_t polygons = r.u16(0);
        if (!r.has(1 + polygons)) return;
        for (std::size_t i = 0; i < polygons; ++i) counts.push_back(r.u16(1 + i));
        // For two polygons the counts are words 1 and 2, so the points begin at word 3.
        word += polygons;
    }
    std::size_t total = 0;
    for (std::size_t c : counts) total += c;
    // The total is checked before a path is built, so counts that the record cannot back up never
    // reserve memory.
    if (total > kMaxPoints || !r.has(word + 2 * total)) return;
    std::vector<Path> area;
    for (std::size_t c : counts) {
        area.push_back(points(r, word, c));
        word += 2 * c;
    }
    // All polygons are filled in one call so that the fill mode decides where they overlap, which
    // is how one cuts a hole in another. The outlines are drawn separately, each closed on itself.
    raster_.fill(area, state_.winding, brush());
    for (const Path& p : area) raster_.stroke(throughCentres(p), true, pen());
}

void Player::boxShape(const Record& r) {
    // A rounded rectangle starts with the height and width of its corner ellipse, which moves the
    // box on by two words.
    const std::size_t first = r.function == kRoundRect ? 2 : 0;
    if (!r.has(first + 4)) return;
    const Box box = boxAt(r, first);
    const Box inside = box.inset(penInset());
    switch (r.function) {
        case kRectangle: shape({box.corners()}, inside.corners(), true); break;
        case kEllipse: shape({ellipse(box)}, ellipse(inside), true); break;
        case kRoundRect: {
            const PointF s = state_.map.scale();
            const double w = r.i16(1) * s.x, h = r.i16(0) * s.y;
            shape({roundRect(box, w, h)}, roundRect(inside, w, h), true);
            break;
        }
        default: break;
    }
}

// The words hold the end point, the start point and then the box, each y before x.
void Player::arcShape(const Record& r) {
    if (!r.has(8)) return;
    const Box box = boxAt(r, 4);
    PointF start = at(r, 2), end = at(r, 0);
    // Counter-clockwise in logical units turns the other way on screen when
    // one axis is mirrored.
    const PointF s = state_.map.scale();
    // With both axes mirrored the turn is the same as with neither, so only a difference in sign
    // swaps the points.
    if ((s.x < 0) != (s.y < 0)) std::swap(start, end);
    const ArcKind kind = r.function == kArc ? ArcKind::Arc : r.function == kPie ? ArcKind::Pie : ArcKind::Chord;
    // Start and end are the same for outline and area; only the box is inset, so the two keep the
    // same angles.
    const Path outline = arc(box.inset(penInset()), start, end, kind);
    if (kind == ArcKind::Arc && raster_.walk(static_cast<std::int64_t>(outline.size())))
        raster_.stroke(outline, false, pen());
    else
        shape({arc(box, start, end, kind)}, outline, true);
}

// An operation not named here copies the source over the canvas.
Combine combineOf(std::uint32_t op) {
    switch (op) {
        case kSourceAnd: return Combine::And;
        case kSourcePaint: return Combine::Or;
        case kSourceInvert: return Combine::Xor;
        default: return Combine::Copy;
    }
}

// Only the pattern, black and white operations paint; with another one the canvas stays as it is.
void Player::paintBox(std::uint32_t op, PointF corner, PointF opposite) {
    Paint paint = brush();
    if (op == kBlackness)
        paint = {.kind = Paint::Kind::Solid, .colour = art::rgb(0, 0, 0)};
    else if (op == kWhiteness)
        paint = {.kind = Paint::Kind::Solid, .colour = art::rgb(255, 255, 255)};
    else if (op != kPatternCopy)
        return;
    raster_.fill({ordered(corner, opposite).corners()}, false, paint);
}

// Parameters are read from the front with a moving word offset: raster operation, a usage word for
// kStretchDib alone, the source rectangle or corner, the destination, then the bitmap. Missing
// source words read as 0, and the length test on the destination rejects a record that ends too
// soon.
void Player::blit(const Record& r) {
    const std::uint32_t op = r.u32(0);
    std::size_t word = 2;  // after the raster operation
    if (r.function == kStretchDib) {
        if (r.u16(2) != 0) return;  // palette indices: no colours to show
        word = 3;
    }
    // The two blits also come without a bitmap, one reserved word longer
    // than their fixed part, and then paint the brush like a pattern blit.
    const bool withoutBitmap = r.function == kDibBitBlt || r.function == kDibStretchBlt ? r.words() == (r.function >> 8)
                                                                                        : r.function == kPatBlt;
    // The high byte of the function number is the word count of the form without a bitmap: 0x0940
    // gives 9, which is 2 for the operation, 1 reserved, 2 for the source and 4 for the
    // destination. The source is not used then, so only the total offset matters.
    if (withoutBitmap && r.function != kPatBlt) ++word;
    const bool stretched = r.function == kDibStretchBlt || r.function == kStretchDib;
    int sourceX = 0, sourceY = 0, sourceW = 0, sourceH = 0;
    if (stretched) {
        sourceH = r.i16(word);
        sourceW = r.i16(word + 1);
        sourceY = r.i16(word + 2);
        sourceX = r.i16(word + 3);
        word += 4;
    } else if (r.function == kDibBitBlt) {
        sourceY = r.i16(word);
        sourceX = r.i16(word + 1);
        word += 2;
    }
    if (!r.has(word + 4)) return;
    const int height = r.i16(word), width = r.i16(word + 1), y = r.i16(word + 2), x = r.i16(word + 3);
    // The destination stays an unsorted pair of corners, so a negative width or height keeps its
    // direction.
    const PointF corner = device(x, y), opposite = device(x + width, y + height);
    if (withoutBitmap) {
        paintBox(op, corner, opposite);
        return;
    }
    const auto dib = Dib::read(r.from(word + 4));
    if (!dib) return;
    if (!stretched) {
        // Without stretching, the source rectangle has as many pixels as the destination has
        // logical units.
        sourceW = width;
        sourceH = height;
    }
    // A bottom-up bitmap counts its source rows from the bottom.
    const int top = dib->bottomUp() ? dib->height() - (sourceY + sourceH) : sourceY;
    // In a bottom-up bitmap 100 rows high, 20 source rows from 10 begin at row 100 - 30 = 70 from
    // the top, which is the way Dib::at counts.
    raster_.copy(*dib, sourceX, top, sourceW, sourceH, corner, opposite, combineOf(op));
}

}  // namespace

art::Canvas drawMetafile(const Metafile& file, int width, int height, bool* drawnWhole) {
    return drawMetafile(file, Fit::whole({width, height}), drawnWhole);
}

art::Canvas drawMetafile(const Metafile& file, const Fit& fit, bool* drawnWhole) {
    // The canvas is no larger than the part asked for or the whole picture, whichever is smaller
    // on each axis.
    art::Canvas canvas(std::min(fit.part.width, fit.size.width), std::min(fit.part.height, fit.size.height));
    // Set before the early return, so an empty canvas counts as drawn whole.
    if (drawnWhole) *drawnWhole = true;
    if (canvas.width() <= 0 || canvas.height() <= 0) return canvas;
    Player player(file, fit.size, canvas);
    const bool whole = player.play(file.records());
    if (drawnWhole) *drawnWhole = whole;
    return canvas;
}

}  // namespace frame::sdl::wmf
