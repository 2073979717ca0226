// Start-up, the five scenario buttons, the restart from the lost picture and
// the quit label.
#include "ferosal_fixture.h"
#include "frame/colours.h"

namespace games::ferosal {
namespace {

using gridsearch::cellNames;
using testing::FerosalTest;
using testing::onlyMarked;

// Checks the window as it opens and each way to a new round: the five scenario buttons, the lost
// picture and, as the way out, the quit label. A round is often played or lost first, so that what
// the restart resets differs from its starting value. Because a new round draws again, the random
// source is scripted before the click that starts it; `choose` does this itself, while the click
// on `Image13` needs it done by hand.
TEST_F(FerosalTest, StartsInScenarioOneBehindTheGreenBox) {
    EXPECT_EQ(caption("Label48"), "1");
    EXPECT_EQ(caption("Label34"), "1");
    EXPECT_EQ(caption("Label37"), "1");
    EXPECT_EQ(d.form().window().caption, "Ferosal - 2.0.");
    EXPECT_EQ(d.form().window().width, 9600);
    EXPECT_EQ(d.form().window().height, 7200);
    EXPECT_FALSE(d.form().window().bordered);
    EXPECT_EQ(markedButtons(), onlyMarked(1));
    EXPECT_EQ(caption("Label32"), "E-menn ema ar peder c'harotenn ?");
    EXPECT_EQ(caption("Label33"), "");
    EXPECT_EQ(caption("Label30"), "Loened");
    EXPECT_EQ(caption("Label5"), "Taoloù-añsi");
    EXPECT_EQ(caption("Frame1"), "Kont");
    EXPECT_EQ(caption("Label38"), "0");
    EXPECT_EQ(caption("Label35"), "zero");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"14"});
    EXPECT_EQ(d.lastPicture("Image18"), "skeudenn\\Skeu1\\skeudenn8.bmp");
    EXPECT_TRUE(d.visible("Label49") && d.visible("Image18") && d.visible("Frame1") && d.visible("Label51"));
    for (const char* hidden : {"Image17", "Image13", "Image10", "Label36", "Label50", "Command1", "Term_skramm", "Lab_timer",
                               "Label39", "Label40", "Label41", "Label42", "Label48", "Label34", "Label37", "Text1", "Image1",
                               "Label1", "Image4", "Label4"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_TRUE(d["Timer1"].enabled());
    // Layout 2 puts the food under `Label6` to `Label9`; the other cells must hold "0", which
    // `cellClick` treats as a miss.
    for (const auto& cell : cellNames()) EXPECT_EQ(caption(cell), cell == "Label6" || cell == "Label7" || cell == "Label8" || cell == "Label9" ? "1" : "0");
    d.click("Image18");  // the start's own round already set scenario 1
    EXPECT_EQ(d.lastSound(), "113");
}

TEST_F(FerosalTest, TopRowRunsLabel8Label7Label6) {
    const char* row[] = {"Label8", "Label7", "Label6", "Label9", "Label10"};
    for (int column = 0; column < 5; ++column) {
        // Cells are 480 apart, so `Label9` in column 3 must stand at 3720 + 3 * 480 = 5160.
        EXPECT_EQ(d[row[column]].left, 3720 + 480 * column) << row[column];
        EXPECT_EQ(d[row[column]].top, 1440) << row[column];
    }
    // The last column, 3720 + 4 * 480 = 5640, and three steps of 480 below the top row, 1440 +
    // 1440 = 2880.
    EXPECT_EQ(d["Label31"].left, 5640);
    EXPECT_EQ(d["Label31"].top, 2880);
}

TEST_F(FerosalTest, EachScenarioButtonStartsItsOwnRound) {
    const struct {
        int scenario;
        std::vector<std::string> sounds;
        const char* predator;  // empty: none loaded by the button
        const char* prey;
        const char* question;
    } cases[] = {
        {1, {"30"}, "skeudenn\\Skeu1\\skeudenn9.jpg", "skeudenn\\Skeu1\\skeudenn8.bmp", "E-menn ema ar peder c'harotenn ?"},
        {2, {"47"}, "skeudenn\\Skeu1\\skeudenn10.jpg", "skeudenn\\Skeu1\\skeudenn6.jpg", "E-menn ema ar peder bananenn ?"},
        {3, {"40"}, "skeudenn\\Skeu1\\skeudenn11.bmp", "skeudenn\\Skeu1\\skeudenn12.jpg", "E-menn ema ar peder orañjenn ?"},
        {4, {"41"}, "", "skeudenn\\Skeu1\\skeudenn13.bmp", "E-menn ema ar pewar aval ?"},
        {5, {"42"}, "", "skeudenn\\Skeu1\\skeudenn7.jpg", "E-menn ema ar peder c'helionenn ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Leaves a find, two misses and a shown predator behind, so the zeros and hidden boxes
        // checked below come from the button and not from a round that never started.
        find(1);
        miss(2);
        const auto sounds = d.soundMark();
        // Taken after the misses, which load a predator picture of their own.
        const auto pictures = d.pictureMark();
        choose(c.scenario);
        EXPECT_EQ(d.soundsSince(sounds), c.sounds);
        const auto predators = d.picturesSince(pictures, "Image17");
        // Scenarios 4 and 5 load no predator here, and `back()` on an empty list is undefined,
        // hence the test first.
        EXPECT_EQ(predators.empty() ? "" : predators.back(), std::string(c.predator));
        // Two loads into `Image18`: the prey of scenario 1 comes first, then the scenario's own.
        // Scenario 1 therefore loads the same file twice.
        EXPECT_EQ(d.picturesSince(pictures, "Image18"), (std::vector<std::string>{"skeudenn\\Skeu1\\skeudenn8.bmp", c.prey}));
        EXPECT_EQ(caption("Label48"), std::to_string(c.scenario));
        EXPECT_EQ(caption("Label32"), c.question);
        EXPECT_EQ(markedButtons(), onlyMarked(c.scenario));
        EXPECT_EQ(d["Text1"].text, "0");
        EXPECT_EQ(caption("Label38"), "0");
        EXPECT_EQ(caption("Label35"), "zero");
        EXPECT_EQ(caption("Label6"), "1");
        EXPECT_EQ(d["Label6"].backColor, frame::colour::kWhite);
        EXPECT_FALSE(d.visible("Image1") || d.visible("Label1"));
        // Both are visible at once: the predator picture waits behind `Label49`, which the next
        // click on a cell hides.
        EXPECT_TRUE(d.visible("Label49") && d.visible("Image17"));
    }
}

TEST_F(FerosalTest, ScenarioFourFirstLeavesThePredatorPictureEmpty) {
    // Chosen straight after start-up, before anything has been loaded into `Image17`, so the
    // button has no earlier picture to leave there.
    choose(4);
    EXPECT_TRUE(d["Image17"].picture.empty());
    choose(1);
    EXPECT_EQ(d.lastPicture("Image17"), "skeudenn\\Skeu1\\skeudenn9.jpg");
    choose(4);
    EXPECT_EQ(d.lastPicture("Image17"), "skeudenn\\Skeu1\\skeudenn9.jpg");  // kept until the first miss
}

TEST_F(FerosalTest, LostPictureRestartsInScenarioOne) {
    choose(3);
    miss(20);
    // Stops here if the round was not lost, since the rest depends on clicking this picture.
    ASSERT_TRUE(d.visible("Image13"));
    const auto mark = d.soundMark();
    d.random({0.15f});
    d.click("Image13");
    // Just the restart's own sound; the sentence of scenario 1's button, "30", is not spoken.
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"107"});
    EXPECT_FALSE(d.visible("Image13"));
    EXPECT_TRUE(d.visible("Image18") && d.visible("Image17") && d.visible("Label49") && d.visible("Frame1"));
    EXPECT_EQ(caption("Label48"), "1");
    EXPECT_EQ(markedButtons(), onlyMarked(1));
    EXPECT_EQ(caption("Label32"), "E-menn ema ar peder c'harotenn ?");
    EXPECT_EQ(d.lastPicture("Image18"), "skeudenn\\Skeu1\\skeudenn8.bmp");
    EXPECT_EQ(d.lastPicture("Image17"), "skeudenn\\Skeu1\\skeudenn11.bmp");  // scenario 3's, behind the box
    EXPECT_FALSE(d.visible("Label36") || d.visible("Label50"));
    // The twentieth miss had disabled the cells, so the restart must enable them again.
    for (const auto& cell : cellNames()) EXPECT_TRUE(d[cell].enabled()) << cell;
}

TEST_F(FerosalTest, ScenarioButtonLeavesALostRound) {
    // Lost in the start-up round, without choosing a scenario first; the buttons must still work
    // while the cells are disabled.
    miss(20);
    choose(2);
    EXPECT_FALSE(d.visible("Image13"));
    EXPECT_TRUE(d.visible("Image18") && d.visible("Label49"));
    for (const auto& cell : cellNames()) {
        EXPECT_TRUE(d[cell].enabled()) << cell;
        EXPECT_EQ(d[cell].backColor, frame::colour::kWhite) << cell;
    }
}

TEST_F(FerosalTest, KuitaadEndsTheProgram) {
    // Quits in the middle of a round, with the predator shown and the timer running.
    miss(1);
    d.click("Label51");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::ferosal
