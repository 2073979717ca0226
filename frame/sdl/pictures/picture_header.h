// What the first bytes of a picture file tell before anything is decoded:
// its format, and its size or why it is no picture that is shown. A size
// comes only from a header that the file's length can hold, so a corrupt
// header cannot ask for an enormous surface.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "frame/platform.h"
#include "frame/sdl/pictures/picture_fault.h"

namespace frame::sdl {

// By the file's first bytes; nullopt for none of the four.
std::optional<PictureFormat> formatOf(std::span<const std::uint8_t> start);

struct PictureHeader {
    PictureFormat format = PictureFormat::Bmp;
    std::optional<PixelSize> size;  // none: `fault` says why
    PictureFault fault;
    bool needsMore = false;  // the bytes given end before the header does
    std::size_t jpegFrameAt = 0;  // where a JPEG's frame header lies
};

// `start` is the beginning of a file of `fileBytes` bytes. A metafile is
// told only from all its records, so its start alone always needs more.
PictureHeader readPictureHeader(std::span<const std::uint8_t> start, std::size_t fileBytes);

// How a BMP's pixels are stored, from its first 54 bytes (26 for the
// oldest header; 70 for colour masks).
struct BmpLayout {
    static constexpr unsigned kColourMasks = 3;  // the compression that gives them

    unsigned headerBytes = 0, planes = 0, bits = 0, compression = 0;
    std::size_t pixelsAt = 0;
    bool topDown = false;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha: with colour masks

    // The BMPs paint programs and image editors write (24 or 32 bits a
    // pixel, uncompressed, the common header or the two longer ones, or 32
    // bits with a byte for each colour in masks, as RGBA pictures are
    // saved), which are read straight from the file's bytes, however large.
    bool direct() const;
    // For a direct BMP, the byte of a pixel that holds its red, green, blue
    // and alpha; alpha -1 where the masks give none.
    std::array<int, 4> channelBytes() const;
    // Bytes from one row's start to the next's; 0 when compressed.
    std::size_t stride(int width) const;
};
BmpLayout bmpLayout(std::span<const std::uint8_t> start);

}  // namespace frame::sdl
