/*
 * Drives the whole read-me through its controls and checks what the reader sees: visibility,
 * captions, pictures, sounds and colours. Most tests start a new program, open a section by its
 * label and play a string of moves, where n is next, p is previous and h returns home. The case
 * tables give the state expected after the last move, including the hidden counters, because the
 * paging code depends on them.
 */
#include <gtest/gtest.h>

#include "frame/colours.h"
#include "launcher/readme/pages.h"
#include "launcher/readme/tests/readme_fixture.h"

namespace launcher::testing {
namespace {

using namespace frame::colour;
constexpr std::uint32_t kPale = 0xFFFFC0;

// Together with kPageControls this splits the window's controls into those the home screen shows
// and those it must hide. A control added to a screen belongs in one of the lists.
const char* const kHomeControls[] = {"Image4", "Label4", "Label6", "Label7", "Label16", "Image3", "Label8",
                                     "Image5", "Label22", "Label18", "Label19", "Label20", "Label21"};
const char* const kPageControls[] = {"Label3", "Label11", "Label14", "Label15", "Label13", "Label1", "Label2",
                                     "Label12", "Label9", "Label5", "Frame1", "Frame2", "Frame4", "Image1",
                                     "Image6", "Image10", "Image7"};

// Checks the full result of ReadMe::ini except niv_bir and the label colours, which a return home
// leaves as they were.
void expectHome(Driver& d) {
    for (const char* name : kHomeControls) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kPageControls) EXPECT_FALSE(d.visible(name)) << name;
    for (const char* state : {"niv_yezh", "niv_fichenn", "niv_fichenn2", "niv_bir"}) EXPECT_FALSE(d.visible(state));
    EXPECT_EQ(d.caption("niv_yezh"), "4");
    EXPECT_EQ(d.caption("niv_fichenn"), "0");
    EXPECT_EQ(d.caption("niv_fichenn2"), "0");
    // The home picture is the last thing ini loads, so it must be the latest path whatever was
    // shown before.
    EXPECT_EQ(d.picturePaths().back(), "skeudenn\\skeu13\\me.jpg");
}

// The headings are in place although their frames are still hidden, because ini writes page "0" of
// the texts.
TEST(ReadMeHome, StartUpShowsTheHomeScreenWithTheHeadingsAlreadyWritten) {
    auto d = readMe();
    expectHome(d);
    EXPECT_TRUE(d.form().window().maximised);
    EXPECT_EQ(d.caption("Frame1"), "Objectif pédagogique");
    EXPECT_EQ(d.caption("Frame2"), "Thématique");
    EXPECT_EQ(d.caption("Frame4"), "Déroulement de l'activité");
    EXPECT_EQ(d.caption("Label13"), "Historique");
    // Comes from the design; no section has been opened yet.
    EXPECT_EQ(d.caption("niv_bir"), "1");
    // The same figures stand in the design and in Form_Load, so a moved frame must be changed in
    // all three places.
    const struct { const char* frame; int left, top, width, height; } frames[] = {
        {"Frame4", 120, 2100, 6612, 4575}, {"Frame1", 120, 460, 2652, 1335}, {"Frame2", 2880, 460, 3852, 1335}};
    for (const auto& f : frames) {
        EXPECT_EQ(d[f.frame].left, f.left) << f.frame;
        EXPECT_EQ(d[f.frame].top, f.top) << f.frame;
        EXPECT_EQ(d[f.frame].width, f.width) << f.frame;
        EXPECT_EQ(d[f.frame].height, f.height) << f.frame;
    }
}

// The page the history or problems section shows after some moves.
struct ChronicleCase {
    const char* opener;
    const char* section;
    const char* moves;
    int page;
    bool lastPage;  // "dernière page" in place of the number
    const char* counter;
    const char* shownNumber;
};

// History has 12 pages and problems 8. Eleven n from page 1 reach page 12, where the counter turns
// to "0" and the shown number to "13"; a twelfth goes round to page 1, while a p goes to page 11.
// In the problems section seven n reach the last page, with "0" and "9".
const ChronicleCase kChronicleCases[] = {
    {"Label6", "1", "", 1, false, "1", "1"},
    {"Label6", "1", "p", 1, false, "1", "1"},
    {"Label6", "1", "nnp", 2, false, "2", "2"},
    {"Label6", "1", "nnnnnnnnnn", 11, false, "11", "11"},
    {"Label6", "1", "nnnnnnnnnnn", 12, true, "0", "13"},
    {"Label6", "1", "nnnnnnnnnnnn", 1, false, "1", "1"},
    {"Label6", "1", "nnnnnnnnnnnp", 11, false, "11", "11"},
    {"Label6", "1", "nnnnnnnnnnnpn", 12, true, "0", "13"},
    {"Label7", "3", "", 1, false, "1", "1"},
    {"Label7", "3", "p", 1, false, "1", "1"},
    {"Label7", "3", "nnnnnn", 7, false, "7", "7"},
    {"Label7", "3", "nnnnnnn", 8, true, "0", "9"},
    {"Label7", "3", "nnnnnnnn", 1, false, "1", "1"},
    {"Label7", "3", "nnnnnnnp", 7, false, "7", "7"},
};

TEST(ReadMeChronicle, NextAndPreviousThroughTheHistoryAndProblemsSections) {
    for (const auto& c : kChronicleCases) {
        SCOPED_TRACE(std::string(c.opener) + " then \"" + c.moves + "\"");
        auto d = readMe();
        d.click(c.opener);
        browse(d, c.moves);
        EXPECT_EQ(d.caption("niv_bir"), c.section);
        // The text is compared with the page table itself, so rewording a page does not break this
        // test.
        EXPECT_EQ(d.caption("Label3"), chroniclePage(c.section, std::to_string(c.page)));
        EXPECT_EQ(d.caption("niv_fichenn"), c.counter);
        EXPECT_EQ(d.caption("niv_fichenn2"), c.shownNumber);
        EXPECT_EQ(d.visible("Label11"), c.lastPage);
        // The page number and "dernière page" occupy the same place, so exactly one of them may be
        // visible.
        EXPECT_EQ(d.visible("niv_fichenn2"), !c.lastPage);
        for (const char* shown : {"Label3", "Label14", "Label15", "Image6", "Image7", "Image10"})
            EXPECT_TRUE(d.visible(shown)) << shown;
        for (const char* hidden : {"Label8", "Image4", "Label6", "Frame4", "Label12", "Image1"})
            EXPECT_FALSE(d.visible(hidden)) << hidden;
    }
}

TEST(ReadMeChronicle, EachSectionHoldsItsPagesAndNothingBeyond) {
    // Sections "2" and "4" have no chronicle pages: their length is 0, the inner loop does not
    // run, and page "1" must already be missing.
    const struct { const char* section; int pages; } sections[] = {{"1", 12}, {"3", 8}, {"2", 0}, {"4", 0}};
    for (const auto& s : sections) {
        EXPECT_EQ(chronicleLength(s.section), s.pages) << s.section;
        for (int page = 1; page <= s.pages; ++page) EXPECT_NE(chroniclePage(s.section, std::to_string(page)), nullptr);
        EXPECT_EQ(chroniclePage(s.section, std::to_string(s.pages + 1)), nullptr) << s.section;
        EXPECT_EQ(chroniclePage(s.section, "0"), nullptr) << s.section;
    }
    // Pages are matched as text, so a leading zero finds nothing.
    EXPECT_EQ(chroniclePage("1", "01"), nullptr);
}

// The activities page shown after some moves, by its title and picture.
struct ActivityCase {
    const char* moves;
    const char* title;
    const char* picture;
    const char* counter;
};

// Picture numbers are not page numbers: page 1 shows picture 11 and page 2 picture 12. Eighteen n
// reach page 19, and a nineteenth gives page 20, which is turned into page 1 at once. A p after
// that stays on page 1 instead of going back to 19.
const ActivityCase kActivityCases[] = {
    {"", "Selvaro 1", "skeud11.bmp", "1"},
    {"p", "Selvaro 1", "skeud11.bmp", "1"},
    {"n", "Selvaro 2", "skeud12.jpg", "2"},
    {"nnp", "Selvaro 2", "skeud12.jpg", "2"},
    {"nnnnnnnnnnnnnnnnnn", "Udravik", "skeud19.jpg", "19"},
    {"nnnnnnnnnnnnnnnnnnn", "Selvaro 1", "skeud11.bmp", "1"},
    {"nnnnnnnnnnnnnnnnnnnn", "Selvaro 2", "skeud12.jpg", "2"},
    {"nnnnnnnnnnnnnnnnnnnp", "Selvaro 1", "skeud11.bmp", "1"},
    {"nnnnnnnnnnnnnnnnnnp", "Kestrove", "skeud18.jpg", "18"},
};

TEST(ReadMeActivities, NextWrapsAfterPageNineteenAndPreviousStaysOnPageOne) {
    for (const auto& c : kActivityCases) {
        SCOPED_TRACE(std::string("\"") + c.moves + "\"");
        auto d = readMe();
        d.click("Label4");
        browse(d, c.moves);
        EXPECT_EQ(d.caption("niv_bir"), "2");
        EXPECT_EQ(d.caption("Label12"), c.title);
        EXPECT_EQ(d.picturePaths().back(), std::string("skeudenn\\skeu13\\") + c.picture);
        EXPECT_EQ(d.caption("niv_fichenn"), c.counter);
        // Both counters agree on every activities page; the unequal pair is used only for the last
        // page of the other sections.
        EXPECT_EQ(d.caption("niv_fichenn2"), c.counter);
        for (const char* hidden : {"niv_fichenn2", "Label11", "Label3", "Label14", "Image4", "Label8"})
            EXPECT_FALSE(d.visible(hidden)) << hidden;
        for (const char* shown : {"Frame1", "Frame2", "Frame4", "Label1", "Label2", "Label13", "Label9", "Label5",
                                  "Label12", "Image1", "Image6", "Image7", "Image10"})
            EXPECT_TRUE(d.visible(shown)) << shown;
    }
}

// The first two cases leave from a last page, where "dernière page" is showing and the counters
// differ, so they prove that neither survives the return home.
TEST(ReadMeContents, ReturnsHomeFromAnySectionAndTheSectionStartsAgainAtPageOne) {
    const struct { const char* opener; const char* moves; } cases[] = {
        {"Label6", "nnnnnnnnnnn"}, {"Label7", "nnnnnnn"}, {"Label4", "nnnnn"}, {"Label6", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + " then \"" + c.moves + "\"");
        auto d = readMe();
        d.click(c.opener);
        browse(d, c.moves);
        browse(d, "h");
        expectHome(d);
        d.click(c.opener);
        EXPECT_EQ(d.caption("niv_fichenn"), "1");
        EXPECT_FALSE(d.visible("Label11"));
    }
}

// Each case counts the sounds of a whole click sequence: opening a section, both arrows and the
// contents button play one each, which makes four for the longest.
TEST(ReadMeSounds, NavigationClicksPlayTheClickAndNothingElseDoes) {
    struct Case { std::vector<const char*> clicks; std::size_t sounds; };
    const Case cases[] = {
        {{"Label6"}, 1}, {{"Label7"}, 1}, {{"Label4"}, 1}, {{"Label4", "Image10", "Image6", "Image7"}, 4},
        {{"Label16"}, 0}, {{"Image5"}, 0},
    };
    for (const auto& c : cases) {
        auto d = readMe();
        for (const char* name : c.clicks) d.click(name);
        // Hovering comes after the clicks and before the count, so a sound played by a mouse move
        // would show up as one too many.
        d.move("Label6");
        d.moveBackground();
        ASSERT_EQ(d.soundNumbers().size(), c.sounds) << c.clicks.front();
        for (const auto& sound : d.log().sounds) EXPECT_EQ(sound.path, "sonerezh\\sonerezh14\\son1.wav");
    }
}

// Labels do not reset one another, so after two moves both are magenta at the same time.
TEST(ReadMeHover, SectionLabelTurnsMagentaUntilTheBareBackground) {
    auto d = readMe();
    d.move("Label4");
    EXPECT_EQ(d["Label4"].foreColor, kMagenta);
    EXPECT_EQ(d["Label6"].foreColor, kPale);
    d.move("Label6");
    d.move("Label16");  // another control changes nothing
    EXPECT_EQ(d["Label4"].foreColor, kMagenta);
    EXPECT_EQ(d["Label6"].foreColor, kMagenta);
    // Opening a section and returning home does not touch the colours; the label stays magenta
    // until the pointer reaches the background.
    d.click("Label6");
    browse(d, "h");
    EXPECT_EQ(d["Label6"].foreColor, kMagenta);
    d.moveBackground();
    for (const char* section : {"Label4", "Label6", "Label7"}) EXPECT_EQ(d[section].foreColor, kPale) << section;
}

TEST(ReadMeHome, SupportOnlineProgramAndQuit) {
    auto d = readMe();
    d.click("Label16");
    // The contact lines are already visible on the home screen, so the click leaves it unchanged.
    expectHome(d);

    // Makes the start fail. The attempt is still logged once, and the read-me must neither end nor
    // change its screen.
    d.platform().programExists = [](const std::string&) { return false; };
    d.click("Image5");
    ASSERT_EQ(d.log().starts.size(), 1u);
    EXPECT_EQ(d.log().starts[0].name, "Ostrevin.exe");
    EXPECT_FALSE(d.ended());
    expectHome(d);

    d.click("Label8");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace launcher::testing
