// Clicks on the squares: the right square moves the car, a wrong one turns
// grey, and the squares stay open after a move.
#include "frame/colours.h"
#include "games/course/pindaro/tests/pindaro_fixture.h"

namespace games::pindaro::testing {
namespace {

using namespace frame::colour;

// squareClick returns at once unless Label48 is "0", which the first throw writes; the breakdown
// squares 7, 14 and 25 are held back by the same check.
TEST_F(PindaroTest, BeforeTheFirstThrowTheSquaresIgnoreClicks) {
    for (int number : {1, 2, 7, 14, 25, 28}) d.click(squareControl(number));
    d.click("Image17");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{});
    EXPECT_EQ(d["Skritellig_hent1"].backColor, kBlue);
    EXPECT_EQ(d["Image6"].left, 360);
    EXPECT_EQ(d["Image6"].top, 5640);
}

struct Move {
    std::vector<int> route;
    int square;
    int carLeft, carTop;
    const char* sound;
};

// Each route adds up to its square. The fourth goes 4, 8, 12, 13, 15 and so steps over the
// breakdown squares 7 and 14.
const Move kMoves[] = {
    {{1}, 1, 360, 5040, "6"},
    {{4}, 4, 360, 3240, "21"},
    {{4, 4, 4, 1}, 13, 7200, 720, "20"},
    {{4, 4, 4, 1, 2}, 15, 8280, 2280, "21"},
    {kTo24, 24, 1800, 4080, "21"},
};

TEST(Pindaro, TheRightSquareTakesTheCarToItsPlaceWithItsMoveSound) {
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.square);
        Driver game = Driver::of<Pindaro>();
        drive(game, move.route);
        EXPECT_EQ(game.caption("Label14"), std::to_string(move.square));
        EXPECT_EQ(game["Image6"].left, move.carLeft);
        EXPECT_EQ(game["Image6"].top, move.carTop);
        EXPECT_EQ(game.lastSound(), move.sound);
        // The end of a move arms the die and leaves the squares open.
        EXPECT_EQ(game.caption("Label21"), "1");
        // desactive1 writes this after the move sound; Image15_Click plays nothing for 10.
        EXPECT_EQ(game.caption("Label19"), "10");
        EXPECT_EQ(game.caption("Label48"), "0");
        EXPECT_TRUE(game["Timer1"].enabled());
        EXPECT_FALSE(game["Timer2"].enabled());
    }
}

TEST_F(PindaroTest, AWrongSquareTurnsGreyUntilTheNextThrowAndTheTargetStaysPending) {
    throwDie(2);
    d.click(squareControl(3));
    EXPECT_EQ(d["Skritellig_hent3"].backColor, kGrey);
    // Both colours change together, so the number in the caption, which squareClick compares with
    // the target, does not stand out from the square.
    EXPECT_EQ(d["Skritellig_hent3"].foreColor, kGrey);
    EXPECT_EQ(d.lastSound(), "5");
    EXPECT_EQ(caption("Label21"), "0");
    clickTarget();
    EXPECT_EQ(d.lastSound(), "21");
    // The right click does not clear the grey; paintCourse does, at the start of the next throw.
    EXPECT_EQ(d["Skritellig_hent3"].backColor, kGrey);
    throwDie(1);
    EXPECT_EQ(d["Skritellig_hent3"].backColor, kGreen);
    EXPECT_EQ(d["Skritellig_hent3"].foreColor, kGreen);
}

// A breakdown square takes its number from a separate label and is not turned grey. With the
// target at 1, the areas of 7, 14 and 25 are wrong, and Image2 staying in view shows that no
// breakdown screen opened.
TEST_F(PindaroTest, ABreakdownSquareClickedWronglyOnlyPlaysTheWrongSound) {
    throwDie(1);
    for (const char* area : {"Label15", "Label41", "Label16", "Image17"}) {
        const auto mark = d.soundMark();
        d.click(area);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"5"}) << area;
        EXPECT_TRUE(d.visible("Image2"));
    }
    EXPECT_EQ(caption("Label54"), "0");
}

// Label14 still holds 2 after the move and Label48 is still "0", so square 5 is wrong, while
// square 2 matches again and puts the car on the same place.
TEST_F(PindaroTest, AfterAMoveTheSquaresStayOpenAndTheCarsOwnSquareRepeatsTheMove) {
    drive({2});
    d.click(squareControl(5));
    EXPECT_EQ(d["Skritellig_hent5"].backColor, kGrey);
    EXPECT_EQ(d.lastSound(), "5");
    const auto mark = d.soundMark();
    d.click(squareControl(2));
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"21"});
    EXPECT_EQ(d["Image6"].top, 4440);
}

// Where two of the next four squares share a colour, only the square whose
// number is the target counts.
struct SharedColour {
    std::vector<int> route;
    int step;
    int wrongSquare;
    std::uint32_t colour;
};

// The squares of a pair swap roles: from 24 the steps 4 and 1 reach 28 and 25, from 23 the steps 1
// and 4 reach 24 and 27.
const SharedColour kSharedColours[] = {
    {kTo24, 4, 25, kBlue},  // target 28
    {kTo24, 1, 28, kBlue},  // target 25
    {kTo23, 1, 27, kRed},   // target 24
    {kTo23, 4, 24, kRed},   // target 27
};

TEST(Pindaro, FromSquares23And24TheSharedColourPointsOnlyToTheTarget) {
    for (const SharedColour& shared : kSharedColours) {
        Driver game = Driver::of<Pindaro>();
        drive(game, shared.route);
        throwDie(game, shared.step);
        SCOPED_TRACE(game.caption("Label14"));
        EXPECT_EQ(game["Label12"].backColor, shared.colour);
        const auto mark = game.soundMark();
        game.click(squareControl(shared.wrongSquare));
        EXPECT_EQ(game.soundsSince(mark), std::vector<std::string>{"5"});
        EXPECT_EQ(game.caption("Label21"), "0");
        // The course is still shown. In the first row the wrong square is 25, which would open the
        // battery screen if the colour alone decided.
        EXPECT_TRUE(game.visible("Image2"));
    }
}

}  // namespace
}  // namespace games::pindaro::testing
