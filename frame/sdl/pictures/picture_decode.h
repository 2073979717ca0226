// Picture files as the media tree holds them (BMP, JPG, GIF, WMF) decoded
// into ARGB surfaces of the pixels that are shown, or for a metafile checked
// and kept to be drawn. The format is told from the file's first bytes, and
// the size from its header before anything is decoded (picture_header.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "frame/platform.h"
#include "frame/sdl/metafile/wmf_file.h"
#include "frame/sdl/pictures/picture_fault.h"
#include "frame/sdl/pictures/picture_fit.h"

namespace frame::sdl {

struct DecodedPicture {
    PictureFormat format = PictureFormat::Bmp;
    PixelSize size;      // the picture's own
    SurfacePtr surface;  // the fit's pixels; null for WMF, drawn from its records at the size shown
    std::shared_ptr<const wmf::Metafile> metafile;
    // A picture shown as far as it decodes: what is wrong with its data.
    std::optional<PictureFault> flaw;
};

// Up to a 24-bit BMP of the largest size: such a BMP is decoded a row at a
// time from its bytes, so even the largest never exists twice in memory.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{kMaxPictureSide} * kMaxPictureSide * 3 + (std::size_t{1} << 16);

// Which pixels to keep of a picture of that size; by default all of them.
using FitFor = std::function<Fit(PixelSize)>;

// nullopt when the bytes are not a readable picture of those formats, or
// less than half of it decodes; `why`, when given, then says what is wrong.
std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes, const FitFor& fitFor = {},
                                            PictureFault* why = nullptr);
// The same; a metafile keeps the bytes moved in rather than a copy.
std::optional<DecodedPicture> decodePicture(std::vector<std::uint8_t>&& bytes, const FitFor& fitFor = {},
                                            PictureFault* why = nullptr);

}  // namespace frame::sdl
