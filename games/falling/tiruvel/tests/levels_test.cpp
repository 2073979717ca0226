// The falling bags on the virtual clock: the catch window, the miss, the
// level ladder with its speeds and sound timer, the victory, the best count,
// and thresholds passed by another bag's catch.
#include "games/falling/tiruvel/tests/tiruvel_fixture.h"

namespace games::tiruvel::testing {
namespace {

// Draws well inside the column of each left.
float drawFor(int column) {
    const std::pair<int, float> draws[] = {{2200, 0.05f}, {2600, 0.15f}, {3000, 0.25f}, {3400, 0.35f},
                                           {3600, 0.45f}, {4000, 0.55f}, {4400, 0.65f}, {5000, 0.75f},
                                           {6500, 0.85f}, {6800, 0.92f}, {7000, 0.97f}};
    for (const auto& [left, r] : draws)
        if (left == column) return r;
    throw std::logic_error("no such column");
}

// A new game with bag 1 in `column`; then the machine moved by `clicks`.
void startWithBagIn(Driver& d, int column, const std::vector<const char*>& clicks) {
    d.random({drawFor(column)});
    d.click("Image21");
    for (const char* button : clicks) d.click(button);
}

void loseNow(Driver& d) {
    while (d["Image10"].left != 8119) d.click("Label3");  // where no column is caught
    while (!d.visible("Label10")) d.advance(100);
}

TEST_F(TiruvelTest, AnUncaughtBagReachesTheLineAtTick22AndLosesAtTick23WhereItStays) {
    startWithBagIn(d, 2200, {});
    d.advance(22 * 300);
    EXPECT_EQ(d["Image9"].top, 5000);
    EXPECT_FALSE(d.visible("Label10"));
    d.advance(300);
    EXPECT_EQ(d["Image9"].top, 5200);
    EXPECT_TRUE(d.visible("Label10"));
    EXPECT_EQ(d.caption("Label10"), "Siwazh ! kollet ho peus ! Laoskit ho tro !");
    EXPECT_TRUE(d.visible("Image23"));
    EXPECT_EQ(d.lastSound(), "3");
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"}) EXPECT_FALSE(d[timer].enabled());
    // The buttons stay shown but take no clicks.
    EXPECT_TRUE(d.visible("Label1"));
    const auto mark = d.soundMark();
    d.click("Label1");
    d.click("Label3");
    EXPECT_EQ(d["Image10"].left, kStartLeft);
    EXPECT_EQ(d.soundMark(), mark);
    d.advance(5000);
    EXPECT_EQ(d["Image9"].top, 5200);
}

TEST(TiruvelCatchWindow, ABagIsCaughtOnlyBetween110LeftAnd2200RightOfTheMachine) {
    struct Case {
        int machine;
        std::vector<const char*> clicks;
        std::vector<int> caught, missed;
    };
    const Case cases[] = {
        {4320, {}, {4400, 5000, 6500}, {2200, 4000, 6800, 7000}},
        {1320, {"Label1", "Label1"}, {2200, 3400}, {3600}},
        {1679, {"Label1", "Label1", "Label1"}, {2200, 3600}, {4000}},
        {6619, {"Label3", "Label3", "Label3"}, {6800, 7000}, {6500}},
        {7320, {"Label3", "Label3"}, {}, {7000}},
    };
    for (const auto& c : cases) {
        for (bool expectCatch : {true, false}) {
            for (int column : expectCatch ? c.caught : c.missed) {
                SCOPED_TRACE(std::to_string(c.machine) + " / " + std::to_string(column));
                Driver d = Driver::of<Tiruvel>();
                startWithBagIn(d, column, c.clicks);
                ASSERT_EQ(d["Image10"].left, c.machine);
                d.advance(22 * 300);
                EXPECT_EQ(count(d), expectCatch ? 1 : 0);
                EXPECT_EQ(d["Image9"].top, expectCatch ? 600 : 5000);
                if (expectCatch) {
                    EXPECT_EQ(d.caption("Label4"), "unan");
                    EXPECT_EQ(d.lastSound(), "2");
                }
                d.advance(300);
                EXPECT_EQ(d.visible("Label10"), !expectCatch);
            }
        }
    }
}

// Each level begins in the tick of bag 1 that sees its count: a new bag, a
// new machine and scene, the new bag's pace, and the sound timer off.
TEST_F(TiruvelTest, TheLadderAddsABagAndAMachineAtFourEightAndFifteenThenWinsAtTwenty) {
    struct Level {
        const char* stage;
        int atCount;
        const char* title;
        const char* machineName;
        const char* machine;
        const char* side;
        const char* scene;
        const char* timer;
        int interval;
        const char* bag;
        int firstLeft;
    };
    const Level levels[] = {
        {"1", 4, "EIL LIVE", "un tourter", "Image16", "Image15", "Image5", "Timer2", 800, "Image12", 1800},
        {"2", 8, "TRIVED LIVE", "un trakto-pal", "Image17", "Image18", "Image6", "Timer3", 1100, "Image13", 5000},
        {"3", 15, "PEWARVED LIVE", "ur c'havr-houarn", "Image19", "Image22", "Image7", "Timer4", 2500, "Image14", 7000},
    };
    const char* const allMachines[] = {"Image10", "Image16", "Image17", "Image19", "Image2", "Image15", "Image18", "Image22"};
    const char* const allScenes[] = {"Image1", "Image5", "Image6", "Image7"};
    drawColumn6500(d);
    for (const auto& level : levels) {
        SCOPED_TRACE(level.title);
        playUntil(d, [&] { return d.caption("Label9") == level.stage; });
        ASSERT_EQ(d.caption("Label9"), level.stage);
        // Level 1 has bag 1 alone: its own catch reaches 4 in the tick, and
        // the level sound follows the catch sound. Later, another bag's catch
        // may bring the count there between two ticks of bag 1, and another
        // bag may be caught in the same instant after it.
        const auto& sounds = d.log().sounds;
        if (level.atCount == 4) {
            EXPECT_EQ(count(d), 4);
            EXPECT_EQ(sounds[sounds.size() - 2].number, "2");
            EXPECT_EQ(sounds.back().number, "5");
        } else {
            EXPECT_GE(count(d), level.atCount);
            EXPECT_TRUE(sounds.back().number == "5" || sounds[sounds.size() - 2].number == "5");
        }
        EXPECT_EQ(d.caption("Label5"), level.title);
        EXPECT_EQ(d.caption("Label7"), level.machineName);
        for (const char* name : allMachines)
            EXPECT_EQ(d.visible(name), name == std::string(level.machine) || name == std::string(level.side)) << name;
        for (const char* name : allScenes) EXPECT_EQ(d.visible(name), name == std::string(level.scene)) << name;
        EXPECT_TRUE(d[level.timer].enabled());
        EXPECT_EQ(d[level.timer].interval(), level.interval);
        EXPECT_FALSE(d["Timer5"].enabled());
        // The new bag shows at its start column on its timer's first tick.
        playUntil(d, [] { return false; }, level.interval - 100);
        EXPECT_FALSE(d.visible(level.bag));
        playUntil(d, [] { return false; }, 100);
        EXPECT_TRUE(d.visible(level.bag));
        EXPECT_EQ(d[level.bag].left, level.firstLeft);
        EXPECT_EQ(d[level.bag].top, 800);
    }
    playUntil(d, [&] { return d.visible("Label6"); });
    ASSERT_TRUE(d.visible("Label6"));
    EXPECT_EQ(count(d), 20);
    EXPECT_EQ(d.caption("Label4"), "ugent");
    EXPECT_EQ(d.caption("Label6"), "Braw ! Gounezet ho peus ! Waet eo ar maout genoc'h !");
    EXPECT_EQ(d.lastSound(), "1");
    EXPECT_EQ(d.form().window().backColor, 0xFF0000u);
    EXPECT_TRUE(d.visible("Image11"));
    for (const char* hidden : {"Image10", "Image19", "Image1", "Image7", "Image9", "Image12", "Image13", "Image14",
                               "Label1", "Label3", "Label5"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    for (const char* shown : {"Label7", "Image22", "Frame1", "Label13", "Label14"}) EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"}) EXPECT_FALSE(d[timer].enabled());
}

// The sound timer is silent from the level change until the count reaches
// 6, then plays the move sound every 2060 ms.
TEST_F(TiruvelTest, TheSoundTimerComesBackAtSixCatches) {
    EXPECT_TRUE(d["Timer5"].enabled());
    playUntil(d, [&] { return count(d) == 5; });
    EXPECT_FALSE(d["Timer5"].enabled());
    playUntil(d, [&] { return d["Timer5"].enabled(); });
    EXPECT_EQ(count(d), 6);
    const auto mark = d.soundMark();
    d.advance(2060);
    const auto sounds = d.soundsSince(mark);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "4"), 1);
}

TEST_F(TiruvelTest, ANewGameDuringPlayStartsAgainAtLevelOne) {
    playUntil(d, [&] { return d.caption("Label9") == "1"; });
    d.advance(900);
    d.click("Image21");
    EXPECT_EQ(d.lastSound(), "6");
    EXPECT_EQ(d.caption("Label9"), "0");
    EXPECT_EQ(d.caption("Label2"), "0");
    EXPECT_EQ(d.caption("Label4"), "zero");
    EXPECT_EQ(d.caption("Label5"), "KENTAÑ LIVE");
    EXPECT_EQ(d.caption("Label7"), "ur sammgar");
    EXPECT_FALSE(d["Timer2"].enabled());
    EXPECT_FALSE(d.visible("Image12"));
    EXPECT_EQ(d["Image12"].left, 1800);
    EXPECT_EQ(d["Image12"].top, 600);
    EXPECT_EQ(d["Image9"].top, 600);
    EXPECT_TRUE(d.visible("Image10"));
    EXPECT_FALSE(d.visible("Image16"));
    EXPECT_TRUE(d["Timer5"].enabled());
}

// The best count lasts from game to game and follows the count once the
// count has come back up to it.
TEST_F(TiruvelTest, TheBestCountKeepsTheHighestCountSinceTheProgramStarted) {
    playUntil(d, [&] { return count(d) == 5; });
    loseNow(d);
    EXPECT_EQ(d.caption("Label13"), "pemp");
    EXPECT_EQ(d.caption("Label14"), "Tiruvel");
    d.click("Image21");
    playUntil(d, [&] { return count(d) == 4; });
    d.advance(300);
    EXPECT_EQ(d.caption("Label13"), "pemp");
    playUntil(d, [&] { return count(d) == 6; });
    d.advance(300);
    EXPECT_EQ(d.caption("Label13"), "c'hwec'h");
}

// Bag 2 lands at level 2's first 800 ms with the count at `before`; bag 1,
// placed by the test, is caught or missed at the next tick of its timer.
// The thresholds hold at or above their count, so one passed by bag 2's
// catch still counts.
TEST_F(TiruvelTest, ThresholdsPassedBetweenTwoTicksOfBagOneStillCount) {
    struct Case {
        const char* name;
        int before;
        int bagOneLeft;  // 2200 caught, 7000 missed, with the machine over bag 2
        int bagOneTop;
        std::function<void(Driver&)> expect;
    };
    const Case cases[] = {
        {"level 3 passed by bag 2, then bag 1 caught", 7, 2200, 4400,
         [](Driver& d) {
             EXPECT_EQ(count(d), 9);
             EXPECT_EQ(d.caption("Label9"), "2");
             EXPECT_EQ(d.caption("Label5"), "TRIVED LIVE");
             EXPECT_TRUE(d["Timer3"].enabled());
         }},
        {"victory passed by bag 2, then bag 1 caught", 19, 2200, 4400,
         [](Driver& d) {
             EXPECT_EQ(count(d), 21);
             EXPECT_EQ(d.caption("Label4"), "ugent");  // no word for 21
             EXPECT_TRUE(d.visible("Label6"));
             EXPECT_FALSE(d["Timer1"].enabled());
         }},
        {"level 3 pending when bag 1 is missed", 7, 7000, 4600,
         [](Driver& d) {
             EXPECT_TRUE(d.visible("Label10"));
             EXPECT_EQ(d.caption("Label9"), "1");
             EXPECT_FALSE(d["Timer3"].enabled());
         }},
        {"count 6 when bag 1 is missed", 5, 7000, 4600,
         [](Driver& d) {
             EXPECT_TRUE(d.visible("Label10"));
             EXPECT_FALSE(d["Timer5"].enabled());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver game = Driver::of<Tiruvel>();
        playUntil(game, [&] { return game.caption("Label9") == "1"; });
        ASSERT_EQ(game.caption("Label9"), "1");
        bringMachineOver(game, 1800);
        game["Label2"].caption = std::to_string(c.before);
        game["Image12"].top = 4800;
        game["Image9"].left = c.bagOneLeft;
        game["Image9"].top = c.bagOneTop;
        game.advance(800);
        ASSERT_EQ(count(game), c.before + 1);
        game.advance(100);
        c.expect(game);
    }
}

}  // namespace
}  // namespace games::tiruvel::testing
