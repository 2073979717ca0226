// JPEG pictures decoded by libjpeg straight into an ARGB surface, within a
// size limit, with every error of the library (a broken or unsupported
// file) ending in a null surface rather than the library's exit.
#pragma once

#include <cstdint>
#include <span>

#include "frame/sdl/surface.h"

namespace frame::sdl {

// Null when the bytes hold no JPEG picture libjpeg reads, or a side is over
// `maxSide`. A file cut short decodes with its missing rows grey.
SurfacePtr decodeJpeg(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace frame::sdl
