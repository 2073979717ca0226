// The engine's own behaviour (the drag latch, the slots, the fifth slot, the
// reveal and the verdict) in each of the three games that configure it. What
// a game adds on top (its pictures, blinks, levels) is tested with the game.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "frame/state_text.h"
#include "games/numbers/card_drag/card_drag.h"
#include "games/numbers/card_drag/tests/board.h"
#include "games/numbers/lumarek/lumarek.h"
#include "games/numbers/oskaret/oskaret.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games::card_drag::testing {
namespace {

using Sounds = std::vector<std::string>;

// One game as the engine sees it.
struct Game {
    const char* name;
    frame::ProgramFactory make;
    // A new hand from any phase, as the pupil deals it: row 1 of level 1,
    // cards 1 3 4 5 2, each belonging on the slot of its own number.
    std::function<void(Driver&)> deal;
    // The same hand dealt again by the game's deal control once a failed
    // check has ended, the board left as the check left it.
    std::function<void(Driver&)> dealAfterACheck;
    const char* checkControl;       // the click that calls `validation` once the slots are full
    Sounds checkControlSounds;      // what that click plays itself
    card_drag::Sounds engineSounds;  // the sound numbers the game gives the engine
    // What the game's `nivson` plays for a slot just filled with `caption`.
    std::function<Sounds(const std::string& caption)> fillSounds;
    // The mat where it is shown, and controls beside the board without a drop
    // handler, the quit label among them.
    std::vector<std::string> offBoardDrops;
};

const Game kGames[] = {
    {"Lumarek", frame::factoryOf<Lumarek>(),
     [](Driver& d) {
         d.random({0.01f, 0.01f, 0.01f, 0.01f, 0.01f});
         d.click("Label3");  // "Splujadenn 1"
     },
     [](Driver& d) {
         d.random({0.01f, 0.01f, 0.01f, 0.01f, 0.01f});
         d.click("Label21");  // "KROGIT !"
     },
     "Label22", {"1"}, {}, [](const std::string&) { return Sounds{"2"}; }, {"Image13", "Label25", "Label2"}},
    {"Oskaret", frame::factoryOf<Oskaret>(),
     [](Driver& d) {
         d.random({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
         d.click("Label3");  // "Nevez"
     },
     [](Driver& d) {
         d.random({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
         d.click("Label21");  // "Krogit !"
     },
     "Label22", {"7"}, {}, [](const std::string&) { return Sounds{"2"}; }, {"skritell3", "Label2"}},
    {"Sondavi", frame::factoryOf<Sondavi>(),
     [](Driver& d) {
         d.click("Image8");  // a new game, then the deal by the level picture
         d.random({0.0f});
         d.click("Image4");
     },
     [](Driver& d) {
         d.random({0.0f});
         d.click("Image4");
     },
     "Image4", {}, {"27", "29", {"30", "", "", "", ""}, {"21", "22", "23", "24", "25"}, "28"},
     [](const std::string& caption) { return frame::exactNumber(caption, 20) ? Sounds{caption} : Sounds{}; },
     {"Label1", "Image8", "Label2"}},
};

std::string gameName(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }

struct EngineTest : ::testing::TestWithParam<Game> {
    const Game& game = GetParam();
    Driver d{game.make};

    void SetUp() override { game.deal(d); }

    void check() { d.click(game.checkControl); }
};

TEST_P(EngineTest, TheDealReadiesAnEmptyBoardForPlacing) {
    // After a hand placed with a slot copied onto another, and checked.
    placeAsDealt(d);
    d.drag(slot(1), {}, slot(2));
    check();
    d.advance(13500);
    game.dealAfterACheck(d);
    EXPECT_EQ(d.lastSound(), game.engineSounds.deal);
    EXPECT_EQ(d.caption("lab_souris"), "2");
    EXPECT_EQ(dragModes(d), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(d.visible(slot(n)));
        EXPECT_EQ(d.caption(slot(n)), "");
        EXPECT_EQ(d[slot(n)].backStyle, 0);
        EXPECT_EQ(d[slot(n)].backColor, kSlotYellow);
        EXPECT_EQ(d.caption("dragover" + std::to_string(n)), "0");
        EXPECT_EQ(d.caption("emplacement" + std::to_string(n)), "0");
        EXPECT_EQ(d.caption("dos_de_carte" + std::to_string(n)), "1");
    }
    EXPECT_EQ(d.caption("niv_dragover_retour"), "0");
    EXPECT_EQ(d.caption("niv_dragover_blocage"), "1");
    EXPECT_EQ(d.caption("Lab_validation_blocage"), "1");
}

// Picking up card 3, then passing over card 3 itself, card 5 and card 1: one
// pickup sound, and each drag-over locks the cards other than the one it is
// raised on (leaving card 3 locks the others, entering card 5 locks card 3);
// the slots stay locked until the drop unlocks all ten labels.
TEST_P(EngineTest, TheLatchRecordsTheCardInHandAndLocksTheOthersUntilTheDrop) {
    frame::Form& f = d.form();
    const std::size_t mark = d.soundMark();
    const auto at = [&](const std::string& name) { return d.pointOn(name); };
    const auto cardModes = [&] {
        const auto modes = dragModes(d);
        return std::vector<int>(modes.begin(), modes.begin() + 5);
    };
    f.mouseMove(at(card(3)).x, at(card(3)).y);
    f.mouseDown(at(card(3)).x, at(card(3)).y);
    EXPECT_EQ(d.soundsSince(mark), Sounds{game.engineSounds.dragStart});
    EXPECT_EQ(d.caption("niv_dragover"), "3");
    EXPECT_EQ(d.caption("niv_dragover_blocage"), "0");
    EXPECT_EQ(cardModes(), (std::vector<int>{1, 1, 1, 1, 1}));

    f.mouseMove(at(card(3)).x + 15, at(card(3)).y);
    EXPECT_EQ(cardModes(), (std::vector<int>{0, 0, 1, 0, 0}));
    f.mouseMove(at(card(5)).x, at(card(5)).y);
    EXPECT_EQ(dragModes(d), std::vector<int>(10, 0));
    f.mouseMove(at(card(1)).x, at(card(1)).y);
    EXPECT_EQ(dragModes(d), std::vector<int>(10, 0));
    EXPECT_EQ(d.soundsSince(mark), Sounds{game.engineSounds.dragStart});
    EXPECT_EQ(d.caption("niv_dragover"), "3");

    f.mouseMove(at(slot(2)).x, at(slot(2)).y);
    f.mouseUp(at(slot(2)).x, at(slot(2)).y);
    EXPECT_EQ(d.caption(slot(2)), d.caption(card(3)));
    EXPECT_EQ(dragModes(d), std::vector<int>(10, 1));
    EXPECT_EQ(d.caption("niv_dragover_blocage"), "1");
}

struct Move {
    std::string source;
    std::vector<std::string> path;
    std::optional<std::string> drop;  // nullopt: the background
};

// What the engine asks to be heard: a card picked up, or a slot filled with
// the caption given (the game decides the sound of both).
struct Heard {
    bool pickup;
    const char* caption;
};
const Heard kPickup{true, ""};
Heard fill(const char* caption) { return {false, caption}; }

struct DragCase {
    const char* name;
    std::vector<Move> moves;
    std::vector<std::pair<std::string, std::string>> captions;  // label, expected caption
    std::vector<Heard> heard;                                  // after the deal
    std::vector<int> filled;                                   // slots shown opaque
};

// On the dealt board: cards 1 3 4 5 2, left to right.
const Move kCard2ToSlot3{card(2), {}, slot(3)};

const DragCase kDragCases[] = {
    {"card to an empty slot",
     {kCard2ToSlot3},
     {{slot(3), "3"}, {"dragover3", "2"}, {"dos_de_carte3", "0"}, {"lab_souris", "2"}},
     {kPickup, fill("3")},
     {3}},
    {"card to a filled slot replaces its number",
     {kCard2ToSlot3, {card(4), {card(5)}, slot(3)}},
     {{slot(3), "5"}, {"dragover3", "4"}, {"dos_de_carte3", "0"}},
     {kPickup, fill("3"), kPickup, fill("5")},
     {3}},
    {"one card fills several slots",
     {kCard2ToSlot3, {card(2), {}, slot(4)}},
     {{slot(3), "3"}, {slot(4), "3"}, {"dragover4", "2"}},
     {kPickup, fill("3"), kPickup, fill("3")},
     {3, 4}},
    {"slot dragged back to the card row empties it",
     {kCard2ToSlot3, {slot(3), {slot(4)}, card(1)}},
     {{slot(3), ""}, {"dragover3", "0"}, {"dos_de_carte3", "1"}, {"lab_souris", "2"}, {"niv_dragover_retour", "2"}},
     {kPickup, fill("3")},
     {}},
    {"press and release on a card", {{card(1), {}, card(1)}}, {{"niv_dragover", "0"}}, {kPickup}, {}},
    {"empty slot dragged onto a filled one carries nothing",
     {kCard2ToSlot3, {slot(1), {}, slot(3)}},
     {{slot(3), "3"}, {"dragover3", "0"}, {"dos_de_carte3", "0"}},
     {kPickup, fill("3")},
     {3}},
    {"empty slot dragged onto the card row empties nothing",
     {kCard2ToSlot3, {slot(1), {}, card(2)}},
     {{slot(3), "3"}, {"dragover3", "2"}},
     {kPickup, fill("3")},
     {3}},
    {"drop on the background ends the drag",
     {{card(3), {card(4)}, std::nullopt}, {card(1), {}, slot(1)}},
     {{slot(1), "1"}, {"dragover1", "1"}},
     {kPickup, kPickup, fill("1")},
     {1}},
    {"slot copied onto another keeps its number through later card drops",
     {{card(1), {}, slot(1)}, {slot(1), {}, slot(2)}, {card(3), {}, card(3)}},
     {{slot(1), "1"}, {slot(2), "1"}, {"dragover1", "1"}, {"dragover2", "1"}},
     {kPickup, fill("1"), fill("1"), kPickup},
     {1, 2}},
    {"slot dragged to the background stays filled and unmarked",
     {{card(1), {}, slot(1)}, {slot(1), {}, std::nullopt}, {card(3), {}, card(3)}},
     {{slot(1), "1"}},
     {kPickup, fill("1"), kPickup},
     {1}},
    {"the fifth fill allows the check",
     {{card(1), {}, slot(1)}, {card(2), {}, slot(2)}, {card(3), {}, slot(3)}, {card(4), {}, slot(4)}, {card(5), {}, slot(5)}},
     {{"lab_souris", "1"}, {slot(5), "2"}},
     {kPickup, fill("1"), kPickup, fill("3"), kPickup, fill("4"), kPickup, fill("5"), kPickup, fill("2")},
     {1, 2, 3, 4, 5}},
};

// After every drag of the case the latch is open and all ten labels can be
// picked up; the slots show what was dropped on them.
TEST_P(EngineTest, DragScenarios) {
    for (const DragCase& tc : kDragCases) {
        SCOPED_TRACE(tc.name);
        game.deal(d);
        const std::size_t mark = d.soundMark();
        for (const Move& m : tc.moves) d.drag(m.source, m.path, m.drop);
        for (const auto& [label, caption] : tc.captions) EXPECT_EQ(d.caption(label), caption) << label;
        Sounds expected;
        for (const Heard& h : tc.heard) {
            const Sounds played = h.pickup ? Sounds{game.engineSounds.dragStart} : game.fillSounds(h.caption);
            expected.insert(expected.end(), played.begin(), played.end());
        }
        EXPECT_EQ(d.soundsSince(mark), expected);
        EXPECT_EQ(d.caption("niv_dragover_blocage"), "1");
        EXPECT_EQ(dragModes(d), std::vector<int>(10, 1));
        for (int n = 1; n <= 5; ++n) {
            const bool filled = std::find(tc.filled.begin(), tc.filled.end(), n) != tc.filled.end();
            EXPECT_EQ(d.caption("emplacement" + std::to_string(n)), "0") << n;
            EXPECT_EQ(d[slot(n)].backStyle, filled ? 1 : 0) << n;
            EXPECT_EQ(d[slot(n)].backColor, kSlotYellow) << n;
            EXPECT_EQ(d.caption("dos_de_carte" + std::to_string(n)), filled ? "0" : "1") << n;
        }
    }
}

// A release over the mat or over a control beside the board that takes no
// drop ends the drag alike: the slot markers a slot drag set are cleared, and the next
// drag starts afresh and carries its own card.
TEST_P(EngineTest, AReleaseOffTheBoardEndsTheDragAndTheNextOneCarriesItsOwnCard) {
    for (const std::string& offBoard : game.offBoardDrops) {
        SCOPED_TRACE(offBoard);
        game.deal(d);
        d.drag(card(1), {}, slot(1));
        d.drag(slot(1), {}, slot(2));             // slot 1 marked as the origin
        d.drag(slot(2), {slot(3)}, std::nullopt);
        d.drag(card(4), {card(5)}, offBoard);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.caption("niv_dragover_blocage"), "1");
        EXPECT_EQ(d.caption("niv_dragover"), "0");
        EXPECT_EQ(dragModes(d), std::vector<int>(10, 1));
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(d.caption("emplacement" + std::to_string(n)), "0") << n;
        d.drag(card(3), {}, slot(5));
        EXPECT_EQ(d.caption(slot(5)), "4");
        EXPECT_EQ(d.caption(slot(1)), "1");
    }
}

// Four slots filled: the check control does nothing; the fifth allows it;
// a slot emptied takes it back until the slot is filled again.
TEST_P(EngineTest, OnlyTheFifthSlotAllowsTheCheck) {
    for (int k = 1; k <= 4; ++k) d.drag(card(k), {}, slot(k));
    EXPECT_EQ(d.caption("lab_souris"), "2");
    std::size_t mark = d.soundMark();
    check();
    EXPECT_EQ(d.soundsSince(mark), Sounds{});
    EXPECT_FALSE(d["Timer4"].enabled());
    EXPECT_EQ(d.caption("Lab_validation_blocage"), "1");

    d.drag(card(5), {}, slot(5));
    EXPECT_EQ(d.caption("lab_souris"), "1");

    d.drag(slot(2), {}, card(4));
    EXPECT_EQ(d.caption(slot(2)), "");
    EXPECT_EQ(d.caption("lab_souris"), "2");
    mark = d.soundMark();
    check();
    EXPECT_EQ(d.soundsSince(mark), Sounds{});
    EXPECT_FALSE(d["Timer4"].enabled());

    d.drag(card(2), {}, slot(2));
    EXPECT_EQ(d.caption("lab_souris"), "1");
    check();
    EXPECT_TRUE(d["Timer4"].enabled());
}

// The check locks the board, then every 750 ms writes the expected order onto
// the card row in orange, then every 1500 ms judges a slot against the card
// below it, and hands over to the game at 13500 ms.
TEST_P(EngineTest, RevealThenVerdictOnTheirSchedule) {
    placeAsDealt(d);  // slots 1 3 4 5 2 against 1 2 3 4 5: only slot 1 right
    std::size_t mark = d.soundMark();
    check();
    EXPECT_EQ(d.soundsSince(mark), game.checkControlSounds);
    EXPECT_EQ(dragModes(d), std::vector<int>(10, 0));
    EXPECT_EQ(d.caption("Lab_validation_blocage"), "0");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.caption("sol" + std::to_string(k)), d.caption(card(k)));

    const char* expected[] = {"1", "2", "3", "4", "5"};
    long long now = 0;
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE("reveal " + std::to_string(j));
        mark = d.soundMark();
        d.advance(750 * j - 1 - now);
        EXPECT_EQ(d.soundsSince(mark), Sounds{});
        EXPECT_EQ(d[card(j)].foreColor, 0xFFFFu);
        d.advance(1);
        now = 750 * j;
        const std::string& sound = game.engineSounds.reveal[j - 1];
        EXPECT_EQ(d.soundsSince(mark), sound.empty() ? Sounds{} : Sounds{sound});
        EXPECT_EQ(d.caption(card(j)), expected[j - 1]);
        EXPECT_EQ(d[card(j)].foreColor, kRevealOrange);
    }
    // A drag during the check starts nothing.
    d.drag(card(2), {}, slot(1));
    EXPECT_EQ(d.caption(slot(1)), "1");
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE("verdict " + std::to_string(j));
        const long long at = 4500 + 1500 * j;
        mark = d.soundMark();
        d.advance(at - 1 - now);
        EXPECT_EQ(d.soundsSince(mark), Sounds{});
        d.advance(1);
        now = at;
        const bool right = j == 1;
        EXPECT_EQ(d.soundsSince(mark), Sounds{right ? game.engineSounds.right[j - 1] : game.engineSounds.wrong});
        EXPECT_EQ(d[slot(j)].backColor, right ? kRightGreen : kWrongRed);
    }
    EXPECT_TRUE(d["Timer2"].enabled());
    d.advance(1500);
    EXPECT_FALSE(d["Timer2"].enabled());
    EXPECT_FALSE(d["Timer4"].enabled());
    EXPECT_EQ(d.caption("lab_souris"), "0");
}

TEST_P(EngineTest, AllSlotsRightTurnGreenWithTheirOwnSounds) {
    placeInOrder(d);
    check();
    d.advance(4500);
    const std::size_t mark = d.soundMark();
    d.advance(1500 * 5);
    EXPECT_EQ(d.soundsSince(mark), Sounds(game.engineSounds.right.begin(), game.engineSounds.right.end()));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(d[slot(n)].backColor, kRightGreen) << n;
}

// A second check during the check only plays the control's own sound: the
// reveal goes on at its own pace and the board stays locked.
TEST_P(EngineTest, ASecondCheckDuringTheCheckChangesNothing) {
    placeInOrder(d);
    check();
    d.advance(1600);
    const std::size_t mark = d.soundMark();
    check();
    EXPECT_EQ(d.soundsSince(mark), game.checkControlSounds);
    EXPECT_EQ(d.caption("Lab_timer4"), "3");
    EXPECT_EQ(dragModes(d), std::vector<int>(10, 0));
    d.advance(650);
    EXPECT_EQ(d.caption("Lab_timer4"), "4");
}

// Targets "3", "1", "5", "2", "2": card 2 shows the number of card 4, the
// first with target 2; no card has target 4, so card 4 keeps its own.
TEST_P(EngineTest, RevealWithADuplicatedTarget) {
    const char* targets[] = {"3", "1", "5", "2", "2"};
    for (int k = 1; k <= 5; ++k) d["Niv" + std::to_string(k)].caption = targets[k - 1];
    placeAsDealt(d);
    check();
    d.advance(3750);
    const char* revealed[] = {"3", "5", "1", "5", "4"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.caption(card(k)), revealed[k - 1]) << k;
        EXPECT_EQ(d[card(k)].foreColor, kRevealOrange) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeGames, EngineTest, ::testing::ValuesIn(kGames), gameName);

}  // namespace
}  // namespace games::card_drag::testing
