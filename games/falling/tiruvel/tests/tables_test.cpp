// The texts and number words in the four languages of the tables, as a new
// game writes them.
#include "games/falling/tiruvel/tests/tiruvel_fixture.h"

namespace games::tiruvel::testing {
namespace {

// Checks the language tables through the running game: each test builds its own Driver, writes a
// code into Label21 and reads the captions that follow. Start-up has already filled the labels
// under code 1, so a caption that differs shows the new code was read. The Image21 click reaches
// the tables through ini(), while a catch rewrites the number word in Label4.
TEST(TiruvelLanguages, ANewGameWritesItsTextsInTheLanguageOfTheCode) {
    struct Case {
        const char* code;
        const char* left;
        const char* right;
        const char* title;
        const char* frame;
        const char* bag;
        const char* machine;
        const char* zero;
    };
    // Codes 2 and 3 have texts that are empty, and these overwrite the Breton captions from
    // start-up.
    const Case cases[] = {
        {"1", "a-gleiz", "a-zehoù", "KENTAÑ LIVE", "sac'hadoù simant", "ur sac'had simant", "ur sammgar", "zero"},
        {"2", "", "", "", "", "", "", "zero"},
        {"3", "", "", "", "", "", "", ""},
        {"4", "Gauche", "Droite", "PREMIER NIVEAU", "sacs de ciment", "un sac de ciment", "un camion-benne", "zéro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Driver d = Driver::of<Tiruvel>();
        d["Label21"].caption = c.code;
        d.click("Image21");
        EXPECT_EQ(d.caption("Label1"), c.left);
        EXPECT_EQ(d.caption("Label3"), c.right);
        EXPECT_EQ(d.caption("Label5"), c.title);
        EXPECT_EQ(d.caption("Frame1"), c.frame);
        EXPECT_EQ(d.caption("Label8"), c.bag);
        EXPECT_EQ(d.caption("Label7"), c.machine);
        EXPECT_EQ(d.caption("Label4"), c.zero);
    }
}

// A code without texts leaves every caption as it was.
TEST(TiruvelLanguages, ACodeWithoutTextsChangesNothing) {
    Driver d = Driver::of<Tiruvel>();
    d["Label21"].caption = "5";
    // With no texts for code 5, the new game leaves the captions written under code 1, where codes
    // 2 and 3 blank them.
    d.click("Image21");
    EXPECT_EQ(d.caption("Label1"), "a-gleiz");
    EXPECT_EQ(d.caption("Label5"), "KENTAÑ LIVE");
    EXPECT_EQ(d.caption("Label4"), "zero");
}

// The count's words in Breton as the catches bring them, and in French.
TEST(TiruvelLanguages, TheCountIsWrittenInWordsAtEveryCatch) {
    for (const auto& [code, words] : {std::pair<const char*, std::vector<const char*>>{
                                          "1", {"unan", "daou", "tri", "pewar", "pemp", "c'hwec'h", "seizh", "eizh",
                                                "naw", "deg", "unneg", "daou-zeg"}},
                                      {"4", {"un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf",
                                             "dix", "onze", "douze"}}}) {
        SCOPED_TRACE(code);
        Driver d = Driver::of<Tiruvel>();
        // No new game is needed: the word is looked up at the catch. The count is still 0, so the
        // first catch must give words[0].
        d["Label21"].caption = code;
        for (std::size_t n = 1; n <= words.size(); ++n) {
            playUntil(d, [&] { return count(d) == static_cast<int>(n); });
            EXPECT_EQ(d.caption("Label4"), words[n - 1]) << n;
        }
    }
}

}  // namespace
}  // namespace games::tiruvel::testing
