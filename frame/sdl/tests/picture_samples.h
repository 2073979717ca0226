// Picture files the picture tests write: JPEGs encoded by libjpeg with
// pixels given by position.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace frame::sdl::testing {

// A w × h JPEG of `components` samples a pixel in the colour space given;
// `pixel` writes the samples of each pixel.
inline std::vector<std::uint8_t> jpegOf(int w, int h, J_COLOR_SPACE space, int components,
                                        const std::function<void(int x, int y, std::uint8_t* samples)>& pixel) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * components);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < w; ++x) pixel(x, static_cast<int>(info.next_scanline), &row[static_cast<std::size_t>(x) * components]);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

}  // namespace frame::sdl::testing
