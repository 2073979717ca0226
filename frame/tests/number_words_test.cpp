/*
 * Checks the lookup from a count's text to its number, and the spelling of sample entries in the
 * word tables, which are indexed by the count itself.
 */
#include "frame/number_words.h"

#include <gtest/gtest.h>

namespace {

using frame::numberWords::countOf;

TEST(NumberWords, OnlyExactCountTextsHaveARow) {
    const struct {
        const char* text;
        // The count is optional because 0 is itself a valid count: "0" must give 0, while "05" and
        // the empty text must give no value.
        std::optional<int> count;
    } cases[] = {{"0", 0}, {"1", 1}, {"12", 12}, {"20", 20}, {"21", std::nullopt}, {"05", std::nullopt},
                 {" 3", std::nullopt}, {"3 ", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt}, {"1.0", std::nullopt}};
    // The quotes in the failure message make a leading or trailing blank visible.
    for (const auto& c : cases) EXPECT_EQ(countOf(c.text), c.count) << '"' << c.text << '"';
}

TEST(NumberWords, TablesKeepTheirExactSpellings) {
    using namespace frame::numberWords;
    EXPECT_EQ(breton[12], "daou-zeg");
    EXPECT_EQ(breton[16], "c'hwe-zeg");
    EXPECT_EQ(dutch[1], "ëen");
    EXPECT_EQ(gascon[1], "Un");
    EXPECT_EQ(gascon[17], "dètz-e-sèt");
    EXPECT_EQ(tahitian[20], "piti 'ahuru");
    EXPECT_EQ(piedmontese[13], "tërdess");
}

// The second scheme leaves some counts blank: a blank is an empty word, which
// empties the label, not a missing one.
TEST(NumberWords, SecondSchemeBlanksAreEmptyWords) {
    using namespace frame::numberWords;
    EXPECT_EQ(english[8], "eigth");
    EXPECT_EQ(english[10], "ten");
    // The position stays in the table, so later counts keep their index.
    EXPECT_EQ(english[11], "");
    EXPECT_EQ(german[2], "zwei");
    EXPECT_EQ(german[4], "");
    EXPECT_EQ(french[0], "zéro");
    EXPECT_EQ(french[17], "dix-sept");
}

}  // namespace
