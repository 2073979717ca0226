#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>


#include "frame/sdl/picture_decode.h"
#include "frame/sdl/tests/picture_samples.h"
#include "frame/sdl/tests/wmf_builder.h"

namespace frame::sdl {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bmp(int w, int h) {
    SurfacePtr s = makeSurface(w, h);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
    std::vector<std::uint8_t> buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    SDL_SaveBMP_RW(s.get(), rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
}

// 4 × 2, 8 bits a pixel run-length encoded as older Windows programs saved
// them: the bottom row red, the top row blue then red.
const Bytes kRle8Bmp = {
    'B', 'M', 74, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                  // file header
    40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0,       // size, 8 bits, RLE8
    12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,       // 2 colours
    255, 0, 0, 0, 0, 0, 255, 0,                                       // blue, red
    4, 1, 0, 0, 2, 0, 2, 1, 0, 0, 0, 1,                               // the rows, the end
};

// A w × h JPEG of one colour, given in the file's colour space: RGB, grey,
// or CMYK stored inverted with Adobe's marker, as Adobe's programs write it.
Bytes jpeg(int w, int h, J_COLOR_SPACE space = JCS_RGB, Bytes pixel = {200, 30, 30}) {
    return testing::jpegOf(w, h, space, static_cast<int>(pixel.size()),
                           [&pixel](int, int, std::uint8_t* samples) { std::copy(pixel.begin(), pixel.end(), samples); });
}

// Where the JPEG's frame header (FF C0, length, precision, height, width,
// components) starts.
std::size_t frameAt(const Bytes& b) {
    const Bytes marker{0xFF, 0xC0};
    return static_cast<std::size_t>(std::search(b.begin(), b.end(), marker.begin(), marker.end()) - b.begin());
}

Bytes withFrameByte(Bytes b, std::size_t offset, std::uint8_t value) {
    b.at(frameAt(b) + offset) = value;
    return b;
}

// 3 × 2, red, with the middle pixel of the top row transparent.
const Bytes kGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00, 0x2c, 0x00, 0x00,
                    0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x80, 0x50, 0x00, 0x3b};

// A placeable metafile of 2 × 1 inches at 1440 units an inch.
Bytes placeableWmf() { return wmf::testing::Builder().placeable(0, 0, 2880, 1440, 1440).rectangle(0, 0, 10, 10).bytes(); }

Bytes truncated(Bytes b, std::size_t keep) {
    b.resize(std::min(keep, b.size()));
    return b;
}

Bytes withHugeBmpWidth(Bytes b) {
    b[18] = 0xFF;
    b[19] = 0xFF;
    b[20] = 0x00;
    b[21] = 0x01;
    return b;
}

TEST(PictureDecode, ReadsTheFormatsOfTheMediaTree) {
    struct Case {
        const char* what;
        Bytes bytes;
        PictureFormat format;
        PixelSize size;
        bool drawn;  // decoded at once; a metafile is drawn later at the size shown
    };
    const Case cases[] = {
        {"bmp", bmp(7, 5), PictureFormat::Bmp, {7, 5}, true},
        {"jpeg", jpeg(16, 9), PictureFormat::Jpeg, {16, 9}, true},
        {"gif", kGif, PictureFormat::Gif, {3, 2}, true},
        {"placeable wmf", placeableWmf(), PictureFormat::Wmf, {192, 96}, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto picture = decodePicture(k.bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->format, k.format);
        EXPECT_EQ(picture->size.width, k.size.width);
        EXPECT_EQ(picture->size.height, k.size.height);
        EXPECT_EQ(picture->surface != nullptr, k.drawn);
        EXPECT_EQ(picture->metafile != nullptr, k.format == PictureFormat::Wmf);
    }
}

TEST(PictureDecode, KeepsTheGifsTransparentColourTransparent) {
    auto picture = decodePicture(kGif);
    ASSERT_TRUE(picture && picture->surface);
    const auto* pixels = static_cast<const std::uint32_t*>(picture->surface->pixels);
    EXPECT_EQ(pixels[1] >> 24, 0u);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
}

// Opaque pixels whose channels are what the file's colour space says.
TEST(PictureDecode, ColoursComeOutInTheirChannels) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::uint32_t argb;
    };
    const Case cases[] = {
        {"bmp", bmp(4, 3), 0xFFC81E1E},
        {"run-length bmp", kRle8Bmp, 0xFFFF0000},
        {"rgb jpeg", jpeg(16, 8), 0xFFC81E1E},
        {"grey jpeg", jpeg(8, 8, JCS_GRAYSCALE, {90}), 0xFF5A5A5A},
        {"adobe cmyk jpeg", jpeg(8, 8, JCS_CMYK, {255, 0, 0, 255}), 0xFFFF0000},
        {"adobe cmyk jpeg with black", jpeg(8, 8, JCS_CMYK, {255, 255, 0, 128}), 0xFF808000},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto picture = decodePicture(k.bytes);
        ASSERT_TRUE(picture && picture->surface);
        const auto* pixels = static_cast<const std::uint32_t*>(picture->surface->pixels);
        const std::uint32_t got = pixels[picture->surface->w + 1];
        for (int shift : {24, 16, 8, 0}) {
            const int want = (k.argb >> shift) & 255, have = (got >> shift) & 255;
            EXPECT_NEAR(have, want, 6) << std::hex << got;
        }
    }
}

TEST(PictureDecode, RefusesWhatIsNoReadablePicture) {
    const Bytes bmp = ::frame::sdl::bmp(7, 5), jpeg = ::frame::sdl::jpeg(16, 9);
    const Bytes cases[] = {
        {},
        Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        Bytes(100, 0x42),
        truncated(bmp, 20),
        truncated(bmp, 60),
        truncated(kGif, 12),
        withHugeBmpWidth(bmp),
        withFrameByte(jpeg, 5, 0x20),            // over 8000 rows high
        withFrameByte(jpeg, 1, 0xC3),            // lossless, which libjpeg does not read
        withFrameByte(jpeg, 4, 12),              // 12-bit samples, likewise
        withFrameByte(jpeg, 9, 0),               // no colour components
        truncated(jpeg, frameAt(jpeg) + 19),     // cut before its first scan
        Bytes{0xD7, 0xCD, 0xC6, 0x9A, 0, 0},  // metafile cut inside its header
        Bytes{0x01, 0x00, 0x09, 0x00, 0x00, 0x03},  // metafile header cut short
    };
    int i = 0;
    for (const auto& bytes : cases) {
        SCOPED_TRACE(i++);
        EXPECT_FALSE(decodePicture(bytes));
    }
}

TEST(PictureDecode, ACutJpegNeverGivesMoreThanItsHeaderSays) {
    const Bytes jpeg = ::frame::sdl::jpeg(16, 9);
    for (std::size_t keep = 0; keep < jpeg.size(); keep += 7) {
        auto picture = decodePicture(truncated(jpeg, keep));
        if (picture) {
            EXPECT_EQ(picture->size.width, 16);
            EXPECT_EQ(picture->size.height, 9);
        }
    }
}

// A 3 × 2 BMP of 24 or 32 bits a pixel with the common header, stored
// bottom-up or top-down; `alpha` is the fourth byte of each 32-bit pixel.
Bytes plainBmp(int bits, bool topDown, std::uint8_t alpha, std::uint8_t firstAlpha) {
    const int w = 3, h = 2, stride = (w * bits / 8 + 3) / 4 * 4;
    Bytes b(54 + static_cast<std::size_t>(stride) * h, 0);
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, static_cast<std::uint32_t>(topDown ? -h : h));
    b[26] = 1;
    b[28] = static_cast<std::uint8_t>(bits);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &b[54 + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x) * (bits / 8)];
            p[0] = static_cast<std::uint8_t>(40 * x);        // blue
            p[1] = static_cast<std::uint8_t>(100 + 50 * row);  // green
            p[2] = static_cast<std::uint8_t>(200 - 30 * x);  // red
            if (bits == 32) p[3] = row == 0 && x == 0 ? firstAlpha : alpha;
        }
    return b;
}

// The plain BMPs read straight from their bytes (so that a large one is
// never held twice) come out as SDL's loader reads them, and so do the
// others, which that loader reads.
TEST(PictureDecode, PlainBmpsReadAsSdlsLoaderReadsThem) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"24 bits, bottom-up", plainBmp(24, false, 0, 0)},
        {"24 bits, top-down", plainBmp(24, true, 0, 0)},
        {"32 bits, no alpha anywhere", plainBmp(32, false, 0, 0)},
        {"32 bits, alpha in one pixel", plainBmp(32, false, 0, 0x80)},
        {"32 bits, alpha everywhere", plainBmp(32, true, 0xFF, 0x40)},
        {"run-length", kRle8Bmp},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto picture = decodePicture(k.bytes);
        ASSERT_TRUE(picture && picture->surface);
        SurfacePtr raw(SDL_LoadBMP_RW(SDL_RWFromConstMem(k.bytes.data(), static_cast<int>(k.bytes.size())), 1));
        ASSERT_TRUE(raw);
        SurfacePtr sdl(SDL_ConvertSurfaceFormat(raw.get(), kPixelFormat, 0));
        ASSERT_EQ(picture->surface->w, sdl->w);
        ASSERT_EQ(picture->surface->h, sdl->h);
        for (int y = 0; y < sdl->h; ++y)
            for (int x = 0; x < sdl->w; ++x) {
                const auto at = [x, y](const SDL_Surface* s) {
                    return static_cast<const std::uint32_t*>(s->pixels)[static_cast<std::size_t>(y) * (s->pitch / 4) + x];
                };
                EXPECT_EQ(at(picture->surface.get()), at(sdl.get())) << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace frame::sdl
