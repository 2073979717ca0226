// Drags on the dealt board of activity 1, level 1, row 1: cards 1 3 4 5 2
// left to right, each belonging in the slot of its own number.
#include <optional>

#include "games/numbers/lumarek/tests/lumarek_fixture.h"

namespace games::lumarek_test {
namespace {

// One drag as `d.drag` takes it: pick up `source`, pass over each label of `path`, release on
// `drop`. An empty path goes straight to the release.
struct Move {
    std::string source;
    std::vector<std::string> path;
    std::optional<std::string> drop;  // nullopt: the background
};

// One scenario: the moves run in order on a fresh deal, then the end state is compared. The dealt
// row 1 3 4 5 2 explains the numbers: card 2 carries 3 and card 4 carries 5.
struct DragCase {
    const char* name;
    std::vector<Move> moves;
    // Only the labels listed here are compared, so a case names just the ones its moves are about.
    std::vector<std::pair<std::string, std::string>> captions;  // label, expected caption
    // Compared as a whole list, so an extra or a missing sound fails the case.
    std::vector<std::string> sounds;                           // after the deal
    // Slots not listed must be transparent, with "1" in their `dos_de_carte` label.
    std::vector<int> filled;                                   // slots shown opaque
};

// Card 2 shows 3, so this fills slot 3 with its right number. Many cases start with it to have one
// filled slot beside four empty ones.
const Move kCard2ToSlot3{card(2), {}, slot(3)};

// In the expected captions a slot shows the number it received, while its `dragover` label names
// the card that brought it: card 4 dropped on slot 3 leaves "5" in the slot and "4" in
// `dragover3`. A card dropped on a slot gives two sounds, but a card released on the background,
// or back on itself, gives one. The last case puts 3 in slot 2, so the check depends on five
// filled slots, not on five right ones.
const DragCase kCases[] = {
    {"card to an empty slot",
     {kCard2ToSlot3},
     {{slot(3), "3"}, {"dragover3", "2"}, {"dos_de_carte3", "0"}, {"lab_souris", "2"}},
     {"2", "2"},
     {3}},
    {"card to a filled slot replaces its number",
     {kCard2ToSlot3, {card(4), {card(5)}, slot(3)}},
     {{slot(3), "5"}, {"dragover3", "4"}, {"dos_de_carte3", "0"}},
     {"2", "2", "2", "2"},
     {3}},
    {"one card fills several slots",
     {kCard2ToSlot3, {card(2), {}, slot(4)}},
     {{slot(3), "3"}, {slot(4), "3"}, {"dragover4", "2"}},
     {"2", "2", "2", "2"},
     {3, 4}},
    {"slot dragged back to the card row empties it",
     {kCard2ToSlot3, {slot(3), {slot(4)}, card(1)}},
     {{slot(3), ""}, {"dragover3", "0"}, {"dos_de_carte3", "1"}, {"lab_souris", "2"}, {"niv_dragover_retour", "2"}},
     {"2", "2"},
     {}},
    {"press and release on a card",
     {{card(1), {}, card(1)}},
     {{"niv_dragover", "0"}},
     {"2"},
     {}},
    {"empty slot dragged onto a filled one carries nothing",
     {kCard2ToSlot3, {slot(1), {}, slot(3)}},
     {{slot(3), "3"}, {"dragover3", "0"}, {"dos_de_carte3", "0"}},
     {"2", "2"},
     {3}},
    {"empty slot dragged onto the card row empties nothing",
     {kCard2ToSlot3, {slot(1), {}, card(2)}},
     {{slot(3), "3"}, {"dragover3", "2"}},
     {"2", "2"},
     {3}},
    {"drop on the background ends the drag",
     {{card(3), {card(4)}, std::nullopt}, {card(1), {}, slot(1)}},
     {{slot(1), "1"}, {"dragover1", "1"}},
     {"2", "2", "2"},
     {1}},
    {"drop on a water tile beside a slot ends the drag",
     {{card(3), {}, "Image13"}, {card(1), {}, slot(1)}},
     {{slot(1), "1"}},
     {"2", "2", "2"},
     {1}},
    {"drop on the instruction line ends the drag",
     {{card(5), {}, "Label25"}, {card(1), {}, slot(1)}},
     {{slot(1), "1"}},
     {"2", "2", "2"},
     {1}},
    {"slot copied onto another keeps its number through later card drops",
     {{card(1), {}, slot(1)}, {slot(1), {}, slot(2)}, {card(3), {}, card(3)}},
     {{slot(1), "1"}, {slot(2), "1"}, {"dragover1", "1"}, {"dragover2", "1"}},
     {"2", "2", "2", "2"},
     {1, 2}},
    {"slot dragged to the background stays filled and unmarked",
     {{card(1), {}, slot(1)}, {slot(1), {}, std::nullopt}, {card(3), {}, card(3)}},
     {{slot(1), "1"}},
     {"2", "2", "2"},
     {1}},
    {"the fifth fill allows the check",
     {{card(1), {}, slot(1)}, {card(2), {}, slot(2)}, {card(3), {}, slot(3)}, {card(4), {}, slot(4)}, {card(5), {}, slot(5)}},
     {{"lab_souris", "1"}, {slot(5), "2"}},
     {"2", "2", "2", "2", "2", "2", "2", "2", "2", "2"},
     {1, 2, 3, 4, 5}},
};

// A suite name of its own for the drag tests; the board and its helpers come from the base.
struct DragTest : LumarekBoard {};

// All cases share one board, so each relies on the deal in `choose` to clear what the case before
// it left.
TEST_F(DragTest, Scenarios) {
    for (const DragCase& tc : kCases) {
        SCOPED_TRACE(tc.name);
        choose("Label3");
        // The expected numbers hold for this row only. A different deal ends the whole test here
        // instead of failing every case with misleading numbers.
        ASSERT_EQ(d["Lab_aplud2"].caption, "3");
        // Counted after the deal, so that the sounds of choosing the activity stay out of the
        // comparison.
        const std::size_t before = soundCount();
        for (const Move& m : tc.moves) d.drag(m.source, m.path, m.drop);
        for (const auto& [label, caption] : tc.captions) EXPECT_EQ(d[label].caption, caption) << label;
        EXPECT_EQ(soundsSince(before), tc.sounds);
        // Every drag ended: the latch is open and all ten labels can be picked up.
        EXPECT_EQ(d["niv_dragover_blocage"].caption, "1");
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(d[card(i)].dragMode, 1) << i;
            EXPECT_EQ(d[slot(i)].dragMode, 1) << i;
            EXPECT_EQ(d["emplacement" + std::to_string(i)].caption, "0") << i;
            // One membership test drives two expectations below: a filled slot is opaque and has
            // "0" in `dos_de_carte`, an empty one is transparent and has "1".
            const bool filled = std::find(tc.filled.begin(), tc.filled.end(), i) != tc.filled.end();
            EXPECT_EQ(d[slot(i)].backStyle, filled ? 1 : 0) << i;
            // The back colour is the same for filled and empty slots; only `backStyle` tells them
            // apart.
            EXPECT_EQ(d[slot(i)].backColor, 0xFFFFu) << i;
            EXPECT_EQ(d["dos_de_carte" + std::to_string(i)].caption, filled ? "0" : "1") << i;
        }
    }
}

TEST_F(DragTest, FifthFillBlinksCheckAndAnEmptiedSlotWithdrawsIt) {
    choose("Label3");
    placeAll();
    EXPECT_EQ(d["lab_souris"].caption, "1");
    EXPECT_TRUE(d["Timer5"].enabled());
    // Dropping a slot on the card row empties it. Four slots remain filled, so `lab_souris` goes
    // back from "1" to "2".
    d.drag(slot(4), {}, card(1));
    EXPECT_EQ(d["lab_souris"].caption, "2");
    // The blink timer goes on after the withdrawal, so `Timer5` alone does not tell whether a
    // check is allowed.
    EXPECT_TRUE(d["Timer5"].enabled());
    // With `lab_souris` at "2" the click must not start the check, which `Timer4` would show.
    d.click("Label22");
    EXPECT_FALSE(d["Timer4"].enabled());
}

// Leaving card 2 locks the four others, entering card 4 locks card 2.
TEST_F(DragTest, ACardDragLocksTheCardRowUntilTheDrop) {
    choose("Label3");
    // Raw mouse events are used instead of `d.drag`, because the locks have to be read while the
    // button is still down.
    frame::Form& f = d.form();
    const auto press = d.pointOn(card(2));
    f.mouseMove(press.x, press.y);
    f.mouseDown(press.x, press.y);
    const auto over = d.pointOn(card(4));
    f.mouseMove(over.x, over.y);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[card(k)].dragMode, 0) << k;
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(d[slot(n)].dragMode, 0) << n;
    // While the drag lasts, this label names the card being carried, not the card under the mouse.
    EXPECT_EQ(d["niv_dragover"].caption, "2");
    f.mouseUp(over.x, over.y);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(d[card(k)].dragMode, 1) << k;
}

TEST_F(DragTest, ADealEmptiesTheSlotsAndResetsTheDragLabels) {
    choose("Label3");
    // These two drags leave slots 1 and 2 filled from card 1, so the next deal has captions and
    // `dragover` labels to clear.
    d.drag(card(1), {}, slot(1));
    d.drag(slot(1), {}, slot(2));
    choose("Label5");
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(d[slot(n)].caption, "") << n;
        // After a deal the slots cannot be picked up, whereas `Scenarios` expects 1 here once a
        // drag has ended.
        EXPECT_EQ(d[slot(n)].dragMode, 0) << n;
        EXPECT_EQ(d["dragover" + std::to_string(n)].caption, "0") << n;
        EXPECT_EQ(d["dos_de_carte" + std::to_string(n)].caption, "1") << n;
    }
    EXPECT_EQ(d["niv_dragover_retour"].caption, "0");
    EXPECT_EQ(d["lab_souris"].caption, "2");
}

}  // namespace
}  // namespace games::lumarek_test
