/*
 * Draws a metafile written by the builder through the whole path from file to pixels: PictureStore
 * loads it from disk, the form's controls name it, and Scene paints them onto a surface in memory.
 * The first test reads single pixels to tell a stretched picture from one at its own size. The
 * second asks the store directly and compares surface pointers and the decode count, to show that
 * a size already drawn is reused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "frame/sdl/colours.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/tests/wmf_builder.h"
#include "frame/testing/fake_platform.h"

namespace frame::sdl {
namespace {

namespace fs = std::filesystem;
using wmf::testing::Builder;

constexpr std::uint32_t kNavy = 0x800000;

// A red disc filling its frame, half an inch across: 48 × 48 pixels.
std::vector<std::uint8_t> disc() {
    // Pen style 5 draws no outline, so the disc is red right up to its edge. Slot 0 is the pen and
    // slot 1 the brush, by order of creation.
    return Builder()
        .placeable(0, 0, 100, 100, 200)
        .pen(5, 0, 0)
        .brush(0, wmf::testing::colourRef(255, 0, 0))
        .select(0)
        .select(1)
        .ellipse(0, 0, 100, 100)
        .bytes();
}

Design window() {
    // Positions are in units of 15 to a pixel, so "Natural" starts at pixel 200, the offset used
    // in the test below.
    Design d;
    d.window.backColor = kNavy;
    d.controls.push_back(image("Stretched").at(0, 0, 1500, 750).stretched());  // 100 × 50 pixels
    d.controls.push_back(image("Natural").at(3000, 0, 3000, 3000));
    return d;
}

// The order of the members matters: the form is built from the platform, and the scene from the
// form, pictures and fonts. The process id in the folder's name keeps test processes running at
// once from deleting each other's file.
struct MetafilePictures : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("talvoren-wmf-" + std::to_string(::getpid()));
    std::string path = (dir / "disc.wmf").string();
    testing::FakePlatform platform;
    Form form{window(), platform};
    PictureStore pictures;
    FontBook fonts;
    Scene scene{form, pictures, fonts};
    SurfacePtr target = makeSurface(640, 480);

    void SetUp() override {
        fs::create_directories(dir);
        const auto bytes = disc();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { fs::remove_all(dir); }

    // The pitch is in bytes and a pixel takes 4, hence the division. Alpha is forced to opaque so
    // that only the colours are compared.
    art::Argb at(int x, int y) const {
        return static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x] | 0xFF000000u;
    }
};

TEST_F(MetafilePictures, AreDrawnStretchedToTheirBoxOrAtTheirOwnSize) {
    const auto size = pictures.load(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 48);
    EXPECT_EQ(size->height, 48);
    form["Stretched"].picture = {Picture::From::File, path, size->width, size->height};
    form["Natural"].picture = {Picture::From::File, path, size->width, size->height};
    scene.draw(target.get(), {0, 0, 640, 480}, {0, 0});

    const art::Argb red = art::rgb(255, 0, 0), navy = colourOf(kNavy);
    EXPECT_EQ(at(50, 25), red);
    // At 96 the point is twice the picture's own width from the left, so an unstretched disc could
    // not reach it.
    EXPECT_EQ(at(96, 25), red);  // stretched across the whole width
    EXPECT_EQ(at(2, 2), navy);   // outside the disc the window shows through
    EXPECT_EQ(at(200 + 24, 24), red);
    EXPECT_EQ(at(200 + 46, 24), red);
    EXPECT_EQ(at(200 + 52, 24), navy);  // past the picture's own width
}

TEST_F(MetafilePictures, AreDrawnOncePerSizeShown) {
    ASSERT_TRUE(pictures.load(path));
    const PictureStore::Shown stretched{{10, 10, 80, 40}, true, {640, 480}};
    SDL_Surface* wide = pictures.file(path, stretched);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->w, 80);
    EXPECT_EQ(wide->h, 40);
    // The same pointer, not just an equal picture: the second request must not draw again.
    EXPECT_EQ(pictures.file(path, stretched), wide);
    SDL_Surface* own = pictures.file(path);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->w, 48);
    // At its own size the part a window shows is drawn: here all of it.
    const std::size_t drawn = pictures.decodes();
    // The count was taken after both sizes had been drawn, so these two requests must leave it
    // unchanged.
    EXPECT_EQ(pictures.file(path, PictureStore::Shown{{0, 0, 48, 48}, false, {640, 480}}), own);
    EXPECT_EQ(pictures.file(path, stretched), wide);
    EXPECT_EQ(pictures.decodes(), drawn);
}

}  // namespace
}  // namespace frame::sdl
