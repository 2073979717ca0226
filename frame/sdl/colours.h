// Design colours (&HBBGGRR, or a system colour with the top bit set) as
// pixels. System colours take the classic desktop palette.
#pragma once

#include <cstdint>

#include "frame/art/canvas.h"

namespace frame::sdl {

// Opaque ARGB for a design colour.
art::Argb colourOf(std::uint32_t design);

}  // namespace frame::sdl
