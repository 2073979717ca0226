// A double click on the bear's head of the victory screen: its second press
// lands on an answer picture of the new game's first deal and must not
// answer it.
#include "cavelmo_fixture.h"

namespace games::cavelmo::testing {
namespace {

TEST(CavelmoDoubleClick, TheBearsHeadLeavesTheFirstDealUnanswered) {
    Pupil p;
    p.rightTurns(20);
    ASSERT_TRUE(p.d.visible("Image32"));
    const frame::testing::Point middle = p.d.pointOn("Image32");
    const auto mark = p.d.soundMark();
    p.d.dblclickAt(middle);
    EXPECT_EQ(p.d.form().hitTest(middle.x, middle.y), &p.d["Image8"]);
    EXPECT_EQ(p.caption("niv_coup"), "1");
    EXPECT_EQ(p.caption("niv_taoloù"), "0");
    EXPECT_FALSE(p.d["Timer2"].enabled()) << "the first deal was answered rightly";
    EXPECT_TRUE(p.d.soundsSince(mark).empty());
}

}  // namespace
}  // namespace games::cavelmo::testing
