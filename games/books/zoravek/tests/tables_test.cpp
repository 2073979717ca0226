// The book's numbered tables: the click sound, the pictures, the captions
// and page texts, and the page table of the sub-chapters.
#include "zoravek_fixture.h"

#include <set>


namespace games::zoravek::testing {
namespace {

TEST_F(ZoravekTest, OnlyKeyOnePlaysTheClick) {
    for (const char* key : {"1", "01", " 1", "1 ", "2", "50", "51", ""}) book().son(key);
    ASSERT_EQ(d.soundNumbers(), std::vector<std::string>{"1"});
    EXPECT_EQ(d.log().sounds[0].path, "Sonerezh/sonerezh18/son1.wav");
}

// Frame and map keys load one control; page keys load the page picture and
// then the zoomed copy. Within a run the file number follows the key, and
// the series skip a few numbers.
TEST_F(ZoravekTest, PictureKeysLoadTheirFilesIntoTheirControls) {
    struct Case { const char* key; const char* target; const char* file; };
    const Case cases[] = {
        {"1", "Imaj_anim1", "vid1.jpg"}, {"5", "Imaj_anim5", "vid5.jpg"},   {"195", "Imaj_anim5", "kartenn.jpg"},
        {"10", "Image7", "skeud1.jpg"},  {"11", "Image7", "Men1.jpg"},      {"13", "Image7", "Men3.jpg"},
        {"20", "Image7", "Men10.jpg"},   {"21", "Image7", "Men12.jpg"},     {"22", "Image7", "Men11.jpg"},
        {"23", "Image7", "Men13.jpg"},   {"34", "Image7", "Ker11.jpg"},     {"35", "Image7", "Leh1.jpg"},
        {"36", "Image7", "Leh2.jpg"},    {"50", "Image7", "Oas2.jpg"},      {"74", "Image7", "Ser12.jpg"},
        {"77", "Image7", "Lab1.jpg"},    {"108", "Image7", "Dou17.jpg"},    {"111", "Image7", "Ti1.jpg"},
        {"113", "Image7", "Ti3.jpg"},    {"124", "Image7", "Ti14.jpg"},     {"140", "Image7", "Dan13.jpg"},
        {"145", "Image7", "Men14.jpg"},  {"150", "Image7", "Ker14.jpg"},    {"151", "Image7", "Leh15.jpg"},
        {"158", "Image7", "Ker15.jpg"},  {"160", "Image7", "Rel1.jpg"},     {"162", "Image7", "Rel3.jpg"},
        {"194", "Image7", "Rel35.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto from = d.pictureMark();
        book().skeud(c.key);
        const std::string path = picturePath(c.file);
        const bool page = std::string(c.target) == "Image7";
        std::vector<frame::PictureRecord> expected{{c.target, path, false}};
        if (page) expected.push_back({"Image2", path, false});
        ASSERT_EQ(d.log().pictures.size() - from, expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(d.log().pictures[from + i].target, expected[i].target);
            EXPECT_EQ(d.log().pictures[from + i].path, expected[i].path);
        }
    }
}

TEST_F(ZoravekTest, ThePictureTableHolds177KeysAndMatchesThemAsExactText) {
    int withEntry = 0;
    for (int key = 0; key <= 300; ++key) {
        const auto from = d.pictureMark();
        book().skeud(std::to_string(key));
        withEntry += d.pictureMark() != from;
    }
    EXPECT_EQ(withEntry, 177);
    const auto from = d.pictureMark();
    for (const char* key : {"", "0", "6", "9", "12", "75", "109", "112", "125", "144", "159", "196", "010", "10 ", " 10", "+10"})
        book().skeud(key);
    EXPECT_EQ(d.pictureMark(), from);
}

TEST_F(ZoravekTest, MessageKeysWriteTheirCaptionsOnlyInBreton) {
    book().msg("24");
    EXPECT_EQ(caption("Label5"), "Brasaad");
    book().msg("25");
    EXPECT_EQ(caption("Label5"), "Bihannaad");
    book().msg("24");
    EXPECT_EQ(caption("Label5"), "Brasaad");

    // A page key writes the title, then the text; nothing blanks them between.
    book().msg("51");
    book().msg("82");
    EXPECT_EQ(caption("Titl_an_destenn"), "Gwel-meur");
    EXPECT_EQ(caption("Testenn"), "Tro-dro da dregont mil den zo é chom e kêr Leh");
    for (const char* key : {"051", " 51", "51 ", "26", "35", "49", "50", "0", "222"}) book().msg(key);
    EXPECT_EQ(caption("Titl_an_destenn"), "Gwel-meur");
    EXPECT_EQ(caption("Label5"), "Brasaad");

    // Before start-up the language code reads its design caption: nothing is
    // written and the chapter labels keep their working captions.
    frame::testing::Driver unloaded(frame::factoryOf<Zoravek>(), /*load=*/false);
    auto& book = static_cast<Zoravek&>(unloaded.program());
    for (int key = 1; key <= 5; ++key) book.msg(key);
    book.msg(121);
    EXPECT_EQ(unloaded.caption("Lab_talbenn_1"), "Montagnes");
    EXPECT_EQ(unloaded.caption("Lab_talbenn_2"), "Leh");
    EXPECT_EQ(unloaded.caption("Lab_talbenn_3"), "Vie quotidienne");
    EXPECT_EQ(unloaded.caption("Lab_talbenn_4"), "Culture");
    EXPECT_EQ(unloaded.caption("Testenn"), "");
    unloaded["Label1"].caption = "1";
    book.msg(121);
    EXPECT_EQ(unloaded.caption("Titl_an_destenn"), "Ur skol");
    EXPECT_EQ(unloaded.caption("Testenn"), "Setu envoe ur skol.");
}

// Each sub-chapter's page count and its first and last pages; the pages
// where the keys leave their runs; and the slips the table keeps: picture 50
// twice and text 128 twice.
TEST(SubChapterTable, GivesEachPageItsPictureAndText) {
    struct Case { const char* sub; int page; int picture; int text; };
    const Case cases[] = {
        {"1", 1, 11, 52},   {"1", 2, 13, 53},    {"1", 12, 23, 63},   {"1", 13, 145, 64},  {"1", 15, 147, 66},
        {"2", 1, 24, 67},   {"2", 11, 34, 77},   {"2", 12, 148, 78},  {"2", 15, 158, 81},
        {"4", 1, 36, 221},  {"4", 2, 37, 83},    {"4", 13, 48, 94},   {"4", 14, 50, 95},   {"4", 15, 151, 96},
        {"4", 21, 157, 102},
        {"5", 1, 49, 103},  {"5", 2, 50, 104},   {"5", 14, 62, 116},
        {"6", 1, 63, 117},  {"6", 12, 74, 128},
        {"7", 1, 77, 128},  {"7", 2, 78, 129},   {"7", 15, 91, 142},
        {"8", 1, 92, 143},  {"8", 17, 108, 159},
        {"9", 1, 111, 160}, {"9", 2, 113, 161},  {"9", 12, 123, 171},
        {"10", 1, 128, 173}, {"10", 13, 140, 185},
        {"11", 1, 162, 187}, {"11", 2, 163, 188}, {"11", 3, 161, 220}, {"11", 4, 164, 189}, {"11", 13, 173, 198},
        {"12", 1, 174, 199}, {"12", 11, 184, 209},
        {"13", 1, 185, 210}, {"13", 10, 194, 219},
    };
    for (const Case& c : cases) {
        const SubChapterPage page = subChapterPage(c.sub, c.page);
        EXPECT_EQ(page.picture, c.picture) << c.sub << "/" << c.page;
        EXPECT_EQ(page.text, c.text) << c.sub << "/" << c.page;
    }

    struct Count { const char* sub; int pages; };
    const Count counts[] = {{"1", 15}, {"2", 15}, {"4", 21}, {"5", 14}, {"6", 12}, {"7", 15}, {"8", 17},
                            {"9", 12}, {"10", 13}, {"11", 13}, {"12", 11}, {"13", 10}, {"3", 0}, {"0", 0},
                            {"14", 0}, {"01", 0}, {"", 0}};
    int total = 0;
    std::multiset<int> pictures, texts;
    for (const Count& c : counts) {
        EXPECT_EQ(subChapterPageCount(c.sub), c.pages) << c.sub;
        total += c.pages;
        for (int p = 1; p <= c.pages; ++p) {
            pictures.insert(subChapterPage(c.sub, p).picture);
            texts.insert(subChapterPage(c.sub, p).text);
        }
    }
    EXPECT_EQ(total, 168);
    EXPECT_EQ(std::set<int>(pictures.begin(), pictures.end()).size(), 167u);
    EXPECT_EQ(std::set<int>(texts.begin(), texts.end()).size(), 167u);
    EXPECT_EQ(pictures.count(50), 2u);
    EXPECT_EQ(texts.count(128), 2u);
    // The chapters' opening texts belong to no sub-chapter.
    for (int opening : {51, 82, 172, 186}) EXPECT_EQ(texts.count(opening), 0u) << opening;
}

}  // namespace
}  // namespace games::zoravek::testing
