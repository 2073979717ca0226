// The victory: its screen, the two stages of its animation with the phase
// clock stepping the same phase, the end screen and a new game.
#include "games/shapes/virnadel/tests/virnadel_fixture.h"

namespace games::virnadel::testing {
namespace {

using Box = std::array<int, 4>;
Box box(const frame::Control& c) { return {c.left, c.top, c.width, c.height}; }

// From the tenth hit to the end of the crossing.
constexpr int kFirstStageMs = 7 * 600;

TEST_F(VirnadelTest, TheTenthHitShowsTheVictoryScreenAndStopsTheCreatures) {
    revealAll();
    d.click("Image2");
    const auto mark = d.soundMark();
    hit();
    EXPECT_EQ(d.form().window().backColor, 0xFFFFFFu);
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_TRUE(d.visible("Label2"));
    EXPECT_EQ(caption("Label1"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label2"), "Waet eo ar maout genoc'h !");
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"2", "4"}));
    for (const auto& name : kShownAtHits) EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_EQ(box(d["Image40"]), (Box{4080, 2280, 5385, 2985}));
    EXPECT_EQ(box(d["Image41"]), (Box{3840, 3940, 2670, 855}));
    EXPECT_FALSE(d.visible("Image40"));
    EXPECT_FALSE(d.visible("Image41"));
    const auto pictures = d.pictureMark();
    d.advance(1000);
    EXPECT_TRUE(filesSince(pictures, "Image2").empty());
}

TEST_F(VirnadelTest, TheFirstStagePlaysSixFramesHoldsTheLastThenStartsTheCrossing) {
    win();
    const auto mark = d.pictureMark();
    d.advance(400);
    EXPECT_FALSE(d.visible("Image40"));
    d.advance(200);
    EXPECT_TRUE(d.visible("Image40"));
    d.advance(kFirstStageMs - 600);
    EXPECT_EQ(filesSince(mark, "Image40"), (std::vector<std::string>{"skeu39.jpg", "skeu40.jpg", "skeu41.jpg", "skeu42.jpg",
                                                                   "skeu43.jpg", "skeu44.jpg", "skeu44.jpg"}));
    EXPECT_TRUE(filesSince(mark, "Image41").empty());
    d.advance(200);
    EXPECT_FALSE(d.visible("Image40"));
    EXPECT_TRUE(d.visible("Image41"));
    EXPECT_EQ(filesSince(mark, "Image41").size(), 1u);
}

// The win falls on a tick of the phase clock, which ticks before the
// crossing whenever both are due: each crossing tick finds the phase one
// step further than it left it.
TEST_F(VirnadelTest, TheCrossingInterleavesWithThePhaseClockAndEndsOnAPhaseThreeTickPastTheLeftEdge) {
    win();
    d.advance(kFirstStageMs);
    const auto pictures = d.pictureMark();
    const auto sounds = d.soundMark();
    d.advance(200LL * 47);
    EXPECT_FALSE(d.visible("Image7"));
    EXPECT_EQ(d["Image41"].left, 3840 - 4700);  // below -800, but on a phase "2" tick
    d.advance(200);
    EXPECT_TRUE(d.visible("Image7"));
    EXPECT_EQ(d["Image41"].left, 3840 - 4800);
    EXPECT_EQ(d.lastSound(), "5");

    const auto frames = filesSince(pictures, "Image41");
    ASSERT_EQ(frames.size(), 48u);
    EXPECT_EQ(std::vector<std::string>(frames.begin(), frames.begin() + 6),
              (std::vector<std::string>{"skeu52.jpg", "skeu51.jpg", "skeu53.jpg", "skeu52.jpg", "skeu51.jpg", "skeu53.jpg"}));
    // Sound 6 at every tick that finds phase "1", the one that loads frame 7.
    const auto heard = d.soundsSince(sounds);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "6"), std::count(frames.begin(), frames.end(), "skeu51.jpg"));

    // The end screen stays: no more crossing frames, the picture where it stopped.
    d.advance(2000);
    EXPECT_EQ(filesSince(pictures, "Image41").size(), 48u);
    EXPECT_TRUE(d.visible("Image41"));
    EXPECT_EQ(d.form().window().backColor, 0xFFFFFFu);
}

struct EndScreenClick {
    const char* target;
    bool ends;
    std::vector<std::string> sounds;
};

TEST(VirnadelEndScreen, TheFirstTextAndTheQuitLabelEndTheProgramTheSecondTextDoesNothing) {
    const EndScreenClick clicks[] = {{"Label1", true, {}}, {"K_Kuitaad", true, {}}, {"Label2", false, {}}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.target);
        Game g;
        g.win();
        const auto mark = g.d.soundMark();
        g.d.click(click.target);
        EXPECT_EQ(g.d.ended(), click.ends);
        EXPECT_EQ(g.d.soundsSince(mark), click.sounds);
    }
    Game g;
    g.win();
    g.d.clickBackground();
    EXPECT_EQ(g.d.lastSound(), "3");
}

TEST_F(VirnadelTest, TheQuitLabelEndsTheProgramDuringPlay) {
    start(bucket(1), kDisk);
    d.click("K_Kuitaad");
    EXPECT_TRUE(d.ended());
}

TEST_F(VirnadelTest, PlayAgainStartsANewGameButLeavesTheSwimmersWhereTheyAre) {
    revealAll();
    d.click("Image11");
    d.advance(1000);
    const int fishLeft = d["Image11"].left;
    hit();
    d.advance(kFirstStageMs + 200 * 48);
    ASSERT_TRUE(d.visible("Image7"));
    const auto mark = d.soundMark();
    d.random({bucket(3), kRectangle});
    d.click("Image7");
    EXPECT_EQ(d.form().window().backColor, 0u);
    for (const char* name : {"Image7", "Image40", "Image41", "Label1", "Label2"}) EXPECT_FALSE(d.visible(name)) << name;
    for (const auto& name : kShownAtHits) EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_TRUE(d.visible("Image5"));
    EXPECT_EQ(caption("niv_stumm"), "4");
    EXPECT_EQ(caption("niv_etap"), "1");
    EXPECT_EQ(caption("niv_skeudenn"), "1");
    EXPECT_EQ(d["Image5"].top, 300);
    EXPECT_EQ(d["Image5"].left, 500);
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"1", "90"}));
    EXPECT_EQ(d["Image11"].left, fishLeft);
    EXPECT_EQ(d["Image41"].left, 3840 - 4800);
    // The phase clock goes on through the new game.
    const std::string phase = caption("niv_anime");
    d.advance(200);
    EXPECT_NE(caption("niv_anime"), phase);
}

}  // namespace
}  // namespace games::virnadel::testing
