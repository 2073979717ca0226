#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>


#include "frame/sdl/pictures/picture_decode.h"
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

// A placeable metafile of 2 × 1 inches at 1440 units an inch.
Bytes placeableWmf() { return wmf::testing::Builder().placeable(0, 0, 2880, 1440, 1440).rectangle(0, 0, 10, 10).bytes(); }

Bytes truncated(Bytes b, std::size_t keep) {
    b.resize(std::min(keep, b.size()));
    return b;
}

Bytes withByte(Bytes b, std::size_t at, std::uint8_t value) {
    b.at(at) = value;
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
        {"gif", testing::kGif, PictureFormat::Gif, {3, 2}, true},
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
    auto picture = decodePicture(testing::kGif);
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
        {"run-length bmp", testing::kRle8Bmp, 0xFFFF0000},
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

// A 3 × 2 BMP of 24 or 32 bits a pixel, stored bottom-up or top-down;
// `alpha` is the fourth byte of each 32-bit pixel but the first.
Bytes plainBmp(int bits, bool topDown, std::uint8_t alpha, std::uint8_t firstAlpha, int headerBytes = 40) {
    return testing::bmpOf(3, 2, bits, headerBytes, topDown, [=](int x, int y) {
        const std::uint32_t a = x == 0 && y == 0 ? firstAlpha : alpha;
        return a << 24 | static_cast<std::uint32_t>(200 - 30 * x) << 16 | static_cast<std::uint32_t>(100 + 50 * y) << 8 |
               static_cast<std::uint32_t>(40 * x);
    });
}

// 3 × 2, 32 bits a pixel with colour masks, as image editors save RGBA
// pictures: after the common header or inside a longer one, which alone
// gives an alpha mask. `at` is the byte of red, green, blue and alpha in a
// pixel; the first pixel's alpha differs from the others'.
Bytes maskedBmp(int headerBytes, std::array<int, 4> at, std::uint8_t alpha, std::uint8_t firstAlpha) {
    // The pixel's bytes are written from the lowest: each channel's value
    // goes to the byte its mask names.
    Bytes b = testing::bmpOf(3, 2, 32, headerBytes, false, [&](int x, int y) {
        const std::uint32_t channels[] = {static_cast<std::uint32_t>(200 - 30 * x), static_cast<std::uint32_t>(100 + 50 * y),
                                          static_cast<std::uint32_t>(40 * x), x == 0 && y == 0 ? firstAlpha : alpha};
        std::uint32_t c = 0;
        for (int i = 0; i < 4; ++i) c |= channels[i] << (8 * at[static_cast<std::size_t>(i)]);
        return c;
    });
    const std::size_t masks = headerBytes == 40 ? 3 : 4;
    if (headerBytes == 40) {  // the masks go between the header and the pixels (a file of under 256 bytes)
        b.insert(b.begin() + 54, 12, 0);
        b[2] = static_cast<std::uint8_t>(b.size());
        b[10] = static_cast<std::uint8_t>(b[10] + 12);
    }
    b[30] = 3;
    for (std::size_t i = 0; i < masks; ++i)
        for (std::size_t k = 0; k < 4; ++k) b[54 + 4 * i + k] = static_cast<std::uint8_t>((0xFFu << (8 * at[i])) >> (8 * k));
    return b;
}

// `BM` and bytes of no meaning.
Bytes bmRandom() {
    Bytes b{'B', 'M'};
    std::uint32_t state = 99;
    for (int i = 0; i < 200; ++i) {
        state = state * 1103515245u + 12345u;
        b.push_back(static_cast<std::uint8_t>(state >> 16));
    }
    return b;
}

Bytes withBmpSize(Bytes b, std::uint32_t w, std::uint32_t h) {
    for (int i = 0; i < 4; ++i) {
        b[18 + i] = static_cast<std::uint8_t>(w >> (8 * i));
        b[22 + i] = static_cast<std::uint8_t>(h >> (8 * i));
    }
    return b;
}

// Each refusal names what is wrong, for the line that names the file.
TEST(PictureDecode, RefusesWhatIsNoReadablePictureAndSaysWhy) {
    using Kind = PictureFault::Kind;
    const Bytes bmp = ::frame::sdl::bmp(7, 5), jpeg = ::frame::sdl::jpeg(16, 9), paddedBmp = plainBmp(24, false, 0, 0);
    struct Case {
        const char* what;
        Bytes bytes;
        Kind why;
        PictureFormat format;
    };
    const Case cases[] = {
        {"empty", {}, Kind::Empty, PictureFormat::Bmp},
        {"a sound", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, Kind::UnknownFormat, PictureFormat::Bmp},
        {"letters", Bytes(100, 0x42), Kind::UnknownFormat, PictureFormat::Bmp},
        {"bmp cut in its header", truncated(bmp, 20), Kind::CutShort, PictureFormat::Bmp},
        {"bmp cut in its pixels", truncated(bmp, 60), Kind::CutShort, PictureFormat::Bmp},
        {"bmp without its last row's padding", truncated(paddedBmp, paddedBmp.size() - 1), Kind::CutShort, PictureFormat::Bmp},
        {"bmp too wide", withHugeBmpWidth(bmp), Kind::TooManyPixels, PictureFormat::Bmp},
        {"bmp of no height", withByte(bmp, 22, 0), Kind::Damaged, PictureFormat::Bmp},
        {"bmp of an unknown header", withByte(bmp, 14, 20), Kind::KindNotRead, PictureFormat::Bmp},
        {"bmp of 12 bits a pixel", withByte(bmp, 28, 12), Kind::KindNotRead, PictureFormat::Bmp},
        {"bmp holding a png", withByte(bmp, 30, 5), Kind::KindNotRead, PictureFormat::Bmp},
        {"bmp of random bytes", bmRandom(), Kind::Damaged, PictureFormat::Bmp},
        {"bmp of a header longer than any", withByte(bmp, 14, 200), Kind::Damaged, PictureFormat::Bmp},
        {"bmp of 300 bits a pixel", withByte(withByte(bmp, 28, 44), 29, 1), Kind::Damaged, PictureFormat::Bmp},
        {"bmp of an unknown compression", withByte(bmp, 30, 40), Kind::Damaged, PictureFormat::Bmp},
        {"run-length bmp cut short", truncated(testing::kRle8Bmp, testing::kRle8Bmp.size() - 2), Kind::CutShort, PictureFormat::Bmp},
        {"gif cut in its header", truncated(testing::kGif, 8), Kind::CutShort, PictureFormat::Gif},
        {"gif cut in its palette", truncated(testing::kGif, 16), Kind::CutShort, PictureFormat::Gif},
        {"gif cut before its frame", truncated(testing::kGif, 19), Kind::CutShort, PictureFormat::Gif},
        {"gif of unknown codes", withByte(testing::kGif, 37, 9), Kind::Damaged, PictureFormat::Gif},
        {"jpeg over 8000 rows high", withFrameByte(jpeg, 5, 0x20), Kind::TooManyPixels, PictureFormat::Jpeg},
        {"lossless jpeg", withFrameByte(jpeg, 1, 0xC3), Kind::KindNotRead, PictureFormat::Jpeg},
        {"12-bit jpeg", withFrameByte(jpeg, 4, 12), Kind::KindNotRead, PictureFormat::Jpeg},
        {"jpeg of no colour components", withFrameByte(jpeg, 9, 0), Kind::Damaged, PictureFormat::Jpeg},
        {"jpeg cut before its first scan", truncated(jpeg, frameAt(jpeg) + 19), Kind::CutShort, PictureFormat::Jpeg},
        {"metafile cut inside its header", Bytes{0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, Kind::CutShort, PictureFormat::Wmf},
        {"metafile header cut short", Bytes{0x01, 0x00, 0x09, 0x00, 0x00, 0x03}, Kind::CutShort, PictureFormat::Wmf},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureFault why;
        EXPECT_FALSE(decodePicture(k.bytes, {}, &why));
        EXPECT_EQ(why.kind, k.why) << describe(why);
        if (k.why != Kind::Empty && k.why != Kind::UnknownFormat) {
            EXPECT_EQ(why.format, k.format);
        }
    }
}

// A size over the limit is said as the header gives it, even where no int
// holds it.
TEST(PictureDecode, SaysTheSizeTheHeaderClaims) {
    const Bytes bmp = ::frame::sdl::bmp(7, 5);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* said;
    };
    const Case cases[] = {
        {"65535 × -2^31", withBmpSize(bmp, 65535, 0x80000000u), "BMP of 65535 × 2147483648 pixels, more than 4096 a side"},
        {"2^31 - 1 × 5", withBmpSize(bmp, 0x7FFFFFFFu, 5), "BMP of 2147483647 × 5 pixels, more than 4096 a side"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureFault why;
        EXPECT_FALSE(decodePicture(k.bytes, {}, &why));
        EXPECT_EQ(describe(why), k.said);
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

// A progressive JPEG shown in part is read only down to the rows shown (it
// would hold every coefficient of the whole picture otherwise): those rows
// come out as they do from the whole picture, the colours' smoothing at the
// band's foot included, and a file cut short still says so.
TEST(PictureDecode, AProgressiveJpegShownInPartGivesTheRowsOfTheWholePicture) {
    const auto noisy = [](int x, int y, std::uint8_t* samples) {
        for (int i = 0; i < 3; ++i) samples[i] = static_cast<std::uint8_t>((x * 37 + y * 91 + i * 53) * 2654435761u >> 24);
    };
    const Bytes progressive = testing::jpegOf(96, 400, JCS_RGB, 3, noisy, true);
    auto whole = decodePicture(progressive);
    ASSERT_TRUE(whole && whole->surface);
    struct Case {
        const char* what;
        Fit fit;
    };
    const Case cases[] = {
        {"the top quarter", {{96, 400}, {96, 100}}},
        {"a corner of odd rows", {{96, 400}, {50, 37}}},
        {"all but the last rows", {{96, 400}, {96, 390}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto part = decodePicture(progressive, [&k](PixelSize) { return k.fit; });
        ASSERT_TRUE(part && part->surface);
        EXPECT_FALSE(part->flaw);
        ASSERT_EQ(part->surface->h, k.fit.part.height);
        for (int y = 0; y < part->surface->h; ++y)
            for (int x = 0; x < part->surface->w; ++x) {
                const auto at = [x, y](const SDL_Surface* s) {
                    return static_cast<const std::uint32_t*>(s->pixels)[static_cast<std::size_t>(y) * (s->pitch / 4) + x];
                };
                ASSERT_EQ(at(part->surface.get()), at(whole->surface.get())) << x << ", " << y;
            }
    }
    auto cut = decodePicture(truncated(progressive, progressive.size() * 3 / 4), [](PixelSize) {
        return Fit{{96, 400}, {96, 100}};
    });
    ASSERT_TRUE(cut && cut->surface);
    ASSERT_TRUE(cut->flaw);
    EXPECT_EQ(cut->flaw->kind, PictureFault::Kind::CutShort);
}

// The plain BMPs read straight from their bytes (so that a large one is
// never held twice), with any of the three headers paint programs and image
// editors write, come out as SDL's loader reads them, and so do the others,
// which that loader reads.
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
        {"24 bits, 108-byte header", plainBmp(24, false, 0, 0, 108)},
        {"24 bits, 124-byte header, top-down", plainBmp(24, true, 0, 0, 124)},
        {"32 bits, 124-byte header, no alpha anywhere", plainBmp(32, false, 0, 0, 124)},
        {"32 bits, 108-byte header, alpha everywhere", plainBmp(32, false, 0xFF, 0x40, 108)},
        {"run-length", testing::kRle8Bmp},
        {"colour masks after the common header", maskedBmp(40, {2, 1, 0, 3}, 0x10, 0x20)},
        {"colour masks of RGBA bytes, 124-byte header", maskedBmp(124, {0, 1, 2, 3}, 0xFF, 0x40)},
        {"colour masks, 108-byte header, no alpha anywhere", maskedBmp(108, {2, 1, 0, 3}, 0, 0)},
        {"colour masks, 124-byte header, alpha in one pixel", maskedBmp(124, {1, 2, 3, 0}, 0, 0x80)},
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
