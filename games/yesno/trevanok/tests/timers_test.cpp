// The four 900 ms timers on the virtual clock: the delay after an answer or
// a next-question click, the blinking bars, and the play-again pictures.
#include "games/yesno/trevanok/tests/trevanok_fixture.h"

namespace games::trevanok::testing {
namespace {

struct Timers : TrevanokTest {
    // Advances in steps of 100 ms up to `ms`; the first instant at which
    // `control` is shown, or -1.
    long long firstShownWithin(std::string_view control, long long ms) {
        for (long long t = 100; t <= ms; t += 100) {
            d.advance(100);
            if (d.visible(control)) return t;
        }
        return -1;
    }
    // `control` at each of `ticks` further ticks, starting shown.
    void expectBlinking(std::string_view control, int ticks) {
        for (int tick = 1; tick <= ticks; ++tick) {
            d.advance(900);
            EXPECT_EQ(d.visible(control), tick % 2 == 0) << control << " tick " << tick;
        }
    }
};

TEST_F(Timers, NothingTicksFromStartUpUntilThePupilActs) {
    d.advance(60000);
    EXPECT_FALSE(d.visible("Label2"));
    EXPECT_EQ(caption("Label4"), "Label4");
    EXPECT_EQ(caption("Label13"), "Label13");
    start();
    d.advance(60000);
    EXPECT_FALSE(d.visible("Label2"));
    EXPECT_EQ(caption("Label4"), "0");
}

// `Label18` is still empty and `Label4` reads its design caption: the
// answer bar shows at the first tick.
TEST_F(Timers, TheMouseOnTheStartScreenSetsTheAnswerBarBlinking) {
    d.click("Image2");
    EXPECT_TRUE(timerOn("Timer4"));
    d.advance(899);
    EXPECT_FALSE(d.visible("Label2"));
    d.advance(1);
    EXPECT_TRUE(d.visible("Label2"));
    expectBlinking("Label2", 4);
}

TEST_F(Timers, AfterAYesTheNextQuestionBarShows5400msLater) {
    start();
    answerRight();
    for (int tick = 1; tick <= 4; ++tick) {
        d.advance(900);
        EXPECT_EQ(caption("chrono"), std::to_string(tick));
        EXPECT_EQ(caption("Label4"), "0");
        EXPECT_EQ(timerOn("Timer3"), tick < 4);
        EXPECT_EQ(timerOn("Timer4"), tick == 4);
    }
    d.advance(1799);
    EXPECT_FALSE(d.visible("Label16"));
    d.advance(1);
    EXPECT_TRUE(d.visible("Label16"));
    expectBlinking("Label16", 4);
    EXPECT_FALSE(d.visible("Label2"));
}

TEST_F(Timers, AfterANoTheBlinkRunsThroughTheDelayWithTheBarHidden) {
    start(kMismatch);
    answerRight();
    ASSERT_TRUE(timerOn("Timer4"));
    EXPECT_EQ(firstShownWithin("Label16", 3600), -1);
    EXPECT_NE(firstShownWithin("Label16", 1800), -1);
    expectBlinking("Label16", 4);
}

// After the next-question bar, the answer bar blinks once the delay is over;
// at most the first tick of a running blink shows it meanwhile.
TEST_F(Timers, WhileAQuestionIsOpenTheAnswerBarBlinksAfterTheDelay) {
    start();
    answerRight();
    d.advance(5400);
    script(kMismatch);
    d.click("Label16");
    ASSERT_TRUE(timerOn("Timer4"));
    d.advance(1000);
    EXPECT_EQ(firstShownWithin("Label2", 2600), -1);
    EXPECT_NE(firstShownWithin("Label2", 1800), -1);
    expectBlinking("Label2", 4);
    EXPECT_FALSE(d.visible("Label16"));
}

TEST_F(Timers, PlayingAgainLeavesTheBlinkOfTheLastGameRunning) {
    start();
    tries(5, true);
    d.advance(900);
    script(kMatch);
    d.click("Image21");
    EXPECT_TRUE(timerOn("Timer3"));
    EXPECT_EQ(caption("Label7"), "1");
    EXPECT_NE(firstShownWithin("Label2", 5400), -1);
    EXPECT_FALSE(d.visible("Label16"));
}

// At the first win `Label13` still reads its design caption, so the heart
// shows at the first tick.
TEST_F(Timers, TheHeartOfTheWinScreenBlinks) {
    start();
    tries(5, true);
    EXPECT_FALSE(d.visible("Image21"));
    d.advance(900);
    EXPECT_TRUE(d.visible("Image21"));
    EXPECT_FALSE(d.visible("Label16"));
    expectBlinking("Image21", 4);
    EXPECT_FALSE(d.visible("Label16"));
}

TEST_F(Timers, TheBowlOfTheLossScreenIsShownAtOnceThenBlinks) {
    start();
    tries(20, false);
    EXPECT_TRUE(d.visible("Image23"));
    d.advance(900);
    EXPECT_FALSE(d.visible("Image23"));
    d.advance(900);
    EXPECT_TRUE(d.visible("Image23"));
    expectBlinking("Image23", 3);
}

}  // namespace
}  // namespace games::trevanok::testing
