/*
 * Shrinks a picture while its rows arrive. The constructor works out which decoded rows and
 * columns matter and maps columns to kept ones; addRow then copies each row or adds it to
 * per-column sums, and emit turns the sums into one finished row. Rows must come in order from the
 * top, as only a counter tells them apart.
 */
#include "frame/sdl/pictures/picture_fit.h"

#include <algorithm>
#include <cstring>

namespace frame::sdl {

namespace {

// Decoded pixels covering `kept` of `total` kept pixels, out of `decoded`.
int covering(int kept, int total, int decoded) {
    // Rounded up, so a partly covered pixel counts: 100 kept of 300, out of 1000 decoded, needs
    // 334. `total` and `decoded` must be at least 1.
    const long long n = (static_cast<long long>(kept) * decoded + total - 1) / total;
    return static_cast<int>(std::clamp<long long>(n, 1, decoded));
}

}  // namespace

PixelSize FittedPixels::sourceFor(const Fit& fit, PixelSize decoded) {
    return {covering(fit.part.width, fit.size.width, decoded.width), covering(fit.part.height, fit.size.height, decoded.height)};
}

FittedPixels::FittedPixels(const Fit& fit, PixelSize decoded) {
    source_ = sourceFor(fit, decoded);
    // Never enlarges: a side with fewer decoded pixels than the part stays at the decoded count.
    const int w = std::min(fit.part.width, source_.width), h = std::min(fit.part.height, source_.height);
    surface_ = makeSurface(w, h);
    // An empty columnOf_ is what tells addRow to copy.
    if (!surface_ || (w == source_.width && h == source_.height)) return;
    columnOf_.resize(static_cast<std::size_t>(source_.width));
    // With 5 decoded columns and 2 kept, the map is 0, 0, 0, 1, 1. As w is at most the source
    // width, no kept column goes without a pixel.
    for (int x = 0; x < source_.width; ++x)
        columnOf_[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * w / source_.width);
    sums_.assign(static_cast<std::size_t>(w) * 5, 0);
}

void FittedPixels::addRow(const std::uint32_t* row) {
    if (!surface_ || complete()) return;
    const int y = rowsIn_++;
    if (columnOf_.empty()) {  // kept at the decoded size: a copy
        std::memcpy(static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch, row,
                    static_cast<std::size_t>(surface_->w) * 4);
        return;
    }
    for (int x = 0; x < source_.width; ++x) {
        const std::uint32_t p = row[x];
        const std::uint64_t a = p >> 24;
        std::uint64_t* s = &sums_[static_cast<std::size_t>(columnOf_[static_cast<std::size_t>(x)]) * 5];
        s[0] += a * ((p >> 16) & 0xFF);
        s[1] += a * ((p >> 8) & 0xFF);
        s[2] += a * (p & 0xFF);
        s[3] += a;
        s[4] += 1;
    }
    // The kept row is done when the next decoded row belongs to the next one.
    const int next = static_cast<int>(static_cast<long long>(rowsIn_) * surface_->h / source_.height);
    // With 5 decoded rows and 2 kept, rows are emitted after the third and the fifth.
    if (next > rowsOut_ || complete()) emit(rowsOut_++);
}

void FittedPixels::emit(int row) {
    if (row >= surface_->h) return;
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                                 static_cast<std::size_t>(row) * surface_->pitch);
    for (int x = 0; x < surface_->w; ++x) {
        std::uint64_t* s = &sums_[static_cast<std::size_t>(x) * 5];
        // Wholly transparent: there is no alpha to divide the colours by.
        if (s[3] == 0) {
            out[x] = 0;
        } else {
            const auto alpha = static_cast<std::uint32_t>((s[3] + s[4] / 2) / s[4]);
            // Dividing by the alpha sum keeps transparent pixels from darkening the colour: opaque
            // red beside a clear pixel gives alpha 128, red still 255.
            const auto channel = [s](int i) { return static_cast<std::uint32_t>((s[i] + s[3] / 2) / s[3]); };
            out[x] = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
        }
        // The same sums serve the next kept row, so they must start again from zero.
        std::fill(s, s + 5, 0);
    }
}

}  // namespace frame::sdl
