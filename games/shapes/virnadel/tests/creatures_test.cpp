// The creatures once shown: their names, their animations on their own
// timers, the swimmers, the sand, and the free-running phase clock.
#include "games/shapes/virnadel/tests/virnadel_fixture.h"

namespace games::virnadel::testing {
namespace {

struct Animation {
    const char* image;
    const char* name;
    const char* sound;
    int intervalMs;
    std::vector<std::string> frames;  // one cycle, from phase 1
};

const Animation kAnimations[] = {
    {"Image2", "ur splujer gwisket", "51", 200, {"skeu45.jpg", "skeu46.jpg", "skeu47.jpg"}},
    {"Image35", "bezhin", "56", 500, {"skeu36.jpg", "skeu37.jpg", "skeu38.jpg"}},
    {"Image11", "ur pesk", "58", 200, {"skeu16.jpg", "skeu17.jpg", "skeu18.jpg"}},
    {"Image16", "ur stivelleg", "54", 300, {"skeu11.jpg", "skeu12.jpg", "skeu13.jpg", "skeu14.jpg", "skeu15.jpg"}},
    {"Image21", "ur steredenn-vor", "55", 200, {"skeu20.jpg", "skeu21.jpg", "skeu22.jpg"}},
    {"Image24", "ur morgazh", "57", 200, {"skeu24.jpg", "skeu25.jpg", "skeu26.jpg"}},
    {"Image28", "un den-ran", "52", 200, {"skeu27.jpg", "skeu28.jpg", "skeu29.jpg"}},
    {"Image4", "un daofin", "53", 200, {"skeu5.jpg", "skeu6.jpg", "skeu7.jpg"}},
    {"Image6", "ur grogenn Sant-Jakez", "59", 400, {"skeu8.jpg", "skeu9.jpg", "skeu10.jpg"}},
};

TEST(VirnadelCreatures, AClickSpeaksTheNameAndAnimatesTheFramesOnTheCreaturesTimer) {
    for (const auto& a : kAnimations) {
        SCOPED_TRACE(a.image);
        Game g;
        g.revealAll();
        EXPECT_EQ(g.d[a.image].toolTipText, a.name);
        const auto pictures = g.d.pictureMark();
        // Shown but never clicked, a creature stays still.
        g.d.advance(2000);
        EXPECT_TRUE(g.filesSince(pictures, a.image).empty());
        g.d.click(a.image);
        EXPECT_EQ(g.d.lastSound(), a.sound);
        const auto mark = g.d.pictureMark();
        g.d.advance(a.intervalMs - 1);
        EXPECT_TRUE(g.filesSince(mark, a.image).empty());
        // One cycle, then the first frame again.
        g.d.advance(1 + a.intervalMs * static_cast<long long>(a.frames.size()));
        auto expected = a.frames;
        expected.push_back(a.frames.front());
        EXPECT_EQ(g.filesSince(mark, a.image), expected);
    }
}

TEST_F(VirnadelTest, TheScallopsTicksMoveTheSandFirst) {
    revealAll();
    d.click("Image6");
    const auto mark = d.pictureMark();
    d.advance(3 * 400);
    EXPECT_EQ(loadsSince(mark, {"Image3", "Image6"}), (std::vector<std::string>{"Image3 sable1.bmp", "Image6 skeu8.jpg", "Image3 sable2.bmp", "Image6 skeu9.jpg",
                                              "Image3 sable3.bmp", "Image6 skeu10.jpg"}));
}

TEST_F(VirnadelTest, OnlyTheFirstCreatureClickAfterAHitSpeaks) {
    playTo(3);  // diver and seaweed shown
    d.click("Image35");
    EXPECT_EQ(d.lastSound(), "56");
    EXPECT_EQ(caption("Nivson2"), "0");
    // The next click speaks nothing but still starts that creature.
    auto mark = d.soundMark();
    const auto pictures = d.pictureMark();
    d.click("Image2");
    d.advance(200);
    EXPECT_EQ(filesSince(pictures, "Image2"), std::vector<std::string>{"skeu45.jpg"});
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    // A hit lets the next creature click speak, whichever creature it is.
    hit();
    d.click("Image2");
    EXPECT_EQ(d.lastSound(), "51");
}

TEST_F(VirnadelTest, AFurtherClickDoesNotDisturbARunningAnimation) {
    playTo(2);
    d.click("Image2");
    const auto mark = d.pictureMark();
    d.advance(200);
    d.advance(100);
    d.click("Image2");
    d.advance(100);
    EXPECT_EQ(filesSince(mark, "Image2"), (std::vector<std::string>{"skeu45.jpg", "skeu46.jpg"}));
}

struct Swim {
    const char* image;
    int startLeft, top;
    int ticksToTheLeftEdge;  // ticks until Left first falls below 2040
};

TEST(VirnadelCreatures, SwimmersMoveLeftAndComeBackAtTheRight) {
    const Swim swims[] = {{"Image11", 6480, 4440, 45}, {"Image4", 7200, 1440, 52}};
    for (const auto& s : swims) {
        SCOPED_TRACE(s.image);
        Game g;
        g.revealAll();
        EXPECT_EQ(g.d[s.image].left, s.startLeft);
        g.d.click(s.image);
        g.d.advance(200);
        EXPECT_EQ(g.d[s.image].left, s.startLeft - 100);
        g.d.advance(200LL * (s.ticksToTheLeftEdge - 1));
        EXPECT_LT(g.d[s.image].left, 2040);
        EXPECT_GE(g.d[s.image].left, 1940);
        // Below 2040: first put at 7900, then moved as on every tick.
        g.d.advance(200);
        EXPECT_EQ(g.d[s.image].left, 7800);
        EXPECT_EQ(g.d[s.image].top, s.top);
    }
}

TEST_F(VirnadelTest, TheSandStartsTheHiddenDolphinAndSpeaksNothing) {
    playTo(7);  // the sand and the octopus are shown, the dolphin not yet
    const auto mark = d.soundMark();
    const auto pictures = d.pictureMark();
    d.click("Image3");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    EXPECT_EQ(caption("Nivson2"), "1");
    d.advance(200);
    EXPECT_FALSE(d.visible("Image4"));
    EXPECT_EQ(d["Image4"].left, 7100);
    EXPECT_EQ(filesSince(pictures, "Image4"), std::vector<std::string>{"skeu5.jpg"});
    // The name flag was left for the next creature click.
    d.click("Image24");
    EXPECT_EQ(d.lastSound(), "57");
}

TEST_F(VirnadelTest, ThePhaseClockStepsFromTheLoad) {
    start(bucket(1), kDisk);
    std::vector<std::string> phases;
    for (int tick = 0; tick < 4; ++tick) {
        d.advance(200);
        phases.push_back(caption("niv_anime"));
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"2", "3", "1", "2"}));
}

}  // namespace
}  // namespace games::virnadel::testing
