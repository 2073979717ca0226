#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "frame/sdl/pictures/picture_store.h"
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

// 24 bits a pixel, bottom-up, as paint programs (the 40-byte header) and
// image editors (the 124-byte one) save them.
Bytes gradientBmp(int w, int h, int headerBytes = 40) {
    return testing::bmpOf(w, h, 24, headerBytes, false, [w, h](int x, int y) { return gradient(x, y, w, h); });
}

// What this process has read from files so far.
std::size_t bytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::size_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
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
        {"bmp with an image editor's header, over 32 MB", gradientBmp(4000, 3000, 124), {4000, 3000}},
        {"32-bit bmp with colour masks, as image editors save RGBA, over 32 MB", [] {
             Bytes b = testing::bmpOf(3000, 3000, 32, 124, false, [](int x, int y) { return gradient(x, y, 3000, 3000); });
             b[30] = 3;  // colour masks
             return b;
         }(), {3000, 3000}},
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
// one line on stderr, however often it is loaded, that names the file and
// what is wrong. What its header tells is refused on loading; the rest when
// it is drawn, and then on loading.
TEST_F(PictureFiles, BrokenPicturesGiveThePlaceholderAndOneLineThatSaysWhy) {
    Bytes cutMetafile = wmf::testing::Builder().placeable(0, 0, 100, 100, 96).rectangle(0, 0, 50, 50).bytes();
    cutMetafile.resize(cutMetafile.size() - 6);  // the end record
    Bytes cutInsideARecord = cutMetafile;
    cutInsideARecord.resize(cutInsideARecord.size() - 4);
    Bytes cutBmp = gradientBmp(50, 50, 124);
    cutBmp.resize(cutBmp.size() / 2);
    Bytes pngInBmp = gradientBmp(5, 5);
    pngInBmp[30] = 5;  // the compression
    // 8 bits a pixel, run-length encoded, 33 MB: SDL's loader would hold it twice.
    Bytes largeRunLength = testing::bmpOf(4000, 3000, 8, 40, false, [](int, int) { return 0u; });
    largeRunLength[30] = 1;
    largeRunLength.resize(33u << 20);
    Bytes damagedGif = testing::kGif;
    damagedGif[37] = 9;  // codes of more bits than a GIF has
    struct Case {
        const char* what;
        Bytes bytes;
        const char* said;
        bool refusedOnLoading;
    };
    const Case cases[] = {
        {"empty file", {}, "(empty file)", true},
        {"no picture", Bytes(100, 'x'), "(not a BMP, JPG, GIF or WMF picture)", true},
        {"metafile without its end record", cutMetafile, "(metafile cut short)", true},
        {"metafile cut inside a record", cutInsideARecord, "(metafile cut short)", true},
        {"bitmap cut short", cutBmp, "(BMP cut short)", true},
        {"bitmap too large", gradientBmp(5000, 2), "(BMP of 5000 × 2 pixels, more than 4096 a side)", true},
        {"bitmap holding a png", pngInBmp, "(a kind of BMP not read", true},
        {"large run-length bitmap", largeRunLength, "(BMP larger than 32 MB, the most read of BMPs that are paletted, compressed", true},
        {"damaged gif", damagedGif, "(damaged GIF)", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureStore store;
        const auto path = write("broken", k.bytes);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(store.load(path).has_value(), !k.refusedOnLoading);
        EXPECT_EQ(store.file(path, PictureStore::Shown{{0, 0, 40, 30}, true, kWindow}), nullptr);
        EXPECT_FALSE(store.load(path));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find(std::string("picture not readable ") + k.said), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
}

// Noise of every colour, so that each row of a picture takes about as many
// bytes of its file as any other.
std::uint8_t noise(int x, int y, int salt = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return static_cast<std::uint8_t>(h >> 15);
}

Bytes noiseJpeg(int side, bool progressive) {
    return testing::jpegOf(side, side, JCS_RGB, 3, [](int x, int y, std::uint8_t* samples) {
        for (int i = 0; i < 3; ++i) samples[i] = noise(x, y, i);
    }, progressive);
}

Bytes cutAt(Bytes b, double share) {
    b.resize(static_cast<std::size_t>(static_cast<double>(b.size()) * share));
    return b;
}

// Cut halfway through the data of its first scan.
Bytes cutInFirstScan(Bytes b) {
    const Bytes scan{0xFF, 0xDA};
    const auto first = std::search(b.begin(), b.end(), scan.begin(), scan.end());
    auto end = first + 2;
    while (end + 1 < b.end() && !(end[0] == 0xFF && end[1] != 0 && (end[1] < 0xD0 || end[1] > 0xD7))) ++end;
    b.resize(static_cast<std::size_t>((first - b.begin()) + (end - first) / 2));
    return b;
}

// 64 random bytes from `share` of the file on.
Bytes withRandomBytesAt(Bytes b, double share) {
    std::uint32_t state = 12345;
    const auto at = static_cast<std::size_t>(static_cast<double>(b.size()) * share);
    for (std::size_t i = at; i < at + 64 && i < b.size(); ++i) {
        state = state * 1103515245u + 12345u;
        b[i] = static_cast<std::uint8_t>(state >> 16);
    }
    return b;
}

// The JPEG's frame header (FF C0, length, precision, height, width) made to
// claim another size.
Bytes withJpegFrameSize(Bytes b, int w, int h) {
    const Bytes marker{0xFF, 0xC0};
    const auto at = static_cast<std::size_t>(std::search(b.begin(), b.end(), marker.begin(), marker.end()) - b.begin());
    b.at(at + 5) = static_cast<std::uint8_t>(h >> 8);
    b.at(at + 6) = static_cast<std::uint8_t>(h);
    b.at(at + 7) = static_cast<std::uint8_t>(w >> 8);
    b.at(at + 8) = static_cast<std::uint8_t>(w);
    return b;
}

// A file whose data ends or goes wrong before its picture does is drawn as
// far as it decodes, with one line that names it and says what is wrong,
// when that is at least half of the picture; below half, it shows the
// placeholder with the line that says so. A metafile too costly to draw
// whole at the size shown is drawn in part, with that line.
TEST_F(PictureFiles, DamagedPicturesAreDrawnAsFarAsTheyDecodeOrShowThePlaceholderWithOneLine) {
    const Bytes baseline = noiseJpeg(128, false), progressive = noiseJpeg(128, true);
    const Bytes gif = testing::gifOf(128, 128, [](int x, int y) { return noise(x, y); });
    Bytes cutRuns = testing::kRle8Bmp;
    cutRuns.resize(cutRuns.size() - 2);  // the code that ends the picture
    wmf::testing::Builder costly = wmf::testing::Builder().placeable(0, 0, 100, 100, 96).brush(0, 0xFF).select(0).windowExt(1, 1);
    for (int i = 0; i < 20000; ++i) costly.polygon({{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* why;
        bool drawn;  // in part; else the placeholder
    };
    const Case cases[] = {
        {"baseline jpeg cut at half", cutAt(baseline, 0.5), "JPEG cut short", false},
        {"baseline jpeg cut at 80 %", cutAt(baseline, 0.8), "JPEG cut short", true},
        {"progressive jpeg cut at half", cutAt(progressive, 0.5), "JPEG cut short", true},
        {"progressive jpeg cut in its first scan", cutInFirstScan(progressive), "JPEG cut short", false},
        {"jpeg with random bytes at 30 %", withRandomBytesAt(baseline, 0.3), "damaged JPEG", false},
        {"jpeg with random bytes at 80 %", withRandomBytesAt(baseline, 0.8), "damaged JPEG", true},
        {"jpeg whose frame claims 4096 × 4096 with 15 KB of data", withJpegFrameSize(noiseJpeg(112, false), 4096, 4096),
         "JPEG cut short", false},
        {"gif cut at 40 %", cutAt(gif, 0.4), "GIF cut short", false},
        {"gif cut at 80 %", cutAt(gif, 0.8), "GIF cut short", true},
        {"gif with random bytes at 30 %", withRandomBytesAt(gif, 0.3), "damaged GIF", false},
        {"gif with random bytes at 80 %", withRandomBytesAt(gif, 0.8), "damaged GIF", true},
        {"gif whose screen says 4096 × 4096", testing::gifOf(128, 128, [](int x, int y) { return noise(x, y); }, 4096, 4096),
         "damaged GIF", false},
        {"run-length bmp cut short", cutRuns, "BMP cut short", false},
        {"metafile too costly to draw whole", costly.bytes(), "metafile too costly to draw whole", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureStore store;
        const auto path = write("damaged", k.bytes);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(store.load(path));
        SDL_Surface* small = store.file(path, PictureStore::Shown{{0, 0, 40, 30}, true, kWindow});
        SDL_Surface* large = store.file(path, PictureStore::Shown{{0, 0, 90, 80}, true, kWindow});
        const std::string said = ::testing::internal::GetCapturedStderr();
        const std::string line = k.drawn ? std::string("picture drawn in part (") + k.why + "): " + path + "\n"
                                         : std::string("picture not readable (") + k.why + "), a placeholder shows instead: " + path + "\n";
        EXPECT_EQ(said, line);
        EXPECT_EQ(small != nullptr, k.drawn);
        EXPECT_EQ(large != nullptr, k.drawn);
    }
}

// Loading a file reads no more than its header, and drawing it decodes it
// once, for the view it is shown at: a program that loads large pictures
// into small boxes reads each once.
TEST_F(PictureFiles, LoadingReadsTheHeaderAndDrawingDecodesOnce) {
    struct Case {
        const char* what;
        Bytes file;
        SDL_Rect box;
        bool stretched;
        bool headerOnly;  // a metafile's size is known from all its records
    };
    const Case cases[] = {
        {"phone photo stretched into a small box", gradientJpeg(4000, 3000), {10, 10, 49, 49}, true, true},
        {"bitmap with an image editor's header stretched", gradientBmp(4000, 3000, 124), {10, 10, 49, 49}, true, true},
        {"bitmap at its own size", gradientBmp(4000, 3000), {0, 0, 4000, 3000}, false, true},
        {"metafile stretched", wmf::testing::Builder().placeable(0, 0, 100, 100, 96).rectangle(0, 0, 50, 50).bytes(),
         {0, 0, 300, 200}, true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PictureStore store;
        const auto path = write("picture", k.file);
        const std::size_t before = bytesRead();
        ASSERT_TRUE(store.load(path));
        EXPECT_EQ(store.decodes(), 0u);
        if (k.headerOnly) {
            EXPECT_LT(bytesRead() - before, 1u << 20);
        }
        for (int draw = 0; draw < 2; ++draw) {
            SDL_Surface* shown = store.file(path, PictureStore::Shown{k.box, k.stretched, kWindow});
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->w, std::min(k.box.w, kWindow.width));
            EXPECT_EQ(shown->h, std::min(k.box.h, kWindow.height));
        }
        EXPECT_EQ(store.decodes(), 1u);
        EXPECT_LT(bytesRead() - before, k.file.size() * (k.headerOnly ? 1 : 2) + (1u << 20));
    }
}

TEST_F(PictureFiles, APictureDroppedForTheBudgetIsDecodedAgainWhenDrawn) {
    PictureStore store(100 * 100 * 4 + 64);  // room for one picture of 100 × 100
    const auto first = bmp("first.bmp", 100, 100), second = bmp("second.bmp", 100, 100);
    ASSERT_NE(store.file(first), nullptr);
    ASSERT_NE(store.file(second), nullptr);  // drops the first
    SDL_Surface* again = store.file(first);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->w, 100);
    EXPECT_EQ(store.decodes(), 3u);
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
    // Each drawn after it is loaded (the hidden one before it was hidden).
    for (const auto& [name, file] : {std::pair{"Hidden", hidden}, {"Left", left}, {"Right", right}}) {
        form.loadPicture(name, file);
        ASSERT_NE(store.file(file), nullptr);  // the left one drops the hidden one
    }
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
