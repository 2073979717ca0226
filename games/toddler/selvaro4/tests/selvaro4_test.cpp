/*
 * Plays the board through the test driver and checks what a drag, a finished round or the quit
 * overlay leaves behind. Results are read from control captions, visibility, drag modes and the
 * logs of pictures and sounds, since the game keeps nearly all its state in its controls. The
 * scenario and overlay tables open a new window for each row, while the other tests use the
 * fixture's window and let state build up from step to step.
 */
#include <algorithm>
#include <functional>

#include "games/toddler/selvaro4/tests/selvaro4_fixture.h"

namespace games::selvaro4::testing {
namespace {

TEST_F(Selvaro4Test, StartsOnTheFirstBackgroundWithTheFiguresReadyToDrag) {
    // One load only: the large picture gets key 20, Skeu1.jpg, and no reward is fetched at start.
    EXPECT_EQ(d.picturePaths(), std::vector<std::string>{kReward + "Skeu1.jpg"});
    EXPECT_EQ(d.log().pictures[0].target, "Skeudenn_Vras");
    // Figures can be dragged at once, but shadows stay at 0 until a drop on the board frees them.
    EXPECT_EQ(modes(d), "11111/00000");
    for (int j = 1; j <= 5; ++j) {
        EXPECT_TRUE(d.visible(figure(j)));
        EXPECT_TRUE(d.visible(shadow(j)));
        EXPECT_EQ(d[shadow(j)].picture.source, "shadow");
    }
    for (const char* hidden : {"Niv_taol", "niv_dragover_blocage", "dragover3", "emplacement5", "Image6", "Image7",
                               "Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn3"})
        EXPECT_FALSE(d.visible(hidden));
    EXPECT_EQ(d.caption("Niv_taol"), "0");
    // This caption names the next background, not the one on show: Skeu1.jpg is already up, so it
    // stands at 2.
    EXPECT_EQ(d.caption("Niv_Foñs"), "2");
    EXPECT_EQ(d.caption("Niv_Skeudenn_Vras"), "1");
    EXPECT_EQ(d.caption("niv_dragover_blocage"), "1");
}

// The drag scenarios, each from a fresh start.
TEST_F(Selvaro4Test, DragScenarios) {
    struct Scenario {
        const char* name;
        std::function<void(Driver&)> play;
        // The expected Niv_taol caption, which counts placements in the round.
        const char* taol;
        std::vector<int> placed;  // figures gone from the row, their shadows showing them
        // In the form given by modes(): the five figures, a slash, then the five shadows.
        const char* dragModes;
        // Captions worth checking after the scenario, as label name and expected text.
        std::vector<std::pair<const char*, const char*>> labels;
    };
    const Scenario scenarios[] = {
        {"right drop", [](Driver& d) { d.drag(figure(3), {}, shadow(3)); }, "1", {3}, "11111/11111",
         {{"dragover3", "3"}, {"niv_dragover_blocage", "1"}}},
        {"wrong shadow", [](Driver& d) { d.drag(figure(3), {}, shadow(2)); }, "0", {}, "11111/11111",
         {{"dragover2", "3"}, {"niv_dragover_blocage", "1"}}},
        {"press in place", [](Driver& d) { d.drag(figure(4), {}, figure(4)); }, "0", {}, "11111/11111",
         {{"niv_dragover", "0"}, {"niv_dragover_blocage", "1"}}},
        {"shadow pressed before any drop", [](Driver& d) { d.drag(shadow(2), {}, shadow(2)); }, "0", {}, "11111/00000",
         {{"niv_dragover_blocage", "1"}, {"emplacement2", "0"}}},
        {"crossing figures locks the others until the drop",
         [](Driver& d) {
             // The crossed figures set each other's drag mode to 0 on the way; the drop on shadow
             // 1 must set all ten modes back to 1.
             d.drag(figure(1), {figure(2), figure(3)}, shadow(1));
         },
         "1", {1}, "11111/11111", {{"niv_dragover_blocage", "1"}}},
        {"shadow to shadow",
         [](Driver& d) {
             // A wrong drop still leaves the figure's number on the shadow: dragover2 becomes "4",
             // and the shadow can now be dragged.
             d.drag(figure(4), {}, shadow(2));
             // Picking up shadow 2 copies that "4" into niv_dragover, so the drop on shadow 4
             // matches and counts. dragover2 keeps its "4", as only a drop on a figure clears it
             // within a round.
             d.drag(shadow(2), {}, shadow(4));
         },
         "1", {4}, "11111/11111", {{"dragover2", "4"}, {"dragover4", "4"}, {"emplacement2", "2"}}},
        {"placed shadow pressed again counts nothing",
         [](Driver& d) {
             d.drag(figure(2), {}, shadow(2));
             // The numbers match on each of these drops, but figure 2 is already hidden, so none
             // counts. If they did, 1 + 4 would make 5 and bring the reward.
             for (int i = 0; i < 4; ++i) d.drag(shadow(2), {}, shadow(2));
         },
         "1", {2}, "11111/11111", {{"dragover2", "2"}}},
        {"placed shadow dropped on a figure keeps its picture",
         [](Driver& d) {
             d.drag(figure(1), {}, shadow(1));
             // The drop on figure 3 finds emplacement1 at "1" and sets dragover1 to "0", but
             // leaves shadow 1's picture and the count alone.
             d.drag(shadow(1), {}, figure(3));
             // With dragover1 at "0", this pick-up carries "0", so the drop matches nothing. It
             // does set emplacement1 to "1" again.
             d.drag(shadow(1), {}, shadow(1));
         },
         "1", {1}, "11111/11111", {{"dragover1", "0"}, {"emplacement1", "1"}}},
        {"released over the background before any drop",
         [](Driver& d) { d.drag(figure(1), {figure(2)}, "Skeudenn_Vras"); }, "0", {}, "11111/00000",
         {{"niv_dragover_blocage", "1"}, {"niv_dragover", "1"}}},
        {"released over the background after a drop",
         [](Driver& d) {
             d.drag(figure(5), {}, shadow(5));
             // Crossing shadows 3 and 4 locks the shadows too. The earlier drop of figure 5 had
             // freed them, so the lost drop must return them to 1 and not to 0.
             d.drag(figure(1), {figure(2), shadow(3), shadow(4)}, "Skeudenn_Vras");
         },
         "1", {5}, "11111/11111", {{"niv_dragover_blocage", "1"}}},
        {"released over the background, then placed",
         [](Driver& d) {
             d.drag(figure(1), {figure(2)}, "Skeudenn_Vras");
             // The lost drop put the latch back to "1", which lets figure 2 write its own number
             // over the "1" left in niv_dragover.
             d.drag(figure(2), {}, shadow(2));
         },
         "1", {2}, "11111/11111", {{"dragover2", "2"}}},
        {"figure 5 like the others", [](Driver& d) { d.drag(figure(5), {}, shadow(5)); }, "1", {5}, "11111/11111",
         {{"dragover5", "5"}}},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // Hides the fixture's driver, so no scenario sees captions or modes left by the one
        // before.
        Driver d = Driver::of<Selvaro4>();
        scenario.play(d);
        EXPECT_EQ(d.caption("Niv_taol"), scenario.taol);
        for (int j = 1; j <= 5; ++j) {
            const bool placed = std::find(scenario.placed.begin(), scenario.placed.end(), j) != scenario.placed.end();
            EXPECT_EQ(d.visible(figure(j)), !placed) << j;
            // A placed shadow shows the picture copied from Image7, whose source is "figure".
            EXPECT_EQ(d[shadow(j)].picture.source, placed ? "figure" : "shadow") << j;
        }
        EXPECT_EQ(modes(d), scenario.dragModes);
        for (const auto& [label, value] : scenario.labels) EXPECT_EQ(d.caption(label), value) << label;
        // Picking up a figure does request a sound, so this checks that the empty sound table
        // keeps the game silent.
        EXPECT_TRUE(d.log().sounds.empty());
        EXPECT_FALSE(d.ended());
    }
}

// Leaving figure 1 locks the four others; entering figure 2 locks figure 1 too.
TEST_F(Selvaro4Test, DuringADragTheCrossedFiguresLockTheOthersButDropsStillLand) {
    // The mouse is worked by hand because the modes have to be read in the middle of the drag,
    // before the drop resets them.
    const auto start = d.pointOn(figure(1));
    d.form().mouseMove(start.x, start.y);
    d.form().mouseDown(start.x, start.y);
    const auto over = d.pointOn(figure(2));
    d.form().mouseMove(over.x, over.y);
    // Figure 2 does not free itself when entered: the handler only writes 0 to the others. The
    // shadows are at 0 because nothing has been dropped yet.
    EXPECT_EQ(modes(d), "00000/00000");
    const auto target = d.pointOn(shadow(1));
    d.form().mouseMove(target.x, target.y);
    d.form().mouseUp(target.x, target.y);
    EXPECT_EQ(modes(d), "11111/11111");
    EXPECT_FALSE(d.visible(figure(1)));
}

TEST_F(Selvaro4Test, DropOverYaDoesNotQuit) {
    d.click("Label2");
    // The label takes no drop, so this ends as a lost drop: the latch returns to "1", and the
    // shadows stay locked since none was freed before.
    d.drag(figure(4), {}, "Lab_taolenn1");
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.visible("Lab_taolenn1"));
    EXPECT_EQ(d.caption("niv_dragover_blocage"), "1");
    EXPECT_EQ(modes(d), "11111/00000");
    // The figures still land beneath the overlay.
    place(4);
    EXPECT_FALSE(d.visible(figure(4)));
}

TEST_F(Selvaro4Test, FivePlacementsBringTheRewardAndItsClickTheNextBackground) {
    placeAll();
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(d.visible(figure(j)));
        EXPECT_FALSE(d.visible(shadow(j)));
    }
    // The reward caption was "1", so key 1 is loaded, and the caption then moves on to "2".
    EXPECT_EQ(d.picturePaths().back(), kReward + "korr1.jpg");
    EXPECT_EQ(d.caption("Niv_Stad_Foñs"), "1");
    EXPECT_EQ(d.caption("Niv_Skeudenn_Vras"), "2");
    d.click("Skeudenn_Vras");
    // The click loads key 19 + 2 = 21. Niv_Stad_Foñs must still be "1" when Fons reads it, so it
    // is reset only afterwards.
    EXPECT_EQ(d.picturePaths().back(), kReward + "Skeu2.jpg");
    EXPECT_EQ(d.caption("Niv_Stad_Foñs"), "0");
    EXPECT_EQ(d.caption("Niv_taol"), "0");
    EXPECT_EQ(modes(d), "11111/00000");
    for (int j = 1; j <= 5; ++j) {
        EXPECT_TRUE(d.visible(figure(j)));
        EXPECT_TRUE(d.visible(shadow(j)));
        EXPECT_EQ(d[shadow(j)].picture.source, "shadow");
    }
    // A click during the round restores it without a new background.
    place(2);
    // A wrong drop leaves "3" in dragover1, giving the restart a label to clear besides that of
    // the placed figure.
    d.drag(figure(3), {}, shadow(1));
    const auto loads = d.pictureMark();
    d.click("Skeudenn_Vras");
    // Niv_Stad_Foñs is "0" in the middle of a round, so Fons returns before loading.
    EXPECT_EQ(d.pictureMark(), loads);
    EXPECT_TRUE(d.visible(figure(2)));
    EXPECT_EQ(d[shadow(2)].picture.source, "shadow");
    EXPECT_EQ(d.caption("Niv_taol"), "0");
    for (const char* label : kDragover) EXPECT_EQ(d.caption(label), "0");
}

TEST_F(Selvaro4Test, RewardsCycleThroughSeventeenAndBackgroundsThroughNine) {
    const char* rewards[] = {"korr1", "korr2", "korr3",  "korr4",  "korr5",  "korr6",  "korr7",  "korr7", "korr9",
                             "korr10", "korr11", "korr12", "korr13", "korr14", "korr15", "korr16", "korr17", "korr1"};
    // Eighteen rounds take the rewards once past their end, back to korr1, and the backgrounds
    // twice round their nine.
    for (int n = 0; n < 18; ++n) {
        SCOPED_TRACE(n + 1);
        placeAll();
        EXPECT_EQ(d.picturePaths().back(), kReward + rewards[n] + ".jpg");
        d.click("Skeudenn_Vras");
        // Round one (n = 0) gives Skeu2, n = 7 gives Skeu9, and n = 8 wraps to 9 % 9 + 1 = 1,
        // Skeu1.
        EXPECT_EQ(d.picturePaths().back(), kReward + "Skeu" + std::to_string((n + 1) % 9 + 1) + ".jpg");
    }
}

// Quit overlay: it lies over the play and restores nothing when it closes.
TEST_F(Selvaro4Test, QuitOverlayCases) {
    struct Case {
        const char* name;
        // Runs 2999 ms after the overlay opened, so the time-out row needs just one more
        // millisecond.
        std::function<void(Driver&)> close;
    };
    const Case cases[] = {
        {"time-out after 3000 ms", [](Driver& d) { d.advance(1); }},
        {"Pas", [](Driver& d) { d.click("Lab_taolenn2"); }},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        Driver d = Driver::of<Selvaro4>();
        d.drag(figure(2), {}, shadow(2));
        d.click("Label2");
        for (const char* shown : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn3", "Label2", "Skeud_Kuitaad"})
            EXPECT_TRUE(d.visible(shown));
        d.advance(2999);
        EXPECT_TRUE(d.visible("Lab_taolenn3"));
        kase.close(d);
        for (const char* hidden : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn3"}) EXPECT_FALSE(d.visible(hidden));
        EXPECT_FALSE(d["Timer1"].enabled());
        // The placement made before the overlay opened is still counted.
        EXPECT_EQ(d.caption("Niv_taol"), "1");
        EXPECT_FALSE(d.visible(figure(2)));
        EXPECT_TRUE(d.visible("Label2"));
    }
}

TEST_F(Selvaro4Test, QuitOverlayOverTheRewardLetsItsClickStartTheRound) {
    placeAll();
    d.click("Label2");
    d.click("Skeudenn_Vras");
    // Restarting the round touches neither the overlay nor its timer, so the labels stay up until
    // the 3000 ms have run.
    EXPECT_TRUE(d.visible(figure(1)));
    EXPECT_TRUE(d.visible("Lab_taolenn3"));
    d.advance(3000);
    EXPECT_FALSE(d.visible("Lab_taolenn3"));
}

TEST_F(Selvaro4Test, SecondQuitClickLeavesTheTimeOutCountingFromTheFirst) {
    d.click("Label2");
    d.advance(2000);
    d.click("Label2");
    // 2000 + 1000 reaches the 3000 ms of the first click; a timer restarted by the second would
    // still have 2000 to go.
    d.advance(1000);
    EXPECT_FALSE(d.visible("Lab_taolenn3"));
}

TEST_F(Selvaro4Test, YaEndsTheProgramAtOnce) {
    d.click("Label2");
    d.click("Lab_taolenn1");
    // Checked without advancing the clock, so the end cannot depend on Timer1.
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::selvaro4::testing
