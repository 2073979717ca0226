// The blinks of the action labels and of the level label, and the level-up
// animation of the corner picture, on the virtual clock.
#include "frame/colours.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"

namespace games::oskaret::testing {
namespace {
using namespace frame::colour;

struct Look {
    std::uint32_t color;
    double size;
    bool operator==(const Look&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Look& l) { return os << std::hex << l.color << std::dec << " " << l.size << "pt"; }

struct Animations : OskaretTest {
    Look look(const char* name) { return {d[name].foreColor, d[name].fontSize}; }
    // The file names loaded into the corner picture, in order.
    std::vector<std::string> cornerFrames() {
        std::vector<std::string> out;
        for (const std::string& path : d.picturesSince(0, "Image2")) out.push_back(path.substr(path.rfind('\\') + 1));
        return out;
    }
};

const Look kSmall{kYellow, 10};
const Look kLarge{kCyan, 14};

TEST_F(Animations, NevezBlinksOnTheStartScreenUntilItIsClicked) {
    d.advance(500);
    EXPECT_EQ(look("Label3"), kSmall);
    d.advance(500);
    EXPECT_EQ(look("Label3"), kLarge);
    d.advance(500);
    EXPECT_EQ(look("Label3"), kSmall);
    // A deal stops the blink in the look of its last tick.
    d.advance(500);
    d.click("Label3");
    d.advance(2000);
    EXPECT_EQ(look("Label3"), kLarge);
}

TEST_F(Animations, KontrollBlinksWhileTheGatesAreFull) {
    d.click("Label3");
    placeInOrder(d);
    d.advance(500);
    EXPECT_EQ(look("Label22"), kSmall);
    d.advance(500);
    EXPECT_EQ(look("Label22"), kLarge);
    // Caught in its large phase by its own click, it stays so through the
    // check and is set back by the first tick of the "Krogit !" blink.
    d.click("Label22");
    d.advance(kWholeCheckMs);
    EXPECT_EQ(look("Label22"), kLarge);
    d.advance(500);
    EXPECT_EQ(look("Label22"), kSmall);
    EXPECT_EQ(look("Label21"), kSmall);
    d.advance(500);
    EXPECT_EQ(look("Label21"), kLarge);
    EXPECT_EQ(look("Label22"), kSmall);
}

TEST_F(Animations, TheLevelLabelBlinksWhiteAndRed) {
    d.click("Label3");
    d.advance(500);
    EXPECT_EQ(d["Label4"].foreColor, kWhite);
    d.advance(500);
    EXPECT_EQ(d["Label4"].foreColor, kRed);
    EXPECT_EQ(d["Label4"].fontSize, 14);
}

// Twelve frames every 300 ms after a pass; a deal stops them where they are
// and the next pass goes on from there.
TEST_F(Animations, TheCornerPictureAnimatesAfterEachPass) {
    d.click("Label3");
    passLevel();
    d.advance(300 * 13);
    const std::vector<std::string> cycle{"skeu1.bmp", "skeu2.bmp", "skeu3.bmp", "skeu4.bmp",  "skeu5.bmp",  "skeu6.bmp", "skeu7.bmp",
                                         "skeu8.bmp", "skeu9.bmp", "skeu10.bmp", "skeu11.bmp", "skeu12.bmp", "skeu1.bmp"};
    EXPECT_EQ(cornerFrames(), cycle);
    d.click("Label21");
    passLevel();
    d.advance(300);
    EXPECT_EQ(cornerFrames().back(), "skeu2.bmp");
    // "Nevez" resets the animation to its first frame.
    d.click("Label3");
    placeInOrder(d);
    checkAndWait();
    d.advance(300);
    EXPECT_EQ(cornerFrames().back(), "skeu1.bmp");
}

}  // namespace
}  // namespace games::oskaret::testing
