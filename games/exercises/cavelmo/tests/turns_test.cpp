/*
 * Plays games of Cavelmo through the test driver and checks what the pupil sees and hears, from
 * the opening deal through misses, right answers and the switch to large collections to victory
 * and a new game. Three captions carry the state that the tests follow: niv_coup numbers the
 * current deal, niv_taoloù counts misses and niv_kont counts fish won. A right answer starts
 * Timer2, and the fish, its count and the next deal follow once kWaitMs has passed, so the clock
 * must advance before these are checked.
 */
#include "games/exercises/cavelmo/tests/cavelmo_fixture.h"

namespace games::cavelmo::testing {
namespace {

// The places of fish 1 to 20 on the bear.
constexpr std::pair<int, int> kLandings[] = {
    {2520, 5760}, {1800, 6120}, {960, 5760},  {120, 6240},  {1440, 6600}, {240, 5520},  {1560, 5760},
    {2400, 6600}, {1200, 6000}, {480, 5160},  {840, 6360},  {2160, 5880}, {480, 5880},  {1400, 5520},
    {1800, 6360}, {1440, 5400}, {2400, 6240}, {960, 6600},  {1440, 6240}, {600, 6120},
};

int shownFish(Driver& d) {
    int shown = 0;
    for (const auto& fish : kFish) shown += d.visible(fish.image);
    return shown;
}

// Each deal takes two random numbers, and the program deals twice while starting: 0.9 and 0.9 load
// i3.bmp, then 0.1 and 0.1 load a1.bmp over it. The later deal is the one on screen, hence the
// target 2.
TEST(CavelmoStart, OneSmallDealIsSeenWithBothCountsAtZeroAndNoFish) {
    Pupil p({0.9f, 0.9f, 0.1f, 0.1f});
    EXPECT_EQ(p.d.picturesSince(0, "Image12"),
              (std::vector<std::string>{collectionFile("i3.bmp"), collectionFile("a1.bmp")}));
    EXPECT_EQ(p.caption("Label6"), "2");
    EXPECT_EQ(p.caption("niv_coup"), "1");
    EXPECT_EQ(p.caption("niv_taoloù"), "0");
    EXPECT_EQ(p.caption("niv_kont"), "0");
    EXPECT_EQ(p.caption("Frame1"), "Taolioù-añsi");
    EXPECT_EQ(p.caption("Frame2"), "Kont");
    EXPECT_EQ(shownFish(p.d), 0);
    EXPECT_FALSE(p.d["Timer2"].enabled());
    EXPECT_TRUE(p.d.log().sounds.empty());
    for (const char* hidden : {"Image32", "Label5", "Label9", "Term_skramm", "Lab_timer", "Label7", "Command1"})
        EXPECT_FALSE(p.d.visible(hidden)) << hidden;
    EXPECT_FALSE(p.d["Timer1"].enabled());
}

TEST_F(CavelmoTest, WrongClicksCountMissesOnTheSameDeal) {
    const auto files = shownFiles();
    const std::string target = caption("Label6");
    for (int miss = 1; miss <= 3; ++miss) {
        answerWrong();
        EXPECT_EQ(d.lastSound(), "3");
        EXPECT_EQ(caption("niv_taoloù"), std::to_string(miss));
    }
    // A full wait passes here to show that no miss has set off the delayed step: pictures, target
    // and fish count are still the same afterwards.
    d.advance(kWaitMs);
    EXPECT_EQ(shownFiles(), files);
    EXPECT_EQ(caption("Label6"), target);
    EXPECT_EQ(caption("niv_kont"), "0");
}

// A right click speaks the number; five seconds later the next deal, the
// fish, the count and sound 18.
TEST(CavelmoTurn, ARightAnswerGivesAFishFiveSecondsLater) {
    Pupil p({0, 0, 0.99f, 0.99f});  // pictures 33 to 36, target 4
    // The spoken file checked below is named after the target, so the test stops here if the deal
    // is not the expected one.
    ASSERT_EQ(p.caption("Label6"), "4");
    p.answerRight();
    EXPECT_EQ(p.d.lastSound(), "11");
    EXPECT_EQ(p.d.log().sounds.back().path, "sonerezh\\sonerezh11\\4.wav");
    EXPECT_TRUE(p.d["Timer2"].enabled());
    // The next deal draws its numbers when the wait ends, so they must be supplied before the
    // clock gets there; 0.1 and 0.1 turn i3.bmp into a1.bmp.
    p.d.random({0.1f, 0.1f});
    // Stopping one millisecond short and then adding one pins the exact moment: the old deal still
    // stands at kWaitMs - 1, and the fish and the new deal are there at kWaitMs.
    p.d.advance(kWaitMs - 1);
    EXPECT_EQ(shownFish(p.d), 0);
    EXPECT_EQ(p.d.lastPicture("Image12"), collectionFile("i3.bmp"));
    const auto sounds = p.d.soundMark();
    p.d.advance(1);
    EXPECT_EQ(p.d.lastPicture("Image12"), collectionFile("a1.bmp"));
    EXPECT_TRUE(p.d.visible("Image9"));
    EXPECT_EQ(p.d["Image9"].left, 2520);
    EXPECT_EQ(p.d["Image9"].top, 5760);
    EXPECT_EQ(p.caption("niv_kont"), "1");
    EXPECT_EQ(p.caption("niv_coup"), "2");
    EXPECT_EQ(p.d.soundsSince(sounds), std::vector<std::string>{"18"});
    EXPECT_FALSE(p.d["Timer2"].enabled());
}

// During the wait the pictures stay open: a miss counts, a second right
// click speaks again, and still one fish comes, at the first five seconds.
TEST_F(CavelmoTest, TheWaitGivesOneFishWhateverIsClickedMeanwhile) {
    answerRight();
    d.advance(2000);
    answerWrong();
    answerRight();
    EXPECT_EQ(caption("niv_taoloù"), "1");
    // Of the five seconds, three remain. Had the second right answer restarted the timer at 2000
    // ms, the fish would be due at 7000 and the count would still be 0 here.
    d.advance(kWaitMs - 2000);
    EXPECT_EQ(caption("niv_kont"), "1");
    EXPECT_EQ(shownFish(d), 1);
    // Two more waits would bring out a fish left over from the second right answer.
    d.advance(2 * kWaitMs);
    EXPECT_EQ(caption("niv_kont"), "1");
    EXPECT_EQ(shownFish(d), 1);
}

// Turns 1 to 10 deal small collections, turns 11 to 20 large ones.
TEST_F(CavelmoTest, TheTenthRightAnswerBringsTheFirstLargeDeal) {
    // Eight turns and one more make nine right answers, which leads to deal 10, the last small
    // one. Both deals compared here use 0.1 and 0.1, so the turn number alone accounts for the
    // change from a1.bmp to e4.bmp.
    rightTurns(8);
    rightTurn({0.1f, 0.1f});
    EXPECT_EQ(caption("niv_coup"), "10");
    EXPECT_EQ(shownFiles().front(), collectionFile("a1.bmp"));
    rightTurn({0.1f, 0.1f});
    EXPECT_EQ(caption("niv_coup"), "11");
    EXPECT_EQ(shownFiles().front(), collectionFile("e4.bmp"));
    EXPECT_EQ(counts(), (std::vector<std::string>{"7", "6", "5", "3"}));
    EXPECT_EQ(caption("Label6"), "3");
}

// Each fish lands on its place and stays; the twentieth wins, with sound 6
// instead of 18, and stands alone on the victory screen.
TEST_F(CavelmoTest, TwentyFishWin) {
    for (int turn = 1; turn <= 20; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const auto sounds = d.soundMark();
        rightTurn();
        // Turns count from 1 and the tables from 0: turn 20 uses kFish[19] and must land at
        // kLandings[19], (600, 6120).
        const frame::Control& fish = d[kFish[turn - 1].image];
        EXPECT_TRUE(fish.visible);
        EXPECT_EQ(std::pair(fish.left, fish.top), kLandings[turn - 1]);
        EXPECT_EQ(caption("niv_kont"), std::to_string(turn));
        EXPECT_EQ(d.lastSound(), turn < 20 ? "18" : "6");
        if (turn < 20) {
            EXPECT_EQ(shownFish(d), turn);
        } else {
            EXPECT_EQ(d.soundsSince(sounds).size(), 2u) << "the spoken number, then the victory";
        }
    }
    // The deal count goes up on the winning turn too, so twenty right answers leave it at 21.
    EXPECT_EQ(caption("niv_coup"), "21");
    EXPECT_EQ(shownFish(d), 1);
    for (const char* shown : {"Image32", "Label5", "Label9", "Image31", "Frame1", "Frame2", "Label1", "Image2", "Image1"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char* hidden : {"Image12", "Image7", "Image8", "Image10", "Label6", "Image3", "Image11", "Label8",
                               "Label3", "Label4", "Image5", "Label2", "Image4", "Image6"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_EQ(caption("Label5"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label9"), "Waet eo an arzh gwenn genoc'h !");
    EXPECT_FALSE(d["Timer2"].enabled());
}

// From the victory screen, the bear's head and fish 20 start a new game;
// fish 20 also takes the tool tip "Nevez" for good.
TEST(CavelmoVictory, NewGameFromTheVictoryScreen) {
    for (const char* starter : {"Image32", "Image31"}) {
        SCOPED_TRACE(starter);
        Pupil p;
        // One miss comes first so that the later check for 0 proves a reset; otherwise the count
        // would have been 0 all along.
        p.answerWrong();
        p.rightTurns(20);
        ASSERT_EQ(p.caption("niv_taoloù"), "1");
        p.d.click(starter);
        EXPECT_FALSE(p.d.visible("Image32"));
        EXPECT_TRUE(p.d.visible("Image12"));
        EXPECT_EQ(shownFish(p.d), 0);
        EXPECT_EQ(p.d["Image31"].left, 120);
        EXPECT_EQ(p.d["Image31"].top, 240);
        EXPECT_EQ(p.caption("niv_coup"), "1");
        EXPECT_EQ(p.caption("niv_kont"), "0");
        EXPECT_EQ(p.caption("niv_taoloù"), "0");
        EXPECT_EQ(p.d["Image31"].toolTipText, std::string(starter) == "Image31" ? "Nevez" : "");
        // Winning a second time shows that the turn count and the fish really started afresh.
        p.rightTurns(20);
        EXPECT_TRUE(p.d.visible("Image31"));
    }
}

// Sound numbers and file numbers part ways from 19 on: sound 19 plays son8.wav and sound 22 plays
// son11.wav, so each case names both.
TEST(CavelmoSounds, ControlsSpeakTheirOwnSound) {
    struct Case {
        const char* control;
        const char* sound;
        const char* file;
    };
    const Case cases[] = {
        {"Image1", "1", "son1.wav"},   {"Image5", "2", "son2.wav"},   {"Label2", "2", "son2.wav"},
        {"Image6", "3", "son3.wav"},   {"Label3", "3", "son3.wav"},   {"Label4", "19", "son8.wav"},
        {"Image11", "22", "son11.wav"}, {"Label8", "22", "son11.wav"}, {"Frame2", "23", "son12.wav"},
        {"Frame1", "24", "son13.wav"},
    };
    for (const Case& kase : cases) {
        SCOPED_TRACE(kase.control);
        Pupil p;
        p.d.click(kase.control);
        // ASSERT leaves the test on a mismatch, before back() could be called on an empty list,
        // which is undefined.
        ASSERT_EQ(p.d.lastSound(), kase.sound);
        EXPECT_EQ(p.d.log().sounds.back().path, std::string("sonerezh\\sonerezh11\\") + kase.file);
    }
    // Label9 and Label5 are hidden until the game is won, so twenty right turns come first.
    Pupil p;
    p.rightTurns(20);
    for (auto [text, sound] : {std::pair{"Label9", "25"}, {"Label5", "26"}}) {
        p.d.click(text);
        EXPECT_EQ(p.d.lastSound(), sound) << text;
    }
}

TEST_F(CavelmoTest, KuitaadEndsTheProgram) {
    d.click("Label1");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::cavelmo::testing
