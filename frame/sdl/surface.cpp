/*
 * Makes the back end's surfaces; surfaceOf() fills one from makeSurface() row by row, since SDL
 * may pad its rows.
 */
#include "frame/sdl/surface.h"

#include <cstring>

namespace frame::sdl {

SurfacePtr makeSurface(int width, int height) {
    // A side of zero or less becomes 1, so 0 × 5 gives 1 × 5. The result is null if SDL cannot
    // make the surface.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, kPixelFormat));
    if (s) {
        SDL_FillRect(s.get(), nullptr, 0);
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    }
    return s;
}

SurfacePtr surfaceOf(const art::Canvas& canvas) {
    SurfacePtr s = makeSurface(canvas.width(), canvas.height());
    // An empty canvas has no pixels to copy and gives the transparent surface.
    if (!s || canvas.width() == 0 || canvas.height() == 0) return s;
    SDL_LockSurface(s.get());
    for (int y = 0; y < canvas.height(); ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    canvas.pixels().data() + static_cast<std::size_t>(y) * canvas.width(),
                    static_cast<std::size_t>(canvas.width()) * sizeof(art::Argb));
    SDL_UnlockSurface(s.get());
    return s;
}

}  // namespace frame::sdl
