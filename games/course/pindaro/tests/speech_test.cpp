// The spoken labels and the hover latch on the play and breakdown screens.
#include "games/course/pindaro/tests/pindaro_fixture.h"

namespace games::pindaro::testing {
namespace {

TEST_F(PindaroTest, TheButtonFramesSpeakOncePerPassOverTheCourseBackground) {
    d.move("Image8");
    d.move("Image9");
    d.move("Image8");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"30"});
    EXPECT_EQ(caption("Label45"), "1");
    d.move("Image2");
    EXPECT_EQ(caption("Label45"), "0");
    d.move("Image9");
    d.move("Image2");
    d.move("Image11");
    // Clicks on the frames say nothing.
    d.click("Image8");
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"30", "29", "31"}));
}

struct Spoken {
    const char* control;
    const char* sound;
};

struct Screen {
    std::vector<int> route;  // ends on a breakdown square
    std::vector<Spoken> spoken;
};

// The labels of each breakdown screen; the breakdown text speaks its own breakdown.
const Screen kScreens[] = {
    {{4, 3}, {{"Label56", "33"}, {"Label57", "24"}, {"Label61", "28"}, {"Label64", "26"}}},
    {{4, 4, 4, 2}, {{"Label56", "22"}, {"Label57", "24"}, {"Label61", "28"}, {"Label62", "27"}}},
    {{4, 4, 4, 1, 4, 4, 4}, {{"Label56", "23"}, {"Label57", "24"}, {"Label61", "28"}, {"Label63", "25"}}},
};

TEST(PindaroSpeech, BreakdownLabelsSpeakOnEveryClickAndOnAMoveOncePerArming) {
    for (const Screen& screen : kScreens) {
        Driver d = Driver::of<Pindaro>();
        drive(d, screen.route);
        SCOPED_TRACE(d.caption("Label40"));
        for (const Spoken& spoken : screen.spoken) {
            SCOPED_TRACE(spoken.control);
            d.click("Label55");  // arms the latch
            auto mark = d.soundMark();
            d.move(spoken.control);
            d.click(spoken.control);
            d.click(spoken.control);
            EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{spoken.sound, spoken.sound, spoken.sound}));
            // Spent: the next label's move is silent.
            mark = d.soundMark();
            d.move(screen.spoken[0].control == std::string(spoken.control) ? "Label57" : "Label56");
            EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace games::pindaro::testing
