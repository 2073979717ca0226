/*
 * Two tables of captions check how ampersands are read: stripAccessKey gives the text to show and
 * the place to underline, accessKeyOf the key in lower case, or 0 when none is marked.
 */
#include <gtest/gtest.h>

#include "frame/access_key.h"

namespace frame {
namespace {

TEST(AccessKey, AmpersandsAreTakenOutAndTheFirstMarkedLetterUnderlined) {
    struct Case {
        const char* caption;
        const char* text;
        std::optional<std::size_t> underlined;
    };
    // The place counts in the stripped text: in "&&&Yezh" the first two make one real ampersand
    // and the third marks the Y, now at 1.
    const Case cases[] = {
        {"&Kuitaad", "Kuitaad", 0},       {"Fichenn&aoueg", "Fichennaoueg", 7}, {"Ya && Pas", "Ya & Pas", std::nullopt},
        {"&&&Yezh", "&Yezh", 1},          {"Kuitaad&", "Kuitaad", std::nullopt}, {"&A&B", "AB", 0},
        {"&ñ", "ñ", 0},                   {"", "", std::nullopt},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.caption);
        const auto out = stripAccessKey(k.caption);
        EXPECT_EQ(out.text, k.text);
        EXPECT_EQ(out.underlined, k.underlined);
    }
}

TEST(AccessKey, AnyPrintableCharacterIsAKeyMatchedWithoutCase) {
    const struct {
        const char* caption;
        char32_t key;
    } cases[] = {
        {"&Kuitaad", U'k'}, {"G&wir", U'w'}, {"&?", U'?'}, {"Ò&c", U'c'}, {"&Ëd", U'ë'},
        {"E&svoe", U's'},   {"&1 Unan", U'1'}, {"Ya && Pas", 0}, {"Fa'aru'e", 0}, {"&", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.caption);
        EXPECT_EQ(accessKeyOf(k.caption), k.key);
    }
    EXPECT_EQ(lowerCase(U'Ñ'), U'ñ');
    // The multiplication sign sits among the Latin-1 capitals but has no lower case; adding 32
    // would make it a division sign.
    EXPECT_EQ(lowerCase(U'×'), U'×');
}

}  // namespace
}  // namespace frame
