#include <gtest/gtest.h>

#include "frame/art/canvas.h"
#include "frame/testing/design_pictures.h"
#include "games/numbers/sondavi/media.h"
#include "game.h"

namespace games::test {
namespace {

TEST(SondaviMedia, SoundsByExactNumber) {
    const auto& table = sondavi::sounds();
    for (int n = 1; n <= 31; ++n) {
        const auto* entry = table.find(n);
        ASSERT_NE(entry, nullptr) << n;
        EXPECT_EQ(entry->path, "sonerezh/sonerezh13/son" + std::to_string(n) + ".wav");
    }
    for (const char* key : {"0", "01", " 1", "1 ", "", "32", "2.0"}) EXPECT_EQ(table.find(key), nullptr) << key;
}

TEST(SondaviMedia, PicturesByNumberIntoTheirImages) {
    const auto& table = sondavi::pictures();
    struct Range {
        int from, to;
        const char* target;
    };
    for (const Range& r : {Range{1, 5, "Image2"}, Range{9, 20, "Image4"}, Range{22, 33, "Image5"},
                           Range{35, 38, "Image5"}, Range{39, 41, "Image6"}})
        for (int n = r.from; n <= r.to; ++n) {
            const auto* entry = table.find(n);
            ASSERT_NE(entry, nullptr) << n;
            EXPECT_EQ(entry->target, r.target) << n;
            EXPECT_EQ(entry->path, picture(n));
        }
    for (int n : {0, 6, 7, 8, 21, 34, 42}) EXPECT_EQ(table.find(n), nullptr) << n;
}

TEST(SondaviPictures, EveryDesignPictureIsPainted) {
    Game g;
    EXPECT_EQ(frame::testing::unpaintedDesignPictures(g.d.program()), std::vector<std::string>{});
}

// The six stripes of the victory panel lie at their window heights, and each
// belt name sits level with the stripe of its colour.
TEST(SondaviPictures, BeltStripesLevelWithTheBeltNames) {
    Game g;
    const auto& panel = g.d["Image3"];
    ASSERT_EQ(panel.picture.from, frame::Picture::From::Design);
    frame::art::Canvas canvas(panel.picture.widthPx, panel.picture.heightPx);
    g.d.program().painter(panel.picture.source)(canvas);
    struct Stripe {
        int height;  // twips from the window's top
        const char* name;
        bool (*isColour)(int r, int g, int b);
    };
    const Stripe stripes[] = {
        {2310, "Label25", [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }},  // white
        {2610, "Label20", [](int r, int g, int b) { return r > 200 && g > 180 && b < 100; }},  // yellow
        {2895, "Label21", [](int r, int g, int b) { return g > r + 60 && g > b + 60; }},        // green
        {3180, "Label22", [](int r, int g, int b) { return b > r + 60 && b > g + 60; }},        // blue
        {3465, "Label23", [](int r, int g, int b) { return r > g && g > b && r < 180; }},       // brown
        {3765, "Label24", [](int r, int g, int b) { return r < 50 && g < 50 && b < 50; }},      // black
    };
    for (const Stripe& s : stripes) {
        SCOPED_TRACE(s.name);
        const int y = (s.height - panel.top) / frame::kTwipsPerPixel + 2;
        const auto px = canvas.at(20, y);
        EXPECT_TRUE(s.isColour((px >> 16) & 255, (px >> 8) & 255, px & 255)) << std::hex << px;
        const auto& label = g.d[s.name];
        const int stripeHeight = 12 * frame::kTwipsPerPixel;
        EXPECT_LT(label.top, s.height + stripeHeight);
        EXPECT_GT(label.top + label.height, s.height);
    }
}

}  // namespace
}  // namespace games::test
