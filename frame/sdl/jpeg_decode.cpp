#include "frame/sdl/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace frame::sdl {

namespace {

// libjpeg reports a fatal error through a function that must not return:
// it jumps back into readJpeg, skipping every destructor on the way, so the
// state of a reading lives in this plain struct in the caller's frame.
struct JpegReading {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;  // the library sees it through info.err
    std::jmp_buf escape;
    SDL_Surface* surface;
    bool cmyk;        // pixels hold the file's CMYK bytes, to convert
    bool adobeInks;   // ... stored inverted, as Adobe's programs write them
};

[[noreturn]] void escape(j_common_ptr info) {
    std::longjmp(static_cast<JpegReading*>(info->client_data)->escape, 1);
}
void stayQuiet(j_common_ptr) {}  // warnings, such as a file cut short

// The byte order libjpeg writes that lays out kPixelFormat in memory.
constexpr J_COLOR_SPACE kArgbInMemory = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Decodes into r->surface, 4 bytes a pixel; false, with nothing left
// allocated, on any error. Only plain C objects here, for the jump.
bool readJpeg(JpegReading* r, const std::uint8_t* bytes, unsigned long size, int maxSide) {
    r->info.err = jpeg_std_error(&r->errors);
    r->errors.error_exit = escape;
    r->errors.output_message = stayQuiet;
    r->info.client_data = r;
    if (setjmp(r->escape)) {
        jpeg_destroy_decompress(&r->info);
        SDL_FreeSurface(r->surface);
        r->surface = nullptr;
        return false;
    }
    jpeg_create_decompress(&r->info);
    jpeg_mem_src(&r->info, bytes, size);
    jpeg_read_header(&r->info, TRUE);
    const JDIMENSION side = static_cast<JDIMENSION>(maxSide);
    if (r->info.image_width > side || r->info.image_height > side) {
        jpeg_destroy_decompress(&r->info);
        return false;
    }
    r->cmyk = r->info.jpeg_color_space == JCS_CMYK || r->info.jpeg_color_space == JCS_YCCK;
    r->adobeInks = r->info.saw_Adobe_marker;
    r->info.out_color_space = r->cmyk ? JCS_CMYK : kArgbInMemory;
    jpeg_start_decompress(&r->info);
    r->surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(r->info.output_width),
                                                static_cast<int>(r->info.output_height), 32, kPixelFormat);
    if (!r->surface) {
        jpeg_destroy_decompress(&r->info);
        return false;
    }
    auto* pixels = static_cast<std::uint8_t*>(r->surface->pixels);
    while (r->info.output_scanline < r->info.output_height) {
        JSAMPROW row = pixels + static_cast<std::size_t>(r->info.output_scanline) * r->surface->pitch;
        if (jpeg_read_scanlines(&r->info, &row, 1) != 1) break;  // then finishing reports the missing rows
    }
    jpeg_finish_decompress(&r->info);
    jpeg_destroy_decompress(&r->info);
    return true;
}

void cmykToArgb(SDL_Surface& surface, bool adobeInks) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch;
        auto* out = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < surface.w; ++x) {
            unsigned clear[4];  // how little of each ink there is
            for (int i = 0; i < 4; ++i) clear[i] = adobeInks ? row[4 * x + i] : 255u - row[4 * x + i];
            const auto channel = [&](int i) { return clear[i] * clear[3] / 255; };
            out[x] = 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
        }
    }
}

}  // namespace

SurfacePtr decodeJpeg(std::span<const std::uint8_t> bytes, int maxSide) {
    JpegReading reading{};
    if (!readJpeg(&reading, bytes.data(), bytes.size(), maxSide)) return nullptr;
    SurfacePtr surface(reading.surface);
    if (reading.cmyk) cmykToArgb(*surface, reading.adobeInks);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    return surface;
}

}  // namespace frame::sdl
