// The slideshow of the main menu, the map that stops it, and the zoom of
// the page picture.
#include "zoravek_fixture.h"

namespace games::zoravek::testing {
namespace {

std::vector<std::string> shownFrames(frame::testing::Driver& d) {
    std::vector<std::string> shown;
    for (int k = 1; k <= 5; ++k)
        if (d.visible(frameName(k))) shown.push_back(frameName(k));
    return shown;
}

// A tick a second, each loading its frame again and showing it alone; the
// sixth tick is back on frame 1.
TEST_F(ZoravekTest, TheSlideshowShowsOneFrameASecondInTurn) {
    EXPECT_EQ(shownFrames(d).size(), 5u) << "all five at first, frame 5 in front";
    d.advance(999);
    EXPECT_TRUE(d.log().pictures.empty());
    const struct { int frame; const char* next; } ticks[] = {{1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "1"}, {1, "2"}};
    long long untilTick = 1;
    for (const auto& tick : ticks) {
        const auto from = d.pictureMark();
        d.advance(untilTick);
        untilTick = 1000;
        EXPECT_EQ(shownFrames(d), std::vector<std::string>{frameName(tick.frame)});
        EXPECT_EQ(d.picturesSince(from, frameName(tick.frame)),
                  std::vector<std::string>{picturePath("vid" + std::to_string(tick.frame) + ".jpg")});
        EXPECT_EQ(caption("niv_anim1"), tick.next);
    }
    EXPECT_TRUE(d.log().sounds.empty());
}

TEST_F(ZoravekTest, AnUnknownSlideshowPhaseDoesNothing) {
    d["niv_anim1"].caption = "6";
    d.advance(3000);
    EXPECT_TRUE(d.log().pictures.empty());
    EXPECT_EQ(shownFrames(d).size(), 5u);
}

// The map stops the slideshow in front of the frame on show; after a
// chapter and the contents, the next tick goes on from the stored phase.
TEST_F(ZoravekTest, TheMapStopsTheSlideshowWhichLaterGoesOnWhereItWas) {
    d.advance(2000);
    EXPECT_EQ(shownFrames(d), std::vector<std::string>{"Imaj_anim2"});
    d.click(kMap);
    EXPECT_FALSE(d["Timer1"].enabled());
    EXPECT_EQ(shownFrames(d), (std::vector<std::string>{"Imaj_anim2", "Imaj_anim5"}));
    EXPECT_EQ(d.lastPicture("Imaj_anim5"), picturePath("kartenn.jpg"));
    EXPECT_EQ(caption("niv_anim1"), "3");
    EXPECT_TRUE(d.log().sounds.empty());
    const auto pictures = d.pictureMark();
    d.advance(5000);
    EXPECT_EQ(d.pictureMark(), pictures);

    d.click(chapterLabel(1));
    d.click(kContents);
    EXPECT_TRUE(shownFrames(d).empty());
    d.advance(1000);
    EXPECT_EQ(shownFrames(d), std::vector<std::string>{"Imaj_anim3"});
    EXPECT_EQ(d.lastPicture("Imaj_anim5"), picturePath("kartenn.jpg")) << "until phase 5 loads frame 5 again";
}

// The zoom swaps the page view for the page picture at its own size and
// back, silently, and keeps the page where it was.
TEST_F(ZoravekTest, TheZoomEnlargesThePagePictureAndComesBack) {
    openSubChapter(1, 2);
    d.click(kNext);
    const std::string title = caption("Titl_an_destenn"), text = caption("Testenn");
    const auto sounds = d.soundMark();
    d.click(kZoom);
    EXPECT_TRUE(d.visible("Image2"));
    EXPECT_EQ(caption("etat_zoom"), "0");
    EXPECT_EQ(caption("Label5"), "Bihannaad");
    for (const char* name : {"arlun_2", "arlun_3", "arlun_4", "Label9", "Label10", "Label13", "Titl_an_destenn", "Testenn"})
        EXPECT_FALSE(d.visible(name)) << name;
    for (const char* name : {"Image7", "Image3", "Label5"}) EXPECT_TRUE(d.visible(name)) << name;
    EXPECT_EQ(d.lastPicture("Image2"), picturePath("Ker2.jpg")) << "the zoom shows the page on screen";
    EXPECT_EQ(d.form().hitTest(8040 + 500, 6000 + 500)->name(), "Image3") << "the zoom button stays on top";

    d.click(kZoom);
    EXPECT_FALSE(d.visible("Image2"));
    EXPECT_EQ(caption("etat_zoom"), "1");
    EXPECT_EQ(caption("Label5"), "Brasaad");
    for (const char* name : kPageView) EXPECT_TRUE(d.visible(name)) << name;
    EXPECT_EQ(caption("Titl_an_destenn"), title);
    EXPECT_EQ(caption("Testenn"), text);
    EXPECT_TRUE(d.soundsSince(sounds).empty());
    d.click(kNext);
    EXPECT_EQ(pair(), "3/3");
    EXPECT_EQ(lastText(), "69");
}

}  // namespace
}  // namespace games::zoravek::testing
