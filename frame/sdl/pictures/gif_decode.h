// The first frame of a GIF, with its transparent colour, decoded by the
// back end itself: the library decoder trusted sizes and codes of broken
// files. The frame lies on a transparent canvas of the file's screen size.
#pragma once

#include <cstdint>
#include <span>

#include "frame/sdl/pictures/picture_fit.h"

namespace frame::sdl {

// The pixels the fit keeps (see picture_fit.h); none when the bytes hold no
// readable first frame or a side is over `maxSide`. A frame whose codes end
// or go wrong before its last pixel has the flaw that says so (cut short
// where the file ends there), and so has one that covers less than half of
// the screen the file claims; what is missing is transparent.
DecodedPixels decodeGif(std::span<const std::uint8_t> bytes, int maxSide, const Fit& fit);

}  // namespace frame::sdl
