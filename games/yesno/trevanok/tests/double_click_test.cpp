// A double click on a play-again picture: its second press lands on the no
// picture of the new game's first question and must not answer it.
#include "games/yesno/trevanok/tests/trevanok_fixture.h"

namespace games::trevanok::testing {
namespace {

TEST(DoubleClick, PlayingAgainLeavesTheFirstQuestionOpen) {
    struct Case {
        const char* name;
        bool win;
        const char* playAgain;
        long long shownAfter;  // the blink shows it
    };
    const Case cases[] = {{"the heart, after a win", true, "Image21", 2700},
                          {"the bowl, after a loss", false, "Image23", 1800}};
    // Where the play-again pictures lie over the no picture.
    const frame::testing::Point overNo{8100, 2400};
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        Game t;
        t.start();
        t.tries(kase.win ? 5 : 20, kase.win);
        t.d.advance(kase.shownAfter);
        ASSERT_EQ(t.d.form().hitTest(overNo.x, overNo.y), &t.d[kase.playAgain]);
        t.script(kMatch);
        const auto mark = t.d.soundMark();
        t.d.dblclickAt(overNo);
        EXPECT_EQ(t.d.form().hitTest(overNo.x, overNo.y), &t.d["Image14"]);
        EXPECT_EQ(t.caption("Label19"), "0");
        EXPECT_EQ(t.caption("Label20"), "Zero");
        EXPECT_EQ(t.caption("Label7"), "1") << "the first question was answered";
        EXPECT_EQ(t.d.soundsSince(mark), std::vector<std::string>{"3"}) << "the question's spoken name alone";
    }
}

}  // namespace
}  // namespace games::trevanok::testing
