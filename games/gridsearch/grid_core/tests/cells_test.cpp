// The grid's places and the three states a round leaves it in: playing
// (reset), lost (`desactive`) and won.
#include "frame/colours.h"
#include "grid_fixture.h"

namespace games::gridsearch {

using namespace frame::colour;

namespace {

using testing::GridTest;

TEST_F(GridTest, CellsSitInRowsAndColumnsSharingTheirBorderLines) {
    const auto& rows = kLabelOrderRows;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            // The fixture places the grid at (4080, 2160), the origin of both sums below.
            const frame::Control& cell = d[rows[row][column]];
            EXPECT_EQ(cell.left, 4080 + 480 * column);
            EXPECT_EQ(cell.top, 2160 + 360 * row);
            // The point (247, 187) is the middle of a 495 by 375 cell, well clear of the 15-twip
            // strips where two neighbours overlap and either could be hit.
            EXPECT_EQ(form().hitTest(cell.left + 247, cell.top + 187), &cell);
        }
    const frame::Control& last = d["Label31"];
    // 4080 + 4 × 480 + 495 = 6495 across, and 2160 + 4 × 360 + 375 = 3975 down.
    EXPECT_EQ(last.left + last.width, 6495);  // 15 twips of overlap between neighbours
    EXPECT_EQ(last.top + last.height, 3975);
}

TEST_F(GridTest, LostGridTurnsGreyKeepsItsDigitsAndIgnoresClicks) {
    resetCells(form());
    // With `Label10` left at "0", the grid now holds one sample of each playing state. The found
    // cell also gets its own text colour, so the checks below can tell a kept colour from one
    // reset to white.
    d["Label8"].caption = "1";
    d["Label9"].caption = "2";
    d["Label9"].foreColor = kGreen;
    d["Timer1"].setEnabled(true);
    desactive(form(), "Timer1");

    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_EQ(d["Label32"].foreColor, kYellow);
    EXPECT_EQ(d["Label33"].foreColor, kYellow);
    for (const auto& cell : cellNames()) {
        EXPECT_EQ(d[cell].backColor, kGrey) << cell;
        EXPECT_FALSE(d[cell].enabled()) << cell;
        // A disabled cell must not run its click handler, so the tally read after the loop has to
        // be still "0".
        d.click(cell);
    }
    EXPECT_EQ(d.caption("clicks"), "0");
    EXPECT_EQ(d.caption("Label8"), "1");
    EXPECT_EQ(d.caption("Label9"), "2");
    EXPECT_EQ(d.caption("Label10"), "0");
    EXPECT_EQ(d["Label9"].foreColor, kGreen);
    EXPECT_EQ(d["Label10"].foreColor, kWhite);
}

TEST_F(GridTest, NewRoundClearsALostOrWonGrid) {
    // Both passes use the same window, so the win is played on the grid that the first pass has
    // already reset.
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "after a win" : "after a loss");
        // Neither ending hides a cell, so one is hidden by hand to show that the reset brings it
        // back.
        d["Label8"].visible = false;
        if (won)
            closeWonCells(form());
        else
            desactive(form(), "Timer1");
        resetCells(form());
        for (const auto& cell : cellNames()) {
            EXPECT_EQ(d.caption(cell), "0") << cell;
            EXPECT_EQ(d[cell].backColor, kWhite) << cell;
            EXPECT_EQ(d[cell].foreColor, kWhite) << cell;
            EXPECT_TRUE(d[cell].enabled() && d[cell].visible) << cell;
        }
    }
    // A real click shows that the cell reaches its handler again, beyond what its flags say. It is
    // the first click of this test, hence a tally of "1".
    d.click("Label8");
    EXPECT_EQ(d.caption("clicks"), "1");
}

TEST_F(GridTest, WonGridIsGreenOnGreenWithEmptyCaptionsAndStillEnabled) {
    resetCells(form());
    closeWonCells(form());
    for (const auto& cell : cellNames()) {
        EXPECT_EQ(d.caption(cell), "") << cell;
        EXPECT_EQ(d[cell].backColor, kGreen) << cell;
        EXPECT_EQ(d[cell].foreColor, kGreen) << cell;
        // Unlike a loss, a win leaves the cells able to take clicks.
        EXPECT_TRUE(d[cell].enabled()) << cell;
    }
}

}  // namespace
}  // namespace games::gridsearch
