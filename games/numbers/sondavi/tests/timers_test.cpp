/*
 * Steps the clock and checks what the animation timers load or change: the strip, the blinking
 * hint, the hidden notice, the fighters and the bowing karateka. The fighters and the karateka
 * keep their step in a caption when stopped, so a later start goes on from that step.
 */
#include <gtest/gtest.h>

#include "games/numbers/sondavi/tests/sondavi_fixture.h"

namespace games::sondavi::testing {
namespace {

std::vector<std::string> pictures(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(picture(n));
    return out;
}

// Needs a game at level 1 with no series dealt, since each passLevel() begins with a click that
// must deal.
void reachVictory(Game& g) {
    for (int level = 1; level <= 6; ++level) g.passLevel();
    ASSERT_TRUE(g.d.visible("Image5"));
}

TEST(SondaviTimers, TheStripRunsFromStartUp) {
    Game g;
    const std::size_t mark = g.d.pictureMark();
    g.d.advance(150 * 6);
    EXPECT_EQ(g.d.picturesSince(mark, "Image6"), pictures({39, 40, 41, 39, 40}));
}

TEST(SondaviTimers, TheStripRunsOnTheVictoryScreenToo) {
    Game g;
    reachVictory(g);
    const std::size_t mark = g.d.pictureMark();
    g.d.advance(600);
    // Only the count is checked, because the strip has been running through six levels and may
    // stand at any of its pictures.
    EXPECT_EQ(g.d.picturesSince(mark, "Image6").size(), 3u);
}

TEST(SondaviTimers, KrogitBlinksYellowSmallThenCyanLarge) {
    Game g;
    auto& krogit = g.d["Label34"];
    const auto look = [&] { return std::make_pair(krogit.foreColor, krogit.fontSize); };
    EXPECT_EQ(look(), std::make_pair(0xFFFFu, 15.0));
    g.d.advance(499);
    EXPECT_EQ(look(), std::make_pair(0xFFFFu, 15.0));
    // 499 ms without change and then 1 ms with it pin the period at exactly 500 ms.
    g.d.advance(1);
    EXPECT_EQ(look(), std::make_pair(0xFFFFu, 12.0));
    g.d.advance(500);
    EXPECT_EQ(look(), std::make_pair(0xFFFF00u, 15.0));
    g.d.advance(500);
    EXPECT_EQ(look(), std::make_pair(0xFFFFu, 12.0));
}

TEST(SondaviTimers, TheScreenSizeNoticeIsKeptHidden) {
    Game g;
    g.d["Term_skramm"].visible = true;
    g.d.advance(880);
    EXPECT_EQ(g.d.caption("Label17"), "0");
    EXPECT_TRUE(g.d.visible("Term_skramm")) << "the first tick only writes 0";
    g.d.advance(880);
    EXPECT_EQ(g.d.caption("Label17"), "1");
    EXPECT_FALSE(g.d.visible("Term_skramm"));
    g.d.advance(880);
    EXPECT_EQ(g.d.caption("Label17"), "0");
}

// After a pass the fighters show 1 to 5 and hold 5 for three ticks; a deal
// stops them, and the next pass goes on from where they stopped.
TEST(SondaviTimers, TheFightersAnimateAfterAPassAndResume) {
    Game g;
    g.passLevel();
    std::size_t mark = g.d.pictureMark();
    g.d.advance(300 * 10);
    // Ten ticks: five load 1 to 5, three hold 5 without loading, and two load 1 and 2, which
    // leaves step 3 as the next.
    EXPECT_EQ(g.d.picturesSince(mark, "Image2"), pictures({1, 2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(g.d.caption("niv_anime1"), "3");

    g.deal();
    EXPECT_FALSE(g.d["Timer3"].enabled());
    mark = g.d.pictureMark();
    g.placeInOrder();
    g.runCheck();
    EXPECT_TRUE(g.d.picturesSince(mark, "Image2").empty());
    g.d.advance(300 * 4);
    EXPECT_EQ(g.d.picturesSince(mark, "Image2"), pictures({3, 4, 5}));
}

TEST(SondaviTimers, AFailedCheckLeavesTheFightersStill) {
    Game g;
    g.deal();
    g.placeAsDealt();
    g.runCheck();
    EXPECT_FALSE(g.d["Timer3"].enabled());
}

// The bowing karateka: 22 to 33, 35 to 38, then 22 twice; a new game stops
// it and the next victory goes on from there.
TEST(SondaviTimers, TheVictoryAnimationRunsAndResumesAtTheNextVictory) {
    Game g;
    reachVictory(g);
    std::size_t mark = g.d.pictureMark();
    g.d.advance(300 * 19);
    // Nineteen ticks: twelve for 22 to 33, four for 35 to 38, one more 22 to end the round, then
    // 22 and 23 of the next round.
    EXPECT_EQ(g.d.picturesSince(mark, "Image5"),
              pictures({22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 22, 22, 23}));

    g.d.advance(300 * 3);  // 23, 24, 25: the next step is 6
    g.d.click("Image8");
    EXPECT_FALSE(g.d["Timer5"].enabled());
    EXPECT_EQ(g.d.caption("niv_anime2"), "6");
    mark = g.d.pictureMark();
    reachVictory(g);
    EXPECT_EQ(g.d.picturesSince(mark, "Image5"), std::vector<std::string>{});
    // Step 1 loads 22, so the kept step 6 loads 27. Neither the new game nor the six levels played
    // since may reset it.
    g.d.advance(300 * 2);
    EXPECT_EQ(g.d.picturesSince(mark, "Image5"), pictures({27, 28}));
}

}  // namespace
}  // namespace games::sondavi::testing
