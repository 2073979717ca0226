// The series tables and the five generators behind every deal.
#include <algorithm>
#include <set>

#include "games/numbers/lumarek/series_tables.h"
#include "games/numbers/lumarek/tests/lumarek_fixture.h"

namespace games::lumarek::testing {
namespace {

// Each card's slot is its number's rank, so every row must deal five
// different numbers.
TEST(SeriesTables, EveryRowDealsFiveDifferentNumbers) {
    // The pairs hold references, so the tables are not copied. The loops below visit 4 tables of 5
    // levels of 20 rows, 400 rows in all.
    const std::pair<const char*, const SeriesCards&> tables[] = {
        {"activity 1", kSeriesActivity1}, {"activity 2", kSeriesActivity2},
        {"activity 3", kSeriesActivity3}, {"activities 4 and 5", kSeriesActivity5},
    };
    for (const auto& [name, table] : tables)
        for (int level = 1; level <= 5; ++level)
            for (int row = 1; row <= 20; ++row) {
                SCOPED_TRACE(std::string(name) + " level " + std::to_string(level) + " row " + std::to_string(row));
                // Levels and rows count from 1 but the table from 0: level 2, row 19 is
                // `table[1][18]`.
                const card_drag::Cards& cards = table[level - 1][row - 1];
                // A set drops repeats, so a row such as 7 7 3 4 5 would give 4 and fail.
                EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 5u);
            }
}

// One deal and all it should write. A draw picks row floor(draw * 20) + 1: 0.17 gives row 4 and
// 0.9999 gives row 20.
struct DealCase {
    const char* name;
    const char* activity;  // written into niv_activité before "KROGIT !"
    const char* level;
    std::vector<float> draws;  // one per generator, in call order
    // The series number runs through the levels, (level - 1) * 20 + row, so level 5, row 4 is 84.
    const char* series;
    std::vector<std::string> cards;
    // Slot of each card, its number's rank in the row. In the cases for activities 1, 3 and 4 the
    // smallest number has slot 1; in those for 2 and 5 the largest has it, so 36 40 38 39 37 gives
    // 5 1 3 2 4.
    std::vector<std::string> slots;
};

// Only the draw of the chosen activity's generator (1st..5th) decides.
const DealCase kDeals[] = {
    {"activity 1, level 1, first row", "1", "1", {0.0f, 0.9f, 0.9f, 0.9f, 0.9f}, "1",
     {"1", "3", "4", "5", "2"}, {"1", "3", "4", "5", "2"}},
    {"activity 1, level 5, row 4 in order", "1", "5", {0.17f, 0.9f, 0.9f, 0.9f, 0.9f}, "84",
     {"82", "83", "84", "85", "86"}, {"1", "2", "3", "4", "5"}},
    {"activity 2, level 2, row 19", "2", "2", {0.1f, 0.93f, 0.1f, 0.1f, 0.1f}, "39",
     {"36", "40", "38", "39", "37"}, {"5", "1", "3", "2", "4"}},
    {"activity 2, level 5, row 1", "2", "5", {0.9f, 0.01f, 0.9f, 0.9f, 0.9f}, "81",
     {"79", "81", "83", "80", "82"}, {"5", "3", "1", "4", "2"}},
    {"activity 3, level 2, draw 0.07", "3", "2", {0.9f, 0.9f, 0.07f, 0.9f, 0.9f}, "22",
     {"19", "25", "23", "27", "21"}, {"1", "4", "3", "5", "2"}},
    {"activity 3, level 5, row 1", "3", "5", {0.9f, 0.9f, 0.0f, 0.9f, 0.9f}, "81",
     {"82", "86", "88", "90", "84"}, {"1", "3", "4", "5", "2"}},
    {"activity 3, level 3, last row", "3", "3", {0.1f, 0.1f, 0.9999f, 0.1f, 0.1f}, "60",
     {"51", "59", "55", "57", "53"}, {"1", "5", "3", "4", "2"}},
    {"activity 4, level 5, row 4", "4", "5", {0.9f, 0.9f, 0.9f, 0.17f, 0.9f}, "84",
     {"2", "23", "44", "65", "86"}, {"1", "2", "3", "4", "5"}},
    {"activity 5, level 3, row 10", "5", "3", {0.9f, 0.9f, 0.9f, 0.9f, 0.47f}, "50",
     {"38", "46", "27", "4", "50"}, {"3", "2", "4", "5", "1"}},
    {"activity 5, level 5, row 18", "5", "5", {0.1f, 0.1f, 0.1f, 0.1f, 0.87f}, "98",
     {"64", "9", "16", "32", "128"}, {"2", "5", "4", "3", "1"}},
    {"activity 5, level 1, row 14 with a zero", "5", "1", {0.1f, 0.1f, 0.1f, 0.1f, 0.66f}, "14",
     {"10", "5", "20", "0", "15"}, {"3", "4", "1", "5", "2"}},
};

// Holds the scripted deal for the parameterised test and, by inheritance, for the plain tests of
// `NoWriteTest`.
struct DealTest : LumarekBoard, ::testing::WithParamInterface<DealCase> {
    // "KROGIT !" with a chosen activity and level, from phase "0".
    void dealWith(const char* activity, const char* level, const std::vector<float>& draws) {
        // This first deal puts series 1 on the board, the known state that a deal writing nothing
        // must leave behind. It has to come before the labels are set and before the draws are
        // scripted, since it deals with its own activity, level and draws.
        choose("Label3");
        d["niv_activité"].caption = activity;
        d["Niv_live"].caption = level;
        d["lab_souris"].caption = "0";
        d.random(draws);
        d.click("Label21");
    }
};

// Cards and `Niv` labels are compared position by position, so the right numbers with the wrong
// slots still fail.
TEST_P(DealTest, WritesTheDrawnRowOfTheChosenActivityAndLevel) {
    const DealCase& tc = GetParam();
    dealWith(tc.activity, tc.level, tc.draws);
    EXPECT_EQ(d["dorn_newez"].caption, tc.series);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d[card(k)].caption, tc.cards[k - 1]) << k;
        EXPECT_EQ(d["Niv" + std::to_string(k)].caption, tc.slots[k - 1]) << k;
    }
    EXPECT_EQ(d["lab_souris"].caption, "2");
}

INSTANTIATE_TEST_SUITE_P(ByActivity, DealTest, ::testing::ValuesIn(kDeals));

// Reuses `dealWith` in `TEST_F` tests, which have no parameter, so they must not call `GetParam`.
struct NoWriteTest : DealTest {};

TEST_F(NoWriteTest, OtherLevelsOrNoActivityWriteNothingYetEveryGeneratorDraws) {
    // "01" equals 1 as a number yet must write nothing, so the level has to match as text.
    for (const char* level : {"6", "0", "01", ""}) {
        SCOPED_TRACE(level);
        // The sixth value shows how many draws were used: if a generator had skipped its own, the
        // `tirage` below would meet a 0.5 and return 11 instead of 1.
        dealWith("3", level, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f});
        // Had "01" been taken for level 1, the draw of 0.5 would have picked row 11 and written
        // "11".
        EXPECT_EQ(d["dorn_newez"].caption, "1");  // the activity click's deal
        EXPECT_EQ(d[card(1)].caption, "1");
        // The five draws were all taken: the next draw is the sixth value.
        EXPECT_EQ(frame::tirage(d.form(), frame::twentySteps()), 1);
    }
}

// Every deal, the diver's included, runs all five generators.
TEST_F(NoWriteTest, TheDiverDealsEveryActivity) {
    for (const char* activity : {"2", "3", "5"}) {
        SCOPED_TRACE(activity);
        // Deals row 11, so the board shows series 11 before the diver is clicked and the later "1"
        // can only come from the diver's deal.
        dealWith(activity, "1", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        // Phase and picture are set by hand to stand for the victory screen, which saves playing
        // five levels.
        d["lab_souris"].caption = "0";
        d["Image4"].visible = true;
        d.random({0.01f, 0.01f, 0.01f, 0.01f, 0.01f});
        d.click("Image4");
        EXPECT_EQ(d["dorn_newez"].caption, "1");
    }
}

}  // namespace
}  // namespace games::lumarek::testing
