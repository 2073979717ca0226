// Picture files as the media tree holds them (BMP, JPG, GIF, WMF) decoded
// into ARGB surfaces, or for a metafile checked and kept to be drawn. The format is told from the file's first bytes, and
// the size from its header before anything is decoded, so a corrupt header
// cannot ask for an enormous surface.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "frame/platform.h"
#include "frame/sdl/surface.h"
#include "frame/sdl/wmf_file.h"

namespace frame::sdl {

enum class PictureFormat { Bmp, Gif, Jpeg, Wmf };

struct DecodedPicture {
    PictureFormat format = PictureFormat::Bmp;
    PixelSize size;
    SurfacePtr surface;  // null for WMF, drawn from its records at the size shown
    std::shared_ptr<const wmf::Metafile> metafile;
};

constexpr int kMaxPictureSide = 4096;

// nullopt when the bytes are not a readable picture of those formats.
std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> bytes);

}  // namespace frame::sdl
