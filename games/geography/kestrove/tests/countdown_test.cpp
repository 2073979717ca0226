// The countdown of a try on the virtual clock, the time-out, the wrong
// answer and the retry.
#include "kestrove_fixture.h"

namespace games::kestrove {
namespace {

using testing::KestroveTest;
using Countdown = KestroveTest;
using WrongAnswer = KestroveTest;

TEST_F(Countdown, CountsTwentyTicksThenTimesOutOnTheTwentyFirst) {
    startTry(Continent::Asia);
    for (int left = 19; left >= 0; --left) {
        const auto mark = d.soundMark();
        d.advance(900);
        EXPECT_EQ(caption("Label23"), std::to_string(left));
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"1"});
    }
    EXPECT_FALSE(visible("Label28"));
    d.advance(899);
    EXPECT_FALSE(visible("Image17"));
    d.advance(1);
    EXPECT_EQ(d.lastSound(), "2");
    EXPECT_TRUE(visible("Label28"));
    EXPECT_EQ(caption("Label28"), "Achuet eo an amzer !");
    EXPECT_TRUE(visible("Image17"));
    EXPECT_EQ(caption("Label32"), "0");
    EXPECT_EQ(caption("Label4"), "0");  // the time-out leaves the lock open
    const auto mark = d.soundMark();
    d.advance(10000);
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_EQ(caption("Label23"), "0");
}

TEST_F(Countdown, TimeOutPictureStartsANewGameWithTheCountdownOff) {
    rightAnswers(2);
    startTry(Continent::Asia);
    d.advance(21 * 900);
    d.click("Image17");
    EXPECT_EQ(caption("Label26"), "0");
    EXPECT_EQ(caption("Label32"), "1");
    EXPECT_FALSE(visible("Image17"));
    EXPECT_FALSE(visible("Label28"));
    d.advance(5000);
    EXPECT_EQ(caption("Label23"), "0");
}

TEST_F(WrongAnswer, StopsTheCountCostsAPointAndTheRetryResumesTheTry) {
    startTry(Continent::Oceania);
    d.advance(13 * 900);
    answerWrong(Continent::Oceania);
    EXPECT_EQ(caption("Label23"), "7");
    EXPECT_EQ(caption("Label26"), "-1");
    EXPECT_EQ(caption("Label25"), "ur wezh ! ");
    EXPECT_EQ(d["Label25"].foreColor, 0xFFu);
    EXPECT_EQ(caption("Label28"), "N'eo ket ar c'hevandir-mañ");
    EXPECT_TRUE(visible("Image12"));
    d.advance(5000);
    EXPECT_EQ(caption("Label23"), "7");

    const auto mark = d.soundMark();
    d.click("Image12");
    EXPECT_EQ(d.lastSound(), "5");
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"1", "5"}));
    EXPECT_FALSE(visible("Image12"));
    EXPECT_FALSE(visible("Label28"));
    EXPECT_EQ(caption("Label17"), "Oseania");
    EXPECT_EQ(caption("Label4"), "0");
    d.advance(900);
    EXPECT_EQ(caption("Label23"), "6");
    answerRight(Continent::Oceania);
    EXPECT_EQ(caption("Label26"), "0");
}

// A wrong answer at the count of 3 is judged like any other.
TEST_F(WrongAnswer, AtTheCountOfThreeIsPenalisedLikeAnyOther) {
    for (int count : {2, 3, 4}) {
        SCOPED_TRACE(count);
        d.click("Image23");
        rightAnswers(count);
        startTry(Continent::Africa);
        d.advance(2 * 900);
        const auto mark = d.soundMark();
        answerWrong(Continent::Africa);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"4"});
        EXPECT_EQ(caption("Label26"), std::to_string(count - 1));
        EXPECT_TRUE(visible("Label28"));
        EXPECT_TRUE(visible("Image12"));
        d.advance(5000);
        EXPECT_EQ(caption("Label23"), "18");
    }
}

TEST_F(WrongAnswer, ZoneClickAfterTheTimeOutIsStillJudged) {
    startTry(Continent::Europe);
    d.advance(21 * 900);
    answerWrong(Continent::Europe);
    EXPECT_TRUE(visible("Image17"));
    EXPECT_TRUE(visible("Image12"));
    EXPECT_EQ(caption("Label26"), "-1");
    // The hourglass stands aside, at the plate's right end, clear of the
    // wrong-answer message; a new time-out puts it back at its own place.
    EXPECT_EQ(testing::box(d["Image17"]), (testing::Box{6840, 1800, 615, 615}));
    // The retry restarts the countdown at 0, which times out on its next tick.
    d.click("Image12");
    d.advance(900);
    EXPECT_EQ(d.lastSound(), "2");
    EXPECT_EQ(testing::box(d["Image17"]), (testing::Box{4200, 2000, 615, 615}));
}

}  // namespace
}  // namespace games::kestrove
