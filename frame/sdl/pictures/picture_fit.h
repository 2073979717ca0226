// The pixels of a picture that are kept: a picture is never shown larger
// than its box or the window, so a decoder hands its rows, one at a time,
// to a FittedPixels that keeps only what can be shown, at the size it is
// shown, and the picture's full-size pixels never exist at once.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "frame/platform.h"
#include "frame/sdl/pictures/picture_fault.h"
#include "frame/sdl/surface.h"

namespace frame::sdl {

// The picture made `size` pixels, of which the top-left `part` is kept. A
// picture drawn at its own size keeps the part a window can show; one
// stretched into a box keeps all of itself at the box's size.
struct Fit {
    PixelSize size;
    PixelSize part;

    static Fit whole(PixelSize size) { return {size, size}; }
    bool isWhole() const { return part.width == size.width && part.height == size.height; }
};

// Builds the kept surface from the rows of a picture decoded at `decoded`
// pixels (its own size, or smaller when the decoder scaled it down already):
// each kept pixel is the average of the decoded pixels it covers.
class FittedPixels {
public:
    FittedPixels(const Fit& fit, PixelSize decoded);
    // The decoded rows and columns that matter for a fit.
    static PixelSize sourceFor(const Fit& fit, PixelSize decoded);
    // False when the surface could not be made.
    bool ok() const { return surface_ != nullptr; }
    // The decoded rows and columns that matter: those of the kept part.
    PixelSize source() const { return source_; }
    // The next decoded row, from the top: at least source().width pixels of
    // the back end's pixel format.
    void addRow(const std::uint32_t* row);
    bool complete() const { return rowsIn_ >= source_.height; }
    SurfacePtr take() { return std::move(surface_); }

private:
    void emit(int row);

    SurfacePtr surface_;
    PixelSize source_;
    int rowsIn_ = 0, rowsOut_ = 0;
    std::vector<int> columnOf_;  // decoded column to kept column
    std::vector<std::uint64_t> sums_;  // per kept column: alpha-weighted red, green, blue, alpha, count
};

// What a decoder gives: the kept pixels, or none; and for a file whose data
// ends or goes wrong before the picture does, what is wrong (CutShort or
// Damaged). Such a picture is shown as far as it decodes when that is at
// least half of it, as `mostlyThere` tells from the rows (or pixels) that
// decoded of those the header claims.
struct DecodedPixels {
    SurfacePtr surface;
    std::optional<PictureFault::Kind> flaw;
};
inline bool mostlyThere(long long decoded, long long claimed) { return 2 * decoded >= claimed; }

}  // namespace frame::sdl
