// The round by phase: start screen, new game, placing, gates full, the check
// and its outcome, and what each action label does in each phase.
#include <algorithm>

#include "frame/testing/design_pictures.h"
#include "games/numbers/oskaret/design.h"
#include "oskaret_fixture.h"

namespace games::oskaret {
namespace {

using testing::cardName;
using testing::gateName;
using testing::kWholeCheckMs;
using testing::OskaretTest;
using testing::wordsName;

using StartScreen = OskaretTest;

TEST_F(StartScreen, ShowsTheGatePicturesWithoutDropLabelsAndLockedCards) {
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(d.visible(gateName(j)));
        EXPECT_TRUE(d.visible(wordsName(j)));
        EXPECT_EQ(caption(wordsName(j)), "");
    }
    for (const char* picture : {"Image11", "Image12", "Image13", "Image14", "Image15", "Image2"}) EXPECT_TRUE(d.visible(picture));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(caption(cardName(k)), "0");
        EXPECT_EQ(d[cardName(k)].dragMode, 0);
        EXPECT_EQ(d[cardName(k)].foreColor, kYellow);
    }
    EXPECT_FALSE(d.visible("Label27"));
    EXPECT_FALSE(d.visible("Image3"));
    EXPECT_FALSE(d.visible("Label1"));
    EXPECT_FALSE(d.visible("skritell"));
    EXPECT_EQ(caption("Lab_msg50"), "Liammit peb niver ged e skritell.");
    EXPECT_EQ(caption("Label4"), "");
    EXPECT_EQ(caption("dorn_newez"), "0");
    EXPECT_EQ(caption("niv_activité"), "0");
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
    d.drag(cardName(1), {}, gateName(1));
    EXPECT_TRUE(d.soundNumbers().empty());
    EXPECT_EQ(caption("lab_souris"), "0");
    EXPECT_EQ(caption("dorn_newez"), "0");
    EXPECT_EQ(caption(gateName(1)), "");
}

using NewGame = OskaretTest;

TEST_F(NewGame, NevezDealsALevelOneHand) {
    d.random({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    d.click("Label3");
    // The deal's sound cuts the new game's.
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(caption("dorn_newez"), "11");
    EXPECT_EQ(caption("niv_activité"), "1");
    EXPECT_EQ(caption("Niv_live"), "1");
    EXPECT_EQ(caption("lab_souris"), "2");
    EXPECT_EQ(caption("Label4"), "LIVE 1");
    EXPECT_EQ(d["Label4"].foreColor, kRed);
    EXPECT_EQ(d["Label4"].fontSize, 14);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_TRUE(d.visible(gateName(j)));
        EXPECT_EQ(d[gateName(j)].dragMode, 0);
        EXPECT_EQ(d[cardName(j)].dragMode, 1);
    }
    EXPECT_FALSE(d["Timer7"].enabled());
    EXPECT_TRUE(d["Timer8"].enabled());
}

TEST_F(NewGame, NevezRestartsAtLevelOneFromAnyLevel) {
    d.click("Label3");
    passLevel();
    d.click("Label21");
    passLevel();
    ASSERT_EQ(caption("Niv_live"), "3");
    d.click("Label21");
    d.drag(cardName(1), {}, gateName(1));
    d.click("Label3");
    EXPECT_EQ(caption("Niv_live"), "1");
    EXPECT_EQ(caption("Label4"), "LIVE 1");
    EXPECT_LE(std::stoi(caption("dorn_newez")), 20);
    EXPECT_EQ(caption(gateName(1)), "");
    EXPECT_EQ(caption("lab_souris"), "2");
}

struct Placing : OskaretTest {
    void SetUp() override { d.click("Label3"); }
};

TEST_F(Placing, AGateShowsTheCardDroppedOnIt) {
    const std::size_t before = d.soundNumbers().size();
    d.drag(cardName(2), {}, gateName(3));
    EXPECT_EQ(caption(gateName(3)), caption(cardName(2)));
    EXPECT_EQ(d[gateName(3)].backStyle, 1);
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"2", "2"}));
    EXPECT_EQ(caption("lab_souris"), "2");
}

TEST_F(Placing, TheFifthGateAllowsTheCheckAndEmptyingOneTakesItBack) {
    for (int k = 1; k <= 4; ++k) d.drag(cardName(k), {}, gateName(gateOf(k)));
    EXPECT_EQ(caption("lab_souris"), "2");
    const std::size_t before = d.soundNumbers().size();
    d.click("Label22");
    EXPECT_EQ(soundsSince(before).size(), 0u);

    d.drag(cardName(5), {}, gateName(gateOf(5)));
    EXPECT_EQ(caption("lab_souris"), "1");
    EXPECT_TRUE(d["Timer5"].enabled());

    // A number dragged back to the cards empties its gate; "Kontroll" keeps
    // blinking but does nothing until the gate is filled again.
    d.drag(gateName(gateOf(5)), {}, cardName(1));
    EXPECT_EQ(caption(gateName(gateOf(5))), "");
    EXPECT_EQ(caption("lab_souris"), "2");
    EXPECT_TRUE(d["Timer5"].enabled());
    const std::size_t afterEmptying = d.soundNumbers().size();
    d.click("Label22");
    EXPECT_EQ(soundsSince(afterEmptying).size(), 0u);
    EXPECT_FALSE(d["Timer4"].enabled());

    d.drag(cardName(5), {}, gateName(gateOf(5)));
    EXPECT_EQ(caption("lab_souris"), "1");
}

// A card released beside the gates, on a word label, changes nothing and
// leaves the next drag whole.
TEST_F(Placing, ACardReleasedOnAWordLabelChangesNothing) {
    d.drag(cardName(1), {}, wordsName(3));
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(caption(gateName(j)), "");
    EXPECT_EQ(caption("niv_dragover_blocage"), "1");
    d.drag(cardName(2), {}, gateName(1));
    EXPECT_EQ(caption(gateName(1)), caption(cardName(2)));
}

TEST_F(Placing, ACardPickupShowsTheActionLabelsPlain) {
    for (const char* action : {"Label3", "Label21", "Label22"}) {
        d[action].foreColor = kCyan;
        d[action].fontSize = 14;
    }
    d.drag(cardName(1), {}, gateName(1));
    for (const char* action : {"Label3", "Label21", "Label22"}) {
        EXPECT_EQ(d[action].foreColor, kYellow);
        EXPECT_EQ(d[action].fontSize, 10);
    }
}

TEST_F(Placing, KrogitDealsNothingWhileAHandIsInPlay) {
    const std::string hand = caption("dorn_newez");
    const std::size_t before = d.soundNumbers().size();
    d.click("Label21");
    EXPECT_EQ(caption("dorn_newez"), hand);
    EXPECT_EQ(soundsSince(before).size(), 0u);
}

struct Check : Placing {};

// Kontroll, then the reveal every 750 ms and the verdict every 1500 ms.
TEST_F(Check, RevealsTheOrderThenJudgesEachGate) {
    placeAllRight();
    std::vector<std::string> expected(5);
    for (int k = 1; k <= 5; ++k) expected[gateOf(k) - 1] = caption(cardName(k));
    const std::size_t before = d.soundNumbers().size();
    d.click("Label22");
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"7"}));
    for (const char* blink : {"Timer5", "Timer6", "Timer7"}) EXPECT_FALSE(d[blink].enabled());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[cardName(k)].dragMode, 0);

    d.advance(750 * 5);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_EQ(caption(cardName(j)), expected[j - 1]);
        EXPECT_EQ(d[cardName(j)].foreColor, card_drag::kRevealOrange);
    }
    d.advance(750 + 1500 * 5);
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"7", "5", "5", "5", "5", "5", "21", "22", "23", "24", "25"}));
    EXPECT_EQ(caption("Niv_live"), "1");
    d.advance(1499);
    EXPECT_EQ(caption("Niv_live"), "1");
    d.advance(1);
    EXPECT_EQ(caption("Niv_live"), "2");
}

TEST_F(Check, ASecondKontrollDuringTheCheckOnlyPlaysItsSound) {
    placeAllRight();
    d.click("Label22");
    d.advance(1600);
    const std::size_t before = d.soundNumbers().size();
    d.click("Label22");
    EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"7"}));
    EXPECT_EQ(caption("Lab_timer4"), "3");
    d.advance(kWholeCheckMs - 1600);
    EXPECT_EQ(caption("Niv_live"), "2");
}

TEST_F(Check, APassRaisesTheLevelAndKrogitDealsIt) {
    passLevel();
    EXPECT_EQ(caption("Niv_live"), "2");
    EXPECT_EQ(caption("Label4"), "LIVE 2");
    EXPECT_EQ(caption("lab_souris"), "0");
    EXPECT_EQ(d.soundNumbers().back(), "4");
    EXPECT_TRUE(d["Timer3"].enabled());
    EXPECT_TRUE(d["Timer6"].enabled());
    EXPECT_TRUE(d["Timer8"].enabled());

    d.click("Label21");
    const int hand = std::stoi(caption("dorn_newez"));
    EXPECT_GE(hand, 21);
    EXPECT_LE(hand, 40);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[cardName(k)].foreColor, kYellow);
    EXPECT_FALSE(d["Timer3"].enabled());
    EXPECT_FALSE(d["Timer6"].enabled());
    EXPECT_EQ(caption("lab_souris"), "2");
}

TEST_F(Check, AWrongGateKeepsTheLevel) {
    placeWithTwoSwapped();
    const std::size_t before = d.soundNumbers().size();
    checkAndWait();
    const auto sounds = soundsSince(before);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "28"), 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "4"), 0);
    EXPECT_EQ(d[gateName(gateOf(1))].backColor, card_drag::kWrongRed);
    EXPECT_EQ(d[gateName(gateOf(3))].backColor, card_drag::kRightGreen);
    EXPECT_EQ(caption("Niv_live"), "1");
    EXPECT_EQ(caption("Label4"), "LIVE 1");
    EXPECT_EQ(caption("lab_souris"), "0");
    EXPECT_TRUE(d["Timer6"].enabled());
    EXPECT_FALSE(d["Timer3"].enabled());

    d.click("Label21");
    EXPECT_LE(std::stoi(caption("dorn_newez")), 20);
    EXPECT_EQ(caption("lab_souris"), "2");
}

using Window = OskaretTest;

TEST_F(Window, TheHandNumberTurnsYellowForGood) {
    d.click("dorn_newez");
    EXPECT_EQ(d["dorn_newez"].foreColor, kYellow);
    d.click("Label3");
    EXPECT_EQ(d["dorn_newez"].foreColor, kYellow);
}

TEST_F(Window, EveryDesignPictureIsPainted) { EXPECT_EQ(frame::testing::unpaintedDesignPictures(game()), std::vector<std::string>{}); }

TEST_F(Window, KuitaadEndsTheProgram) {
    d.click("Label2");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::oskaret
