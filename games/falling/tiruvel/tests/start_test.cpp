// Start-up straight into level 1, the controls around the play, the blink
// and the "Skramm" button.
#include "games/falling/tiruvel/tests/tiruvel_fixture.h"

namespace games::tiruvel::testing {
namespace {

TEST_F(TiruvelTest, TheFirstScreenIsLevelOneInPlay) {
    EXPECT_TRUE(d.form().window().maximised);
    EXPECT_EQ(d.form().window().backColor, 0x808080u);
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"6"});
    const std::pair<const char*, const char*> captions[] = {
        {"Label5", "KENTAÑ LIVE"}, {"Label7", "ur sammgar"},       {"Label1", "a-gleiz"},
        {"Label3", "a-zehoù"},     {"Frame1", "sac'hadoù simant"}, {"Label8", "ur sac'had simant"},
        {"Label2", "0"},           {"Label4", "zero"},             {"Term_skramm", "Skramm 640 x 480"},
        {"Command1", "Skramm"},    {"Label13", ""},                {"Label14", ""},
        {"Label17", "0"},          {"Label15", "Tiruvel"},         {"Label9", "0"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(d.caption(name), caption) << name;
    for (const char* name : {"Label1", "Label3", "Label5", "Label7", "Label8", "Frame1", "Image1", "Image2", "Image3",
                             "Image9", "Image10", "Image21", "Label13", "Label14", "Term_skramm", "Command1"})
        EXPECT_TRUE(d.visible(name)) << name;
    // The first layout's title and name prompt never show.
    for (const char* name : {"Label12", "Label19", "Image12", "Image13", "Image14", "Image16", "Label6", "Label10",
                             "Image11", "Image23", "Image5"})
        EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_EQ(d["Image9"].top, 600);
    EXPECT_EQ(d["Image10"].left, kStartLeft);
    EXPECT_EQ(d["Image10"].top, 5000);
    EXPECT_TRUE(d["Timer1"].enabled());
    EXPECT_EQ(d["Timer1"].interval(), 300);
    EXPECT_TRUE(d["Timer5"].enabled());
    for (const char* timer : {"Timer2", "Timer3", "Timer4"}) EXPECT_FALSE(d[timer].enabled()) << timer;
}

// The move buttons and the name labels take the window's 12 pt bold; the
// count inside the frame takes the frame's 8.25 pt bold.
TEST_F(TiruvelTest, LabelsWithoutAFontTakeTheirContainersFont) {
    const struct {
        const char* name;
        double size;
    } inherited[] = {{"Label1", 12}, {"Label3", 12}, {"Label22", 12}, {"Label23", 12}, {"Label25", 12}, {"Label2", 8.25}};
    for (const auto& [name, size] : inherited) {
        EXPECT_EQ(d[name].fontSize, size) << name;
        EXPECT_TRUE(d[name].fontBold) << name;
    }
}

// The best count is written from the first tick on.
TEST_F(TiruvelTest, TheBestCountShowsZeroAndTheNameFromTheFirstTick) {
    d.advance(300);
    EXPECT_EQ(d.caption("Label13"), "zero");
    EXPECT_EQ(d.caption("Label14"), "Tiruvel");
}

TEST_F(TiruvelTest, TheSkrammLabelBlinksEvery880MsForAsLongAsTheProgramRuns) {
    d.advance(879);
    EXPECT_TRUE(d.visible("Term_skramm"));
    d.advance(1);
    EXPECT_FALSE(d.visible("Term_skramm"));
    d.advance(880);
    EXPECT_TRUE(d.visible("Term_skramm"));
    d.advance(40 * 880);  // long after the game was lost
    EXPECT_TRUE(d.visible("Term_skramm"));
    d.advance(880);
    EXPECT_FALSE(d.visible("Term_skramm"));
}

// The button lies below the play area: once the play area fills the screen
// it is out of reach, so only the first click counts.
TEST_F(TiruvelTest, SkrammAsksForA640By480DisplayAfterItsSound) {
    const auto mark = d.soundMark();
    d.click("Command1");
    EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{"8"});
    EXPECT_EQ(d.log().sounds.back().path, "Sonerezh\\Sonerezh0\\son1.wav");
    ASSERT_EQ(d.log().displays.size(), 1u);
    EXPECT_EQ(d.log().displays.back().width, 640);
    EXPECT_EQ(d.log().displays.back().height, 480);
}

TEST_F(TiruvelTest, TheCountFrameTheBagLabelAndTheBestNameSpeakWhenClicked) {
    const std::pair<const char*, const char*> cases[] = {{"Frame1", "11"}, {"Label8", "12"}, {"Label14", "13"}};
    for (const auto& [control, sound] : cases) {
        const auto mark = d.soundMark();
        d.click(control);
        EXPECT_EQ(d.soundsSince(mark), std::vector<std::string>{sound}) << control;
    }
}

// Sounds play only while the sound flag reads "1".
TEST_F(TiruvelTest, NothingSpeaksWhileTheSoundFlagIsOff) {
    d["Label11"].caption = "0";
    const auto mark = d.soundMark();
    d.click("Frame1");
    d.click("Image21");
    EXPECT_EQ(d.soundMark(), mark);
}

TEST_F(TiruvelTest, KuitaadEndsTheProgramAtOnce) {
    d.click("Label28");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::tiruvel::testing
