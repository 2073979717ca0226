// Filling, stroking and bitmap copies in device pixels on a canvas, inside a
// clip box, for the metafile player. Every step is paid for, so no file,
// however its shapes are sized, takes long: walking the file's records and
// points from a budget that any file within the record and byte caps stays
// inside, the pixels filled and stroked from a budget of the canvas's size.
// Once either is spent nothing more is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/art/canvas.h"
#include "frame/sdl/metafile/wmf_dib.h"

namespace frame::sdl::wmf {

using art::PointF;
using Path = std::vector<PointF>;

// Pixels [left, right) × [top, bottom).
struct ClipBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// What fills an area, pixel by pixel; a transparent colour leaves the pixel.
struct Paint {
    enum class Kind { None, Solid, Hatch, Pattern };
    Kind kind = Kind::None;
    art::Argb colour = art::kTransparent;
    int hatch = 0;                               // the six line patterns, 0 to 5
    art::Argb between = art::kTransparent;       // between hatch lines
    std::optional<Dib> pattern{};

    art::Argb at(int x, int y) const;
};

struct Stroke {
    art::Argb colour = art::kTransparent;
    double width = 1;                  // pixels
    std::span<const double> dashes{};  // on, off, on, off… pixels; empty: solid
    art::Argb gap = art::kTransparent; // between dashes
};

// How a bitmap's pixels meet those under them.
enum class Combine { Copy, And, Or, Xor };

// Points of one polygon record beyond which the record is passed over.
constexpr std::size_t kMaxPoints = std::size_t{1} << 18;

class Raster {
public:
    Raster(art::Canvas& canvas, std::int64_t pixelBudget);

    ClipBox whole() const { return {0, 0, canvas_.width(), canvas_.height()}; }
    ClipBox clip() const { return clip_; }
    void setClip(const ClipBox& box);  // kept inside the canvas

    // Pixel centres inside the paths, by the winding or the alternate rule.
    void fill(const std::vector<Path>& paths, bool winding, const Paint& paint);
    // A pen along the path through pixel centres; wide pens have round ends.
    void stroke(const Path& path, bool closed, const Stroke& pen);
    // The source rectangle of the bitmap (row 0 at its top) onto the device
    // rectangle between two corners; a corner swapped mirrors the picture.
    void copy(const Dib& dib, int sourceX, int sourceY, int sourceWidth, int sourceHeight, PointF corner, PointF opposite,
              Combine combine);
    void setPixel(double x, double y, art::Argb colour);

    // Walking records, points and edges, inside the raster or out (making
    // polygons of curves); false once the walk's budget is spent.
    bool walk(std::int64_t work);
    // Pixel work; false once its budget is spent.
    bool pay(std::int64_t work);
    bool spent() const { return walkLeft_ < 0 || pixelsLeft_ < 0; }

private:
    void put(int x, int y, art::Argb colour);
    void thinSegment(PointF a, PointF b, const Stroke& pen, double& walked);

    art::Canvas& canvas_;
    ClipBox clip_;
    std::int64_t walkLeft_, pixelsLeft_;
};

}  // namespace frame::sdl::wmf
