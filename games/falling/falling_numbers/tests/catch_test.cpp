// The catch, the count, the victory with its sounds, and the new game.
#include <algorithm>

#include "games/falling/falling_numbers/tests/falling_fixture.h"

namespace games::falling::testing {
namespace {

// Compares whole strings, so "2" is not found in a list holding only "29".
bool contains(const std::vector<std::string>& sounds, const std::string& number) {
    return std::find(sounds.begin(), sounds.end(), number) != sounds.end();
}

// The expected number goes from "1" to "6", and reaching "6" is what sets off the victory.
TEST(FallingNumbersCatch, NumbersClickedInOrderWinWithTheirSounds) {
    forEachEdition([](Driver& d, const std::string&) {
        const auto mark = d.soundMark();
        for (int k = 1; k <= 5; ++k) {
            clickNumber(d, k);
            EXPECT_FALSE(d.visible(row(k).number));
            EXPECT_EQ(d.caption("Label12"), std::to_string(k + 1));
        }
        // Exactly five sounds: the victory's own sound still waits on Timer9, so none follows the
        // fifth catch yet.
        EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"13", "14", "15", "16", "5"}));
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(d[row(k).timer].enabled());
        EXPECT_TRUE(d.visible("Label13"));
        EXPECT_TRUE(d.visible("Label14"));
        EXPECT_EQ(d.caption("Label13"), "Braw ! Gounezet ho peus!");
        EXPECT_EQ(d.caption("Label14"), "Tapet ho peus an nerzh !");
        // The numbers stand still: they have stopped falling.
        const int top = d[row(2).number].top;
        falls(d, 3);
        EXPECT_EQ(d[row(2).number].top, top);
    });
}

// The two timers run one after the other, so the reminder is counted from the victory sound and
// not from the victory: 29 comes at 1000 ms, then 27 at 13000 and 25000. Stopping 1 ms before the
// first two shows that neither comes early.
TEST(FallingNumbersCatch, VictorySoundOneSecondLaterThenTheReminderEveryTwelveSeconds) {
    forEachEdition([](Driver& d, const std::string&) {
        winAtOnce(d);
        const auto mark = d.soundMark();
        d.advance(999);
        EXPECT_EQ(d.soundMark(), mark);
        d.advance(1);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"29"});
        d.advance(11999);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"29"});
        d.advance(1);
        d.advance(12000);
        EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"29", "27", "27"}));
    });
}

// No penalty and no limit: a wrong click only plays the "wrong" sound.
TEST(FallingNumbersCatch, AClickOnAnyOtherNumberOnlyPlaysTheWrongSound) {
    // With 1 and 2 caught the game expects 3, so the loop covers a number already caught and two
    // that are still to come. A refused click leaves the count and the number's visibility as they
    // were.
    forEachEdition([](Driver& d, const std::string&) {
        clickNumber(d, 1);
        clickNumber(d, 2);
        for (int k : {1, 5, 4}) {
            SCOPED_TRACE(k);
            if (k == 1) {
                falls(d, 18);  // the caught 1 comes back at the top in a new column
                ASSERT_TRUE(d.visible(row(1).number));
            }
            const auto mark = d.soundMark();
            clickNumber(d, k);
            EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"21"});
            EXPECT_EQ(d.caption("Label12"), "3");
            EXPECT_TRUE(d.visible(row(k).number));
        }
    });
}

// A caught number falls on hidden and shows again where it comes back.
TEST(FallingNumbersCatch, ACaughtNumberFallsOnHiddenAndShowsAgainAtTheTop) {
    // Number 1 starts at 1800, so 17 falls bring it to 5200, still within the limit of 5280, and
    // the 18th to 5400, which sends it back to 1680.
    forEachEdition([](Driver& d, const std::string&) {
        clickNumber(d, 1);
        falls(d, 17);
        EXPECT_FALSE(d.visible(row(1).number));
        EXPECT_EQ(d[row(1).number].top, 1800 + 17 * 200);
        // A draw of 0.35 lies in the fourth tenth, whose column for number 1 is 3400. No other
        // number returns to the top on this fall, so the value goes to number 1.
        d.random({0.35f});
        falls(d, 1);
        EXPECT_TRUE(d.visible(row(1).number));
        EXPECT_EQ(d[row(1).number].top, 1680);
        EXPECT_EQ(d[row(1).number].left, 3400);
    });
}

// The caught numbers must show at once, without waiting for their return to the top, and the
// heights must stay as they were, since a new game resets only the count and what is shown.
TEST(FallingNumbersCatch, NewezInTheMiddleOfAGameCountsFromOneAgainWhereTheNumbersStand) {
    forEachEdition([](Driver& d, const std::string&) {
        clickNumber(d, 1);
        clickNumber(d, 2);
        falls(d, 2);
        const int top = d[row(2).number].top;
        const auto mark = d.soundMark();
        d.click("Image2");
        EXPECT_EQ(d.lastSound(), "28");
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"28"});
        EXPECT_EQ(d.caption("Label12"), "1");
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(d.visible(row(k).number));
        EXPECT_EQ(d[row(2).number].top, top);
        clickNumber(d, 1);
        EXPECT_EQ(d.lastSound(), "13");
    });
}

TEST(FallingNumbersCatch, NewezAfterTheVictorySetsTheNumbersFallingAgainAndStopsTheReminder) {
    forEachEdition([](Driver& d, const std::string&) {
        winAtOnce(d);
        // 1000 ms for the victory sound and 12000 for the first reminder.
        d.advance(13000);  // the victory sound and one reminder
        const int top = d[row(3).number].top;
        d.click("Image2");
        EXPECT_FALSE(d.visible("Label13"));
        EXPECT_FALSE(d.visible("Label14"));
        EXPECT_EQ(d[row(3).number].top, top);
        const auto mark = d.soundMark();
        falls(d, 1);
        EXPECT_EQ(d[row(3).number].top, top + 200);
        // Long enough for two more reminders had Timer7 been left running.
        d.advance(30000);
        EXPECT_FALSE(contains(d.soundsSince(mark), "27"));
    });
}

// The victory sound still waiting when "Newez" comes within the second
// after the victory must not start the reminder in the new game.
TEST(FallingNumbersCatch, NewezWithinTheSecondAfterTheVictorySilencesItsSounds) {
    // All three moments come before Timer9 is due at 1000 ms, the first at the very instant of the
    // victory and the last 1 ms short.
    for (long long after : {0LL, 500LL, 999LL}) {
        SCOPED_TRACE(after);
        forEachEdition([&](Driver& d, const std::string&) {
            winAtOnce(d);
            d.advance(after);
            d.click("Image2");
            const auto mark = d.soundMark();
            // Had Timer9 been left running, this wait would take in the victory sound and three
            // reminders, at 13000, 25000 and 37000 ms after it was started.
            d.advance(40000);
            const auto sounds = d.soundsSince(mark);
            EXPECT_FALSE(contains(sounds, "29"));
            EXPECT_FALSE(contains(sounds, "27"));
        });
    }
}

// The next victory has its sounds again.
TEST(FallingNumbersCatch, AVictoryAfterAnEarlyNewezHasItsSoundsAgain) {
    forEachEdition([](Driver& d, const std::string&) {
        winAtOnce(d);
        d.click("Image2");
        // From their starting places the five numbers each return to the top twice in 38 falls,
        // number 1 on the 18th and 37th for example, which makes ten draws. A value of 0.05 falls
        // in the first tenth, so each draw gives the column at 2200.
        d.random(std::vector<float>(10, 0.05f));
        falls(d, 38);  // every number back in its column at least once
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(d.visible(row(k).number));
            clickNumber(d, k);
        }
        // Without a complete second victory the sounds checked below would have no timer to start
        // them, so the test stops here if the count is short.
        ASSERT_EQ(d.caption("Label12"), "6");
        const auto mark = d.soundMark();
        d.advance(13000);
        EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"29", "27"}));
    });
}

// Quitting plays no sound of its own, so the sound mark must not move.
TEST(FallingNumbersCatch, KuitaadEndsTheProgramAtOnce) {
    forEachEdition([](Driver& d, const std::string&) {
        const auto mark = d.soundMark();
        d.click("K_Kuitaad");
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(d.soundMark(), mark);
    });
}

}  // namespace
}  // namespace games::falling::testing
