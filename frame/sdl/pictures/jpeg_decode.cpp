#include "frame/sdl/pictures/jpeg_decode.h"

#include <csetjmp>
#include <cstdio>
#include <optional>

#include <jpeglib.h>

namespace frame::sdl {

namespace {

// libjpeg reports a fatal error through a function that must not return:
// it jumps back into readJpeg, skipping every destructor on the way, so the
// state of a reading lives in this plain struct, and the kept pixels in the
// caller's frame.
struct JpegReading {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;  // the library sees it through info.err
    std::jmp_buf escape;
    std::optional<FittedPixels>* kept;
};

[[noreturn]] void escape(j_common_ptr info) {
    std::longjmp(static_cast<JpegReading*>(info->client_data)->escape, 1);
}
void stayQuiet(j_common_ptr) {}  // warnings, such as a file cut short

// The byte order libjpeg writes that lays out kPixelFormat in memory.
constexpr J_COLOR_SPACE kArgbInMemory = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// A row of the file's CMYK bytes made ARGB in place; Adobe's programs store
// the inks inverted.
void cmykToArgb(std::uint8_t* row, JDIMENSION width, bool adobeInks) {
    auto* out = reinterpret_cast<std::uint32_t*>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        unsigned clear[4];  // how little of each ink there is
        for (int i = 0; i < 4; ++i) clear[i] = adobeInks ? row[4 * x + i] : 255u - row[4 * x + i];
        const auto channel = [&](int i) { return clear[i] * clear[3] / 255; };
        out[x] = 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
}

// A picture shown smaller than itself is decoded at the smallest of
// libjpeg's scales (eighths) that is still at least that size.
void scaleFor(jpeg_decompress_struct& info, const Fit& fit) {
    if (!fit.isWhole()) return;
    for (unsigned eighths = 1; eighths < 8; ++eighths) {
        info.scale_num = eighths;
        info.scale_denom = 8;
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= static_cast<JDIMENSION>(fit.size.width) &&
            info.output_height >= static_cast<JDIMENSION>(fit.size.height))
            return;
    }
    info.scale_num = info.scale_denom = 1;
}

// Decodes the rows the fit keeps into *r->kept; false, with nothing left
// allocated by the library, on any error. Only plain C objects here, for the
// jump.
bool readJpeg(JpegReading* r, const std::uint8_t* bytes, unsigned long size, int maxSide, const Fit& fit) {
    r->info.err = jpeg_std_error(&r->errors);
    r->errors.error_exit = escape;
    r->errors.output_message = stayQuiet;
    r->info.client_data = r;
    if (setjmp(r->escape)) {
        jpeg_destroy_decompress(&r->info);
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
    const bool cmyk = r->info.jpeg_color_space == JCS_CMYK || r->info.jpeg_color_space == JCS_YCCK;
    r->info.out_color_space = cmyk ? JCS_CMYK : kArgbInMemory;
    scaleFor(r->info, fit);
    jpeg_start_decompress(&r->info);
    FittedPixels& kept = r->kept->emplace(fit, PixelSize{static_cast<int>(r->info.output_width),
                                                         static_cast<int>(r->info.output_height)});
    JSAMPARRAY row = (*r->info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&r->info), JPOOL_IMAGE,
                                                  r->info.output_width * 4, 1);
    while (kept.ok() && !kept.complete() && jpeg_read_scanlines(&r->info, row, 1) == 1) {
        if (cmyk) cmykToArgb(row[0], r->info.output_width, r->info.saw_Adobe_marker);
        kept.addRow(reinterpret_cast<const std::uint32_t*>(row[0]));
    }
    // Rows below the kept part are never decoded.
    if (r->info.output_scanline == r->info.output_height) jpeg_finish_decompress(&r->info);
    jpeg_destroy_decompress(&r->info);
    return kept.complete();
}

}  // namespace

SurfacePtr decodeJpeg(std::span<const std::uint8_t> bytes, int maxSide, const Fit& fit) {
    std::optional<FittedPixels> kept;
    JpegReading reading{};
    reading.kept = &kept;
    if (!readJpeg(&reading, bytes.data(), bytes.size(), maxSide, fit) || !kept) return nullptr;
    return kept->take();
}

}  // namespace frame::sdl
