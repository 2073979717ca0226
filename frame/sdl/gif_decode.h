// The first frame of a GIF, with its transparent colour, decoded by the
// back end itself: the library decoder trusted sizes and codes of broken
// files. The frame lies on a transparent canvas of the file's screen size.
#pragma once

#include <cstdint>
#include <span>

#include "frame/sdl/surface.h"

namespace frame::sdl {

// Null when the bytes hold no readable first frame or a side is over `maxSide`.
SurfacePtr decodeGif(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace frame::sdl
