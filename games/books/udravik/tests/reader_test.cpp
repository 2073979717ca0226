// The reader's screens and page controls: start-up, the story openers,
// next and previous (unbounded below), replay, the end screen, home and quit.
#include "udravik_fixture.h"

#include "games/books/book_texts/book_texts.h"

namespace games::udravik::testing {
namespace {

// Clicks through the reader as a user would and checks what is visible, what the state controls
// hold and what was requested. Start-up leaves the home screen with Label21 at "1"; an opener
// swaps the screens and sets it to "0", and only the home button sets it back. The page pair in
// Text1 and Text2 moves with next and previous, and each move asks `pajenn` for that page. The two
// name lists describe the two screens, and tests that loop over cases start each from a fresh
// driver.
const char* const kHomeScreen[] = {"Image8", "Label17", "Image5", "Image9", "Image13", "Image15",
                                   "Label22", "Label23", "Label24", "Label25", "Label26", "Image18"};
// Label26 and Image18 are left out because they stay on the reader only when a picture opened the
// story. Image16 is the one control here that also stays on the end screen.
const char* const kReader[] = {"Image10", "Image7", "Label10", "Image3", "Image4", "Image11", "Image16"};

// Text keys begin at 50, so key 50 reads index 0 and key 60, page 1 of story 2, reads index 10.
std::string pageText(int key) { return books::storyPageTexts()[static_cast<std::size_t>(key - 50)]; }

TEST_F(UdravikTest, StartsOnTheHomeScreenWithItsMusic) {
    for (const char* name : kHomeScreen) EXPECT_TRUE(d.visible(name)) << name;
    for (const char* name : kReader) EXPECT_FALSE(d.visible(name)) << name;
    for (const char* name : {"Label20", "Frame1", "Text1", "Text2", "Label16", "Label19", "Label21"})
        EXPECT_FALSE(d.visible(name)) << name;
    EXPECT_EQ(caption("Label17"), books::kStoryBookTitle);
    // The pair starts at 0, before any page; an opener sets it to 1.
    EXPECT_EQ(pair(), "0/0");
    // "1" tells the next opener that the home screen is showing and has to be cleared away.
    EXPECT_EQ(caption("Label21"), "1");
    EXPECT_EQ(d.soundNumbers(), std::vector<std::string>{"51"});
    EXPECT_EQ(d.log().sounds.back().path, "Sonerezh\\Sonerezh5\\musik1.wav");
    const auto& w = d.form().window();
    // This is the 640 × 480 home painting at 15 units a pixel: 640 × 15 = 9600 and 480 × 15 =
    // 7200.
    EXPECT_EQ(std::vector<int>({w.left, w.top, w.width, w.height}), std::vector<int>({0, 0, 9600, 7200}));
}

// Every opener shows page 1 of its story with its narration, on the story's
// colour; a title hides the quit label, a picture leaves it on the reader.
TEST_F(UdravikTest, EachOpenerShowsPageOneOfItsStory) {
    // The colour is written blue, green, red from the high byte down, so 0x0040C0 is red C0 with
    // green 40.
    struct Case { int story; bool byTitle; const char* picture; const char* narration; std::uint32_t colour; };
    const Case cases[] = {
        {1, true, "skeu11.jpg", "60", 0x400000},  {1, false, "skeu11.jpg", "60", 0x400000},
        {2, true, "skeu21.jpg", "71", 0x0040C0},  {2, false, "skeu21.jpg", "71", 0x0040C0},
        {3, true, "skeu31.jpg", "81", 0x00C0C0},  {3, false, "skeu31.jpg", "81", 0x00C0C0},
        {4, true, "skeu41.jpg", "92", 0xC00000},  {4, false, "skeu41.jpg", "92", 0xC00000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("story " + std::to_string(c.story) + (c.byTitle ? " by its title" : " by its picture"));
        frame::testing::Driver fresh = frame::testing::Driver::of<Udravik>();
        // Taken after start-up, so the music, sound 51, does not count as part of the opener.
        const auto sounds = fresh.soundMark();
        fresh.click(c.byTitle ? titleOf(c.story) : pictureOf(c.story));
        EXPECT_EQ(fresh.caption("Label16"), std::to_string(c.story));
        EXPECT_EQ(fresh["Text1"].text + "/" + fresh["Text2"].text, "1/1");
        EXPECT_EQ(fresh.caption("Label21"), "0");
        EXPECT_EQ(fresh.caption("Label10"), pageText(kFirstTextKey[c.story - 1]));
        EXPECT_EQ(fresh.lastPicture("Image7"), std::string("Skeudenn\\Skeu5\\") + c.picture);
        EXPECT_EQ(fresh.soundsSince(sounds), std::vector<std::string>{c.narration});
        for (const char* name : kReader) EXPECT_TRUE(fresh.visible(name)) << name;
        for (const char* name : {"Image8", "Label17", "Image5", "Label22", "Label25", "Image15", "Label20"})
            EXPECT_FALSE(fresh.visible(name)) << name;
        // `openStory` hides the quit label and its picture only for a title, so both follow
        // `byTitle` in reverse.
        EXPECT_EQ(fresh.visible("Label26"), !c.byTitle);
        EXPECT_EQ(fresh.visible("Image18"), !c.byTitle);
        EXPECT_EQ(fresh.form().window().backColor, c.colour);
    }
}

TEST_F(UdravikTest, APageShowsItsTextThenItsPictureThenPlaysItsNarration) {
    d.click(titleOf(2));
    const auto from = d.log().order.size();
    d.click(kNext);
    using frame::Request;
    // Comparing the whole tail of the log fixes the order and also fails on a fourth request, such
    // as a narration started twice.
    EXPECT_EQ(std::vector<Request>(d.log().order.begin() + static_cast<long>(from), d.log().order.end()),
              (std::vector<Request>{Request::Message, Request::Picture, Request::Sound}));
    EXPECT_EQ(d.lastSound(), "72");
}

// Previous below page 1 moves the pair and shows nothing; next climbs back
// one step a click, and page 1 comes again with its narration.
TEST_F(UdravikTest, PreviousGoesBelowPageOneAndNextClimbsBack) {
    d.click(titleOf(1));
    d.click(kPrevious);
    EXPECT_EQ(pair(), "0/0");
    // The marks are set at pair 0 and span the way down to -2 and back up to 0, so a request at
    // any of those steps would fail the test.
    const auto sounds = d.soundMark();
    const auto pictures = d.pictureMark();
    clickTimes(kPrevious, 2);
    EXPECT_EQ(pair(), "-2/-2");
    clickTimes(kNext, 2);
    EXPECT_EQ(pair(), "0/0");
    EXPECT_TRUE(d.soundsSince(sounds).empty());
    EXPECT_TRUE(d.picturesSince(pictures, "Image7").empty());
    // No row matches these pairs, so `pajenn` leaves the caption that page 1 set.
    EXPECT_EQ(caption("Label10"), pageText(50)) << "page 1 stays on screen";
    for (const char* name : kReader) EXPECT_TRUE(d.visible(name)) << name;

    d.click(kNext);
    EXPECT_EQ(pair(), "1/1");
    // The mark is still the one taken at pair 0, so this also shows that 60 is the first sound
    // since then.
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"60"});
    d.click(kNext);
    EXPECT_EQ(caption("Label10"), pageText(51));
}

// Next on the last page brings the end screen on the story's colour; the
// page controls, parchment, picture and text go, the home button stays.
TEST_F(UdravikTest, NextAfterTheLastPageShowsTheEndScreen) {
    for (int story = 1; story <= 4; ++story) {
        SCOPED_TRACE("story " + std::to_string(story));
        frame::testing::Driver fresh = frame::testing::Driver::of<Udravik>();
        fresh.click(titleOf(story));
        // The count starts at 1 because the opener already shows page 1: ten pages take nine
        // clicks to reach the last one.
        for (int i = 1; i < kPageCount[story - 1]; ++i) fresh.click(kNext);
        EXPECT_EQ(fresh.caption("Label10"), pageText(kFirstTextKey[story - 1] + kPageCount[story - 1] - 1));
        EXPECT_FALSE(fresh.visible("Label20"));
        const auto sounds = fresh.soundMark();
        fresh.click(kNext);
        EXPECT_TRUE(fresh.soundsSince(sounds).empty()) << "the end screen is silent";
        EXPECT_TRUE(fresh.visible("Label20"));
        EXPECT_EQ(fresh.caption("Label20"), "Achu ...");
        const frame::Control& end = fresh["Label20"];
        // `achu` places the label each time it shows it, so these numbers come from there and must
        // change with it.
        EXPECT_EQ(std::vector<int>({end.left, end.top, end.width, end.height}), std::vector<int>({2000, 2400, 7000, 1335}));
        for (const char* name : {"Image11", "Image4", "Image3", "Image7", "Image10", "Label10"})
            EXPECT_FALSE(fresh.visible(name)) << name;
        EXPECT_TRUE(fresh.visible(kHome));
        // The end screen still belongs to the open story; only `home` puts Label21 back to "1".
        EXPECT_EQ(fresh.caption("Label21"), "0");
        // The pair steps on past the last page, to 11 for stories 1 to 3 and to 12 for story 4.
        EXPECT_EQ(fresh["Text1"].text, std::to_string(kPageCount[story - 1] + 1));
    }
}

TEST_F(UdravikTest, ReplayShowsThePageAgainAndRestartsItsNarration) {
    d.click(pictureOf(3));
    // Four clicks from page 1 give page 5, so the text key is 70 + 5 - 1 = 74.
    clickTimes(kNext, 4);
    const auto sounds = d.soundMark();
    const auto pictures = d.pictureMark();
    d.click(kReplay);
    EXPECT_EQ(pair(), "5/5");
    EXPECT_EQ(d.soundsSince(sounds), std::vector<std::string>{"85"});
    EXPECT_EQ(d.picturesSince(pictures, "Image7"), std::vector<std::string>{"Skeudenn\\Skeu5\\skeu35.jpg"});
    EXPECT_EQ(caption("Label10"), pageText(74));

    // Replay below page 1 has no page to read again.
    clickTimes(kPrevious, 5);
    const auto below = d.soundMark();
    d.click(kReplay);
    EXPECT_EQ(pair(), "0/0");
    EXPECT_TRUE(d.soundsSince(below).empty());
}

TEST_F(UdravikTest, HomeBringsBackTheHomeScreenAndAStoryStartsAgainAtPageOne) {
    struct Case { const char* name; int nexts; };
    // Story 1 has ten pages, so ten clicks from page 1 land on row 11, the end screen, while three
    // stop at page 4.
    const Case cases[] = {{"from the middle of a story", 3}, {"from the end screen", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame::testing::Driver fresh = frame::testing::Driver::of<Udravik>();
        fresh.click(titleOf(1));
        for (int i = 0; i < c.nexts; ++i) fresh.click(kNext);
        const auto sounds = fresh.soundMark();
        fresh.click(kHome);
        for (const char* name : kHomeScreen) EXPECT_TRUE(fresh.visible(name)) << name;
        for (const char* name : kReader) EXPECT_FALSE(fresh.visible(name)) << name;
        EXPECT_FALSE(fresh.visible("Label20"));
        EXPECT_EQ(fresh.form().window().backColor, 0x000000u);
        EXPECT_EQ(fresh.caption("Label21"), "1");
        EXPECT_EQ(fresh.soundsSince(sounds), std::vector<std::string>{"51"});

        fresh.click(titleOf(1));
        // `home` leaves the pair at 4 or 11; it is the opener that sets it back to 1.
        EXPECT_EQ(fresh["Text1"].text, "1");
        EXPECT_EQ(fresh.caption("Label10"), pageText(50));
        EXPECT_EQ(fresh.lastSound(), "60");
    }
}

TEST_F(UdravikTest, KuitaadEndsTheProgram) {
    d.click("Label26");
    EXPECT_TRUE(d.ended());
}

}  // namespace
}  // namespace games::udravik::testing
