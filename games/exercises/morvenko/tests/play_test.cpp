/*
 * Plays Morvenko through its window as a pupil would, and checks what the board, the scoreboard,
 * the sounds and the blinking captions show after each move. The moves come from Pupil: a new game
 * shows a character, typing arms the check, the check judges and arms the draw, and the draw
 * starts the round again. Tests on the fixture play on one window, while the table tests build a
 * new Pupil for each case, so counts start from zero. A value for d.random must be set before the
 * click that draws, and a sound mark taken before the moves it watches.
 */
#include <functional>

#include "games/exercises/morvenko/scoreboard.h"
#include "games/exercises/morvenko/tests/morvenko_fixture.h"

namespace games::morvenko::testing {
namespace {

TEST_F(MorvenkoTest, StartsOnTheBareBoardWithAnEmptyScoreboardAndNeitherCheckNorDrawWorks) {
    EXPECT_TRUE(d.visible("Image7"));
    for (const char* hidden : {"Lizherenn", "respont", "Image11", "Image2", "Label3", "Label10", "Lab_taolenn1",
                               "Lab_taolenn2", "Lab_taolenn3", "Lab_taolenn4"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    for (const auto& row : kScoreRows)
        for (const char* cell : {row.level, row.tries, row.rights}) EXPECT_EQ(caption(cell), "0") << cell;
    // The level in play is 1 from the start, while the level cell of row 1 reads 0 until a new
    // game begins.
    EXPECT_EQ(caption("Niv_Live"), "1");
    EXPECT_EQ(caption("dorn_newez"), "0");

    check();
    next();
    EXPECT_TRUE(d.log().sounds.empty());
    EXPECT_FALSE(d.visible("Lizherenn"));
    // Image9_Click turns Timer4 on as soon as it gets past its first guard, even when it judges
    // nothing, so a stopped Timer4 shows that the check was refused at that guard.
    EXPECT_FALSE(d["Timer4"].enabled());
}

TEST_F(MorvenkoTest, NewGameShowsAFirstCapitalInMagentaAndAnEmptyAnswerBox) {
    // 0.43 is at or above Q's threshold of 0.41 and below 0.44, which gives S, index 12.
    d.random({0.43f});
    newGame();
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(caption("Lizherenn"), "S");
    EXPECT_EQ(caption("dorn_newez"), "12");
    EXPECT_TRUE(d.visible("Lizherenn"));
    EXPECT_EQ(d["Lizherenn"].foreColor, kMagenta);
    EXPECT_TRUE(d.visible("respont"));
    EXPECT_EQ(d["respont"].text, "");
    EXPECT_EQ(d["respont"].foreColor, kBlack);
    EXPECT_EQ(caption("Niv_live1"), "1");
    EXPECT_EQ(caption("niv_live2"), "0");
}

// The whole text of the box against the character: case counts, nothing is
// trimmed, a line break typed with Enter is part of the answer.
TEST(MorvenkoJudging, OnlyTheCharacterItselfIsRight) {
    struct Case {
        const char* typed;
        bool right;
    };
    // "S\b" leaves the box empty, yet the key presses have armed the check, so the empty text is
    // judged and counted as wrong.
    const Case cases[] = {{"S", true}, {"s", false}, {"S\n", false}, {" S", false},
                          {"S ", false}, {"SS", false}, {"S\b", false}, {"\u0160", false}};
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.typed);
        Pupil p;
        p.d.random({0.43f});
        p.newGame();
        p.type(kase.typed);
        p.check();
        // The try is counted before the comparison, so it reads 1 for right and wrong answers
        // alike.
        EXPECT_EQ(p.caption("Niv_Taol1"), "1");
        EXPECT_EQ(p.caption("Niv_Kont1"), kase.right ? "1" : "0");
        EXPECT_EQ(p.d.lastSound(), kase.right ? "3" : "2");
        const std::uint32_t colour = kase.right ? kDarkGreen : kRed;
        EXPECT_EQ(p.d["Lizherenn"].foreColor, colour);
        EXPECT_EQ(p.d["respont"].foreColor, colour);
    }
}

// Each level judges the characters of its own series, typed right or wrong,
// accented letters and signs included, and counts them on its own row.
TEST(MorvenkoJudging, EachLevelJudgesItsOwnCharacters) {
    struct Case {
        int level;
        float r;
        const char* shown;
        const char* index;
        const char* wrong;
        const char* tries;
        const char* rights;
    };
    // The index tells apart entries that show the same character: at level 2, 0.33 falls between
    // 0.32 and 0.34 and gives the "s" of index 40, not the one of index 48. The wrong answers are
    // near misses, such as the other case, the letter O for zero or a letter without its accent.
    const Case cases[] = {
        {1, 0.96f, "N", "26", "n", "Niv_Taol1", "Niv_Kont1"},
        {2, 0.33f, "s", "40", "S", "Niv_Taol2", "Niv_Kont2"},
        {2, 0.87f, "N", "77", "n", "Niv_Taol2", "Niv_Kont2"},
        {3, 0.95f, "0", "88", "O", "Niv_Taol3", "Niv_Kont3"},
        {4, 0.05f, "\u00F1", "89", "n", "Niv_Taol4", "Niv_Kont4"},
        {4, 0.35f, "\u00E0", "92", "a", "Niv_Taol4", "Niv_Kont4"},
        {4, 0.75f, "'", "96", "\u2019", "Niv_Taol4", "Niv_Kont4"},
        {4, 0.95f, "\u00F9", "98", "u", "Niv_Taol4", "Niv_Kont4"},
    };
    for (const Case& kase : cases) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(std::string(kase.shown) + (right ? " typed right" : " typed wrong"));
            Pupil p;
            // r decides the first character of the level, so its row is still at zero and the
            // single check below must bring the tries to exactly 1.
            p.playToLevel(kase.level, kase.r);
            ASSERT_EQ(p.caption("Niv_Live"), std::to_string(kase.level));
            EXPECT_EQ(p.caption("Lizherenn"), kase.shown);
            EXPECT_EQ(p.caption("dorn_newez"), kase.index);
            p.type(right ? kase.shown : kase.wrong);
            p.check();
            EXPECT_EQ(p.caption(kase.tries), "1");
            EXPECT_EQ(p.caption(kase.rights), right ? "1" : "0");
            EXPECT_EQ(p.d["Lizherenn"].foreColor, right ? kDarkGreen : kRed);
        }
    }
}

// Twenty right answers end a level whatever the wrong ones; the row keeps
// its counts when the next level starts its own.
TEST_F(MorvenkoTest, ScoreboardCountsChecksAndRightAnswersPerLevel) {
    newGame();
    // Three wrong answers among 23 checks leave 20 right ones, so the twentieth right answer falls
    // on check 23 and the level must still be 1 after check 22.
    for (int n = 1; n <= 23; ++n) {
        // "#" is in none of the four series, so it is wrong whatever character was drawn.
        if (n == 2 || n == 9 || n == 17)
            type("#");
        else
            type(caption("Lizherenn"));
        check();
        // No draw follows the last check: it would play sound 9 and hide the level's sound 5 from
        // lastSound below.
        if (n < 23) {
            EXPECT_EQ(caption("Niv_Live"), "1") << "after check " << n;
            next();
        }
    }
    EXPECT_EQ(caption("Niv_Taol1"), "23");
    EXPECT_EQ(caption("Niv_Kont1"), "20");
    EXPECT_EQ(caption("Niv_Live"), "2");
    EXPECT_EQ(caption("niv_live2"), "2");
    EXPECT_EQ(d.lastSound(), "5");

    // This draw already comes from the pairs, and the two checks that follow, one wrong and one
    // right, must count on row 2 alone.
    next();
    type("#");
    check();
    next();
    answerRight();
    EXPECT_EQ(caption("Niv_Taol2"), "2");
    EXPECT_EQ(caption("Niv_Kont2"), "1");
    EXPECT_EQ(caption("Niv_Taol1"), "23");
    EXPECT_EQ(caption("Niv_Kont1"), "20");
}

// Once judged, a corrected answer is never judged: typing arms nothing until
// the next draw, which empties the box.
TEST_F(MorvenkoTest, ACorrectionAfterTheCheckCountsNothing) {
    d.random({0.43f});
    newGame();
    type("s");
    check();
    const auto sounds = d.soundMark();
    // Timer4 has been running since the check, so respont_KeyPress returns before it touches
    // Niv_Kontrol or Niv_Krogit. The box changes, the check stays refused, and the draw below
    // still works.
    type("\bS");
    EXPECT_EQ(d["respont"].text, "S");
    EXPECT_EQ(caption("Niv_Kontrol"), "0");
    check();
    EXPECT_EQ(caption("Niv_Taol1"), "1");
    EXPECT_EQ(caption("Niv_Kont1"), "0");
    EXPECT_EQ(d["respont"].foreColor, kRed);
    EXPECT_EQ(d.soundMark(), sounds);
    next();
    EXPECT_EQ(d["respont"].text, "");
    EXPECT_EQ(d["respont"].foreColor, kBlack);
}

TEST(MorvenkoDraw, KrogitRefusesUntilTheShownCharacterIsChecked) {
    struct Case {
        const char* name;
        std::function<void(Pupil&)> before;
    };
    const Case cases[] = {
        {"nothing typed since start-up", [](Pupil& p) { p.newGame(); }},
        {"an answer waits for its check", [](Pupil& p) { p.newGame(); p.type("A"); }},
        {"drawn again since the check", [](Pupil& p) { p.newGame(); p.answerRight(); p.next(); }},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.name);
        Pupil p;
        kase.before(p);
        const std::string shown = p.caption("dorn_newez");
        const auto sounds = p.d.soundMark();
        p.next();
        EXPECT_EQ(p.caption("dorn_newez"), shown);
        // A new draw could land on the same entry and leave the index unchanged; the sound 9 it
        // plays would still give it away.
        EXPECT_EQ(p.d.soundMark(), sounds);
    }
}

// Every draw plays sound 9; the first of a game is cut by sound 4.
TEST_F(MorvenkoTest, TheFirstDrawOfAGameIsAnnouncedOnce) {
    newGame();
    answerRight();
    // The mark comes after the check, to leave out its sound 3. Niv_Kontrol3 then lets sound 4
    // through on the first "Krogit !" draw and is set to 1, which keeps it out of the second.
    auto mark = d.soundMark();
    next();
    EXPECT_EQ(d.soundsSince(mark), (std::vector<std::string>{"9", "4"}));
    answerRight();
    mark = d.soundMark();
    next();
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"9"});
}

// "Nevez" blinks until the first key of the run; then "Kontroll" blinks
// until the check, and "Krogit !" until the draw.
TEST_F(MorvenkoTest, TheBlinkingCaptionIsTheNextButtonToClick) {
    auto look = [&](const char* name) { return std::pair{d[name].foreColor, d[name].fontSize}; };
    const std::pair<std::uint32_t, double> small{kYellow, 10}, large{kCyan, 12};
    // The caption keeps its starting size of 8.25 until the first tick at 500 ms makes it small;
    // the second tick makes it large.
    d.advance(499);
    EXPECT_EQ(d["Label5"].fontSize, 8.25);
    d.advance(1);
    EXPECT_EQ(look("Label5"), small);
    d.advance(500);
    EXPECT_EQ(look("Label5"), large);

    newGame();
    type("A");
    EXPECT_EQ(look("Label5"), small);
    EXPECT_FALSE(d["Timer3"].enabled());
    d.advance(500);
    EXPECT_EQ(look("Label8"), small);
    d.advance(500);
    EXPECT_EQ(look("Label8"), large);
    // The check is made while the caption is large, so the small look after it comes from
    // resetKontrollBlink and not from the phase of the blink.
    check();
    EXPECT_EQ(look("Label8"), small);
    EXPECT_FALSE(d["Timer5"].enabled());
    d.advance(1000);
    EXPECT_EQ(look("Label6"), large);
    next();
    EXPECT_EQ(look("Label6"), small);
    EXPECT_FALSE(d["Timer4"].enabled());
    d.advance(5000);
    EXPECT_EQ(look("Label5"), small) << "the new-game caption never blinks again";
}

TEST_F(MorvenkoTest, SoundSwitchSilencesEverySound) {
    d.click("Image4");
    EXPECT_EQ(caption("Niv_son"), "0");
    newGame();
    answerRight();
    next();
    type("#");
    check();
    EXPECT_TRUE(d.log().sounds.empty());
    d.click("Image4");
    EXPECT_EQ(caption("Niv_son"), "1");
    // Only sound 9 is heard: the silent draw above has already set Niv_Kontrol3 to 1, so sound 4
    // is not made up for later.
    next();
    EXPECT_EQ(d.lastSound(), "9");
}

TEST_F(MorvenkoTest, IndexTurnsYellowOnAClickAndBlackOnADoubleClick) {
    d.click("dorn_newez");
    EXPECT_EQ(d["dorn_newez"].foreColor, kYellow);
    d.advance(1000);
    // The index is yellow at this point, so the black below must come from the double click.
    d.dblclick("dorn_newez");
    EXPECT_EQ(d["dorn_newez"].foreColor, kBlack);
}

TEST_F(MorvenkoTest, KuitaadEndsTheProgram) {
    d.click("Label1");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::morvenko::testing
