/*
 * Plays the card game on the test driver and checks what shows and sounds in each phase, from
 * start-up to the victory screen and quitting. A round has a fixed order: a deal unlocks the cards
 * and shows the slots, five filled slots let the next click on Image4 start the check, and moving
 * the clock on plays that check out. Tests and table cases start from a new Game, so no state
 * passes between them. Where a sound mark is taken, sounds made before it do not count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "games/numbers/sondavi/tests/sondavi_fixture.h"

namespace games::sondavi::testing {
namespace {

using Sounds = std::vector<std::string>;

// Mirrors the list of the same name in sondavi.cpp, which ini() hides and maout() shows. A control
// added there must be added here too, or its switching goes untested.
constexpr const char* kVictoryScreen[] = {"Image5",  "Image3",  "Label18", "Label19", "Label20", "Label21",
                                          "Label22", "Label23", "Label24", "Label25", "Label27", "Label28",
                                          "Label29", "Label30", "Label31", "Label32"};
// The five cards belong to the play screen as well, but the tests look at them through card(k)
// instead.
constexpr const char* kPlayScreen[] = {"Image11", "Image12", "Image13", "Image14", "Image15",
                                       "Label4",  "Label5",  "Label6",  "Image4",  "Image2"};
// Neither ini() nor maout() switches these, so they must be visible on both screens.
constexpr const char* kAlwaysShown[] = {"Label1", "Image6", "Image8", "Label2", "Image1"};

// Form_Load runs ini(), so start-up must look like a new game: sound 31, level caption 1, phase
// caption 0, cards locked and slots hidden.
TEST(SondaviStart, PlayScreenAtLevelOneWithLockedZeroCards) {
    Game g;
    auto& d = g.d;
    EXPECT_EQ(d.soundNumbers(), Sounds{"31"});
    EXPECT_EQ(g.d.lastPicture("Image4"), picture(9));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.caption(card(k)), "0");
        EXPECT_TRUE(d.visible(card(k)));
        EXPECT_FALSE(d.visible(slot(k)));
    }
    EXPECT_EQ(dragModes(g.d), std::vector<int>(10, 0));
    for (const char* name : kPlayScreen) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kAlwaysShown) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kVictoryScreen) EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_TRUE(d.visible("Label34"));
    for (const char* name : {"Niv_live", "lab_souris", "dorn_newez", "Niv_anime6", "Label17", "Term_skramm",
                             "Command1", "Niv1", "niv_anime1"})
        EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_EQ(d.caption("Niv_live"), "1");
    EXPECT_EQ(d.caption("lab_souris"), "0");
    EXPECT_EQ(d.caption("Niv_anime6"), "1");
    for (const char* t : {"Timer1", "Timer6", "Timer7"}) EXPECT_TRUE(d[t].enabled()) << t;
    for (const char* t : {"Timer2", "Timer3", "Timer4", "Timer5"}) EXPECT_FALSE(d[t].enabled()) << t;
}

TEST(SondaviStart, NothingCanBeDraggedBeforeTheFirstDeal) {
    Game g;
    g.d.drag(card(2), {}, "Label1");
    EXPECT_EQ(g.d.caption("niv_dragover"), "0");
    EXPECT_EQ(g.d.caption("niv_dragover_blocage"), "1");
    EXPECT_EQ(g.d.soundNumbers(), Sounds{"31"});
}

// What a click on the level picture or on "Krogit !" does in each phase.
TEST(SondaviDealOrCheck, GatedByThePhaseOfPlay) {
    struct Case {
        const char* name;
        std::function<void(Game&)> before;
        const char* click;
        std::function<void(Game&, std::size_t)> expect;
    };
    // A deal moves the phase caption lab_souris from 0 to 2. The cards become draggable, while the
    // slots, still empty, stay locked.
    const auto dealt = [](Game& g, std::size_t mark) {
        EXPECT_EQ(g.d.soundsSince(mark), Sounds{"29"});
        EXPECT_EQ(g.d.caption("lab_souris"), "2");
        EXPECT_FALSE(g.d.visible("Label34"));
        EXPECT_EQ(dragModes(g.d), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
        for (int n = 1; n <= 5; ++n) EXPECT_TRUE(g.d.visible(slot(n)));
    };
    // An ignored click shows in three ways: no sound, the reveal timer Timer4 still off, and the
    // blocking caption still 1, which turns 0 once a check begins.
    const auto nothing = [](Game& g, std::size_t mark) {
        EXPECT_TRUE(g.d.soundsSince(mark).empty());
        EXPECT_FALSE(g.d["Timer4"].enabled());
        EXPECT_EQ(g.d.caption("Lab_validation_blocage"), "1");
    };
    // The click itself is silent, as sound 30 comes with the first step of the reveal. All ten
    // controls are locked, so no card can move while it is judged.
    const auto checking = [](Game& g, std::size_t mark) {
        EXPECT_TRUE(g.d.soundsSince(mark).empty());
        EXPECT_TRUE(g.d["Timer4"].enabled());
        EXPECT_EQ(g.d.caption("Lab_validation_blocage"), "0");
        EXPECT_EQ(dragModes(g.d), std::vector<int>(10, 0));
    };
    const Case cases[] = {
        {"Krogit ! at start deals", [](Game& g) { g.d.random({0.0f}); }, "Label34", dealt},
        {"the picture at start deals", [](Game& g) { g.d.random({0.0f}); }, "Image4", dealt},
        {"the picture with a slot empty does nothing",
         [](Game& g) {
             g.deal();
             for (int k = 1; k <= 4; ++k) g.d.drag(card(k), {}, slot(k));
         },
         "Image4", nothing},
        {"the picture with five slots filled checks",
         [](Game& g) {
             g.deal();
             g.placeAsDealt();
         },
         "Image4", checking},
        {"the picture again during the check does nothing more",
         [](Game& g) {
             g.deal();
             g.placeAsDealt();
             g.d.click("Image4");
             g.d.advance(800);
         },
         "Image4",
         [](Game& g, std::size_t mark) {
             EXPECT_TRUE(g.d.soundsSince(mark).empty());
             EXPECT_EQ(g.d.caption("Lab_timer4"), "2");
             // 800 + 700 makes 1500 ms, when the second step of 750 ms is due. A second click that
             // restarted the timer would leave the caption behind.
             g.d.advance(700);
             EXPECT_EQ(g.d.caption("Lab_timer4"), "3") << "the reveal goes on at its own pace";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        c.before(g);
        const std::size_t mark = g.d.soundMark();
        g.d.click(c.click);
        c.expect(g, mark);
    }
}

TEST(SondaviDealOrCheck, KrogitStaysHiddenAcrossNewGames) {
    Game g;
    g.deal();
    EXPECT_FALSE(g.d.visible("Label34"));
    g.d.click("Image8");
    EXPECT_FALSE(g.d.visible("Label34"));
    g.d.click("Label4");
    EXPECT_FALSE(g.d.visible("Label34"));
}

// A dropped number is spoken when it is 1 to 20.
TEST(SondaviDrag, TheSlotSpeaksTheNumberDropped) {
    // 27 is the pickup sound, heard in each case; the number follows only for a caption of exactly
    // 1 to 20. 01 stays unspoken though it equals 1 as a number, because the text is what counts.
    const std::pair<const char*, Sounds> cases[] = {
        {"12", {"27", "12"}}, {"1", {"27", "1"}}, {"20", {"27", "20"}},
        {"0", {"27"}},        {"21", {"27"}},     {"01", {"27"}},
    };
    for (const auto& [caption, sounds] : cases) {
        SCOPED_TRACE(caption);
        Game g;
        g.deal();
        g.d[card(1)].caption = caption;
        const std::size_t mark = g.d.soundMark();
        g.d.drag(card(1), {}, slot(3));
        EXPECT_EQ(g.d.soundsSince(mark), sounds);
    }
}

// The level picture shows "all filled" for the level, and "placing" again
// when a slot is emptied.
TEST(SondaviDrag, TheFifthSlotShowsTheLevelsCheckPicture) {
    Game g;
    g.deal();
    for (int k = 1; k <= 4; ++k) g.d.drag(card(k), {}, slot(k));
    EXPECT_EQ(g.d.lastPicture("Image4"), picture(9));
    g.d.drag(card(5), {}, slot(5));
    // Level n shows picture 8 + n while cards are being placed and 14 + n once all five slots are
    // filled: 9 and 15 for level 1.
    EXPECT_EQ(g.d.lastPicture("Image4"), picture(15));
    g.d.drag(slot(2), {}, card(4));
    EXPECT_EQ(g.d.lastPicture("Image4"), picture(9));
}

// A failed check keeps the level, shows its placing picture and leaves the
// fighters still.
TEST(SondaviCheck, AFailedCheckKeepsTheLevel) {
    Game g;
    g.deal();  // 1 3 4 5 2
    g.placeAsDealt();
    const std::size_t mark = g.d.soundMark();
    g.runCheck();
    // Placed as dealt, 1 lies in slot 1, which is right, and 3, 4, 5, 2 lie in slots 2 to 5, all
    // wrong: 21 once, then 28 four times. The 26 that closes a passed check is absent.
    EXPECT_EQ(g.d.soundsSince(mark), (Sounds{"30", "21", "28", "28", "28", "28"}));
    EXPECT_EQ(g.d.caption("Niv_live"), "1");
    EXPECT_EQ(g.d.caption("lab_souris"), "0");
    EXPECT_EQ(g.d.lastPicture("Image4"), picture(9));
    EXPECT_FALSE(g.d["Timer3"].enabled());
}

TEST(SondaviCheck, AFailedLevelIsDealtAgainWithYellowCards) {
    Game g;
    g.deal();
    g.placeAsDealt();
    g.runCheck();
    // 0.99 × 20 is 19.8, cut to 19, and adding 1 gives row 20. On level 1 the series number equals
    // the row.
    g.deal(0.99f);
    EXPECT_EQ(g.d.caption("dorn_newez"), "20");
    // Nothing of the failed check may still show after the new deal. Colours hold red in the low
    // byte, so 0xFFFF is yellow.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(g.d[card(n)].foreColor, 0xFFFFu);
        EXPECT_EQ(g.d[slot(n)].backColor, 0xFFFFu);
        EXPECT_EQ(g.d[slot(n)].backStyle, 0);
        EXPECT_EQ(g.d.caption(slot(n)), "");
    }
}

TEST(SondaviLevels, FromLevelOneToTheVictoryScreen) {
    Game g;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        g.deal();
        g.placeInOrder();
        EXPECT_EQ(g.d.lastPicture("Image4"), picture(14 + level));
        const std::size_t mark = g.d.soundMark();
        g.runCheck();
        EXPECT_EQ(g.d.soundsSince(mark), (Sounds{"30", "21", "22", "23", "24", "25", "26"}));
        // The counter goes up after the last level too, so it ends at 7, a level that has no
        // series.
        EXPECT_EQ(g.d.caption("Niv_live"), std::to_string(level + 1));
        if (level < 6) {
            EXPECT_EQ(g.d.lastPicture("Image4"), picture(9 + level));
            EXPECT_TRUE(g.d["Timer3"].enabled());
        }
    }
    auto& d = g.d;
    for (const char* name : kVictoryScreen) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kAlwaysShown) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kPlayScreen) EXPECT_FALSE(d.visible(name)) << name;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(d.visible(card(k)));
        EXPECT_FALSE(d.visible(slot(k)));
    }
    EXPECT_TRUE(d["Timer5"].enabled());
    EXPECT_FALSE(d["Timer3"].enabled());

    // Only "Newez" and "Kuitaad" act now; the victory picture does nothing.
    const std::size_t mark = g.d.soundMark();
    d.click("Image5");
    EXPECT_TRUE(g.d.soundsSince(mark).empty());
    d.click("Image8");
    EXPECT_EQ(g.d.soundsSince(mark), Sounds{"31"});
    for (const char* name : kVictoryScreen) EXPECT_FALSE(d.visible(name)) << name;
    for (const char* name : kPlayScreen) EXPECT_TRUE(d.visible(name)) << name;
    EXPECT_EQ(d.caption("Niv_live"), "1");
    EXPECT_FALSE(d["Timer5"].enabled());
    d.click("Label2");
    EXPECT_TRUE(d.ended());
}

// A new game during the reveal stops it; the next check starts afresh.
TEST(SondaviNewGame, DuringTheRevealStopsItAndTheNextCheckStartsAtStepOne) {
    for (const char* control : {"Image8", "Label4"}) {
        SCOPED_TRACE(control);
        Game g;
        g.deal();
        g.placeInOrder();
        g.d.click("Image4");
        g.d.advance(1600);
        EXPECT_EQ(g.d.caption("Lab_timer4"), "3");
        g.d.click(control);
        EXPECT_FALSE(g.d["Timer4"].enabled());
        EXPECT_FALSE(g.d["Timer2"].enabled());
        EXPECT_EQ(g.d.caption("Lab_timer4"), "1");
        EXPECT_EQ(g.d.caption("lab_timer2"), "1");
        // Longer than a whole check of 13500 ms, so a timer left running would have had time to
        // act on the cards.
        g.d.advance(20000);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.d.caption(card(k)), "0");

        g.deal(0.05f);  // row 2: 1 4 3 5 2
        g.placeInOrder();
        const std::size_t mark = g.d.soundMark();
        g.d.click("Image4");
        g.d.advance(750);
        // 30 belongs to the first step alone, so hearing it here proves that the second check
        // began afresh instead of going on from step 3.
        EXPECT_EQ(g.d.soundsSince(mark), Sounds{"30"});
        EXPECT_EQ(g.d.caption("Lab_timer4"), "2");
        g.d.advance(12750);
        EXPECT_EQ(g.d.soundsSince(mark), (Sounds{"30", "21", "22", "23", "24", "25", "26"}));
        EXPECT_EQ(g.d.caption("Niv_live"), "2");
    }
}

TEST(SondaviNewGame, ThePictureYellowsTheCardsTheInstructionDoesNot) {
    // A failed check leaves the cards orange, 0x80FF. Image8 calls yellowCards() before ini(),
    // while Label4 calls ini() alone, which resets the captions but not the colour.
    const std::pair<const char*, std::uint32_t> cases[] = {{"Image8", 0xFFFF}, {"Label4", 0x80FF}};
    for (const auto& [control, colour] : cases) {
        SCOPED_TRACE(control);
        Game g;
        g.deal();
        g.placeAsDealt();
        g.runCheck();
        g.d.click(control);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(g.d.caption(card(k)), "0");
            EXPECT_EQ(g.d[card(k)].foreColor, colour);
        }
    }
}

// After a new game the "0" cards stay locked and the slots hidden until a
// deal, so no level can be passed without a series.
TEST(SondaviNewGame, ZeroCardsCannotBePlacedBeforeADeal) {
    Game g;
    g.passLevel();
    g.deal();
    g.d.click("Image8");
    EXPECT_EQ(dragModes(g.d), std::vector<int>(10, 0));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(g.d.visible(slot(n)));
    const std::size_t mark = g.d.soundMark();
    for (int k = 1; k <= 5; ++k) g.d.drag(card(k), {}, "Label1");
    EXPECT_TRUE(g.d.soundsSince(mark).empty());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(g.d.caption("dos_de_carte" + std::to_string(n)), "1");
    EXPECT_EQ(g.d.caption("lab_souris"), "0");
    g.d.advance(20000);
    EXPECT_EQ(g.d.caption("Niv_live"), "1");

    // The lock must not outlast the new game: the next deal frees the cards again, and card 2
    // reads 3 as in row 1 of level 1.
    g.deal();
    EXPECT_EQ(g.d.caption(card(2)), "3");
    EXPECT_EQ(dragModes(g.d), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

TEST(SondaviQuit, KuitaadEndsTheProgramAtOnce) {
    Game g;
    g.deal();
    g.d.click("Label2");
    EXPECT_TRUE(g.d.ended());
}

}  // namespace
}  // namespace games::sondavi::testing
