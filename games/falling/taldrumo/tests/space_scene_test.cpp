// The space scene: start-up, the reference column, spaceships and
// explosions of the catches, the greeting, and the talking decor.
#include "frame/colours.h"
#include "games/falling/taldrumo/tests/taldrumo_fixture.h"

namespace games::taldrumo::testing {
namespace {

using namespace frame::colour;

TEST_F(TaldrumoTest, StartsWithItsSoundThePicturesOfTheColumnAndItsTexts) {
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"26"});
    // The sound first, then the column's pictures, then the texts.
    using frame::Request;
    // Comparing the whole log fixes the counts too: one sound, five pictures and three messages,
    // so a tenth request at start-up would fail here.
    EXPECT_EQ(d.log().order, (std::vector<Request>{Request::Sound, Request::Picture, Request::Picture, Request::Picture,
                                                   Request::Picture, Request::Picture, Request::Message, Request::Message,
                                                   Request::Message}));
    // Counting from 0 takes in the whole start-up, and the list must hold the file exactly once: a
    // second load into the same control would fail.
    for (const char* picture : {"Image8", "Image10", "Image11", "Image13", "Image16"})
        EXPECT_EQ(d.picturesSince(0, picture), std::vector<std::string>{"skeudenn/skeu9/skeu1.bmp"}) << picture;
    EXPECT_EQ(d.caption("Label20"), "Ra vo an nerzh genoc'h !");
    EXPECT_TRUE(d.visible("Label20"));
    EXPECT_EQ(d["Image12"].toolTipText, "ur sabrenn lazer");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d[row(k).ship].toolTipText, "un egorlestr");
        EXPECT_FALSE(d.visible(row(k).ship));
        EXPECT_FALSE(d.visible(row(k).picture));
        EXPECT_EQ(d[row(k).numeral].foreColor, kRed);
    }
    EXPECT_EQ(d.caption("Label21"), "0");
    EXPECT_FALSE(d["Timer9"].enabled());
    EXPECT_FALSE(d["Timer7"].enabled());
}

TEST_F(TaldrumoTest, ACatchTurnsItsRowBlueShowsItsExplosionAndItsShip) {
    // Two catches leave rows 3 to 5 for comparison: they must stay red with ship and explosion
    // hidden, so a catch that touched more than its own row would show up.
    clickNumber(d, 1);
    clickNumber(d, 2);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const bool caught = k <= 2;
        EXPECT_EQ(d[row(k).numeral].foreColor, caught ? kBlue : kRed);
        EXPECT_EQ(d[row(k).word].foreColor, caught ? kBlue : kRed);
        EXPECT_EQ(d.visible(row(k).ship), caught);
        EXPECT_EQ(d.visible(row(k).picture), caught);
    }
}

// The explosions are hidden at the ticks of a timer that runs all the time,
// not a fixed while after their catch.
TEST_F(TaldrumoTest, ExplosionsGoAtTheNextTickOfTheirTimer) {
    // The timer ticks at 1500 and 3000, whatever the time of the catch. A catch at 1400 shows its
    // explosion for 100, while the catch at 2000 below keeps its own for 1000.
    d.advance(1400);
    clickNumber(d, 1);
    const int top = d[row(1).picture].top;
    d.advance(99);
    EXPECT_TRUE(d.visible(row(1).picture));
    d.advance(1);
    EXPECT_FALSE(d.visible(row(1).picture));
    d.advance(500);
    clickNumber(d, 2);
    d.advance(999);
    EXPECT_TRUE(d.visible(row(2).picture));
    EXPECT_EQ(d[row(1).picture].top, top + 2 * 200);  // carried down meanwhile
    d.advance(1);
    EXPECT_FALSE(d.visible(row(2).picture));
}

// Only a click on the falling "1" hides the greeting.
TEST_F(TaldrumoTest, TheFirstCatchHidesTheGreetingAndAWrongClickElsewhereDoesNot) {
    clickNumber(d, 4);
    EXPECT_EQ(d.lastSound(), "21");
    EXPECT_TRUE(d.visible("Label20"));
    clickNumber(d, 1);
    EXPECT_FALSE(d.visible("Label20"));
}

TEST_F(TaldrumoTest, NewezTurnsTheColumnRedAgainHidesTheShipsAndShowsTheGreeting) {
    // A fresh window already has red numerals, hidden ships and a visible greeting, so without
    // this step the checks below could pass even if the click on Image2 did nothing.
    falling::testing::winAtOnce(d);
    d.click("Image2");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d[row(k).numeral].foreColor, kRed);
        EXPECT_EQ(d[row(k).word].foreColor, kRed);
        EXPECT_FALSE(d.visible(row(k).ship));
    }
    EXPECT_TRUE(d.visible("Label20"));
}

// Each decor control's click and hover sounds; a click on the reference
// column only speaks.
struct Speech {
    const char* control;
    const char* click;  // nullptr: silent
    const char* hover;
};

// Checks one control's hover and then its click, each against a list of one sound or none, so an
// extra sound fails as well as a missing one.
void expectSpeech(Driver& d, const Speech& c) {
    SCOPED_TRACE(c.control);
    // Going to the background first makes the hover start from there and not from the control
    // checked before. The mark comes after it, so a sound made by this move is not counted.
    d.moveBackground();
    auto mark = d.soundMark();
    d.move(c.control);
    EXPECT_EQ(d.soundsSince(mark), c.hover ? std::vector<std::string>{c.hover} : std::vector<std::string>{});
    // Without a new mark the hover sound would be counted with the click's.
    mark = d.soundMark();
    d.click(c.control);
    EXPECT_EQ(d.soundsSince(mark), c.click ? std::vector<std::string>{c.click} : std::vector<std::string>{});
}

TEST_F(TaldrumoTest, TheDecorSpeaksOnClickAndOnHover) {
    const Speech decor[] = {
        {"Image12", "23", "31"},  {"Image13", "20", nullptr}, {"Image16", "20", nullptr}, {"Label2", "1", nullptr},
        {"Label6", "5", nullptr}, {"Label15", "1", "34"},     {"Label17", "3", "36"},     {"Label19", "5", "38"},
        {"Label1", nullptr, "33"}, {"Label20", nullptr, "32"}, {"Image21", nullptr, nullptr},
    };
    for (const auto& c : decor) expectSpeech(d, c);
    // Read after the whole round of clicks, so a click that altered one of these three would be
    // noticed.
    EXPECT_EQ(d.caption("Label12"), "1");
    EXPECT_EQ(d["Label2"].foreColor, kRed);
    EXPECT_EQ(d["Label17"].foreColor, kRed);

    falling::testing::winAtOnce(d);
    for (const auto& c : {Speech{"Image20", "25", "30"}, Speech{"Image4", "25", "30"}}) expectSpeech(d, c);
}

}  // namespace
}  // namespace games::taldrumo::testing
