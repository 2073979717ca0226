// A turn: turning cards, judging the two answers, the blink of the answer
// buttons, the turn rules kept as the game has them, and the clicks that no
// longer act on cards.
#include "kuvaldo_fixture.h"

namespace games::kuvaldo {
namespace {

using testing::kBlinkMs;
using testing::KuvaldoTest;
using Strings = std::vector<std::string>;

// Layout 1: "MCXVFDIMEVCFXDIE" for cards 7 to 22.
constexpr int kM1 = 7, kM2 = 14, kC1 = 8, kC2 = 17, kX1 = 9;

using Cards = KuvaldoTest;

// cardClick puts "1" in Label32 before anything else, so the gate for an answer is open after one
// card, though the buttons do not blink until the second card starts Timer2.
TEST_F(Cards, TheFirstCardShowsItsFlagAndWaitsForASecond) {
    choose(1);
    const std::size_t mark = d.soundMark();
    clickCard(kC1);
    EXPECT_EQ(d.soundsSince(mark), Strings{"3"});
    EXPECT_TRUE(faceUp(kC1));
    EXPECT_EQ(caption("Label2"), "C");
    EXPECT_EQ(caption("Label24"), "8");
    EXPECT_EQ(caption("Label6"), "1");
    EXPECT_EQ(caption("Label32"), "1");
    EXPECT_FALSE(d["Timer2"].enabled());
}

TEST_F(Cards, TheSecondCardStartsTheBlinkAndNotesWhetherTheFlagsMatch) {
    const struct {
        int second;
        const char* turn;
        const char* firstLetter;
        const char* pairFlag;
    } cases[] = {{kM2, "0", "0", "1"}, {kC1, "2", "M", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        // Dealing again inside the loop ends the first case's turn. For the match, bon_click sets
        // Label6 and Label2 back to "0" and raises Label28; for the mismatch Label6 goes to "2"
        // and Label2 keeps the M.
        choose(1);
        clickCard(kM1);
        clickCard(c.second);
        EXPECT_TRUE(faceUp(kM1));
        EXPECT_TRUE(faceUp(c.second));
        EXPECT_TRUE(d["Timer2"].enabled());
        EXPECT_EQ(caption("Label25"), std::to_string(c.second));
        EXPECT_EQ(caption("Label6"), c.turn);
        EXPECT_EQ(caption("Label2"), c.firstLetter);
        EXPECT_EQ(caption("Label28"), c.pairFlag);
    }
}

TEST_F(Cards, AFaceUpCardTakesNoClickAndAThirdCardOnlyClicks) {
    choose(1);
    clickCard(kM1);
    std::size_t mark = d.soundMark();
    // cardClick shows the face without hiding the back, so the face has to take this click. If the
    // back took it, cardClick would find the card's own letter in Label2 and count the card as its
    // own pair.
    clickCard(kM1);  // lands on its flag
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_EQ(caption("Label6"), "1");

    clickCard(kC1);
    mark = d.soundMark();
    // With "2" in Label6 neither branch of cardClick applies, but the sound is played before that
    // is looked at.
    clickCard(kX1);
    EXPECT_EQ(d.soundsSince(mark), Strings{"3"});
    EXPECT_TRUE(faceDown(kX1));
    EXPECT_EQ(caption("Label6"), "2");
    EXPECT_EQ(caption("Label25"), "8");
}

// Label32 holds "0" until a card is clicked, and both handlers return on it before any sound or
// judging.
TEST_F(Cards, BeforeAVariantTheAnswerButtonsDoNothing) {
    const std::size_t mark = d.soundMark();
    identical();
    different();
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_TRUE(d.visible("Image4"));
    EXPECT_EQ(caption("Label33"), "0");
    EXPECT_EQ(caption("Label32"), "0");
}

using Judging = KuvaldoTest;

// "2" means right, "1" wrong and "8" a counted pair; the "3" before a different answer is its own
// click, played by Image17_Click ahead of the verdict. The gate is Label32, which closes after a
// right identical answer.
TEST_F(Judging, EachAnswerIsJudgedAgainstWhetherTheTwoFlagsMatch) {
    enum class Look { Vanished, FaceUp, FaceDown };
    const struct {
        const char* name;
        int variant;
        bool pair;
        bool sameAnswer;
        Strings sounds;
        Look look;
        const char* gate;
        const char* pairs;
    } cases[] = {
        {"pair called identical, variant 1", 1, true, true, {"2", "8"}, Look::Vanished, "0", "1"},
        {"pair called identical, variant 2", 2, true, true, {"2", "8"}, Look::FaceUp, "0", "1"},
        {"pair called different", 1, true, false, {"3", "1"}, Look::FaceDown, "1", "0"},
        {"two flags called identical", 2, false, true, {"1"}, Look::FaceDown, "1", "0"},
        {"two flags called different", 1, false, false, {"3", "2"}, Look::FaceDown, "1", "0"},
        {"two flags called different, variant 2", 2, false, false, {"3", "2"}, Look::FaceDown, "1", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.variant);
        clickCard(kM1);
        clickCard(c.pair ? kM2 : kC1);
        const int second = c.pair ? kM2 : kC1;
        const std::size_t mark = d.soundMark();
        c.sameAnswer ? identical() : different();
        EXPECT_EQ(d.soundsSince(mark), c.sounds);
        for (int code : {kM1, second}) {
            const bool looks = c.look == Look::Vanished ? vanished(code) : c.look == Look::FaceUp ? faceUp(code) : faceDown(code);
            EXPECT_TRUE(looks) << code;
        }
        EXPECT_EQ(caption("Label6"), "0");
        EXPECT_EQ(caption("Label28"), "0");
        EXPECT_EQ(caption("Label32"), c.gate);
        EXPECT_EQ(caption("Label33"), c.pairs);
        EXPECT_FALSE(d["Timer2"].enabled());
        EXPECT_TRUE(d.visible("Image4"));
        EXPECT_TRUE(d.visible("Image17"));
    }
}

using Blink = KuvaldoTest;

// Turns two different cards and returns whether the buttons showed after
// each tick until the blink stopped.
std::vector<bool> blinkAfterTwoCards(testing::Pupil& t) {
    t.clickCard(kM1);
    t.clickCard(kC1);
    std::vector<bool> shown;
    // The timer is looked at before each tick, so the last entry is the tick that stopped the
    // blink. The limit of 20 ends the loop should the blink not stop.
    for (int tick = 0; tick < 20 && t.d["Timer2"].enabled(); ++tick) {
        t.d.advance(kBlinkMs);
        EXPECT_EQ(t.d.visible("Image4"), t.d.visible("Image17"));
        shown.push_back(t.d.visible("Image4"));
    }
    return shown;
}

TEST_F(Blink, ElevenFlipsThenTheTwelfthTickStopsWithBothShown) {
    choose(1);
    // Ticks 1 to 11 flip the buttons, beginning and ending shown; tick 12 leaves them shown, stops
    // the timer and puts the count back to "1".
    EXPECT_EQ(blinkAfterTwoCards(*this),
              (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true, true}));
    EXPECT_EQ(caption("Niv_blinkadenn2"), "1");
}

TEST_F(Blink, AnAnswerStopsTheBlinkButKeepsItsCount) {
    choose(1);
    clickCard(kM1);
    clickCard(kC1);
    // Each flip adds one to the count, from 1 to 6 here. The number of ticks has to be odd, so
    // that the buttons are shown and different() lands.
    d.advance(5 * kBlinkMs);  // five flips, buttons shown
    different();
    EXPECT_EQ(caption("Niv_blinkadenn2"), "6");
    // The next blink makes the six flips left, starting from the phase the
    // last flip left, and stops on its seventh tick.
    EXPECT_EQ(blinkAfterTwoCards(*this), (std::vector<bool>{false, true, false, true, false, true, true}));
    EXPECT_EQ(caption("Niv_blinkadenn2"), "1");
}

TEST_F(Blink, AnAnswerAfterAllElevenFlipsLeavesANextBlinkWithoutFlips) {
    choose(1);
    clickCard(kM1);
    clickCard(kC1);
    // Eleven flips take the count from 1 to 12, which leaves none. The next blink's first tick
    // just stops it, so the phase caption is not touched.
    d.advance(11 * kBlinkMs);
    different();
    EXPECT_EQ(caption("Niv_blinkadenn2"), "12");
    const std::string phase = caption("Niv_blinkadenn1");
    EXPECT_EQ(blinkAfterTwoCards(*this), std::vector<bool>{true});
    EXPECT_EQ(caption("Niv_blinkadenn1"), phase);
}

TEST_F(Blink, HiddenButtonsTakeNoAnswer) {
    choose(1);
    clickCard(kM1);
    clickCard(kC1);
    d.advance(2 * kBlinkMs);
    ASSERT_FALSE(d.visible("Image4"));
    const std::size_t mark = d.soundMark();
    identical();
    different();
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_TRUE(faceUp(kM1));
    // Image4_Click stops Timer2 before it looks at the gate, so a timer still running shows that
    // the click did not reach it.
    EXPECT_TRUE(d["Timer2"].enabled());
}

// The turn rules the game keeps: state carried from one turn to the next.
using TurnRules = KuvaldoTest;

TEST_F(TurnRules, AThirdCardAfterAMatchStartsATurnWhileThePairFlagStays) {
    choose(1);
    clickCard(kM1);
    clickCard(kM2);
    // The match has already put Label6 back to "0", so this counts as a first card and writes 8
    // over the 7 in Label24, while Label25 keeps 14 and Label28 keeps "1". That is why identical()
    // then takes 8 and 14 off the board and leaves 7.
    clickCard(kC1);
    EXPECT_EQ(caption("Label2"), "C");
    EXPECT_EQ(caption("Label24"), "8");
    EXPECT_EQ(caption("Label28"), "1");
    identical();
    EXPECT_EQ(caption("Label33"), "1");
    // The pair counted, but the third card and the pair's second vanish.
    EXPECT_TRUE(vanished(kC1));
    EXPECT_TRUE(vanished(kM2));
    EXPECT_TRUE(faceUp(kM1));
    EXPECT_EQ(caption("Label6"), "1");
    // The next card is a second card, compared with the third card's letter.
    clickCard(kC2);
    EXPECT_EQ(caption("Label28"), "1");
    EXPECT_EQ(caption("Label6"), "0");
}

TEST_F(TurnRules, AnAnswerWithOneCardUpTurnsBackTheLastTurnsSecondCard) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        choose(variant);
        clickCard(kM1);
        clickCard(kM2);
        identical();
        // Label24 now names card 8, but Label25 still holds 14, since the answer cleared neither
        // label. So different() turns back 8 and 14, and card 7 stays as the variant left it.
        clickCard(kC1);
        const std::size_t mark = d.soundMark();
        different();  // the pair flag reads "0": right
        EXPECT_EQ(d.soundsSince(mark), (Strings{"3", "2"}));
        EXPECT_TRUE(faceDown(kC1));
        EXPECT_TRUE(faceDown(kM2));  // back on the board, face down
        EXPECT_TRUE(variant == 1 ? vanished(kM1) : faceUp(kM1));

        clickCard(kX1);
        const std::size_t identicalMark = d.soundMark();
        identical();  // with one card up, the identical answer is wrong
        EXPECT_EQ(d.soundsSince(identicalMark), Strings{"1"});
        EXPECT_TRUE(faceDown(kX1));
    }
}

TEST_F(TurnRules, TheGateStaysOpenAfterAnyAnswerButARightIdenticalOne) {
    choose(1);
    clickCard(kM1);
    clickCard(kC1);
    different();
    // No card is turned between these answers: Label32 still reads "1" and Label28 "0", so each
    // repeat is judged again, different as right and identical as wrong.
    std::size_t mark = d.soundMark();
    different();
    EXPECT_EQ(d.soundsSince(mark), (Strings{"3", "2"}));
    mark = d.soundMark();
    identical();
    EXPECT_EQ(d.soundsSince(mark), Strings{"1"});
    EXPECT_EQ(caption("Label33"), "0");
}

TEST_F(TurnRules, APairCalledDifferentLeavesNoPairFlagForTheNextTurn) {
    choose(1);
    clickCard(kM1);
    clickCard(kM2);
    // The wrong answer puts Label28 back to "0". If it stayed "1", calling the M and the C of the
    // next turn identical would count as a pair.
    different();
    clickCard(kM1);
    clickCard(kC1);
    std::size_t mark = d.soundMark();
    identical();
    EXPECT_EQ(d.soundsSince(mark), Strings{"1"});
    clickCard(kM1);
    clickCard(kC1);
    mark = d.soundMark();
    different();
    EXPECT_EQ(d.soundsSince(mark), (Strings{"3", "2"}));
}

// A new game in the middle of a turn, and the two pictures that once acted
// on cards.
using Mends = KuvaldoTest;

TEST_F(Mends, ANewGameInTheMiddleOfATurnForgetsTheTurn) {
    choose(1);
    clickCard(kM1);
    clickCard(kM2);
    d.advance(2 * kBlinkMs);
    ASSERT_FALSE(d.visible("Image4"));
    // At this moment Label28 and Label32 are "1", and Label24 and Label25 name 7 and 14. Left so,
    // the next identical() would count a pair without a card turned, and two cards of the new deal
    // would vanish.
    choose(1, 2);
    for (const char* name : {"Label24", "Label25", "Label28", "Label32"}) EXPECT_EQ(caption(name), "0") << name;
    EXPECT_FALSE(d["Timer2"].enabled());
    EXPECT_TRUE(d.visible("Image4"));
    EXPECT_TRUE(d.visible("Image17"));
    // No free pair, and no new card vanishes.
    const std::size_t mark = d.soundMark();
    identical();
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_EQ(caption("Label33"), "0");
    for (int code = kFirstCard; code <= kLastCard; ++code) EXPECT_TRUE(faceDown(code)) << code;
}

TEST_F(Mends, TheExitPictureOnlyClicks) {
    choose(1);
    clickCard(16);
    std::size_t mark = d.soundMark();
    d.click("Image18");
    EXPECT_EQ(d.soundsSince(mark), Strings{"3"});
    EXPECT_EQ(caption("Label6"), "1");
    EXPECT_EQ(caption("Label25"), "0");
    EXPECT_FALSE(d["Timer2"].enabled());
    identical();  // card 16 was never taken twice: no pair with itself
    EXPECT_EQ(caption("Label33"), "0");
    EXPECT_TRUE(faceDown(16));
}

TEST_F(Mends, TheSecondFishBoxDoesNotBringAFoundPairBack) {
    choose(1);
    clickCard(kM1);
    clickCard(kM2);
    identical();
    clickCard(kC1);
    clickCard(kC2);
    identical();
    // Label24 and Label25 still hold 8 and 17, the pair found last, so a click that turned back
    // the cards named there would show these two again.
    const std::size_t mark = d.soundMark();
    d.click("Image23");
    EXPECT_TRUE(d.soundsSince(mark).empty());
    EXPECT_TRUE(vanished(kC1));
    EXPECT_TRUE(vanished(kC2));
    EXPECT_EQ(caption("Label33"), "2");
}

}  // namespace
}  // namespace games::kuvaldo
