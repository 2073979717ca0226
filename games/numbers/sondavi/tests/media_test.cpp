#include <gtest/gtest.h>

#include <set>

#include "frame/art/canvas.h"
#include "games/numbers/sondavi/tests/sondavi_fixture.h"

namespace games::sondavi::testing {
namespace {

// A whole game: the numbers 1 to 20 dropped on a slot, a failed check, the
// six levels with the fighters' animation after the first, the victory
// animation, and a new game.
void playEverything(Game& g) {
    g.deal();
    for (int n = 1; n <= 20; ++n) {
        g.d[card(1)].caption = std::to_string(n);
        g.d.drag(card(1), {}, slot(1));
    }
    g.deal();
    g.placeAsDealt();
    g.runCheck();
    g.passLevel();
    g.d.advance(300 * 5);
    for (int level = 2; level <= 6; ++level) g.passLevel();
    g.d.advance(300 * 17);
    g.d.click("Image8");
}

// Every sound the game plays, 1 to 31, comes from its own file.
TEST(SondaviMedia, EverySoundFromItsOwnFile) {
    Game g;
    playEverything(g);
    std::set<int> heard;
    for (const auto& sound : g.d.log().sounds) {
        SCOPED_TRACE(sound.number);
        EXPECT_EQ(sound.path, "sonerezh/sonerezh13/son" + sound.number + ".wav");
        heard.insert(std::stoi(sound.number));
    }
    std::set<int> all;
    for (int n = 1; n <= 31; ++n) all.insert(n);
    EXPECT_EQ(heard, all);
}

// Every picture the game loads comes from its own file into the image that
// shows it: the fighters 1 to 5, the level pictures 9 to 20, the bowing
// karateka 22 to 33 and 35 to 38, the strip 39 to 41.
TEST(SondaviMedia, EveryPictureFromItsOwnFileIntoItsImage) {
    Game g;
    playEverything(g);
    struct Range {
        int from, to;
        const char* target;
    };
    const Range ranges[] = {{1, 5, "Image2"}, {9, 20, "Image4"}, {22, 33, "Image5"}, {35, 38, "Image5"}, {39, 41, "Image6"}};
    std::set<int> loaded, all;
    for (const Range& r : ranges)
        for (int n = r.from; n <= r.to; ++n) all.insert(n);
    for (const auto& load : g.d.log().pictures) {
        SCOPED_TRACE(load.path);
        const std::string prefix = "skeudenn\\skeu12\\skeu";
        ASSERT_EQ(load.path.substr(0, prefix.size()), prefix);
        const int n = std::stoi(load.path.substr(prefix.size()));
        EXPECT_EQ(load.path, picture(n));
        for (const Range& r : ranges) {
            if (n >= r.from && n <= r.to) {
                EXPECT_EQ(load.target, r.target);
            }
        }
        loaded.insert(n);
    }
    EXPECT_EQ(loaded, all);
}

// The six stripes of the victory panel lie at their window heights, and each
// belt name sits level with the stripe of its colour.
TEST(SondaviPictures, BeltStripesLevelWithTheBeltNames) {
    Game g;
    const auto& panel = g.d["Image3"];
    ASSERT_EQ(panel.picture.from, frame::Picture::From::Design);
    frame::art::Canvas canvas(panel.picture.widthPx, panel.picture.heightPx);
    sondaviPicture(panel.picture.source)(canvas);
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
}  // namespace games::sondavi::testing
