// The numbered tables and the number words, key by key: what an entry writes
// and what a key without an entry leaves alone.
#include "kuvaldo_fixture.h"

namespace games::kuvaldo {
namespace {

using testing::KuvaldoTest;
using Strings = std::vector<std::string>;

using Tables = KuvaldoTest;

TEST_F(Tables, MessagesWithoutAnEntryChangeNoCaption) {
    // The padded keys change nothing either, whereas son takes "03" for 3. Label39 still holding
    // its own name shows that the victory text was not written.
    for (const char* key : {"11", "0", "", "09", " 9"}) {
        SCOPED_TRACE(key);
        game().msg(key);
        EXPECT_EQ(caption("Label36"), "Klaskit ar memez kartennoù.");
        EXPECT_EQ(caption("Label39"), "Label39");
    }
}

TEST_F(Tables, TheFishMessagesNeedBothLanguageLabelsButTheVictoryTextsDoNot) {
    d["Label37"].caption = "2";
    game().msg("3");
    EXPECT_EQ(caption("Label36"), "Klaskit ar memez kartennoù.");
    game().msg("10");
    EXPECT_EQ(caption("Label39"), "Braw ! Gounezet ho peus!");
    EXPECT_EQ(caption("Label40"), "Waet eo ar maout genoc'h !");
    // Key "3" wrote nothing while Label37 held "2" and writes now, so that label alone blocked it;
    // key "10" got through in between.
    d["Label37"].caption = "1";
    game().msg("3");
    EXPECT_EQ(caption("Label36"), "Tri fesk zo.");
}

TEST_F(Tables, SoundsMatchAsNumbersAndOthersPlayNothing) {
    const std::size_t mark = d.soundMark();
    game().son("0");
    game().son("10");
    game().son("9");
    EXPECT_TRUE(d.soundsSince(mark).empty());
    game().son("03");
    // The mark is the number of sounds logged so far, so mark + 1 means one sound was added. The
    // assertion stops the test before back() could read an older entry.
    ASSERT_EQ(d.log().sounds.size(), mark + 1);
    EXPECT_EQ(d.log().sounds.back().path, "sonerezh\\sonerezh4\\musik2.wav");
}

TEST_F(Tables, PicturesLoadIntoTheirOwnControlsOnly) {
    // "03" loads nothing, although "3" fills the first fish box: skeud does not accept the leading
    // zero that son does.
    for (const char* key : {"2", "11", "12", "03"}) {
        const std::size_t mark = d.pictureMark();
        game().skeud(key);
        EXPECT_EQ(d.log().pictures.size(), mark) << key;
    }
    for (int box = 1; box <= 8; ++box) {
        const std::size_t mark = d.pictureMark();
        // Box n has key n + 2, so box 1 loads for "3" and box 8 for "10".
        game().skeud(std::to_string(box + 2));
        ASSERT_EQ(d.log().pictures.size(), mark + 1) << box;
        EXPECT_EQ(d.log().pictures.back().target, kFishBoxes[box - 1]);
    }
    // The card back goes into every back image, hidden ones too.
    d[backImage(12)].visible = false;
    const std::size_t mark = d.pictureMark();
    game().skeud("1");
    for (int code = kFirstCard; code <= kLastCard; ++code)
        EXPECT_EQ(d.picturesSince(mark, backImage(code)), Strings{"skeudenn\\skeu4\\Skeu2.jpg"}) << code;
    // Cards 7 to 22 make sixteen loads, so the total also rules out a load into another control.
    EXPECT_EQ(d.log().pictures.size(), mark + 16);
}

TEST_F(Tables, NumberWordsFollowTheLanguageCode) {
    const struct {
        const char* language;
        const char* count;
        const char* word;
    } cases[] = {
        {"1", "0", "zero"},      {"3", "0", "zero"},        {"6", "0", "zero"},      {"2", "0", "nul"},
        {"5", "0", "aore"},      {"3", "1", "Un"},          {"6", "1", "un"},        {"2", "1", "ëen"},
        {"3", "7", "sèt"},       {"6", "7", "sèt"},         {"3", "20", "vint"},     {"6", "20", "vint"},
        {"1", "12", "daou-zeg"}, {"1", "14", "pewarzeg"},   {"1", "16", "c'hwe-zeg"}, {"5", "10", "'ahuru"},
        {"5", "9", "iva"},       {"5", "20", "piti 'ahuru"}, {"1", "8", "eizh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.count);
        d["Label34"].caption = c.language;
        // Set before each call to a digit other than 0, so that a reset shows and cannot carry
        // over to the next case: language "2" writes "nul" for 0 and keeps the "5".
        d["Label38"].caption = "5";
        game().niv(c.count);
        EXPECT_EQ(caption("Label35"), c.word);
        // Only Breton zero resets the digit counter.
        const bool bretonZero = std::string(c.language) == "1" && std::string(c.count) == "0";
        EXPECT_EQ(caption("Label38"), bretonZero ? "0" : "5");
    }
}

TEST_F(Tables, NumberWordsIgnoreOtherCountsAndLanguages) {
    const struct {
        const char* language;
        const char* count;
    } cases[] = {
        {"1", "21"}, {"1", "-1"}, {"1", "00"}, {"1", " 1"}, {"1", "1.0"}, {"1", ""},
        {"4", "0"},  {"4", "3"},  {"0", "0"},  {"7", "0"},  {"", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.count);
        d["Label34"].caption = c.language;
        // This is no number word, so any write would show. "00", " 1" and "1.0" leave it standing,
        // so a count equal in value is not enough, and "21" lies just past "20", which has a word.
        d["Label35"].caption = "before";
        d["Label38"].caption = "5";
        game().niv(c.count);
        EXPECT_EQ(caption("Label35"), "before");
        EXPECT_EQ(caption("Label38"), "5");
    }
}

}  // namespace
}  // namespace games::kuvaldo
