// The win at the fifth cheese, the loss at the twentieth try, the two at
// once, and playing again.
#include "frame/colours.h"
#include "games/yesno/trevanok/tests/trevanok_fixture.h"

namespace games::trevanok::testing {
namespace {

using namespace frame::colour;

// Kept apart from the test fixture so that a test can also create a fresh game of its own inside a
// loop.
struct EndGame : Game {
    void expectEndScreenCommons() {
        EXPECT_FALSE(d.visible("Image15"));
        EXPECT_FALSE(d.visible("Image24"));
        // The answer pictures stay shown, emptied.
        EXPECT_TRUE(d.visible("Image1"));
        // Since they stay visible they can still be clicked, which the tests below use to check
        // that a late answer changes nothing.
        EXPECT_TRUE(d.visible("Image14"));
        EXPECT_TRUE(d["Image1"].picture.empty());
        EXPECT_TRUE(d["Image14"].picture.empty());
        EXPECT_EQ(d["Label16"].backColor, kBlack);
        EXPECT_TRUE(d.visible("Label27"));
    }
    // Checks the state right after the last answer, before time advances; the heart is therefore
    // still hidden.
    void expectWinScreen() {
        expectEndScreenCommons();
        EXPECT_TRUE(d.visible("Image20"));
        EXPECT_FALSE(d.visible("Image21"));  // until the blink's first tick
        EXPECT_FALSE(d.visible("Image22"));
        EXPECT_FALSE(d.visible("Image23"));
        EXPECT_EQ(caption("Label17"), "Braw ! Gounezet ho peus!");
        EXPECT_EQ(caption("Label27"), "Waet eo ar fourmaj genoc'h !");
        EXPECT_EQ(d["Label17"].foreColor, kCyan);
        EXPECT_EQ(d["Label27"].foreColor, kCyan);
        // Timer5 belongs to the win and Timer6 to the loss. Both running would let the bowl blink
        // over the win screen.
        EXPECT_TRUE(timerOn("Timer5"));
        EXPECT_FALSE(timerOn("Timer6"));
        EXPECT_EQ(d.lastSound(), "28");
    }
    // Unlike the heart, the bowl is visible at once and its timer first hides it.
    void expectLossScreen() {
        expectEndScreenCommons();
        EXPECT_TRUE(d.visible("Image22"));
        EXPECT_TRUE(d.visible("Image23"));
        EXPECT_FALSE(d.visible("Image20"));
        EXPECT_EQ(caption("Label17"), "Siwazh ! Kollet ho peus !");
        EXPECT_EQ(caption("Label27"), "C'hoariit en-dro !");
        EXPECT_EQ(d["Label17"].foreColor, kRed);
        EXPECT_EQ(d["Label27"].foreColor, kRed);
        EXPECT_TRUE(timerOn("Timer6"));
        EXPECT_FALSE(timerOn("Timer5"));
        EXPECT_EQ(caption("Label19"), "20");
        EXPECT_EQ(caption("Label20"), "ugent");
    }
    // A fresh game after a play-again click: both end screens gone.
    void expectNewGame() {
        // Takes in what either ending may leave behind, so the same check serves after a win and
        // after a loss.
        for (const char* hidden : {"Image20", "Image21", "Image22", "Image23", "Image16", "Label27", "Label16"})
            EXPECT_FALSE(d.visible(hidden)) << hidden;
        for (const char* shown : {"Image15", "Image24", "Image1", "Image14", "Image2"})
            EXPECT_TRUE(d.visible(shown)) << shown;
        EXPECT_FALSE(timerOn("Timer5"));
        EXPECT_FALSE(timerOn("Timer6"));
        // The end screens recolour Label17 and Label16, so a new game has to restore the yellow
        // and the green.
        EXPECT_EQ(d["Label17"].foreColor, kYellow);
        EXPECT_EQ(d["Label16"].backColor, kGreen);
        EXPECT_EQ(caption("Label19"), "0");
        EXPECT_EQ(caption("Label20"), "Zero");
        EXPECT_EQ(caption("niv_kont"), "0");
        for (const char* slot : kSlots) EXPECT_TRUE(d[slot].picture.empty()) << slot;
        EXPECT_EQ(d.lastPicture("Image1"), "skeudenn\\skeu6\\skeudenn3.jpg");
        EXPECT_EQ(d.lastPicture("Image14"), "skeudenn\\skeu6\\skeudenn4.jpg");
        // The new game's first question is open, its name written in yellow.
        EXPECT_EQ(caption("Label7"), "1");
        // Object 3 is the one kMatch draws, so the caller must script it before the play-again
        // click.
        EXPECT_EQ(caption("Label17"), "ur stilo");
        EXPECT_FALSE(d.visible("Label12"));
    }
};

struct EndScreens : ::testing::Test, EndGame {};

// Two wrong answers come first, with no cheese to lose: five right ones still give 5, so the count
// does not fall below zero. The tries add up to 7.
TEST_F(EndScreens, TheFifthCheeseWinsAndTheTryCounterKeepsItsValue) {
    start();
    tries(2, false);
    tries(5, true);
    EXPECT_EQ(caption("niv_kont"), "5");
    for (const char* slot : kSlots) EXPECT_EQ(d.lastPicture(slot), kCheese) << slot;
    expectWinScreen();
    // The right answer's sound is cut by the victory.
    const auto sounds = d.soundNumbers();
    // The last sound is the victory's 28, so the right answer's 25 is the one before it.
    EXPECT_EQ(sounds[sounds.size() - 2], "25");
    EXPECT_EQ(caption("Label19"), "7");
    EXPECT_TRUE(d.visible("Image2"));
    // Answers on the win screen only play their sound.
    d.click("Image1");
    EXPECT_EQ(d.lastSound(), "26");
    EXPECT_EQ(caption("Label19"), "7");
}

// 15 wrong, 4 right and 1 wrong make 20 tries. The cheeses go from 0 to 4 and back to 3, which
// empties the fourth slot, Image7.
TEST_F(EndScreens, TheTwentiethWrongTryLosesWithTheCatAndACheeseFewer) {
    start();
    tries(15, false);
    tries(4, true);
    // Opens the twentieth question without answering it, so that the mark below leaves out its
    // spoken name and only the answer's sound is counted.
    next();
    const auto sounds = d.soundMark();
    answerWrong();
    expectLossScreen();
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"24"});  // the loss itself is silent
    EXPECT_TRUE(d.visible("Image16"));
    EXPECT_FALSE(d.visible("Image2"));
    EXPECT_EQ(caption("niv_kont"), "3");
    EXPECT_EQ(d.lastPicture("Image7"), "");
    d.click("Image14");
    EXPECT_EQ(d.lastSound(), "26");
}

// Here the last answer is right, so its cheese is still added in Image4 although the game is lost.
TEST_F(EndScreens, TheTwentiethRightTryLosesWithTheMouseAndACheeseMore) {
    start();
    tries(19, false);
    tries(1, true);
    expectLossScreen();
    EXPECT_EQ(d.lastSound(), "25");
    EXPECT_TRUE(d.visible("Image2"));
    EXPECT_FALSE(d.visible("Image16"));
    EXPECT_EQ(caption("niv_kont"), "1");
    EXPECT_EQ(d.lastPicture("Image4"), kCheese);
}

// The twentieth try bringing the fifth cheese: the win alone is shown.
TEST_F(EndScreens, AWinOnTheTwentiethTryTakesPrecedenceOverTheLoss) {
    // 15 wrong and 5 right reach both limits with the same answer.
    start();
    tries(15, false);
    tries(5, true);
    EXPECT_EQ(caption("Label19"), "20");
    expectWinScreen();
    // Four ticks without bowl or kitten show that the loss was not merely delayed.
    for (int tick = 1; tick <= 4; ++tick) {
        d.advance(900);
        EXPECT_FALSE(d.visible("Image23")) << tick;
        EXPECT_FALSE(d.visible("Image22")) << tick;
    }
    // The heart appears on the first tick and then alternates, so it is visible after odd ticks;
    // this is the fifth.
    d.advance(900);
    ASSERT_TRUE(d.visible("Image21"));
    script(kMatch);
    d.click("Image21");
    expectNewGame();
}

TEST_F(EndScreens, PlayingAgainClearsTheEndScreenAndStartsANewGame) {
    struct Case {
        const char* name;
        bool win;
        const char* playAgain;
        long long shownAfter;  // the blink shows it again
    };
    // At 900 a tick, 2700 is the heart's third tick, shown again after one hiding. The bowl starts
    // visible, goes at 900 and is back at 1800.
    const Case cases[] = {{"after a win", true, "Image21", 2700}, {"after a loss", false, "Image23", 1800}};
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        EndGame t;
        t.start();
        t.tries(kase.win ? 5 : 20, kase.win);
        t.d.advance(kase.shownAfter);
        ASSERT_TRUE(t.d.visible(kase.playAgain));
        // The click draws the first question at once, so the draw must be scripted beforehand.
        t.script(kMatch);
        t.d.click(kase.playAgain);
        t.expectNewGame();
        EXPECT_EQ(t.d.lastSound(), "3");
    }
}

// The loss paints both lines red, and the new game turns only Label17 yellow in its checks; the
// win must recolour Label27 as well.
TEST_F(EndScreens, AWinAfterALossShowsBothEndLinesInCyan) {
    start();
    tries(20, false);
    script(kMatch);
    d.click("Image23");
    tries(5, true);
    expectWinScreen();
}

}  // namespace
}  // namespace games::trevanok::testing
