// The finish squares, the victory screen and the way back from it.
#include "games/course/pindaro/tests/pindaro_fixture.h"

namespace games::pindaro::testing {
namespace {

// TheVictorySoundRepeatsEveryThirtySecondsUntilANewGame loops over this list too, to check that a
// new game hides what the win showed.
const char* const kVictoryControls[] = {"Image12", "skeudenn18", "Image21", "Skeudenn22", "Label50", "Label51"};

struct Victory : PindaroTest {
    // From square 24: step 2 reaches 26, 3 reaches 27, 4 reaches 28.
    void win(int lastStep = 2) {
        drive(kTo24);
        drive({lastStep});
    }
};

TEST(PindaroVictory, EveryReachableFinishSquareWins) {
    // Only the first element names std::tuple; the element type is deduced from it, and the other
    // braced triples convert to it.
    for (const auto& [step, square, carLeft] : {std::tuple{2, 26, 3120}, {3, 27, 4200}, {4, 28, 5280}}) {
        SCOPED_TRACE(square);
        // A finished game cannot serve the next case, so each one builds its own driver and plays
        // up to square 24 again.
        Driver d = Driver::of<Pindaro>();
        drive(d, kTo24);
        throwDie(d, step);
        // Marked after the throw, so that the die's own sounds stay out of the comparison.
        const auto mark = d.soundMark();
        clickTarget(d);
        // The move sound is cut at once by the victory sound.
        EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"6", "10"}));
        // Victory hides Image6, yet its left still tells the square reached: 3120, 4200 and 5280,
        // a step of 1080 per square.
        EXPECT_EQ(d["Image6"].left, carLeft);
        for (const char* shown : kVictoryControls) EXPECT_TRUE(d.visible(shown)) << shown;
    }
}

TEST_F(Victory, TheVictoryScreenShowsTheCupAndTheTextsInPlaceOfTheCourse) {
    win();
    EXPECT_EQ(d.lastPicture("skeudenn18"), "skeudenn\\skeu7\\skeu1.jpg");
    EXPECT_EQ(caption("Label50"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label51"), "Waet eo an dremedal genoc'h !");
    const frame::Control& strip = d["Image21"];
    EXPECT_EQ((std::vector<int>{strip.left, strip.top, strip.width, strip.height}), (std::vector<int>{60, 6020, 9715, 885}));
    for (const char* hidden : {"Image2", "Image6", "Image10", "Label12", "Label17", "Image16", "Image26", "Label36", "Shape4"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_TRUE(d.visible("Image25"));
    // Label48 drops to 0 on the win; a click on Image25 brings it back to 1, as the next test
    // checks.
    EXPECT_EQ(caption("Label48"), "0");
    EXPECT_EQ(caption("Label22"), "1");
    EXPECT_FALSE(d["Timer1"].enabled());
}

TEST_F(Victory, TheVictorySoundRepeatsEveryThirtySecondsUntilANewGame) {
    win();
    auto mark = d.soundMark();
    d.advance(29999);
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    // This millisecond completes the first 30000; the 60000 after it hold two more repeats, which
    // makes the three expected below.
    d.advance(1);
    d.advance(60000);
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"10", "10", "10"}));
    d.click("Image25");
    EXPECT_EQ(d.lastSound(), "18");
    for (const char* hidden : kVictoryControls) EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_TRUE(d.visible("Image2"));
    EXPECT_EQ(d["Image6"].left, 360);
    EXPECT_EQ(caption("Label48"), "1");
    // A fresh mark leaves out the new game's sound 18. A repeat still running would sound three
    // times in the next 90000 ms.
    mark = d.soundMark();
    d.advance(90000);
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
}

TEST_F(Victory, OnlyTheUncoveredClickAreasAnswerAndWithTheWrongSound) {
    win();
    // Square 25's area lies clear of every victory picture; square 7's lies under the desert picture.
    auto mark = d.soundMark();
    d.click("Label16");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"});
    mark = d.soundMark();
    d.click("Label15");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    // The bare window answers nothing, a key still does.
    d.clickBackground();
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    d.key(' ');
    EXPECT_EQ(d.lastSound(), "7");
}

TEST_F(Victory, TheVictoryLineSpeaksOnEveryClickButOnAMoveOnlyOnce) {
    win();
    const auto mark = d.soundMark();
    // The first move accounts for one sound and the two clicks for the other two. Passing over the
    // background in between does not make the second move speak again.
    d.move("Label51");
    d.moveBackground();
    d.move("Label51");
    d.click("Label51");
    d.click("Label51");
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"32", "32", "32"}));
}

}  // namespace
}  // namespace games::pindaro::testing
