// Picture files the picture tests write: JPEGs encoded by libjpeg,
// uncompressed BMPs and GIFs with pixels given by position, and a small GIF.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace frame::sdl::testing {

// A w × h JPEG of `components` samples a pixel in the colour space given;
// `pixel` writes the samples of each pixel. Baseline, or progressive in
// libjpeg's usual scans (the first one all the colours' coarsest values).
inline std::vector<std::uint8_t> jpegOf(int w, int h, J_COLOR_SPACE space, int components,
                                        const std::function<void(int x, int y, std::uint8_t* samples)>& pixel,
                                        bool progressive = false) {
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
    if (progressive) jpeg_simple_progression(&info);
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

// 3 × 2, red, with the middle pixel of the top row transparent.
inline const std::vector<std::uint8_t> kGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x80, 0x50, 0x00, 0x3b};

// 4 × 2, 8 bits a pixel run-length encoded as older Windows programs saved
// them: the bottom row red, the top row blue then red.
inline const std::vector<std::uint8_t> kRle8Bmp = {
    'B', 'M', 74, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                  // file header
    40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0,       // size, 8 bits, RLE8
    12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,       // 2 colours
    255, 0, 0, 0, 0, 0, 255, 0,                                       // blue, red
    4, 1, 0, 0, 2, 0, 2, 1, 0, 0, 0, 1,                               // the rows, the end
};

// A w × h GIF on a screen of its size or the one given, of 256 colours
// (colour i is red i, green 255 - i, blue 128), `index` giving each pixel's.
// Its codes are the pixels themselves, with the table cleared before its
// codes would grow: what a decoder must read, if not what an encoder saves.
inline std::vector<std::uint8_t> gifOf(int w, int h, const std::function<std::uint8_t(int x, int y)>& index,
                                       int screenWidth = 0, int screenHeight = 0) {
    std::vector<std::uint8_t> b{'G', 'I', 'F', '8', '9', 'a'};
    auto put16 = [&b](int v) { b.insert(b.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}); };
    put16(screenWidth ? screenWidth : w);
    put16(screenHeight ? screenHeight : h);
    b.insert(b.end(), {0xF7, 0, 0});  // a global table of 256 colours
    for (int i = 0; i < 256; ++i) b.insert(b.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 128});
    b.push_back(0x2C);
    put16(0);
    put16(0);
    put16(w);
    put16(h);
    b.insert(b.end(), {0, 8});  // no local table; codes of 8-bit pixels
    constexpr unsigned kClear = 256, kEnd = 257;
    std::vector<std::uint8_t> data;
    std::uint32_t bits = 0;
    int count = 0;
    auto code = [&](unsigned c) {
        bits |= c << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8) data.push_back(static_cast<std::uint8_t>(bits));
    };
    int sinceClear = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (sinceClear++ % 250 == 0) code(kClear);
            code(index(x, y));
        }
    code(kEnd);
    if (count > 0) data.push_back(static_cast<std::uint8_t>(bits));
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        b.push_back(static_cast<std::uint8_t>(n));
        b.insert(b.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    b.insert(b.end(), {0, 0x3B});
    return b;
}

// A BMP of 24 or 32 bits a pixel, uncompressed, with an info header of
// `headerBytes`: 40, or the 108 or 124 that image editors write, whose
// colour masks and colour space are filled in as they write them. `pixel`
// gives each pixel's ARGB; the alpha is written only at 32 bits.
inline std::vector<std::uint8_t> bmpOf(int w, int h, int bits, int headerBytes, bool topDown,
                                       const std::function<std::uint32_t(int x, int y)>& pixel) {
    const std::size_t stride = (static_cast<std::size_t>(w) * bits / 8 + 3) / 4 * 4;
    const std::size_t pixelsAt = 14 + static_cast<std::size_t>(headerBytes);
    std::vector<std::uint8_t> b(pixelsAt + stride * static_cast<std::size_t>(h), 0);
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, static_cast<std::uint32_t>(pixelsAt));
    put32(14, static_cast<std::uint32_t>(headerBytes));
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(topDown ? -h : h));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bits);
    put32(34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(h)));
    if (headerBytes >= 108) {
        put32(54, 0x00FF0000);
        put32(58, 0x0000FF00);
        put32(62, 0x000000FF);
        put32(66, bits == 32 ? 0xFF000000 : 0);
        put32(70, 0x73524742);  // "sRGB"
    }
    if (headerBytes >= 124) put32(122, 4);  // meant for pictures
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = b.data() + pixelsAt + stride * static_cast<std::size_t>(topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x, row += bits / 8) {
            const std::uint32_t c = pixel(x, y);
            for (int i = 0; i < bits / 8; ++i) row[i] = static_cast<std::uint8_t>(c >> (8 * i));
        }
    }
    return b;
}

}  // namespace frame::sdl::testing
