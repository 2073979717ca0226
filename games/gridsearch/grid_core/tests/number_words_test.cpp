// The number words of the misses: every count in every language with words,
// and what leaves `Label35` as it was.
#include "grid_fixture.h"

namespace games::gridsearch {
namespace {

using testing::GridTest;

struct Row {
    const char* count;
    // The position in this array is the link to the language: words[3] belongs to kCodes[3], which
    // is code "5". A new language needs its entry at the same place in both tables.
    const char* words[5];  // codes "1", "2", "3", "5", "6"
};

const Row kWords[] = {
    {"0", {"zero", "nul", "zero", "aore", "zero"}},
    {"1", {"unan", "ëen", "Un", "hoe", "un"}},
    {"2", {"daou", "twee", "dus", "piti", "doi"}},
    {"3", {"tri", "drie", "tres", "toru", "tre"}},
    {"4", {"pewar", "vier", "quate", "maha", "quat"}},
    {"5", {"pemp", "vyf", "cinc", "pae", "sinch"}},
    {"6", {"c'hwec'h", "zes", "sheis", "ono", "ses"}},
    {"7", {"seizh", "zeven", "sèt", "hitu", "sèt"}},
    {"8", {"eizh", "acht", "ueit", "va'u", "eut"}},
    {"9", {"naw", "negen", "nau", "iva", "neuv"}},
    {"10", {"deg", "tien", "dètz", "'ahuru", "dess"}},
    {"11", {"unneg", "elf", "onze", "'ahuru ma hoe", "ondess"}},
    {"12", {"daou-zeg", "twaalf", "dotze", "'ahuru ma piti", "dodess"}},
    {"13", {"tri-zeg", "dertien", "tretze", "'ahuru ma toru", "tërdess"}},
    {"14", {"pewarzeg", "veertien", "catorze", "'ahuru ma maha", "quatòrdess"}},
    {"15", {"pempzeg", "vyftien", "quinze", "'ahuru ma pae", "quindess"}},
    {"16", {"c'hwe-zeg", "zestien", "setze", "'ahuru ma ono", "sëddess"}},
    {"17", {"seiteg", "zeventien", "dètz-e-sèt", "'ahuru ma hitu", "dissèt"}},
    {"18", {"triwec'h", "achtien", "dètz-e-ueit", "'ahuru ma va'u", "disdeut"}},
    {"19", {"naonteg", "negentien", "dètz-e-nau", "'ahuru ma iva", "disneuv"}},
    {"20", {"ugent", "twintig", "vint", "piti 'ahuru", "vint"}},};
// Code "4" is left out because French has no column; it is tested below among the cases that write
// nothing.
const char* const kCodes[] = {"1", "2", "3", "5", "6"};

// Covers 21 counts in 5 languages, 105 calls in all. The label is not cleared between calls, but
// no two calls in a row expect the same word, so a call that wrote nothing would fail its check.
TEST_F(GridTest, EveryCountIsWrittenInEachLanguageWithWords) {
    for (const Row& row : kWords)
        for (int language = 0; language < 5; ++language) {
            d["Label34"].caption = kCodes[language];
            niv(form(), row.count, frame::numberWords::breton);
            EXPECT_EQ(d.caption("Label35"), row.words[language]) << row.count << " in " << kCodes[language];
        }
}

TEST_F(GridTest, TheHostsBretonColumnIsTheOneUsed) {
    // A copy, so changing one word leaves the shared Breton table intact for the other tests.
    frame::numberWords::Words own = frame::numberWords::breton;
    // The index is the count itself. The shared table has "daou-zeg" here, so the spelling without
    // a hyphen can only come from the table passed in.
    own[12] = "daouzeg";
    // No language is set first because the fixture starts `Label34` at "1", Breton.
    niv(form(), "12", own);
    EXPECT_EQ(d.caption("Label35"), "daouzeg");
    // The same table is passed again, but under code "2" it must be ignored.
    d["Label34"].caption = "2";
    niv(form(), "12", own);
    EXPECT_EQ(d.caption("Label35"), "twaalf");
}

TEST_F(GridTest, OtherCountsAndLanguagesWithoutWordsLeaveTheLabel) {
    const struct {
        const char* language;
        const char* count;
    } cases[] = {{"1", "21"}, {"1", "05"}, {"1", " 3"}, {"1", "3 "}, {"1", ""}, {"1", "-1"},
                 {"4", "3"},  {"7", "3"},  {"", "3"},   {"01", "3"}};
    for (const auto& c : cases) {
        d["Label34"].caption = c.language;
        // Written afresh for each case, so a wrong word left by one case cannot spill into the
        // next.
        d["Label35"].caption = "tri";
        niv(form(), c.count, frame::numberWords::breton);
        EXPECT_EQ(d.caption("Label35"), "tri") << '"' << c.count << "\" in \"" << c.language << '"';
    }
}

}  // namespace
}  // namespace games::gridsearch
