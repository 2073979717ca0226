// What the end of a check makes of the level: a pass, a failure, the five
// levels won and the victory screen.
#include "games/numbers/lumarek/tests/lumarek_fixture.h"

namespace games::lumarek::testing {
namespace {

struct CheckTest : LumarekBoard {};

// The level is passed when the check ends, 13500 ms after its click.
TEST_F(CheckTest, APassedCheckRaisesTheLevelAtItsEnd) {
    choose("Label6");
    placeInOrder(d);
    d.click("Label22");
    d.advance(13499);
    EXPECT_TRUE(d["Timer2"].enabled());
    EXPECT_EQ(d["Niv_live"].caption, "1");
    d.advance(1);
    EXPECT_FALSE(d["Timer2"].enabled());
    EXPECT_FALSE(d["Timer4"].enabled());
    EXPECT_EQ(d["Niv_live"].caption, "2");
    EXPECT_EQ(d.soundNumbers().back(), "4");
    EXPECT_EQ(d["lab_souris"].caption, "0");
}

TEST_F(CheckTest, APassedLevelBlinksAndKrogitDealsTheNextLevel) {
    choose("Label3");
    playRound(true);
    EXPECT_EQ(d["Label4"].caption, "LIVE 1");
    EXPECT_EQ(d["Label4"].backColor, 0xFFFFFFu);
    EXPECT_EQ(d["Label4"].foreColor, 0xFFu);
    EXPECT_EQ(d["Label4"].fontSize, 14);
    for (const char* t : {"Timer3", "Timer6", "Timer8"}) EXPECT_TRUE(d[t].enabled()) << t;
    d.advance(500);
    EXPECT_EQ(d["Label4"].foreColor, 0xFFFFFFu);
    EXPECT_EQ(d["Label21"].fontSize, 14);
    d.random(kFirstRows);
    d.click("Label21");
    for (const char* t : {"Timer3", "Timer6", "Timer8"}) EXPECT_FALSE(d[t].enabled()) << t;
    EXPECT_EQ(d["Label21"].fontSize, 12);
    EXPECT_EQ(d["dorn_newez"].caption, "21");
    EXPECT_EQ(d[card(1)].foreColor, 0xFFFFu);
    EXPECT_EQ(d["lab_souris"].caption, "2");
}

TEST_F(CheckTest, AFailedCheckKeepsTheLevel) {
    choose("Label5");
    playRound(false);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(d[slot(n)].backColor, 0xFFu) << n;
    EXPECT_EQ(d["Niv_live"].caption, "1");
    EXPECT_EQ(d["lab_souris"].caption, "0");
    EXPECT_EQ(d.soundNumbers().back(), "28");
    EXPECT_FALSE(d["Timer6"].enabled());
    // The cards keep the expected order in orange until the next deal.
    EXPECT_EQ(d[card(1)].foreColor, 0x80FFu);
    d.random(kFirstRows);
    d.click("Label21");
    EXPECT_EQ(d["dorn_newez"].caption, "1");
}

TEST_F(CheckTest, OneWrongSlotFailsTheLevel) {
    choose("Label3");
    placeInOrder(d);
    d.drag(card(2), {}, slot(1));  // slot 1 shows 3 instead of 1
    d.click("Label22");
    d.advance(13500);
    EXPECT_EQ(d["Niv_live"].caption, "1");
    EXPECT_EQ(d["lab_souris"].caption, "0");
}

TEST_F(CheckTest, FiveLevelsWinAndTheDiverDealsAgain) {
    choose("Label6");
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        if (level > 1) {
            d.random(kFirstRows);
            d.click("Label21");
        }
        EXPECT_EQ(d["dorn_newez"].caption, std::to_string((level - 1) * 20 + 1));
        playRound(true);
    }
    EXPECT_TRUE(d.visible("Image4"));
    EXPECT_TRUE(d.visible("Label27"));
    EXPECT_FALSE(d.visible("Image2"));
    EXPECT_FALSE(d.visible("Label25"));
    EXPECT_EQ(d["Niv_live"].caption, "1");
    EXPECT_EQ(d["Label4"].caption, "Dibabit ur splujadenn ha KROGIT !");
    EXPECT_EQ(d["Label4"].foreColor, 0xC0C000u);
    EXPECT_EQ(d.soundNumbers().back(), "6");
    EXPECT_TRUE(d["Timer8"].enabled());
    EXPECT_TRUE(d["Timer9"].enabled());
    EXPECT_FALSE(d["Timer6"].enabled());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[card(k)].caption, "0");
    // The diver's picture runs 4, 5, 6.
    d.advance(900);
    EXPECT_EQ(d.picturesSince(0, "Image4"),
              (std::vector<std::string>{"skeudenn\\skeu14\\skeu4.bmp", "skeudenn\\skeu14\\skeu5.bmp", "skeudenn\\skeu14\\skeu6.bmp"}));
    // A click on the diver deals a level-1 series of the same activity.
    d.random({0.99f, 0.99f, 0.07f, 0.99f, 0.99f});
    d.click("Image4");
    EXPECT_EQ(d["dorn_newez"].caption, "2");
    EXPECT_EQ(d[card(1)].caption, "1");
    EXPECT_EQ(d[card(1)].foreColor, 0xFFFFu);
}

// The diver lies over the card row: a round dealt under it could not be
// played, so every deal from the victory screen leaves that screen first,
// as an activity label does, and the new round can be won.
struct VictoryDealTest : LumarekBoard, ::testing::WithParamInterface<const char*> {};

TEST_P(VictoryDealTest, LeavesTheVictoryScreen) {
    choose("Label6");
    for (int level = 1; level <= 5; ++level) {
        if (level > 1) {
            d.random(kFirstRows);
            d.click("Label21");
        }
        playRound(true);
    }
    ASSERT_TRUE(d.visible("Image4"));
    d.random(kFirstRows);
    d.click(GetParam());
    EXPECT_EQ(d["lab_souris"].caption, "2");
    for (const char* gone : {"Image4", "Label27", "Image2"}) EXPECT_FALSE(d.visible(gone)) << gone;
    EXPECT_TRUE(d.visible("Label25"));
    EXPECT_FALSE(d["Timer9"].enabled());
    EXPECT_TRUE(d["Timer7"].enabled());
    playRound(true);
    EXPECT_EQ(d["Niv_live"].caption, "2");
}

INSTANTIATE_TEST_SUITE_P(KrogitBannerDiverAndActivity, VictoryDealTest,
                         ::testing::Values("Label21", "Label4", "Image4", "Label6"));

// "KROGIT !" stops the banner's blink in either phase; the banner is left
// readable, red on its white back, not white on white.
struct BlinkStopTest : LumarekBoard, ::testing::WithParamInterface<int> {};

TEST_P(BlinkStopTest, KrogitLeavesTheBannerRed) {
    choose("Label3");
    playRound(true);
    d.advance(500 * GetParam());
    d.random(kFirstRows);
    d.click("Label21");
    EXPECT_FALSE(d["Timer8"].enabled());
    EXPECT_EQ(d["Label4"].foreColor, 0xFFu);
    EXPECT_EQ(d["Label4"].backColor, 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(TicksOfTheBlink, BlinkStopTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace games::lumarek::testing
