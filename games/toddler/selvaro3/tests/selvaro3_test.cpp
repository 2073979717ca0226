/*
 * Plays Selvaro3 one tick of 1000 ms at a time and checks places, frames and turns against the
 * numbers of the edge table. The fixture's helpers report which frame is shown and which timer is
 * on, giving -1 when there is more than one, so a second crawler cannot pass unnoticed. The first
 * tests follow a single crawl and its hand-over, the next ones whole rounds of ticks and lines,
 * and the later ones catches, photos and the quit overlay.
 */
#include <functional>
#include <map>
#include <vector>

#include "games/toddler/selvaro3/tests/selvaro3_fixture.h"

namespace games::selvaro3::testing {
namespace {

TEST_F(Selvaro3Test, StartsWithTheLeftCaterpillarAtItsDesignPlace) {
    for (int k = 1; k <= 3; ++k) {
        // Checked frame by frame, since all three show at the start and shownFrame would give -1.
        EXPECT_TRUE(d.visible(frameOf(1, k)));
        EXPECT_EQ(d[frameOf(1, k)].left, 0);
        EXPECT_EQ(d[frameOf(1, k)].top, 1560);
        EXPECT_EQ(d[frameOf(4, k)].top, -1500);
    }
    for (int caterpillar = 2; caterpillar <= 4; ++caterpillar) EXPECT_EQ(shownFrame(caterpillar), 0);
    EXPECT_EQ(enabledTimer(), 1);
    for (const char* label : {"Niv_viskoulenn", "niv_position1", "niv_position4", "niv_skeudenn", "Niv_anim1"}) {
        EXPECT_EQ(d.caption(label), "1");
        EXPECT_FALSE(d.visible(label));
    }
    EXPECT_EQ(d.form().window().backColor, 0x008000u);
}

TEST_F(Selvaro3Test, EachTickStepsTheCaterpillarAndShowsItsNextFrame) {
    const struct {
        int left;
        int frame;
        const char* phaseAfter;
    } ticks[] = {{500, 1, "2"}, {1000, 3, "3"}, {1500, 2, "1"}, {2000, 1, "2"}};
    for (const auto& expected : ticks) {
        tick();
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(d[frameOf(1, k)].left, expected.left);
        EXPECT_EQ(shownFrame(1), expected.frame);
        EXPECT_EQ(d.caption("Niv_anim1"), expected.phaseAfter);
    }
}

TEST_F(Selvaro3Test, FirstCrawlHandsOverToTheRightCaterpillarAfterSeventeenTicks) {
    tick(16);
    // 16 × 500 is 8000, and the crawl ends only beyond 8000, so it takes one more tick.
    EXPECT_EQ(d[frameOf(1, 3)].left, 8000);
    EXPECT_EQ(enabledTimer(), 1);
    tick();
    EXPECT_EQ(enabledTimer(), 2);
    EXPECT_EQ(d.caption("Niv_viskoulenn"), "2");
    // The one that finished peeps in at its start place, on its own line.
    EXPECT_EQ(d[frameOf(1, 1)].left, -1500);
    EXPECT_EQ(d[frameOf(1, 1)].top, 1560);
    EXPECT_GT(shownFrame(1), 0);
    // The next one waits hidden at its start place, on the first line of its table.
    EXPECT_EQ(shownFrame(2), 0);
    EXPECT_EQ(d[frameOf(2, 1)].left, 9500);
    EXPECT_EQ(d[frameOf(2, 1)].top, 4500);
    EXPECT_EQ(d.caption("niv_position2"), "2");
    EXPECT_EQ(d.caption("niv_position1"), "1");
    // Phase runs on: 17 ticks from "1" leave "3", so the right one shows the third frame of its order.
    EXPECT_EQ(d.caption("Niv_anim1"), "3");
    // The right one's first tick hides the left one, which had been peeping in since the
    // hand-over.
    tick();
    EXPECT_EQ(shownFrame(1), 0);
    EXPECT_EQ(d[frameOf(2, 2)].left, 9000);
    EXPECT_EQ(shownFrame(2), 2);
}

TEST_F(Selvaro3Test, CrawlTableTicksAndEndPlacesForEveryEdge) {
    struct Crawl {
        int caterpillar, ticks;
        bool alongLeft;
        int step, endPlace;
    };
    // The left one from its design place first; every hand-over then puts all
    // four at their start places.
    const Crawl crawls[] = {
        {1, 17, true, 500, 8500},  {2, 19, true, -500, 0},     {3, 18, false, -500, -2000}, {4, 15, false, 500, 6000},
        {1, 20, true, 500, 8500},  {2, 19, true, -500, 0},     {3, 18, false, -500, -2000}, {4, 15, false, 500, 6000},
    };
    for (const auto& crawl : crawls) {
        SCOPED_TRACE(crawl.caterpillar);
        const auto& frame3 = d[frameOf(crawl.caterpillar, 3)];
        int placeBeforeLastTick = 0;
        int ticks = 0;
        while (enabledTimer() == crawl.caterpillar && ticks < 100) {
            // Read before the tick because the hand-over, within that same tick, puts the frame
            // back at its start place; the end place is therefore worked out as this plus one
            // step. For the top edge 5500 + 500 gives 6000, past the limit of 5640.
            placeBeforeLastTick = crawl.alongLeft ? frame3.left : frame3.top;
            tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, crawl.ticks);
        EXPECT_EQ(placeBeforeLastTick + crawl.step, crawl.endPlace);
    }
}

TEST_F(Selvaro3Test, LinesFollowTheLineTableOverSixCrawlOuts) {
    std::map<int, std::vector<int>> lines;
    // Seven rounds, so that the six lines are seen to wrap: the left one spends its first crawl on
    // its design line, while the others reach their first line a second time.
    for (int round = 0; round < 7; ++round)
        for (int caterpillar = 1; caterpillar <= 4; ++caterpillar) {
            ASSERT_EQ(enabledTimer(), caterpillar);
            const auto& f = d[frameOf(caterpillar, 1)];
            // Caterpillars 1 and 2 crawl along Left, so their line is Top; for 3 and 4 it is the
            // other way round.
            lines[caterpillar].push_back(caterpillar <= 2 ? f.top : f.left);
            crawlOut();
        }
    EXPECT_EQ(lines[1], (std::vector<int>{1560, 100, 5000, 2000, 3000, 4000, 1000}));
    EXPECT_EQ(lines[2], (std::vector<int>{4500, 500, 3500, 2500, 1500, 4500, 4500}));
    EXPECT_EQ(lines[3], (std::vector<int>{100, 5000, 2000, 3000, 4000, 1000, 100}));
    EXPECT_EQ(lines[4], (std::vector<int>{4500, 500, 3500, 2500, 1500, 4500, 4500}));
}

TEST_F(Selvaro3Test, CatchShowsThePhotoAndTheNextEdgeCrawlsFromWhereItStood) {
    tick(3);
    catchVisible(1);
    EXPECT_EQ(enabledTimer(), 0);
    EXPECT_TRUE(d.visible("Image1"));
    EXPECT_FALSE(d.visible("fond2"));
    for (int caterpillar = 1; caterpillar <= 4; ++caterpillar) EXPECT_EQ(shownFrame(caterpillar), 0);
    EXPECT_EQ(d.picturePaths(), std::vector<std::string>{"Skeudenn\\Skeudenn17\\skeu1.jpg"});
    EXPECT_EQ(d.caption("Niv_viskoulenn"), "2");
    // With all timers off, five seconds leave the caught one at 1500, its place after three ticks.
    tick(5);
    EXPECT_EQ(d[frameOf(1, 1)].left, 1500);
    d.click("Image1");
    EXPECT_FALSE(d.visible("Image1"));
    EXPECT_TRUE(d.visible("fond2"));
    EXPECT_EQ(enabledTimer(), 2);
    tick();
    // Not yet placed by a hand-over: from its design place, on its design line.
    EXPECT_EQ(d[frameOf(2, 1)].left, 9220);
    EXPECT_EQ(d[frameOf(2, 1)].top, 3120);
    // A catch passes the turn on without calling position, so no line of the right one's table is
    // used up.
    EXPECT_EQ(d.caption("niv_position2"), "1");
    // From its design place the crawl takes 20 ticks, ending at -280.
    tick(18);
    // 19 ticks in all: 9720 − 19 × 500 = 220, still above the limit of 0.
    EXPECT_EQ(d[frameOf(2, 3)].left, 220);
    EXPECT_EQ(enabledTimer(), 2);
    tick();
    EXPECT_EQ(enabledTimer(), 3);
}

TEST_F(Selvaro3Test, PhotosCycleThroughSevenAndEdgesAdvanceWithEachCatch) {
    const char* edgesAfter[] = {"2", "3", "4", "1", "2", "3", "4", "1"};
    // Eight catches take the seven photos past their end, so the last one loads skeu1.jpg again.
    for (int n = 0; n < 8; ++n) {
        // A tick is needed before each catch: the caterpillar next in turn stays hidden until
        // then, and at the start all three frames show at once.
        tick();
        catchVisible(std::stoi(d.caption("Niv_viskoulenn")));
        EXPECT_EQ(d.picturePaths().back(), "Skeudenn\\Skeudenn17\\skeu" + std::to_string(n % 7 + 1) + ".jpg");
        EXPECT_EQ(d.caption("Niv_viskoulenn"), edgesAfter[n]);
        d.click("Image1");
    }
}

TEST_F(Selvaro3Test, CatchInTheHandOverTickTakesTheTurnOfTheEdgeJustBegun) {
    tick(17);
    ASSERT_EQ(enabledTimer(), 2);
    // The click lands on the left one while the turn is already "2", so it moves to "3" and the
    // right one loses its crawl, though its line has been drawn.
    catchVisible(1);
    EXPECT_EQ(d.caption("Niv_viskoulenn"), "3");
    EXPECT_EQ(d.caption("niv_position2"), "2");
    d.click("Image1");
    EXPECT_EQ(enabledTimer(), 3);
}

TEST_F(Selvaro3Test, ClickOnTheEmptyPhotoBandBeforeAnyCatchChangesNothing) {
    tick(2);
    d.click("Image1");
    // The click turns on the timer of the edge whose turn it is, which is the one already running.
    EXPECT_EQ(enabledTimer(), 1);
    EXPECT_TRUE(d.visible("fond2"));
    tick();
    EXPECT_EQ(d[frameOf(1, 1)].left, 1500);
    d.click("fond2");
    EXPECT_EQ(enabledTimer(), 1);
}

// Quit overlay: opening stops and hides everything on navy; closing starts the
// left caterpillar again from where it stands, photos again from 1.
TEST_F(Selvaro3Test, QuitOverlayClosingStartsAgainFromTheLeftEdge) {
    struct Case {
        const char* name;
        bool photoShown;
        std::function<void(Driver&)> close;
    };
    // The overlay has been open for 2499 ms when close runs, so a single millisecond more reaches
    // the time-out of 2500.
    const Case cases[] = {
        {"time-out while crawling", false, [](Driver& d) { d.advance(1); }},
        {"Pas while crawling", false, [](Driver& d) { d.click("Lab_taolenn2"); }},
        {"Pas over a photo", true, [](Driver& d) { d.click("Lab_taolenn2"); }},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        Driver d = Driver::of<Selvaro3>();
        d.advance(20000);  // the right caterpillar is crawling
        // Which frame shows depends on the phase, so the one now visible is looked up and clicked.
        d.click("Imag2_anim" + std::to_string(d.visible("Imag2_anim1") ? 1 : d.visible("Imag2_anim2") ? 2 : 3));
        ASSERT_TRUE(d.visible("Image1"));
        // Clicking the photo away sets the bottom caterpillar crawling, so these cases open the
        // overlay with a crawl timer on.
        if (!kase.photoShown) d.click("Image1");
        d.click("Lab_kuitaad");
        for (int t = 1; t <= 4; ++t) EXPECT_FALSE(d["Timer" + std::to_string(t)].enabled());
        for (const char* hidden : {"fond2", "Image1", "Lab_kuitaad", "skeu_kuitaad", "Imag3_anim1"})
            EXPECT_FALSE(d.visible(hidden));
        for (const char* shown : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4"}) EXPECT_TRUE(d.visible(shown));
        EXPECT_EQ(d.form().window().backColor, 0x800000u);
        d.advance(2499);
        EXPECT_TRUE(d.visible("Lab_taolenn2"));
        kase.close(d);
        // fond2 and Image1 are not restored by closing, even where a photo was open before.
        for (const char* hidden : {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn4", "fond2", "Image1", "Imag2_anim1"})
            EXPECT_FALSE(d.visible(hidden));
        EXPECT_TRUE(d.visible("Lab_kuitaad"));
        EXPECT_EQ(d.form().window().backColor, 0x008000u);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(d.visible("Imag1_anim" + std::to_string(k)));
            // -1500 comes from the earlier hand-over; closing does not take the left one back to
            // its design place at 0.
            EXPECT_EQ(d["Imag1_anim" + std::to_string(k)].left, -1500);
            EXPECT_EQ(d["Imag4_anim" + std::to_string(k)].top, -1500);
        }
        // The hand-over had moved niv_position2 to "2" and the catch niv_skeudenn to "2", so both
        // must have been put back.
        for (const char* label : {"Niv_viskoulenn", "niv_position2", "niv_skeudenn", "Niv_anim1"})
            EXPECT_EQ(d.caption(label), "1");
        EXPECT_TRUE(d["Timer1"].enabled());
        EXPECT_FALSE(d["Timer5"].enabled());
        d.advance(1000);
        // One full interval after closing, the first step has been made: -1500 + 500.
        EXPECT_EQ(d["Imag1_anim1"].left, -1000);
        d.click("Imag1_anim1");
        EXPECT_EQ(d.picturePaths().back(), "Skeudenn\\Skeudenn17\\skeu1.jpg");
    }
}

TEST_F(Selvaro3Test, YaEndsTheProgramAtOnce) {
    d.click("Lab_kuitaad");
    // No time is advanced after the click, so the program has to end within the click itself.
    d.click("Lab_taolenn1");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::selvaro3::testing
