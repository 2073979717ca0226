// What both editions' decor shares: the title's and the first victory
// text's hover sounds behind one latch, the background's click and re-arm.
#include "games/falling/falling_numbers/tests/falling_fixture.h"

namespace games::falling::testing {
namespace {

TEST(FallingNumbersDecor, AHoverSoundPlaysOnceUntilThePointerCrossesTheBackground) {
    forEachEdition([](Driver& d, const std::string&) {
        auto mark = d.soundMark();
        d.move("Label1");
        // The second move finds the latch closed, with Label21 at "1", so the log holds a single
        // 33 for the two moves.
        d.move("Label1");
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"33"});
        EXPECT_EQ(d.caption("Label21"), "1");
        mark = d.soundMark();
        // Crossing the background puts Label21 back to "0" and is itself silent: the mark was
        // taken before it, yet only the later 33 is logged.
        d.moveBackground();
        EXPECT_EQ(d.caption("Label21"), "0");
        d.move("Label1");
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"33"});
    });
}

TEST(FallingNumbersDecor, TheFirstVictoryTextReplaysTheVictorySoundOncePerArrival) {
    forEachEdition([](Driver& d, const std::string&) {
        winAtOnce(d);
        // Opens the latch before the mark is taken, so that the sounds of the win stay out of the
        // count and the first hover is heard.
        d.moveBackground();
        auto mark = d.soundMark();
        d.move("Label13");
        d.move("Label13");
        // The title uses the same latch, so its 33 stays silent while the victory text holds it
        // closed.
        d.move("Label1");
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"29"});
        d.moveBackground();
        mark = d.soundMark();
        d.move("Label13");
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"29"});
    });
}

TEST(FallingNumbersDecor, AClickOnTheBackgroundPlaysItsSound) {
    forEachEdition([](Driver& d, const std::string&) {
        const auto mark = d.soundMark();
        d.clickBackground();
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"24"});
    });
}

}  // namespace
}  // namespace games::falling::testing
