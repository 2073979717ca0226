// The first frame of a GIF, with its transparent colour, decoded by the
// back end itself: the library decoder trusted sizes and codes of broken
// files. The frame lies on a transparent canvas of the file's screen size.
#pragma once

#include <cstdint>
#include <span>

#include "frame/sdl/pictures/picture_fit.h"

namespace frame::sdl {

// The pixels the fit keeps (see picture_fit.h); null when the bytes hold no
// readable first frame or a side is over `maxSide`.
SurfacePtr decodeGif(std::span<const std::uint8_t> bytes, int maxSide, const Fit& fit);

}  // namespace frame::sdl
