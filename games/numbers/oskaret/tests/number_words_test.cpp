// The Breton words of 1 to 100 and the five word procedures that use them.
#include <gtest/gtest.h>

#include "games/numbers/oskaret/number_words.h"
#include "games/numbers/oskaret/tests/oskaret_fixture.h"

namespace games::oskaret::testing {
namespace {

// The expected words stand here in full, not composed from units and tens, so a wrong joint or
// base in the code under test cannot repeat itself in the expectation. Number n sits at index n -
// 1: 70 is at index 69 and reads "deg ha tri-ugent", ten on sixty.
const char* const kWords[100] = {
    /*   1 */ "unan", "daou", "tri", "pewar", "pemp",
    /*   6 */ "c'hwec'h", "seizh", "eizh", "naw", "deg",
    /*  11 */ "unneg", "daouzeg", "trizeg", "pewarzeg", "pempzeg",
    /*  16 */ "c'hwezeg", "seiteg", "triwec'h", "naonteg", "ugent",
    /*  21 */ "unan warn-ugent", "daou warn-ugent", "tri warn-ugent", "pewar warn-ugent", "pemp warn-ugent",
    /*  26 */ "c'hwec'h warn-ugent", "seizh warn-ugent", "eizh warn-ugent", "naw warn-ugent", "tregont",
    /*  31 */ "unan ha tregont", "daou ha tregont", "tri ha tregont", "pewar ha tregont", "pemp ha tregont",
    /*  36 */ "c'hwec'h ha tregont", "seizh ha tregont", "eizh ha tregont", "naw ha tregont", "daou-ugent",
    /*  41 */ "unan ha daou-ugent", "daou ha daou-ugent", "tri ha daou-ugent", "pewar ha daou-ugent", "pemp ha daou-ugent",
    /*  46 */ "c'hwec'h ha daou-ugent", "seizh ha daou-ugent", "eizh ha daou-ugent", "naw ha daou-ugent", "hanter-kant",
    /*  51 */ "unan ha hanter-kant", "daou ha hanter-kant", "tri ha hanter-kant", "pewar ha hanter-kant", "pemp ha hanter-kant",
    /*  56 */ "c'hwec'h ha hanter-kant", "seizh ha hanter-kant", "eizh ha hanter-kant", "naw ha hanter-kant", "tri-ugent",
    /*  61 */ "unan ha tri-ugent", "daou ha tri-ugent", "tri ha tri-ugent", "pewar ha tri-ugent", "pemp ha tri-ugent",
    /*  66 */ "c'hwec'h ha tri-ugent", "seizh ha tri-ugent", "eizh ha tri-ugent", "naw ha tri-ugent", "deg ha tri-ugent",
    /*  71 */ "unneg ha tri-ugent", "daouzeg ha tri-ugent", "trizeg ha tri-ugent", "pewarzeg ha tri-ugent", "pempzeg ha tri-ugent",
    /*  76 */ "c'hwezeg ha tri-ugent", "seiteg ha tri-ugent", "triwec'h ha tri-ugent", "naonteg ha tri-ugent", "pewar-ugent",
    /*  81 */ "unan ha pewar-ugent", "daou ha pewar-ugent", "tri ha pewar-ugent", "pewar ha pewar-ugent", "pemp ha pewar-ugent",
    /*  86 */ "c'hwec'h ha pewar-ugent", "seizh ha pewar-ugent", "eizh ha pewar-ugent", "naw ha pewar-ugent", "deg ha pewar-ugent",
    /*  91 */ "unneg ha pewar-ugent", "daouzeg ha pewar-ugent", "trizeg ha pewar-ugent", "pewarzeg ha pewar-ugent", "pempzeg ha pewar-ugent",
    /*  96 */ "c'hwezeg ha pewar-ugent", "seiteg ha pewar-ugent", "triwec'h ha pewar-ugent", "naonteg ha pewar-ugent", "kant",
};

TEST(BretonNumberWords, EveryNumberFromOneToAHundred) {
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        // Comparing whole optionals makes a missing number an ordinary mismatch, with no empty
        // result to dereference.
        EXPECT_EQ(bretonNumberWords(std::to_string(n)), std::optional<std::string>(kWords[n - 1]));
    }
}

// "0" and "101" lie just outside the range. "01", " 1", "1.0" and "+1" would all read as one if
// the key were parsed as a number, so they hold the lookup to plain text comparison. "unan" is a
// value of the table, not a key.
TEST(BretonNumberWords, OnlyTheExactTextOfANumberIsAKey) {
    for (const char* text : {"0", "", "01", " 1", "1 ", "1.0", "+1", "101", "200", "-5", "unan"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(bretonNumberWords(text));
    }
}

using MsgNiver = OskaretTest;

// Each procedure reads its own card, and a card without an entry leaves the
// scratch label as it was.
TEST_F(MsgNiver, ReadsItsOwnCardAndWritesOnlyOnAKey) {
    // The two cards hold different numbers, so reading the wrong card would give the wrong words.
    // 77 also crosses the missing word for seventy: 77 - 60 = 17, hence "seiteg" joined to
    // "tri-ugent".
    d["Lab_aplud3"].caption = "77";
    d["Lab_aplud1"].caption = "12";
    game().msgniver(3);
    EXPECT_EQ(caption("skritell"), "seiteg ha tri-ugent");
    // The second call must replace the words left by the first, since both write the same label.
    game().msgniver(1);
    EXPECT_EQ(caption("skritell"), "daouzeg");

    for (const char* text : {"0", "", "01", " 1", "101"}) {
        SCOPED_TRACE(text);
        // Set again on every pass, so each text is judged alone. No number has the words "before",
        // so finding it afterwards shows that nothing was written, not even an empty caption.
        d["skritell"].caption = "before";
        d["Lab_aplud5"].caption = text;
        game().msgniver(5);
        EXPECT_EQ(caption("skritell"), "before");
    }
}

}  // namespace
}  // namespace games::oskaret::testing
