// Fuzz target for the picture loading path: any bytes handed to the decoder
// give either nothing or a surface of the size the header announced, within
// the size limit, without crashing or reading out of bounds; a picture kept
// smaller gives a surface of the size asked for. A metafile is also drawn,
// at its size (made smaller, to keep each run short) and at a tiny one.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <SDL.h>

#include "frame/sdl/picture_decode.h"
#include "frame/sdl/wmf_play.h"

extern "C" const char* __lsan_default_suppressions() {
    // SDL keeps its per-thread error text for the process's life.
    return "leak:libSDL2\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SDL_Init(0) == 0;
    (void)ready;
    auto picture = frame::sdl::decodePicture({data, size});
    if (!picture) return 0;
    const auto& s = picture->size;
    if (s.width <= 0 || s.height <= 0 || s.width > frame::sdl::kMaxPictureSide || s.height > frame::sdl::kMaxPictureSide)
        std::abort();
    if (picture->surface && (picture->surface->w != s.width || picture->surface->h != s.height)) std::abort();
    if (picture->surface) {
        // Kept smaller: the whole picture shrunk, and the top-left part of it.
        const frame::sdl::Fit fits[] = {
            frame::sdl::Fit::whole({(s.width + 2) / 3, (s.height + 1) / 2}),
            {s, {(s.width + 1) / 2, (s.height + 2) / 3}},
        };
        for (const auto& fit : fits) {
            auto kept = frame::sdl::decodePicture({data, size}, [&fit](frame::PixelSize) { return fit; });
            if (!kept || !kept->surface || kept->surface->w != fit.part.width || kept->surface->h != fit.part.height)
                std::abort();
        }
    }
    if (picture->metafile) {
        for (const auto [w, h] : {std::pair{std::min(s.width, 256), std::min(s.height, 256)}, std::pair{3, 2}}) {
            const auto drawn = frame::sdl::wmf::drawMetafile(*picture->metafile, w, h);
            if (drawn.width() != w || drawn.height() != h) std::abort();
        }
    }
    return 0;
}
