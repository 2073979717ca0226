#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "frame/sdl/picture_store.h"
#include "frame/sdl/sdl_platform.h"
#include "frame/sdl/tests/picture_samples.h"
#include "frame/sdl/tests/wmf_builder.h"

namespace frame::sdl {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A smooth picture whose colour tells where a pixel lies: red grows to the
// right, green downwards.
std::uint32_t gradient(int x, int y, int w, int h) {
    const auto r = static_cast<std::uint32_t>(x * 255 / std::max(1, w - 1));
    const auto g = static_cast<std::uint32_t>(y * 255 / std::max(1, h - 1));
    return 0xFF000000u | r << 16 | g << 8 | 0x80;
}

Bytes gradientJpeg(int w, int h) {
    return testing::jpegOf(w, h, JCS_RGB, 3, [w, h](int x, int y, std::uint8_t* samples) {
        const std::uint32_t c = gradient(x, y, w, h);
        samples[0] = static_cast<std::uint8_t>(c >> 16);
        samples[1] = static_cast<std::uint8_t>(c >> 8);
        samples[2] = static_cast<std::uint8_t>(c);
    });
}

// 24 bits a pixel, bottom-up, as paint programs save them.
Bytes gradientBmp(int w, int h) {
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    Bytes b(54 + stride * static_cast<std::size_t>(h), 0);
    auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = b.data() + 54 + stride * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = gradient(x, y, w, h);
            row[3 * x] = static_cast<std::uint8_t>(c);
            row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
        }
    }
    return b;
}

std::uint32_t pixelAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[static_cast<std::size_t>(y) * (s->pitch / 4) + x];
}

void expectNear(std::uint32_t got, std::uint32_t want) {
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((want >> shift) & 255), 6)
            << std::hex << got << " for " << want;
}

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
    std::string write(const std::string& name, const Bytes& bytes) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

constexpr PixelSize kWindow{640, 480};
constexpr std::size_t kDefaultBudget = 24u << 20;

// Animations load the same few files into one image on every tick, and the
// screen draws the one loaded. What is kept of a large picture is what is
// shown, so the frames stay decoded however large their files: no decoding
// after the first cycle while the budget holds the frames, and memory after
// the size shown, not the file's.
TEST_F(PictureFiles, AnimationFramesStayDecodedAtTheSizeShown) {
    struct Case {
        const char* what;
        Bytes file;
        int frames;
        std::size_t budget;
        SDL_Rect box;  // stretched into it when it has a size; else drawn at its own size from its corner
        std::size_t decodesPerCycle;
        std::size_t keptAtMost;
    };
    const Bytes photo = gradientJpeg(4000, 3000), scan = gradientBmp(3000, 3000), small = gradientBmp(100, 80);
    const std::size_t window = 640 * 480 * 4;
    const Case cases[] = {
        {"phone photos at their own size", photo, 3, kDefaultBudget, {0, 0, 0, 0}, 0, 3 * window},
        {"large bitmaps at their own size", scan, 3, kDefaultBudget, {20, 30, 0, 0}, 0, 3 * window},
        {"phone photos stretched into a small box", photo, 4, kDefaultBudget, {10, 10, 200, 150}, 0, 4 * 200 * 150 * 4},
        {"small bitmaps stretched larger, kept at their size", small, 4, kDefaultBudget, {0, 0, 300, 200}, 0, 4 * 100 * 80 * 4},
        {"more frames than the budget holds", photo, 3, window, {0, 0, 0, 0}, 3, 2 * window},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureStore store(k.budget);
        std::string shown;
        store.setShownFiles([&shown] { return std::vector<std::string>{shown}; });
        std::vector<std::string> frames;
        for (int i = 0; i < k.frames; ++i) frames.push_back(write("frame" + std::to_string(i), k.file));
        const bool stretched = k.box.w > 0;
        std::size_t decodes = 0;
        for (int cycle = 0; cycle < 3; ++cycle) {
            decodes = store.decodes();
            for (const auto& frame : frames) {
                shown = frame;
                const auto size = store.load(frame);
                ASSERT_TRUE(size);
                const SDL_Rect box = stretched ? k.box : SDL_Rect{k.box.x, k.box.y, size->width, size->height};
                ASSERT_NE(store.file(frame, PictureStore::Shown{box, stretched, kWindow}), nullptr);
            }
            decodes = store.decodes() - decodes;
        }
        EXPECT_EQ(decodes, k.decodesPerCycle);
        EXPECT_LE(store.bytesKept(), k.keptAtMost);
        EXPECT_GT(store.bytesKept(), 0u);
        for (const auto& frame : frames) fs::remove(frame);
    }
}

// The form sees a picture's own size, the screen the pixels it shows: the
// top-left part a window holds of a picture drawn at its own size, all of it
// averaged down for a box it is stretched into.
TEST_F(PictureFiles, KeepsThePixelsShownOfALargePicture) {
    struct Case {
        const char* what;
        Bytes file;
        PixelSize own;
    };
    const Case cases[] = {
        {"jpeg", gradientJpeg(4000, 3000), {4000, 3000}},
        {"bmp", gradientBmp(2000, 1500), {2000, 1500}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureStore store;
        const auto path = write(k.what, k.file);
        const auto size = store.load(path);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, k.own.width);
        EXPECT_EQ(size->height, k.own.height);

        SDL_Surface* natural = store.file(path, PictureStore::Shown{{0, 20, k.own.width, k.own.height}, false, kWindow});
        ASSERT_NE(natural, nullptr);
        EXPECT_EQ(natural->w, kWindow.width);
        EXPECT_EQ(natural->h, kWindow.height);
        expectNear(pixelAt(natural, 600, 400), gradient(600, 400, k.own.width, k.own.height));

        SDL_Surface* stretched = store.file(path, PictureStore::Shown{{0, 0, 200, 150}, true, kWindow});
        ASSERT_NE(stretched, nullptr);
        EXPECT_EQ(stretched->w, 200);
        EXPECT_EQ(stretched->h, 150);
        expectNear(pixelAt(stretched, 100, 75), gradient(k.own.width / 2, k.own.height / 2, k.own.width, k.own.height));
        expectNear(pixelAt(stretched, 199, 0), gradient(k.own.width - k.own.width / 400, 0, k.own.width, k.own.height));
    }
}

// A file without its end, or no picture at all, shows the placeholder with
// one line on stderr, however often it is loaded.
TEST_F(PictureFiles, BrokenPicturesGiveThePlaceholderAndOneLine) {
    Bytes cutMetafile = wmf::testing::Builder().placeable(0, 0, 100, 100, 96).rectangle(0, 0, 50, 50).bytes();
    cutMetafile.resize(cutMetafile.size() - 6);  // the end record
    Bytes cutInsideARecord = cutMetafile;
    cutInsideARecord.resize(cutInsideARecord.size() - 4);
    Bytes cutBmp = gradientBmp(50, 50);
    cutBmp.resize(cutBmp.size() / 2);
    const std::pair<const char*, Bytes> cases[] = {
        {"metafile without its end record", cutMetafile},
        {"metafile cut inside a record", cutInsideARecord},
        {"bitmap cut short", cutBmp},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        PictureStore store;
        const auto path = write("broken", bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(store.load(path));
        EXPECT_FALSE(store.load(path));
        EXPECT_EQ(store.file(path), nullptr);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find(path), said.rfind(path)) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
}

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
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.file(hidden), nullptr);
    ::testing::internal::GetCapturedStderr();
}

// Once the program is told to end, a handler loading a dozen large pictures
// must not keep the event loop from ending it: nothing more is decoded.
TEST_F(PictureFiles, NothingIsDecodedOnceTheProgramIsToldToEnd) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    PictureStore store;
    const auto path = bmp("frame.bmp", 10, 10);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(store.load(path));
    EXPECT_EQ(store.decodes(), 0u);
    SDL_FlushEvent(SDL_QUIT);
    EXPECT_TRUE(store.load(path));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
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
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.design("nothing", 5, 5), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("nothing"), std::string::npos);
}

}  // namespace
}  // namespace frame::sdl
