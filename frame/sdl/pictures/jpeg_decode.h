// JPEG pictures decoded by libjpeg row by row into an ARGB surface, within a
// size limit, with every error of the library (a broken or unsupported
// file) ending in a null surface rather than the library's exit.
#pragma once

#include <cstdint>
#include <span>

#include "frame/sdl/pictures/picture_fit.h"

namespace frame::sdl {

// The pixels the fit keeps (see picture_fit.h); none when the bytes hold no
// JPEG picture libjpeg reads, or a side is over `maxSide`. Where libjpeg
// warns that the data ends or goes wrong among the rows decoded, the flaw
// says so; the rows it could not decode are grey.
// `frameAt` is where the frame header (FF Cn) lies.
DecodedPixels decodeJpeg(std::span<const std::uint8_t> bytes, std::size_t frameAt, int maxSide, const Fit& fit);

}  // namespace frame::sdl
