// The page table and `pajenn`: each page's text, picture and narration, the
// end rows, the pairs without a row, and the sound and language gates.
#include "udravik_fixture.h"

#include <set>

#include "games/books/book_texts/book_texts.h"

namespace games::udravik::testing {
namespace {

// Tests the page table in two ways: by calling `pajenn` with chosen pairs, and by opening stories
// and clicking next as a reader would. Checks on sounds and pictures take a mark in the driver's
// log first and compare what came after it, because start-up has already logged its music. Tests
// whose cases need a clean start build a fresh driver for each one. Text keys begin at 50, so
// `pageText` maps key 50 to index 0; a smaller key would wrap to a huge index.
std::string pageText(int key) { return books::storyPageTexts()[static_cast<std::size_t>(key - 50)]; }

// The rows where pictures and narrations leave the plain order.
TEST_F(UdravikTest, PageRowsGiveTheirTextPictureAndNarration) {
    struct Case { const char* story; const char* page; int text; const char* picture; const char* narration; const char* file; };
    // The narration is the text key plus 10 at first, plus 11 by page 5 of story 1 and plus 12 by
    // page 8 of story 3: keys 52, 54 and 77 go with 62, 65 and 89. Story 4 page 7 jumps to 102 for
    // key 86. The number in the file name is the narration less 59.
    const Case cases[] = {
        {"1", "1", 50, "skeu11.jpg", "60", "sonerezh5-lenn1.wav"},
        {"1", "3", 52, "skeu13.jpg", "62", "lenn3.wav"},
        {"1", "5", 54, "skeu15.jpg", "65", "sonerezh5-lenn6.wav"},
        {"1", "6", 55, "skeu16.jpg", "66", "sonerezh5-lenn7.wav"},
        {"1", "7", 56, "skeu18.jpg", "67", "sonerezh5-lenn8.wav"},
        {"1", "9", 58, "skeu110.jpg", "69", "sonerezh5-lenn10.wav"},
        {"1", "10", 59, "skeu111.jpg", "70", "sonerezh5-lenn11.wav"},
        {"2", "5", 64, "skeu25.jpg", "75", "sonerezh5-lenn16.wav"},
        {"2", "6", 65, "skeu26.jpg", "76", "lenn17.wav"},
        {"3", "7", 76, "skeu37.jpg", "87", "lenn28.wav"},
        {"3", "8", 77, "skeu38.jpg", "89", "lenn30.wav"},
        {"4", "1", 80, "skeu41.jpg", "92", "sonerezh5-lenn33.wav"},
        {"4", "2", 81, "skeu44.jpg", "93", "lenn34.wav"},
        {"4", "3", 82, "skeu42.jpg", "94", "lenn35.wav"},
        {"4", "4", 83, "skeu43.jpg", "95", "lenn36.wav"},
        {"4", "7", 86, "skeu47.jpg", "102", "lenn43.wav"},
        {"4", "8", 87, "skeu48.jpg", "98", "lenn39.wav"},
        {"4", "11", 90, "skeu411.jpg", "101", "lenn42.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("story ") + c.story + " page " + c.page);
        const auto sounds = d.soundMark();
        book().pajenn(c.story, c.page);
        EXPECT_EQ(caption("Label10"), pageText(c.text));
        EXPECT_EQ(d.lastPicture("Image7"), std::string("Skeudenn\\Skeu5\\") + c.picture);
        // This must be an ASSERT: with no new sound, `back()` on the next line would read the
        // sound of an earlier row or of start-up.
        ASSERT_EQ(d.soundsSince(sounds), std::vector<std::string>{c.narration});
        EXPECT_EQ(d.log().sounds.back().path, std::string("Sonerezh\\sonerezh5\\") + c.file);
    }
}

// Reading each story with next from page 1 shows every page once, its text
// keys in order, each with a picture of its own and a narration.
TEST_F(UdravikTest, ReadingEveryStoryShowsEachPageOnce) {
    for (int story = 1; story <= 4; ++story) {
        SCOPED_TRACE("story " + std::to_string(story));
        frame::testing::Driver fresh = frame::testing::Driver::of<Udravik>();
        // Both marks come before the opener, since the click on the title already shows page 1 and
        // must be counted.
        const auto sounds = fresh.soundMark();
        const auto pictures = fresh.pictureMark();
        fresh.click(titleOf(story));
        // The opener stands for page 1, so the click after the last page goes on to the end
        // screen, which may add neither picture nor sound to the counts below.
        for (int page = 1; page <= kPageCount[story - 1]; ++page) {
            EXPECT_EQ(fresh.caption("Label10"), pageText(kFirstTextKey[story - 1] + page - 1)) << "page " << page;
            fresh.click(kNext);
        }
        const auto shown = fresh.picturesSince(pictures, "Image7");
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(kPageCount[story - 1]));
        // The count alone would miss one picture shown twice in place of another; the set drops
        // duplicates and so exposes it.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
        EXPECT_EQ(fresh.soundsSince(sounds).size(), shown.size());
        for (const auto& sound : fresh.log().sounds) EXPECT_FALSE(sound.path.empty());
    }
}

TEST_F(UdravikTest, PajennShowsTheEndScreenOnlyForTheRowAfterTheLastPage) {
    struct Case { const char* story; const char* page; bool end; };
    // Story 4 has 11 pages, so its row 11 is still a page and its end row is 12.
    const Case cases[] = {{"1", "11", true}, {"2", "11", true}, {"3", "11", true}, {"4", "12", true}, {"4", "11", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("story ") + c.story + " page " + c.page);
        frame::testing::Driver fresh = frame::testing::Driver::of<Udravik>();
        // Image7 is hidden on the home screen, so a story is opened first; otherwise the end rows
        // would pass without `pajenn` hiding anything.
        fresh.click(titleOf(1));
        static_cast<Udravik&>(fresh.program()).pajenn(c.story, c.page);
        EXPECT_EQ(fresh.visible("Label20"), c.end);
        EXPECT_EQ(fresh.visible("Image7"), !c.end);
    }
}

// Pairs without a row leave the screen as it was and the narration playing.
TEST_F(UdravikTest, PairsWithoutARowChangeNothing) {
    d.click(titleOf(4));
    const auto before = d.log().order.size();
    const std::string text = caption("Label10");
    // The pairs are matched as exact text: "01" and " 1" equal 1 as numbers but have no row. Pages
    // 0 and -1 are reached in use by clicking previous, and 12 and 13 lie one past the end rows.
    const char* const pairs[][2] = {{"1", "0"}, {"1", "-1"}, {"4", "13"}, {"1", "12"}, {"5", "1"}, {"0", "1"},
                                    {"01", "1"}, {"1", "01"}, {"1", " 1"}, {"", ""}};
    for (const auto& p : pairs) book().pajenn(p[0], p[1]);
    EXPECT_EQ(d.log().order.size(), before);
    EXPECT_EQ(caption("Label10"), text);
    EXPECT_FALSE(d.visible("Label20"));
}

// The sound flag silences the narration only; the language code gates the
// text only.
TEST_F(UdravikTest, TheSoundFlagAndTheLanguageCodeGateTheirOwnPartOfAPage) {
    struct Case { const char* flag; const char* language; bool sound; bool text; };
    const Case cases[] = {{"1", "1", true, true}, {"0", "1", false, true}, {"1", "2", true, false}, {"1 ", "01", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flag '") + c.flag + "' language '" + c.language + "'");
        frame::testing::Driver fresh = frame::testing::Driver::of<Udravik>();
        fresh.click(titleOf(1));
        // The flags are changed after the opener because start-up sets both to "1". Page 1 has
        // therefore been shown in full before either gate closes.
        fresh["Label19"].caption = c.flag;
        fresh["Label1"].caption = c.language;
        const auto sounds = fresh.soundMark();
        const auto pictures = fresh.pictureMark();
        fresh.click(kNext);
        EXPECT_EQ(fresh.soundsSince(sounds).size(), c.sound ? 1u : 0u);
        // With the text gated, the caption keeps key 50 from page 1 instead of moving to 51.
        EXPECT_EQ(fresh.caption("Label10"), pageText(c.text ? 51 : 50));
        EXPECT_EQ(fresh.picturesSince(pictures, "Image7"), std::vector<std::string>{"Skeudenn\\Skeu5\\skeu12.jpg"});
    }
}

}  // namespace
}  // namespace games::udravik::testing
