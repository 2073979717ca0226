// The engine as a game with other sound numbers, a shown mat and effects of
// its own at the head of the card drag-over sees it. The game's own
// behaviour on it (Lumarek) is tested with that game.
#include <gtest/gtest.h>

#include "frame/program.h"
#include "frame/testing/driver.h"
#include "games/numbers/card_drag/card_drag.h"

namespace games::card_drag {
namespace {

frame::Design fixtureDesign() {
    frame::Design d;
    const int lefts[5] = {2520, 3960, 5400, 6840, 8040};
    for (int i = 0; i < 5; ++i)
        d.controls.push_back(frame::label("Lab_niver" + std::to_string(i + 1)).at(lefts[i], 2280, 975, 615).transparent());
    // Captions 10 to 50 differ from the card indices 1 to 5, so an expectation shows whether a
    // slot received the card's number or its index.
    for (int i = 0; i < 5; ++i)
        d.controls.push_back(frame::label("Lab_aplud" + std::to_string(i + 1)).withCaption(std::to_string(10 * (i + 1))).at(lefts[i], 3480, 1050, 600));
    d.controls.push_back(frame::label("Label2").withCaption("Kuitaad").at(8400, 6840, 1095, 375));
    // Spans 1440 to 5655 from the top, behind both rows (slots from 2280, cards from 3480), while
    // the quit label at 6840 lies outside it. Drops on a slot or card must still reach that
    // control and not the mat.
    d.controls.push_back(frame::label("Label1").at(0, 1440, 9600, 4215));  // the mat, shown
    d.controls.push_back(frame::timer("Timer3", 300));
    for (auto& c : stateLabels()) d.controls.push_back(c);
    for (auto& c : checkTimers()) d.controls.push_back(c);
    return d;
}

// A game with the number-card game's three sounds of its own.
class Fixture : public frame::Program {
public:
    // The base builds the form from the design first, because the engine looks its controls up by
    // name while it is constructed. `calls` is declared ahead of `engine` so that the list exists
    // before a hook can write to it.
    explicit Fixture(frame::Platform& p) : Program(fixtureDesign(), p), engine(form(), config()) {}
    std::vector<std::string> calls;
    GlisserDeposer engine;

private:
    Config config() {
        Config cfg;
        cfg.sounds.dragStart = "27";
        cfg.sounds.deal = "29";
        // Only the first reveal step speaks; the empty numbers keep the other four silent. The
        // verdict sounds are not set here and stay at the defaults of Config.
        cfg.sounds.reveal = {"30", "", "", "", ""};
        cfg.hooks.son = [this](std::string_view n) { calls.push_back("son " + std::string(n)); };
        cfg.hooks.souris = [this] { calls.push_back("souris"); };
        cfg.hooks.nivson = [this](const std::string& s) { calls.push_back("nivson " + s); };
        cfg.hooks.mad_eo = [this] { calls.push_back("mad_eo " + c("lab_souris").caption); };
        // Records the latch as the hook finds it, which shows whether the engine has already shut
        // it.
        cfg.hooks.cardDragOverHead = [this](int k) {
            calls.push_back("head " + std::to_string(k) + " latch " + c("niv_dragover_blocage").caption);
        };
        return cfg;
    }
};

struct EngineTest : ::testing::Test {
    frame::testing::Driver d = frame::testing::Driver::of<Fixture>();
    Fixture& game() { return static_cast<Fixture&>(d.program()); }
    std::vector<std::string>& calls() { return game().calls; }
    void fillAllInOrder() {
        for (int n = 1; n <= 5; ++n) d.drag("Lab_aplud" + std::to_string(n), {}, "Lab_niver" + std::to_string(n));
    }
};

TEST_F(EngineTest, GameSoundsAndHooksRunInTheEngineOrder) {
    game().engine.kartennou();
    d.drag("Lab_aplud2", {"Lab_aplud3"}, "Lab_niver1");
    // The press on card 2 finds the latch open, so the pickup sounds once. Leaving card 2,
    // entering card 3 and leaving it raise three more drag-overs with the latch shut and no sound.
    EXPECT_EQ(calls(), (std::vector<std::string>{"son 29", "head 2 latch 1", "son 27", "head 2 latch 0", "head 3 latch 0",
                                                 "head 3 latch 0", "nivson 20", "souris"}));
    EXPECT_EQ(d["Lab_niver1"].caption, "20");
}

TEST_F(EngineTest, RevealSoundOnlyWhereTheGameGivesOne) {
    game().engine.kartennou();
    fillAllInOrder();
    calls().clear();
    game().engine.validation();
    // Five reveals end at 3750 ms, the verdicts fall from 6000 to 12000 ms, and the hand-over
    // comes at 13500 ms.
    d.advance(13500);
    EXPECT_EQ(calls(), (std::vector<std::string>{"son 30", "son 21", "son 22", "son 23", "son 24", "son 25", "mad_eo 2"}));
    // The hook still read "2", so the phase turns "0" only after `mad_eo` has returned.
    EXPECT_EQ(d["lab_souris"].caption, "0");
    EXPECT_TRUE(game().engine.allSlotsRight());
}

TEST_F(EngineTest, ShownMatAndStrayReleasesEndTheDragAlike) {
    struct Case {
        const char* name;
        std::optional<std::string> drop;
    };
    for (const Case& tc : {Case{"mat", "Label1"}, Case{"background", std::nullopt}, Case{"quit label", "Label2"}}) {
        SCOPED_TRACE(tc.name);
        // Dealing again empties the slots and resets the drag labels, so no case depends on the
        // one before.
        game().engine.kartennou();
        d.drag("Lab_aplud1", {}, "Lab_niver1");
        d.drag("Lab_niver1", {}, "Lab_niver2");  // sets the marker of slot 1
        d.drag("Lab_niver2", {"Lab_niver3"}, std::nullopt);
        calls().clear();
        d.drag("Lab_aplud4", {"Lab_aplud5"}, tc.drop);
        EXPECT_EQ(d["niv_dragover_blocage"].caption, "1");
        EXPECT_EQ(d["niv_dragover"].caption, "0");
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(d["Lab_aplud" + std::to_string(i)].dragMode, 1);
            EXPECT_EQ(d["Lab_niver" + std::to_string(i)].dragMode, 1);
            EXPECT_EQ(d["emplacement" + std::to_string(i)].caption, "0");
        }
        EXPECT_EQ(std::count(calls().begin(), calls().end(), "souris"), 0);
        // The next card drag starts afresh and carries its own card.
        d.drag("Lab_aplud3", {}, "Lab_niver5");
        // Card 3 shows "30"; a latch left shut would have put card 4's "40" here.
        EXPECT_EQ(d["Lab_niver5"].caption, "30");
        EXPECT_EQ(d["Lab_niver1"].caption, "10");
    }
}

}  // namespace
}  // namespace games::card_drag
