// When the engine calls a game's procedures, and in what order, as a game
// that records its calls sees it. The engine's behaviour in the three games
// is tested in engine_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/program.h"
#include "games/numbers/card_drag/card_drag.h"
#include "games/numbers/card_drag/tests/board.h"

namespace games::card_drag::testing {
namespace {

// A board of five slots above five cards, with no control that deals or checks: the tests call the
// engine's kartennou() and validation() directly.
frame::Design fixtureDesign() {
    frame::Design d;
    const int lefts[5] = {2520, 3960, 5400, 6840, 8040};
    for (int i = 0; i < 5; ++i)
        d.controls.push_back(frame::label("Lab_niver" + std::to_string(i + 1)).at(lefts[i], 2280, 975, 615).transparent());
    for (int i = 0; i < 5; ++i)
        d.controls.push_back(frame::label("Lab_aplud" + std::to_string(i + 1)).withCaption(std::to_string(10 * (i + 1))).at(lefts[i], 3480, 1050, 600));
    d.controls.push_back(frame::label("Label2").withCaption("Kuitaad").at(8400, 6840, 1095, 375));
    // Lies behind both rows, so a release between the labels lands on the mat, whereas the quit
    // label, further down, is clear of it.
    d.controls.push_back(frame::label("Label1").at(0, 1440, 9600, 4215));  // the mat, shown
    d.controls.push_back(frame::timer("Timer3", 300));
    for (auto& c : stateLabels()) d.controls.push_back(c);
    for (auto& c : checkTimers()) d.controls.push_back(c);
    return d;
}

// A game with the number-card game's three sounds of its own.
class Fixture : public frame::Program {
public:
    // `calls` must stay declared before `engine`, since the hooks built by config() write to it,
    // and the form must exist before the engine wires its controls.
    explicit Fixture(frame::Platform& p) : Program(fixtureDesign(), p), engine(form(), config()) {}
    std::vector<std::string> calls;
    GlisserDeposer engine;

private:
    Config config() {
        Config cfg;
        cfg.sounds.dragStart = "27";
        cfg.sounds.deal = "29";
        cfg.sounds.reveal = {"30", "", "", "", ""};
        cfg.hooks.son = [this](std::string_view n) { calls.push_back("son " + std::string(n)); };
        cfg.hooks.souris = [this] { calls.push_back("souris"); };
        cfg.hooks.nivson = [this](const std::string& s) { calls.push_back("nivson " + s); };
        // Keeps the phase as it stands at the moment of the call, so that the test can tell it
        // from the phase left afterwards.
        cfg.hooks.mad_eo = [this] { calls.push_back("mad_eo " + c("lab_souris").caption); };
        cfg.hooks.cardDragOverHead = [this](int k) {
            calls.push_back("head " + std::to_string(k) + " latch " + c("niv_dragover_blocage").caption);
        };
        return cfg;
    }
};

struct HooksTest : ::testing::Test {
    Driver d = Driver::of<Fixture>();
    // The cast holds because the driver is made from Fixture and runs no other program.
    Fixture& game() { return static_cast<Fixture&>(d.program()); }
    std::vector<std::string>& calls() { return game().calls; }
};

TEST_F(HooksTest, GameSoundsAndHooksRunInTheEngineOrder) {
    game().engine.kartennou();
    d.drag("Lab_aplud2", {"Lab_aplud3"}, "Lab_niver1");
    // One drag-over comes from the press, with the latch still open, and three follow with it
    // shut: leaving card 2, entering card 3, leaving card 3. On the drop `nivson` gets the slot's
    // new caption before `souris` runs.
    EXPECT_EQ(calls(), (std::vector<std::string>{"son 29", "head 2 latch 1", "son 27", "head 2 latch 0", "head 3 latch 0",
                                                 "head 3 latch 0", "nivson 20", "souris"}));
    EXPECT_EQ(d["Lab_niver1"].caption, "20");
}

// `mad_eo` runs before the engine ends the round phase.
TEST_F(HooksTest, TheCheckSpeaksWhereTheGameGivesASoundAndHandsOverToMadEo) {
    game().engine.kartennou();
    // Card k goes under its own slot k, so each slot matches the card below it. placeInOrder()
    // would read the Niv labels, which this fixture never writes.
    placeAsDealt(d);
    calls().clear();
    game().engine.validation();
    d.advance(13500);
    // "son 30" is the first reveal, the four silent steps leave no entry, and 21 to 25 are the
    // verdicts of slots 1 to 5.
    EXPECT_EQ(calls(), (std::vector<std::string>{"son 30", "son 21", "son 22", "son 23", "son 24", "son 25", "mad_eo 2"}));
    EXPECT_EQ(d["lab_souris"].caption, "0");
    EXPECT_TRUE(game().engine.allSlotsRight());
}

// A release that fills or empties no slot calls neither `souris` nor `nivson`.
TEST_F(HooksTest, ReleasesThatFillNothingCallNoProcedureOfTheGame) {
    struct Case {
        const char* name;
        std::optional<std::string> drop;
    };
    for (const Case& tc : {Case{"mat", "Label1"}, Case{"background", std::nullopt}, Case{"quit label", "Label2"}}) {
        SCOPED_TRACE(tc.name);
        game().engine.kartennou();
        d.drag(card(1), {}, slot(1));
        d.drag(slot(1), {}, slot(2));
        // The two fills above did call both hooks; their entries must go before the count.
        calls().clear();
        // Slot 2 already holds a number here, so this checks that a filled slot released on the
        // background is not emptied either.
        d.drag(slot(2), {slot(3)}, std::nullopt);
        d.drag(card(4), {card(5)}, tc.drop);
        // Matches `nivson` by its beginning because its entries carry a caption. The pickup of
        // card 4 still leaves "son 27" and "head" entries, so the list itself is not empty.
        EXPECT_EQ(std::count_if(calls().begin(), calls().end(),
                                [](const std::string& call) { return call == "souris" || call.starts_with("nivson"); }),
                  0);
    }
}

}  // namespace
}  // namespace games::card_drag::testing
