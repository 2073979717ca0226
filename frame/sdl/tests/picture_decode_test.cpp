#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <vector>

#include "frame/sdl/picture_decode.h"
#include "frame/sdl/tests/wmf_builder.h"

namespace frame::sdl {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes saved(int w, int h, bool jpeg) {
    SurfacePtr s = makeSurface(w, h);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
    std::vector<std::uint8_t> buffer(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (jpeg)
        IMG_SaveJPG_RW(s.get(), rw, 0, 90);
    else
        SDL_SaveBMP_RW(s.get(), rw, 0);
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return buffer;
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
        {"bmp", saved(7, 5, false), PictureFormat::Bmp, {7, 5}, true},
        {"jpeg", saved(16, 9, true), PictureFormat::Jpeg, {16, 9}, true},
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

TEST(PictureDecode, RefusesWhatIsNoReadablePicture) {
    const Bytes bmp = saved(7, 5, false);
    const Bytes cases[] = {
        {},
        Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
        Bytes(100, 0x42),
        truncated(bmp, 20),
        truncated(bmp, 60),
        truncated(kGif, 12),
        withHugeBmpWidth(bmp),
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
    const Bytes jpeg = saved(16, 9, true);
    for (std::size_t keep = 0; keep < jpeg.size(); keep += 7) {
        auto picture = decodePicture(truncated(jpeg, keep));
        if (picture) {
            EXPECT_EQ(picture->size.width, 16);
            EXPECT_EQ(picture->size.height, 9);
        }
    }
}

}  // namespace
}  // namespace frame::sdl
