// Start-up, the main menu it leaves on screen, and the two quit controls.
#include "zoravek_fixture.h"

namespace games::zoravek::testing {
namespace {

// The fixture's driver has already run Form_Load but has not advanced its clock, so these checks
// see the state that start-up leaves before the first slideshow tick. A tick would load a picture,
// show one frame alone and move niv_anim1 on to 2.
TEST_F(ZoravekTest, StartsSilentOnTheMainMenuWithItsStateSet) {
    // var_environnement first sets the page pair to 0 and Form_Load later sets it to 1, so 1/1
    // also shows that the later call won.
    EXPECT_EQ(pair(), "1/1");
    for (const char* name : {"niv_menu", "niv_sous_menu", "etat_zoom"}) EXPECT_EQ(caption(name), "0") << name;
    EXPECT_EQ(caption("niv_anim1"), "1");
    EXPECT_EQ(caption("Label1"), "1");
    EXPECT_TRUE(d.log().sounds.empty());
    EXPECT_TRUE(d.log().pictures.empty());
    EXPECT_TRUE(d["Timer1"].enabled());

    for (const char* name : kMainMenu) EXPECT_TRUE(d.visible(name)) << name;
    // All five frames stay visible until the first tick picks one of them.
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(d.visible(frameName(k)));
    for (const char* name : kPageView) EXPECT_FALSE(d.visible(name)) << name;
    for (const char* name : {"Image2", "arlun_1", "Frame1", "Text1", "Text2", "msg7", "Niver_ar_skeudenn", "Label14",
                             "Niver_ar_skeudennow", "Label19", "Label21", "niv_anim1", "niv_menu", "niv_sous_menu", "etat_zoom"})
        EXPECT_FALSE(d.visible(name)) << name;
    const auto& w = d.form().window();
    EXPECT_EQ(std::vector<int>({w.left, w.top, w.width, w.height}), std::vector<int>({0, 0, 9600, 7200}));
}

// The chapter names replace the design's working captions; the arrows and
// the zoom button carry their tool tips from the start.
TEST_F(ZoravekTest, StartUpWritesTheMenuCaptionsAndTheToolTips) {
    struct Case { const char* control; const char* text; bool toolTip; };
    const Case cases[] = {
        {"Lab_titl", "ZORAVEK", false},          {"Lab_talbenn_1", "Ar vro", false},
        {"Lab_talbenn_2", "Kêr Leh", false},     {"Lab_talbenn_3", "Ar vuhez pemdezieg", false},
        {"Lab_talbenn_4", "Ar vuhez relijiel", false}, {"msg7", "Pajenn", false},
        {"arlun_2", "Taolenn", true},            {"Image3", "Brasaad / Bihannaad", true},
        {"arlun_3", "Pajenn e-raog", true},      {"arlun_4", "Pajenn da-heul", true},
        {"arlun_1", "Adchelaou", true},
    };
    // The flag chooses the property compared: the picture controls carry their text as a tool tip,
    // the labels as a caption.
    for (const Case& c : cases) EXPECT_EQ(c.toolTip ? d[c.control].toolTipText : d[c.control].caption, c.text) << c.control;
    for (const char* link : {"Label9", "Label10", "Label13"}) EXPECT_EQ(d[link].foreColor, kLightGreen) << link;
}

TEST_F(ZoravekTest, KuitaadAndTheExitPictureEndTheProgram) {
    for (const char* quit : {"Label26", "Image18"}) {
        // Each quit control gets its own program, since one that the first click had ended would
        // report ended() whatever the second click did.
        frame::testing::Driver fresh = frame::testing::Driver::of<Zoravek>();
        fresh.click(quit);
        EXPECT_TRUE(fresh.ended()) << quit;
    }
}

// The empty label at the bottom left takes clicks on both screens and does
// nothing with them.
TEST_F(ZoravekTest, TheEmptyLabelAtTheBottomLeftDoesNothing) {
    for (bool inPageView : {false, true}) {
        frame::testing::Driver fresh = frame::testing::Driver::of<Zoravek>();
        if (inPageView) fresh.click(chapterLabel(1));
        std::vector<bool> before;
        for (const auto& control : fresh.form().controls()) before.push_back(control.visible);
        // An unchanged log length after the click means that it caused no logged request.
        const auto requests = fresh.log().order.size();
        fresh.clickAt({60, 6660});
        // Without this check the test could pass on a click that hit another control or none: the
        // point must belong to Label23 in both views.
        ASSERT_EQ(fresh.form().hitTest(60, 6660)->name(), "Label23");
        std::vector<bool> after;
        for (const auto& control : fresh.form().controls()) after.push_back(control.visible);
        EXPECT_EQ(after, before) << (inPageView ? "page view" : "main menu");
        EXPECT_EQ(fresh.log().order.size(), requests);
    }
}

}  // namespace
}  // namespace games::zoravek::testing
