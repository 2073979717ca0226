// The building site: the cement bag and the explosions always shown and
// falling with their numbers, the catch that only hides the number, and the
// thin margin that is the window's own background.
#include "games/falling/pelgrano/tests/pelgrano_fixture.h"

namespace games::pelgrano::testing {
namespace {

TEST_F(PelgranoTest, StartsWithTheCementBagOnNumberTwoAndEveryPictureShown) {
    EXPECT_EQ(d.picturesSince(0, "Image7"), std::vector<std::string>{"Skeudenn/skeu20/Simant4.bmp"});
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"26"});
    // The bag is loaded before the start-up sound plays.
    EXPECT_EQ(d.log().order, (std::vector<frame::Request>{frame::Request::Picture, frame::Request::Sound}));
    EXPECT_EQ(d.log().sounds.front().path, "sonerezh/sonerezh2/son26.wav");
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(d.visible(row(k).picture)) << k;
    // Without the media tree the bag keeps its design size.
    EXPECT_EQ(d["Image7"].width, 1110);
    EXPECT_EQ(d["Image7"].height, 1065);
    falls(d, 2);
    EXPECT_EQ(d["Image7"].top, 2760 + 400);
    EXPECT_EQ(d[row(2).number].top, 3120 + 400);
}

// The picture of a caught number goes on falling, shown, without it, and
// takes its place above the number again when the number comes back.
TEST_F(PelgranoTest, ACaughtNumbersPictureFallsOnAloneAndMeetsItAtTheTop) {
    clickNumber(d, 1);
    EXPECT_FALSE(d.visible(row(1).number));
    EXPECT_EQ(d.lastSound(), "13");
    EXPECT_EQ(d.log().sounds.back().path, "sonerezh/sonerezh2/son13.wav");
    falls(d, 5);
    EXPECT_TRUE(d.visible(row(1).picture));
    EXPECT_EQ(d[row(1).picture].top, 1440 + 5 * 200);
    d.random(std::vector<float>(4, 0.45f));  // numbers 3, 2, 5, then 1 come back
    falls(d, 13);
    EXPECT_TRUE(d.visible(row(1).number));
    EXPECT_EQ(d[row(1).number].left, 3600);
    EXPECT_EQ(d[row(1).picture].left, 3600 - 240);
    EXPECT_EQ(d[row(1).picture].top, d[row(1).number].top - 360);
}

TEST_F(PelgranoTest, AfterTheVictoryThePicturesStandStillUntilNewez) {
    falls(d, 1);
    falling::testing::winAtOnce(d);
    const int top = d["Image7"].top;
    falls(d, 3);
    EXPECT_EQ(d["Image7"].top, top);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(d.visible(row(k).picture)) << k;
    d.click("Image2");
    falls(d, 1);
    EXPECT_EQ(d["Image7"].top, top + 200);
}

// The brick wall takes the pointer without answering; only the margin along
// the right and bottom edges is the window's background.
TEST_F(PelgranoTest, OnlyTheMarginAnswersAsTheBackground) {
    struct Case {
        const char* name;
        Point at;
        bool background;
    };
    const Case cases[] = {
        {"wall", kOnTheWall, false},
        {"right margin", kInTheRightMargin, true},
        {"bottom margin", kInTheBottomMargin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.move("Label1");  // the latch closed
        const auto mark = d.soundMark();
        d.clickAt(c.at);
        EXPECT_EQ(d.soundsSince(mark), c.background ? std::vector<std::string>{"24"} : std::vector<std::string>{});
        EXPECT_EQ(d.caption("Label21"), c.background ? "0" : "1");
    }
}

}  // namespace
}  // namespace games::pelgrano::testing
