// Fuzz target for the picture loading path, called as the picture store
// calls it: the header read from the file's start (as loading reads it)
// agrees with the decoder, which takes the bytes moved in; any bytes give
// either nothing or a surface of the size the header announced, within the
// size limit, without crashing or reading out of bounds. Views kept
// smaller (a picture stretched into a smaller box, or the part of it a
// window shows) have the size asked for. A BMP comes out pixel for pixel as
// SDL's loader reads it whenever both read it. A metafile is drawn whole,
// stretched to another shape, and cropped to a part, each kept small so
// that a run stays short.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include <SDL.h>

#include "frame/sdl/metafile/wmf_play.h"
#include "frame/sdl/pictures/picture_decode.h"
#include "frame/sdl/pictures/picture_header.h"

extern "C" const char* __lsan_default_suppressions() {
    // SDL keeps its per-thread error text for the process's life.
    return "leak:libSDL2\n";
}

namespace {

using frame::PixelSize;
using frame::sdl::Fit;
using Bytes = std::span<const std::uint8_t>;

bool same(PixelSize a, PixelSize b) { return a.width == b.width && a.height == b.height; }

// As the store decodes a file: the bytes moved in, kept for one view.
std::optional<frame::sdl::DecodedPicture> decodeFor(Bytes bytes, const Fit& fit) {
    return frame::sdl::decodePicture(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                     [&fit](PixelSize) { return fit; });
}

// Loading reads the header from half the file, and all of it when that
// is not enough: a picture that decodes is never refused there, and its
// size is the one loading gave.
void checkHeader(Bytes bytes, const std::optional<frame::sdl::DecodedPicture>& picture) {
    auto header = frame::sdl::readPictureHeader(bytes.first(bytes.size() / 2), bytes.size());
    if (header.needsMore) header = frame::sdl::readPictureHeader(bytes, bytes.size());
    if (header.needsMore) std::abort();
    if (picture && (!header.size || !same(*header.size, picture->size))) std::abort();
}

void compareWithSdl(Bytes bytes, const SDL_Surface* ours) {
    SDL_Surface* raw = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!raw) return;
    SDL_Surface* sdl = SDL_ConvertSurfaceFormat(raw, frame::sdl::kPixelFormat, 0);
    SDL_FreeSurface(raw);
    if (!sdl) return;
    if (sdl->w != ours->w || sdl->h != ours->h) std::abort();
    for (int y = 0; y < sdl->h; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(sdl->pixels) + static_cast<std::size_t>(y) * sdl->pitch,
                        static_cast<const std::uint8_t*>(ours->pixels) + static_cast<std::size_t>(y) * ours->pitch,
                        static_cast<std::size_t>(sdl->w) * 4) != 0)
            std::abort();
    SDL_FreeSurface(sdl);
}

void drawCheckingSize(const frame::sdl::wmf::Metafile& metafile, const Fit& fit) {
    const auto drawn = frame::sdl::wmf::drawMetafile(metafile, fit);
    if (drawn.width() != std::min(fit.part.width, fit.size.width) || drawn.height() != std::min(fit.part.height, fit.size.height))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SDL_Init(0) == 0;
    (void)ready;
    const Bytes bytes(data, size);
    const auto picture = frame::sdl::decodePicture(std::vector<std::uint8_t>(data, data + size));
    checkHeader(bytes, picture);
    if (!picture) return 0;
    const auto& s = picture->size;
    if (s.width <= 0 || s.height <= 0 || s.width > frame::sdl::kMaxPictureSide || s.height > frame::sdl::kMaxPictureSide)
        std::abort();
    if (picture->surface) {
        if (picture->surface->w != s.width || picture->surface->h != s.height) std::abort();
        if (picture->format == frame::sdl::PictureFormat::Bmp) compareWithSdl(bytes, picture->surface.get());
        // Stretched into a smaller box, and the top-left part a window shows.
        const Fit fits[] = {
            Fit::whole({(s.width + 2) / 3, (s.height + 1) / 2}),
            {s, {(s.width + 1) / 2, (s.height + 2) / 3}},
        };
        for (const auto& fit : fits) {
            auto kept = decodeFor(bytes, fit);
            if (!kept || !kept->surface || kept->surface->w != fit.part.width || kept->surface->h != fit.part.height)
                std::abort();
        }
    }
    if (picture->metafile) {
        // Whole (at most 256 a side), stretched to another shape and a tiny
        // box, and the top-left part shown of it at its own size; the last
        // ones small, as a drawing's time grows with its pixels.
        const Fit fits[] = {
            Fit::whole({std::min(s.width, 256), std::min(s.height, 256)}),
            Fit::whole({std::min(s.height, 64) + 7, std::min(s.width, 64) / 2 + 1}),
            Fit::whole({3, 2}),
            {s, {std::min((s.width + 1) / 2, 48), std::min((s.height + 2) / 3, 32)}},
        };
        for (const auto& fit : fits) drawCheckingSize(*picture->metafile, fit);
    }
    return 0;
}
