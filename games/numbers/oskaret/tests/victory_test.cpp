// The pass of level 5, the victory screen, the way back to the board, and
// the mends around them.
#include "frame/colours.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"

namespace games::oskaret::testing {
namespace {
using namespace frame::colour;

const char* const kBoard[] = {"Image11", "Image12", "Image13", "Image14", "Image15", "Label6", "Lab_msg50",
                              "Image2",  "Label3",  "Label21", "Label22"};

struct Victory : OskaretTest {
    void SetUp() override { winGame(); }
    std::vector<std::string> victoryFrames() { return d.picturesSince(0, "Image3"); }
};

TEST_F(Victory, TheBoardGivesWayToTheVictoryScreen) {
    EXPECT_EQ(caption("Niv_live"), "6");
    for (const char* name : kBoard) EXPECT_FALSE(d.visible(name)) << name;
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(d.visible(slot(j)));
        EXPECT_FALSE(d.visible(card(j)));
        EXPECT_FALSE(d.visible(wordsName(j)));
    }
    for (const char* name : {"Label27", "Image3", "Label4", "Label2", "Image1", "dorn_newez"}) EXPECT_TRUE(d.visible(name)) << name;
    EXPECT_EQ(caption("Label4"), "LIVE 5");
    // The victory sound cuts the level sound.
    const auto sounds = d.soundNumbers();
    EXPECT_EQ((std::vector<std::string>(sounds.end() - 2, sounds.end())), (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(d.log().sounds.back().path, "sonerezh\\sonerezh16\\son6.wav");
    const auto& background = d.log().pictures.back();
    EXPECT_EQ(background.target, "Form1");
    EXPECT_EQ(background.path, "");
    EXPECT_TRUE(d.form().window().picture.empty());
    EXPECT_EQ(caption("lab_souris"), "0");
}

TEST_F(Victory, TheCupAnimatesAndTheLevelLabelBlinks) {
    d.advance(900);
    EXPECT_EQ(victoryFrames(), (std::vector<std::string>{"Skeudenn\\skeu2\\skeu13.bmp", "Skeudenn\\skeu2\\skeu14.bmp",
                                                         "Skeudenn\\skeu2\\skeu15.bmp"}));
    const std::uint32_t before = d["Label4"].foreColor;
    d.advance(500);
    EXPECT_NE(d["Label4"].foreColor, before);
    EXPECT_EQ(caption("Label4"), "LIVE 5");
}

TEST_F(Victory, TheCupBringsTheBoardBackAtLevelOne) {
    d.advance(300);
    d.click("Image3");
    EXPECT_FALSE(d.visible("Label27"));
    EXPECT_FALSE(d.visible("Image3"));
    for (const char* name : kBoard) EXPECT_TRUE(d.visible(name)) << name;
    EXPECT_EQ(caption("Niv_live"), "1");
    EXPECT_EQ(caption("Label4"), "");
    EXPECT_EQ(d.log().pictures.back().path, "Skeudenn\\skeu2\\skeu16.jpg");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(caption(card(k)), "0");
    EXPECT_FALSE(d["Timer9"].enabled());
    EXPECT_FALSE(d["Timer6"].enabled());
    EXPECT_TRUE(d["Timer7"].enabled());

    // "Krogit !" deals level 1 without "Nevez"; the level label stays empty.
    d.click("Label21");
    EXPECT_LE(std::stoi(caption("dorn_newez")), 20);
    EXPECT_EQ(caption("Label4"), "");
    EXPECT_EQ(caption("lab_souris"), "2");
}

// Until a deal the "0" cards cannot be placed, so they cannot pass level 1.
TEST_F(Victory, AfterTheReturnTheZeroCardsStayLockedAndTheGatesHidden) {
    d.click("Image3");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d[card(k)].dragMode, 0);
        EXPECT_FALSE(d.visible(slot(k)));
    }
    for (int k = 1; k <= 5; ++k) d.drag(card(k), {}, slot(k));
    EXPECT_EQ(caption("lab_souris"), "0");
    d.click("Label22");
    d.advance(kWholeCheckMs);
    EXPECT_EQ(caption("Niv_live"), "1");
}

// The cup's animation is never reset: a second victory goes on from where
// the first one stopped.
TEST_F(Victory, ASecondVictoryGoesOnFromTheCupsLastFrame) {
    d.advance(300);
    d.click("Image3");
    const std::size_t seen = victoryFrames().size();
    winGame();
    d.advance(300);
    ASSERT_EQ(victoryFrames().size(), seen + 1);
    EXPECT_EQ(victoryFrames().back(), "Skeudenn\\skeu2\\skeu14.bmp");
}

struct NewGameDuringCheck : OskaretTest {
    void SetUp() override {
        d.click("Label3");
        placeInOrder(d);
        d.click("Label22");
    }
};

// "Nevez" stops a running check, so it neither writes over the new hand nor
// judges it.
TEST_F(NewGameDuringCheck, TheCheckStopsAndTheNewHandStays) {
    for (long long at : {1600LL, 6100LL}) {
        SCOPED_TRACE(at);
        d.advance(at);
        d.click("Label3");
        EXPECT_FALSE(d["Timer4"].enabled());
        EXPECT_FALSE(d["Timer2"].enabled());
        EXPECT_EQ(caption("Lab_timer4"), "1");
        std::vector<std::string> hand;
        for (int k = 1; k <= 5; ++k) hand.push_back(caption(card(k)));
        const std::size_t before = d.soundMark();
        d.advance(kWholeCheckMs);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(caption(card(k)), hand[k - 1]);
        EXPECT_EQ(d.soundsSince(before).size(), 0u);
        EXPECT_EQ(caption("lab_souris"), "2");

        // The new hand's own check runs whole, from its first step.
        passLevel();
        EXPECT_EQ(caption("Niv_live"), "2");
        d.click("Label3");
        placeInOrder(d);
        d.click("Label22");
    }
}

}  // namespace
}  // namespace games::oskaret::testing
