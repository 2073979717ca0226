/*
 * Checks numbers kept as caption text. Reading is lenient and falls back to 0, a step adds to what
 * was read and writes the sum back, and the exact reading accepts only plain digits from 1 to a
 * given last number.
 */
#include <gtest/gtest.h>

#include "frame/control.h"
#include "frame/state_text.h"

namespace frame {
namespace {

TEST(StateText, NumberOfReadsTheLeadingNumberAndNeverFails) {
    // "1e" keeps its 1 because the exponent is incomplete, while "1e999" is too large for a double
    // and gives 0, not infinity.
    const std::pair<const char*, double> cases[] = {
        {"9", 9}, {"10", 10}, {"-5", -5}, {" 7", 7}, {"2.5", 2.5}, {"01", 1},
        {"", 0}, {"Label4", 0}, {"12abc", 12}, {"-", 0}, {".", 0}, {"1e3", 1000}, {"1e", 1}, {"1e999", 0},
    };
    for (auto [text, value] : cases) EXPECT_EQ(numberOf(text), value) << '"' << text << '"';
}

TEST(StateText, CounterStepWritesTheShortestDecimalText) {
    // "Label9" does not begin with a number, so it counts as 0 and a step of 1 gives "1", not
    // "10".
    const std::tuple<const char*, double, const char*> cases[] = {
        {"9", 1, "10"}, {"0", -1, "-1"}, {"-1", 1, "0"}, {"19", 1, "20"}, {"Label9", 1, "1"}, {"", 1, "1"}, {"1.5", 1, "2.5"},
    };
    for (auto [before, delta, after] : cases) {
        Control counter = label("Count").withCaption(before);
        step(counter, delta);
        EXPECT_EQ(counter.caption, after) << before;
    }
}

TEST(StateText, ComparisonIsExactText) {
    Control counter = label("Count").withCaption("9");
    // Without a second argument the step is 1.
    step(counter);
    EXPECT_EQ(counter.caption, "10");
    for (const char* other : {"010", "10.0", " 10", "10 "}) EXPECT_NE(counter.caption, other);
}

TEST(StateText, ExactNumberTakesOnlyThePlainDigitsInRange) {
    // 0 means no match, so the text "0" is refused as well.
    const std::tuple<const char*, int, int> cases[] = {
        {"1", 5, 1}, {"5", 5, 5}, {"6", 5, 0}, {"0", 5, 0}, {"01", 5, 0}, {" 1", 5, 0},
        {"1.0", 5, 0}, {"", 5, 0}, {"17", 17, 17}, {"-1", 5, 0},
    };
    for (auto [text, last, expected] : cases) EXPECT_EQ(exactNumber(text, last), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace frame
