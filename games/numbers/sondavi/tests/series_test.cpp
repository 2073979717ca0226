/*
 * Checks the table of card series directly through seriesOf(), then through the captions a deal
 * writes on the window. One test walks all 120 rows for the rules they must obey; another compares
 * chosen rows number by number, since a row can obey the rules and still be the wrong one. The
 * window tests set the level caption Niv_live by hand before they deal, because the deal goes by
 * the level it finds there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "games/numbers/sondavi/series.h"
#include "games/numbers/sondavi/tests/sondavi_fixture.h"

namespace games::sondavi::testing {
namespace {

using sondavi::seriesOf;

// Every row of every level: five consecutive numbers in the level's range,
// each card's slot its rank, and the series numbered by level and row.
TEST(SondaviSeries, EveryRowIsAnOrderableSeriesOfItsLevel) {
    struct Level {
        const char* caption;
        int lowest, highest, firstSeries;
    };
    // Levels 1 and 2 share the series numbers 1 to 20, and levels 3 and 4 share 21 to 40, so a
    // series number alone does not tell the level. Level 5 spans eight numbers, so its five may
    // start anywhere from 8 to 11.
    const Level levels[] = {{"1", 1, 5, 0}, {"2", 1, 5, 0}, {"3", 6, 10, 20}, {"4", 6, 10, 20},
                            {"5", 8, 15, 40}, {"6", 16, 20, 60}};
    for (const Level& level : levels) {
        for (int row = 1; row <= sondavi::kRows; ++row) {
            SCOPED_TRACE(std::string("level ") + level.caption + " row " + std::to_string(row));
            const auto s = seriesOf(level.caption, row);
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(s->number, level.firstSeries + row);
            const int smallest = *std::min_element(s->cards.begin(), s->cards.end());
            std::array<int, 5> sorted = s->cards;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(sorted[i], smallest + i) << "five consecutive numbers, each once";
                // The slot is the card's rank from 1 to 5. With 13 15 14 12 11 the smallest is 11,
                // so 13 belongs in slot 13 - 11 + 1 = 3 and the whole row gives 3 5 4 2 1.
                EXPECT_EQ(s->slots[i], s->cards[i] - smallest + 1);
            }
            EXPECT_GE(smallest, level.lowest);
            EXPECT_LE(sorted[4], level.highest);
        }
    }
}

// Rows as the table gives them, the shared and the differing ones.
TEST(SondaviSeries, RowsAsTheTableGivesThem) {
    struct Row {
        const char* level;
        int row;
        std::array<int, 5> cards;
        std::array<int, 5> slots;
    };
    // Row 17 stands here for both level 1 and level 2 because the two differ there despite the
    // shared series number.
    const Row rows[] = {
        {"1", 1, {1, 3, 4, 5, 2}, {1, 3, 4, 5, 2}},
        {"1", 17, {3, 4, 2, 1, 5}, {3, 4, 2, 1, 5}},
        {"2", 17, {2, 4, 3, 1, 5}, {2, 4, 3, 1, 5}},
        {"2", 16, {2, 1, 3, 4, 5}, {2, 1, 3, 4, 5}},
        {"1", 20, {1, 5, 3, 4, 2}, {1, 5, 3, 4, 2}},
        {"3", 9, {8, 10, 6, 9, 7}, {3, 5, 1, 4, 2}},
        {"4", 9, {8, 10, 6, 9, 7}, {3, 5, 1, 4, 2}},
        {"4", 20, {10, 6, 9, 8, 7}, {5, 1, 4, 3, 2}},
        {"5", 4, {8, 9, 10, 11, 12}, {1, 2, 3, 4, 5}},
        {"5", 12, {10, 12, 8, 11, 9}, {3, 5, 1, 4, 2}},
        {"5", 13, {13, 15, 14, 12, 11}, {3, 5, 4, 2, 1}},
        {"5", 20, {14, 12, 15, 11, 13}, {4, 2, 5, 1, 3}},
        {"6", 1, {16, 17, 18, 20, 19}, {1, 2, 3, 5, 4}},
        {"6", 8, {16, 17, 20, 18, 19}, {1, 2, 5, 3, 4}},
        {"6", 20, {20, 18, 16, 19, 17}, {5, 3, 1, 4, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("level ") + r.level + " row " + std::to_string(r.row));
        const auto s = seriesOf(r.level, r.row);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->cards, r.cards);
        EXPECT_EQ(s->slots, r.slots);
    }
}

TEST(SondaviSeries, OnlyTheSixLevelTextsAndTwentyRowsDeal) {
    // The level is matched as exact text, not read as a number, so 01, 1.0 and a 1 with a space
    // around it give no series.
    for (const char* level : {"7", "0", "", " 1", "01", "1.0", "1 "}) EXPECT_FALSE(seriesOf(level, 1)) << level;
    for (int row : {0, 21}) EXPECT_FALSE(seriesOf("1", row)) << row;
}

// The deal on the window: the draw picks the row, the level the block, and
// the eleven captions are written.
TEST(SondaviDeal, TheDrawPicksTheRowOfTheCurrentLevel) {
    struct Case {
        const char* level;
        float r;
        const char* series;
        std::array<const char*, 5> cards;
    };
    // The row is the whole part of r × 20, plus 1, and the series number adds the level's base.
    // For level 5, 0.62 gives 12.4, so row 13 and series 40 + 13 = 53.
    const Case cases[] = {
        {"1", 0.0f, "1", {"1", "3", "4", "5", "2"}},
        {"1", 0.05f, "2", {"1", "4", "3", "5", "2"}},  // the float just above 0.05 is row 2
        {"1", 0.99f, "20", {"1", "5", "3", "4", "2"}},
        {"2", 0.82f, "17", {"2", "4", "3", "1", "5"}},
        {"4", 0.42f, "29", {"8", "10", "6", "9", "7"}},
        {"5", 0.62f, "53", {"13", "15", "14", "12", "11"}},
        {"6", 0.0f, "61", {"16", "17", "18", "20", "19"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level ") + c.level + " r " + std::to_string(c.r));
        Game g;
        g.d["Niv_live"].caption = c.level;
        g.deal(c.r);
        EXPECT_EQ(g.d.caption("dorn_newez"), c.series);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.d.caption(card(k)), c.cards[k - 1]) << k;
    }
}

TEST(SondaviDeal, WritesTargetSlotsAndTurnsOrangeCardsYellow) {
    Game g;
    g.d["Niv_live"].caption = "3";
    for (int k = 1; k <= 5; ++k) g.d[card(k)].foreColor = 0x80FF;
    g.deal(0.42f);  // row 9: 8 10 6 9 7
    const char* slots[] = {"3", "5", "1", "4", "2"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(g.d.caption("Niv" + std::to_string(k)), slots[k - 1]);
        EXPECT_EQ(g.d[card(k)].foreColor, 0xFFFFu);
    }
}

TEST(SondaviDeal, ALevelOutsideTheSixDealsNothingButStillYellowsTheCards) {
    Game g;
    // 7 is also what the counter holds after the sixth level is passed. The captions must then
    // keep their start-up 0 instead of taking another level's row.
    g.d["Niv_live"].caption = "7";
    g.d[card(2)].foreColor = 0x80FF;
    g.deal(0.0f);
    EXPECT_EQ(g.d[card(2)].foreColor, 0xFFFFu);
    EXPECT_EQ(g.d.caption("dorn_newez"), "0");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.d.caption(card(k)), "0");
}

}  // namespace
}  // namespace games::sondavi::testing
