#include "games/exercises/morvenko/tests/morvenko_fixture.h"

namespace games::morvenko::testing {
namespace {

std::string lifterFrame(int n) { return "Skeudenn\\skeu6\\skeud" + std::to_string(n) + ".bmp"; }

// The judged character stays 300 ms; then the lifter's frames take the
// board's place, 1 to 4 and round again, until the next draw; the next level
// change goes on from the frame where they stopped.
TEST_F(MorvenkoTest, LevelChangeLiftsOnTheClockUntilTheNextDraw) {
    newGame();
    rightAnswers(19);
    answerRight();
    EXPECT_EQ(caption("Niv_Live"), "2");
    EXPECT_EQ(d.lastSound(), "5");

    const auto pictures = d.pictureMark();
    d.advance(299);
    EXPECT_TRUE(d.visible("Image7"));
    EXPECT_TRUE(d.visible("Lizherenn"));
    EXPECT_FALSE(d.visible("Image11"));
    d.advance(1);
    EXPECT_FALSE(d.visible("Image7"));
    EXPECT_FALSE(d.visible("Lizherenn"));
    EXPECT_FALSE(d.visible("respont"));
    EXPECT_TRUE(d.visible("Image11"));
    d.advance(5 * 300);
    EXPECT_EQ(d.picturesSince(pictures, "Image11"),
              (std::vector<std::string>{lifterFrame(1), lifterFrame(2), lifterFrame(3), lifterFrame(4), lifterFrame(1),
                                        lifterFrame(2)}));

    // The first draw of level 2 comes from its own series.
    d.random({0.87f});
    const auto sounds = d.soundMark();
    next();
    EXPECT_EQ(caption("Lizherenn"), "N");
    EXPECT_EQ(caption("dorn_newez"), "77");
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"9"});
    EXPECT_FALSE(d.visible("Image11"));
    EXPECT_TRUE(d.visible("Image7"));
    EXPECT_TRUE(d.visible("Lizherenn"));
    EXPECT_TRUE(d.visible("respont"));
    const auto stopped = d.pictureMark();
    d.advance(3000);
    EXPECT_EQ(d.pictureMark(), stopped);

    rightAnswers(19);
    answerRight();
    EXPECT_EQ(caption("Niv_Live"), "3");
    EXPECT_EQ(caption("Niv_Live3"), "3");
    EXPECT_EQ(d.lastSound(), "6");
    const auto again = d.pictureMark();
    d.advance(300);
    EXPECT_EQ(d.picturesSince(again, "Image11"), std::vector<std::string>{lifterFrame(3)});
}

// Level 3 ends with sound 8; eighty right answers win, row 4's level cell
// reading "5", with sound 8 cut by the victory's sound 7.
TEST_F(MorvenkoTest, EightyRightAnswersWin) {
    playToLevel(4, 0.5f);
    EXPECT_EQ(caption("Niv_live4"), "4");
    EXPECT_EQ(caption("Niv_Kont3"), "20");
    rightAnswers(19);
    const auto sounds = d.soundMark();
    answerRight();
    EXPECT_EQ(d.soundsSince(sounds), (std::vector<std::string>{"3", "8", "7"}));
    EXPECT_EQ(caption("Niv_Live"), "5");
    EXPECT_EQ(caption("Niv_live4"), "5");
    for (const char* shown : {"Image2", "Label3", "Label10"}) EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char* hidden : {"Image7", "Lizherenn", "respont", "Image11"}) EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_FALSE(d["Timer4"].enabled());

    // Neither check nor draw works on the victory screen; the new-game
    // button starts again at once.
    const auto after = d.soundMark();
    check();
    next();
    EXPECT_EQ(d.soundMark(), after);
    newGame();
    EXPECT_FALSE(d.visible("Lab_taolenn1"));
    EXPECT_FALSE(d.visible("Image2"));
    EXPECT_EQ(caption("Niv_Live"), "1");
    EXPECT_EQ(caption("Niv_Kont4"), "0");
    EXPECT_EQ(d.lastSound(), "1");
}

TEST_F(MorvenkoTest, VictoryIsSilentWithTheSoundSwitchedOff) {
    playToLevel(4, 0.5f);
    rightAnswers(19);
    d.click("Image4");
    const auto sounds = d.soundMark();
    answerRight();
    EXPECT_TRUE(d.visible("Image2"));
    EXPECT_EQ(d.soundMark(), sounds);
}

}  // namespace
}  // namespace games::morvenko::testing
