// JPEG pictures decoded by libjpeg row by row into an ARGB surface, within a
// size limit, with every error of the library (a broken or unsupported
// file) ending in a null surface rather than the library's exit.
#pragma once

#include <cstdint>
#include <span>

#include "frame/sdl/pictures/picture_fit.h"

namespace frame::sdl {

// The pixels the fit keeps (see picture_fit.h); null when the bytes hold no
// JPEG picture libjpeg reads, or a side is over `maxSide`. A file cut short
// decodes with its missing rows grey.
SurfacePtr decodeJpeg(std::span<const std::uint8_t> bytes, int maxSide, const Fit& fit);

}  // namespace frame::sdl
