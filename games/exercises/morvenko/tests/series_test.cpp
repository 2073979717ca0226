#include <functional>
#include <vector>

#include "games/exercises/morvenko/tests/morvenko_fixture.h"
#include "games/exercises/tests/draw_values.h"

namespace games::morvenko::testing {
namespace {

using exercises::testing::highestBelow;
using exercises::testing::lowestFrom;

// A series as the pupil's levels know it: its characters in order, the
// upper threshold of each in hundredths, and its index numbers.
struct Series {
    const char* name;
    std::function<void(Morvenko&)> draw;
    std::vector<std::string> characters;
    std::vector<int> hundredths;
    std::vector<int> indexes;
};

std::vector<std::string> lettersOf(std::string_view letters) {
    std::vector<std::string> out;
    for (char letter : letters) out.emplace_back(1, letter);
    return out;
}

std::vector<int> range(int first, int last, int stepBy = 1) {
    std::vector<int> out;
    for (int n = first; n <= last; n += stepBy) out.push_back(n);
    return out;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Series> allSeries() {
    return {
        {"capitals", &Morvenko::dornewez1, lettersOf("AZERTYUIOPQSDFGHJKLMWXCVBN"),
         {5, 10, 15, 17, 22, 25, 28, 30, 34, 38, 41, 44, 48, 52, 56, 58, 62, 66, 70, 74, 78, 81, 85, 89, 93, 100},
         range(1, 26)},
        {"pairs", &Morvenko::dornewez2, lettersOf("AaZzEeRrTtUubsOoPpQqSsDdFfGgHhJjKkLlMmWwNn"),
         concat(concat({5, 10}, range(12, 88, 2)), {100}), concat(range(27, 66), {77, 78})},
        {"digits", &Morvenko::dornewez3, lettersOf("1234567890"), range(10, 100, 10), range(79, 88)},
        {"signs and accented letters", &Morvenko::dornewez4,
         {"\u00F1", "?", ".", "\u00E0", "/", ":", "!", "'", "\u00E9", "\u00F9"}, range(10, 100, 10), range(89, 98)},
    };
}

// Each entry is drawn from the value on its lower threshold (which belongs
// to it, not to the entry before) up to the last value below its own.
TEST_F(MorvenkoTest, EachSeriesDrawsEveryEntryFromItsLowerThresholdToJustBelowItsOwn) {
    for (const Series& series : allSeries()) {
        ASSERT_EQ(series.characters.size(), series.hundredths.size()) << series.name;
        ASSERT_EQ(series.characters.size(), series.indexes.size()) << series.name;
        double lower = 0;
        for (std::size_t i = 0; i < series.characters.size(); ++i) {
            const double upper = series.hundredths[i] / 100.0;
            for (float r : {lowestFrom(lower), highestBelow(upper)}) {
                SCOPED_TRACE(std::string(series.name) + " entry " + series.characters[i] + " r=" + std::to_string(r));
                d.random({r});
                series.draw(game());
                EXPECT_EQ(caption("Lizherenn"), series.characters[i]);
                EXPECT_EQ(caption("dorn_newez"), std::to_string(series.indexes[i]));
            }
            lower = upper;
        }
    }
}

// A draw writes the character and its index and nothing else.
TEST_F(MorvenkoTest, ADrawLeavesTheLookOfTheCharacterAlone) {
    d["Lizherenn"].foreColor = kDarkGreen;
    d["Lizherenn"].visible = false;
    const auto sounds = d.soundMark();
    d.random({0.75f});
    game().dornewez4();
    EXPECT_EQ(caption("Lizherenn"), "'");
    EXPECT_EQ(caption("dorn_newez"), "96");
    EXPECT_EQ(d["Lizherenn"].foreColor, kDarkGreen);
    EXPECT_FALSE(d.visible("Lizherenn"));
    EXPECT_EQ(d.soundMark(), sounds);
}

}  // namespace
}  // namespace games::morvenko::testing
