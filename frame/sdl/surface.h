// Owned SDL surfaces and the one pixel format the back end draws in.
#pragma once

#include <memory>

#include <SDL.h>

#include "frame/art/canvas.h"

namespace frame::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// An ARGB surface with alpha blending on, transparent to start with.
SurfacePtr makeSurface(int width, int height);
// A canvas's pixels as a surface that blends by alpha.
SurfacePtr surfaceOf(const art::Canvas& canvas);

}  // namespace frame::sdl
