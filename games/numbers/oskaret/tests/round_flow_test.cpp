// The round by phase: start screen, new game, placing, gates full, the check
// and its outcome, and what each action label does in each phase.
#include <algorithm>

#include "frame/colours.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"

namespace games::oskaret::testing {
namespace {
using namespace frame::colour;

using StartScreen = OskaretTest;

// No game has begun here, so the gate drop labels are hidden while the picture and words name of
// each gate stay in view.
TEST_F(StartScreen, ShowsTheGatePicturesWithoutDropLabelsAndLockedCards) {
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(d.visible(slot(j)));
        EXPECT_TRUE(d.visible(wordsName(j)));
        EXPECT_EQ(caption(wordsName(j)), "");
    }
    for (const char* picture : {"Image11", "Image12", "Image13", "Image14", "Image15", "Image2"}) EXPECT_TRUE(d.visible(picture));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(caption(card(k)), "0");
        // With dragMode 0 a press on a card starts no drag, so the "0" cards cannot be placed
        // before a deal.
        EXPECT_EQ(d[card(k)].dragMode, 0);
        EXPECT_EQ(d[card(k)].foreColor, kYellow);
    }
    EXPECT_FALSE(d.visible("Label27"));
    EXPECT_FALSE(d.visible("Image3"));
    EXPECT_FALSE(d.visible("Label1"));
    EXPECT_FALSE(d.visible("skritell"));
    EXPECT_EQ(caption("Lab_msg50"), "Liammit peb niver ged e skritell.");
    EXPECT_EQ(caption("Label4"), "");
    EXPECT_EQ(caption("dorn_newez"), "0");
    EXPECT_EQ(caption("niv_activité"), "0");
    // Calling back() on an empty log would be undefined, so this assertion ends the test first.
    ASSERT_FALSE(d.log().pictures.empty());
    EXPECT_EQ(d.log().pictures.back().target, "Form1");
    EXPECT_EQ(d.log().pictures.back().path, "Skeudenn\\skeu2\\skeu16.jpg");
    EXPECT_TRUE(d["Timer7"].enabled());
    EXPECT_TRUE(d["Timer8"].enabled());
    for (const char* stopped : {"Timer2", "Timer3", "Timer4", "Timer5", "Timer6", "Timer9"}) EXPECT_FALSE(d[stopped].enabled());
}

TEST_F(StartScreen, NothingDealsChecksOrDragsBeforeNevez) {
    d.click("Label21");
    d.click("Label22");
    d.drag(card(1), {}, slot(1));
    EXPECT_TRUE(d.soundNumbers().empty());
    EXPECT_EQ(caption("lab_souris"), "0");
    EXPECT_EQ(caption("dorn_newez"), "0");
    EXPECT_EQ(caption(slot(1)), "");
}

using NewGame = OskaretTest;

TEST_F(NewGame, NevezDealsALevelOneHand) {
    // With the draws fixed at 0.5 the hand is number 11 exactly; tests that leave the draws free
    // can only check a range of numbers.
    d.random({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    d.click("Label3");
    // The deal's sound cuts the new game's.
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(caption("dorn_newez"), "11");
    EXPECT_EQ(caption("niv_activité"), "1");
    EXPECT_EQ(caption("Niv_live"), "1");
    // The phase caption is "0" with no hand dealt and "2" while a hand is in play.
    EXPECT_EQ(caption("lab_souris"), "2");
    EXPECT_EQ(caption("Label4"), "LIVE 1");
    EXPECT_EQ(d["Label4"].foreColor, kRed);
    EXPECT_EQ(d["Label4"].fontSize, 14);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_TRUE(d.visible(slot(j)));
        // The gates are in view but still empty, so only the cards, at dragMode 1, can start a
        // drag.
        EXPECT_EQ(d[slot(j)].dragMode, 0);
        EXPECT_EQ(d[card(j)].dragMode, 1);
    }
    EXPECT_FALSE(d["Timer7"].enabled());
    EXPECT_TRUE(d["Timer8"].enabled());
}

TEST_F(NewGame, NevezRestartsAtLevelOneFromAnyLevel) {
    // Two passes lead to level 3, with a deal between them because passLevel needs a hand in play.
    // The third deal and the filled first gate then give "Nevez" both a level and a half-placed
    // hand to clear.
    d.click("Label3");
    passLevel();
    d.click("Label21");
    passLevel();
    ASSERT_EQ(caption("Niv_live"), "3");
    d.click("Label21");
    d.drag(card(1), {}, slot(1));
    d.click("Label3");
    EXPECT_EQ(caption("Niv_live"), "1");
    EXPECT_EQ(caption("Label4"), "LIVE 1");
    // Level 1 hands are numbered up to 20, so this bound shows which level was dealt whatever the
    // draw.
    EXPECT_LE(std::stoi(caption("dorn_newez")), 20);
    EXPECT_EQ(caption(slot(1)), "");
    EXPECT_EQ(caption("lab_souris"), "2");
}

struct Placing : OskaretTest {
    // The draws are not fixed, so the tests below ask slotOf for a card's gate instead of assuming
    // one.
    void SetUp() override { d.click("Label3"); }
};

// "Kontroll" blinks from the fifth gate filled on, and keeps blinking when a
// gate is emptied again.
TEST_F(Placing, KontrollBlinksFromTheFifthGateOn) {
    for (int k = 1; k <= 4; ++k) d.drag(card(k), {}, slot(slotOf(d, k)));
    EXPECT_FALSE(d["Timer5"].enabled());
    d.drag(card(5), {}, slot(slotOf(d, 5)));
    EXPECT_TRUE(d["Timer5"].enabled());
    d.drag(slot(slotOf(d, 5)), {}, card(1));
    EXPECT_TRUE(d["Timer5"].enabled());
}

TEST_F(Placing, ACardPickupShowsTheActionLabelsPlain) {
    for (const char* action : {"Label3", "Label21", "Label22"}) {
        // Another colour and size are set first; otherwise yellow at size 10 could simply be left
        // over from before the pickup.
        d[action].foreColor = kCyan;
        d[action].fontSize = 14;
    }
    d.drag(card(1), {}, slot(1));
    for (const char* action : {"Label3", "Label21", "Label22"}) {
        EXPECT_EQ(d[action].foreColor, kYellow);
        EXPECT_EQ(d[action].fontSize, 10);
    }
}

TEST_F(Placing, KrogitDealsNothingWhileAHandIsInPlay) {
    const std::string hand = caption("dorn_newez");
    // The deal in SetUp has already played sounds, so only those after this mark count.
    const std::size_t before = d.soundMark();
    d.click("Label21");
    EXPECT_EQ(caption("dorn_newez"), hand);
    EXPECT_EQ(d.soundsSince(before).size(), 0u);
}

struct Check : Placing {};

// "Kontroll" stops the blinks; the level is passed when the check ends,
// 13500 ms after the click.
TEST_F(Check, KontrollStopsTheBlinksAndThePassComesAtTheEnd) {
    placeInOrder(d);
    d.click("Label22");
    for (const char* blink : {"Timer5", "Timer6", "Timer7"}) EXPECT_FALSE(d[blink].enabled());
    // At 13499 ms the level is still 1 and one more millisecond makes it 2, so the pass belongs to
    // the last step of the check.
    d.advance(kWholeCheckMs - 1);
    EXPECT_EQ(caption("Niv_live"), "1");
    d.advance(1);
    EXPECT_EQ(caption("Niv_live"), "2");
}

TEST_F(Check, APassRaisesTheLevelAndKrogitDealsIt) {
    passLevel();
    EXPECT_EQ(caption("Niv_live"), "2");
    EXPECT_EQ(caption("Label4"), "LIVE 2");
    // Back in phase "0", the same "Krogit !" that is ignored during a hand deals again.
    EXPECT_EQ(caption("lab_souris"), "0");
    EXPECT_EQ(d.soundNumbers().back(), "4");
    EXPECT_TRUE(d["Timer3"].enabled());
    EXPECT_TRUE(d["Timer6"].enabled());
    EXPECT_TRUE(d["Timer8"].enabled());

    d.click("Label21");
    const int hand = std::stoi(caption("dorn_newez"));
    // Level 2 hands are numbered 21 to 40, so the range proves that the raised level was dealt.
    EXPECT_GE(hand, 21);
    EXPECT_LE(hand, 40);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[card(k)].foreColor, kYellow);
    EXPECT_FALSE(d["Timer3"].enabled());
    EXPECT_FALSE(d["Timer6"].enabled());
    EXPECT_EQ(caption("lab_souris"), "2");
}

TEST_F(Check, AWrongGateKeepsTheLevel) {
    // All five gates are filled but two cards are exchanged, so the check runs to its end and
    // fails there.
    placeWithTwoSwapped();
    const std::size_t before = d.soundMark();
    checkAndWait();
    const auto sounds = d.soundsSince(before);
    // Sound "4" marks a pass, so its absence matters here, not the number of sounds the check
    // plays.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "4"), 0);
    EXPECT_EQ(caption("Niv_live"), "1");
    EXPECT_EQ(caption("Label4"), "LIVE 1");
    EXPECT_EQ(caption("lab_souris"), "0");
    // Timer6 runs after either outcome, Timer3 only after a pass; that pair tells the two apart.
    EXPECT_TRUE(d["Timer6"].enabled());
    EXPECT_FALSE(d["Timer3"].enabled());

    d.click("Label21");
    EXPECT_LE(std::stoi(caption("dorn_newez")), 20);
    EXPECT_EQ(caption("lab_souris"), "2");
}

using Window = OskaretTest;

TEST_F(Window, TheHandNumberTurnsYellowForGood) {
    // The click comes before any game, so the second expectation shows that a deal changes the
    // number but leaves its colour.
    d.click("dorn_newez");
    EXPECT_EQ(d["dorn_newez"].foreColor, kYellow);
    d.click("Label3");
    EXPECT_EQ(d["dorn_newez"].foreColor, kYellow);
}

TEST_F(Window, KuitaadEndsTheProgram) {
    d.click("Label2");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::oskaret::testing
