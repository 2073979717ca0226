// The weighted colour die, the announcement, the blinks, the reminder and the
// replay.
#include <cmath>

#include "frame/colours.h"
#include "games/course/pindaro/tests/pindaro_fixture.h"

namespace games::pindaro::testing {
namespace {

using namespace frame::colour;

struct Face {
    float r;
    const char* step;
    std::uint32_t swatch;
    const char* sound;
};

// r is single precision and the thresholds are decimal: 0.35f lies just below
// 0.35, 0.85f just above 0.85, and a value equal to a threshold is the next face.
const Face kFaces[] = {
    {0.0f, "1", kBlue, "4"},
    {std::nextafter(0.35f, 0.0f), "1", kBlue, "4"},
    {0.35f, "1", kBlue, "4"},
    {std::nextafter(0.35f, 1.0f), "2", kYellow, "2"},
    {std::nextafter(0.5f, 0.0f), "2", kYellow, "2"},
    {0.5f, "3", kGreen, "3"},
    {std::nextafter(0.85f, 0.0f), "3", kGreen, "3"},
    {0.85f, "4", kRed, "1"},
    {std::nextafter(1.0f, 0.0f), "4", kRed, "1"},
};

TEST(Pindaro, TheDieFaceFollowsTheDrawAndAnnouncesTheTargetColour) {
    for (const Face& face : kFaces) {
        SCOPED_TRACE(::testing::Message() << "r = " << face.r);
        Driver fresh = Driver::of<Pindaro>();
        fresh.random({face.r});
        fresh.click("Image10");
        EXPECT_EQ(fresh.caption("Label13"), face.step);
        EXPECT_EQ(fresh.caption("Label14"), face.step);
        EXPECT_EQ(fresh["Label12"].backColor, face.swatch);
        EXPECT_EQ(fresh.soundNumbers(), std::vector<std::string>{face.sound});
        EXPECT_EQ(fresh.caption("Label19"), face.sound);
    }
}

TEST_F(PindaroTest, TheTargetAddsTheStepToTheCarsSquare) {
    drive({4, 4});
    throwDie(3);
    EXPECT_EQ(caption("Label14"), "11");
    EXPECT_EQ(d["Label12"].backColor, kGreen);
    EXPECT_EQ(d.lastSound(), "3");
}

TEST_F(PindaroTest, AThrowWaitsForTheSquareAndLeavesThePendingDieDead) {
    throwDie(2);
    EXPECT_EQ(caption("Label21"), "0");
    EXPECT_EQ(caption("Label48"), "0");
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_TRUE(d["Timer2"].enabled());
    const auto mark = d.soundMark();
    d.random({drawFor(4)});
    d.click("Image10");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
    EXPECT_EQ(caption("Label14"), "2");
}

TEST_F(PindaroTest, TheDieBlinksUntilThrownThenTheCarAndSwatchBlink) {
    d.advance(880);
    EXPECT_FALSE(d.visible("Image10"));
    d.advance(880);
    EXPECT_TRUE(d.visible("Image10"));
    throwDie(1);
    // The first tick after a throw leaves the car and the swatch shown, the second hides them.
    d.advance(880);
    EXPECT_TRUE(d.visible("Image6"));
    EXPECT_TRUE(d.visible("Label12"));
    d.advance(880);
    EXPECT_FALSE(d.visible("Image6"));
    EXPECT_FALSE(d.visible("Label12"));
    EXPECT_TRUE(d.visible("Image10"));
    // A right click in the hidden phase shows the car; the swatch waits for the next throw's first tick.
    clickTarget();
    EXPECT_TRUE(d.visible("Image6"));
    EXPECT_FALSE(d.visible("Label12"));
    EXPECT_EQ(d["Label12"].backColor, kBlue);
    throwDie(1);
    EXPECT_FALSE(d.visible("Label12"));
    d.advance(880);
    EXPECT_TRUE(d.visible("Label12"));
}

TEST_F(PindaroTest, TheReminderSoundsEveryThirtySecondsUntilTheFirstClickOnTheDie) {
    d.advance(30000);
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"11"});
    EXPECT_EQ(caption("Label19"), "10");
    d.advance(30000);
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"11", "11"}));
    throwDie(1);
    clickTarget();
    d.click("Image25");
    const auto mark = d.soundMark();
    d.advance(120000);
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
}

TEST_F(PindaroTest, TheReplayRepeatsTheColourOnlyWhileATargetIsPending) {
    d.click("Image15");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{});
    throwDie(3);
    d.click("Image15");
    d.click("Image15");
    EXPECT_EQ(d.soundNumbers(), (std::vector<std::string>{"3", "3", "3"}));
    clickTarget();
    EXPECT_EQ(caption("Label19"), "10");
    const auto mark = d.soundMark();
    d.click("Image15");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{});
}

TEST_F(PindaroTest, DecorKeysAndTheQuitLabel) {
    for (const char* decor : {"Image3", "Image4", "Image5", "Image16"}) {
        d.click(decor);
        EXPECT_EQ(d.lastSound(), "8") << decor;
    }
    d.key('a');
    EXPECT_EQ(d.lastSound(), "7");
    EXPECT_FALSE(d.ended());
    d.click("Label17");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::pindaro::testing
