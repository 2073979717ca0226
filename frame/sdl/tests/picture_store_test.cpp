#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "frame/sdl/picture_store.h"
#include "frame/sdl/sdl_platform.h"

namespace frame::sdl {
namespace {

namespace fs = std::filesystem;

struct PictureFiles : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("talvoren-pictures-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string bmp(const char* name, int w, int h) {
        SurfacePtr s = makeSurface(w, h);
        const auto path = (dir / name).string();
        SDL_SaveBMP(s.get(), path.c_str());
        return path;
    }
};

TEST_F(PictureFiles, APictureDroppedForTheBudgetIsDecodedAgainWhenDrawn) {
    PictureStore store(100 * 100 * 4 + 64);  // room for one picture of 100 × 100
    const auto first = bmp("first.bmp", 100, 100), second = bmp("second.bmp", 100, 100);
    ASSERT_TRUE(store.load(first));
    ASSERT_TRUE(store.load(second));  // drops the first
    SDL_Surface* again = store.file(first);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, 100);
    EXPECT_NE(store.file(second), nullptr);
}

TEST_F(PictureFiles, PicturesOnScreenAreNeverDroppedForTheBudget) {
    PictureStore store(100 * 100 * 4 + 64);  // room for one picture of 100 × 100
    Speaker speaker;
    SdlPlatform platform(store, speaker);
    Design design;
    for (const char* name : {"Left", "Right"}) design.controls.push_back(image(name).at(0, 0, 1500, 1500));
    design.controls.push_back(image("Hidden").at(0, 0, 1500, 1500).hidden());
    Form form(std::move(design), platform);
    store.setShownFiles([&form] { return filesShown(form); });

    const auto hidden = bmp("hidden.bmp", 100, 100), left = bmp("left.bmp", 100, 100), right = bmp("right.bmp", 100, 100);
    form.loadPicture("Hidden", hidden);
    form.loadPicture("Left", left);  // drops the hidden one
    form.loadPicture("Right", right);
    // Nothing can be decoded again now: what is still drawn was kept.
    for (const auto& file : {hidden, left, right}) fs::remove(file);
    EXPECT_NE(store.file(left), nullptr);
    EXPECT_NE(store.file(right), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.file(hidden), nullptr);
    testing::internal::GetCapturedStderr();
}

TEST_F(PictureFiles, DesignPicturesArePaintedOncePerSize) {
    PictureStore store;
    int painted = 0;
    store.setPainters([&painted](std::string_view name) -> art::Painter {
        if (name != "disc") return {};
        return [&painted](art::Canvas& c) {
            ++painted;
            c.fillEllipse(c.width() / 2.0, c.height() / 2.0, c.width() / 2.0, c.height() / 2.0, art::rgb(255, 0, 0));
        };
    });
    ASSERT_NE(store.design("disc", 20, 10), nullptr);
    store.design("disc", 20, 10);
    store.design("disc", 40, 20);
    EXPECT_EQ(painted, 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(store.design("nothing", 5, 5), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nothing"), std::string::npos);
}

}  // namespace
}  // namespace frame::sdl
