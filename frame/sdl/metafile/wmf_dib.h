// A device-independent bitmap inside a metafile record, read in place: the
// header, colour table and rows are checked against the record's bytes once,
// and pixels are then read straight from them, so a bitmap costs no memory
// beyond the file it lies in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "frame/art/canvas.h"

namespace frame::sdl::wmf {

class Dib {
public:
    // Uncompressed bitmaps of 1, 4, 8, 16, 24 or 32 bits a pixel, with an
    // RGB colour table or bit-field masks; nullopt for anything else, or when
    // the rows do not fit in the bytes.
    static std::optional<Dib> read(std::span<const std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows stored from the bottom up: source rectangles count from the bottom.
    bool bottomUp() const { return bottomUp_; }
    // Opaque colour of a pixel; row 0 is the top row. Out of range: black.
    art::Argb at(int x, int row) const;

private:
    std::span<const std::uint8_t> palette_;
    std::span<const std::uint8_t> bits_;
    int width_ = 0, height_ = 0, bitsPerPixel_ = 0;
    std::size_t stride_ = 0, paletteEntryBytes_ = 4, paletteEntries_ = 0;
    bool bottomUp_ = true;
    std::array<std::uint32_t, 3> masks_{};
};

}  // namespace frame::sdl::wmf
