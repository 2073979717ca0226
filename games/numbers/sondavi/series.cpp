/*
 * Holds the fixed hands of the six levels and finds one by level caption and row. The target slots
 * are worked out from the cards at each lookup, so a changed row needs no second table kept in
 * step.
 */
#include "games/numbers/sondavi/series.h"

#include "games/numbers/card_drag/target_slots.h"

namespace games::sondavi {

namespace {

using card_drag::Cards;

// Levels 2 and 4 deal the series of levels 1 and 3; level 2 differs in row 17.
constexpr Cards kLevel1[kRows] = {
    {1, 3, 4, 5, 2}, {1, 4, 3, 5, 2}, {4, 3, 5, 2, 1}, {2, 5, 3, 4, 1}, {5, 3, 2, 4, 1},
    {2, 3, 1, 5, 4}, {4, 1, 5, 3, 2}, {4, 2, 1, 5, 3}, {4, 1, 3, 2, 5}, {3, 2, 1, 4, 5},
    {5, 3, 2, 4, 1}, {3, 5, 4, 2, 1}, {3, 1, 4, 5, 2}, {3, 1, 5, 2, 4}, {2, 4, 5, 1, 3},
    {2, 1, 3, 4, 5}, {3, 4, 2, 1, 5}, {1, 4, 3, 2, 5}, {1, 5, 3, 4, 2}, {1, 5, 3, 4, 2},
};
// It keeps series number 17, the same as row 17 of level 1, so the number alone does not tell
// these two hands apart.
constexpr Cards kLevel2Row17 = {2, 4, 3, 1, 5};
constexpr Cards kLevel3[kRows] = {
    {6, 8, 7, 9, 10}, {6, 7, 9, 10, 8}, {6, 9, 7, 8, 10}, {6, 10, 8, 9, 7}, {7, 9, 8, 10, 6},
    {7, 10, 8, 9, 6}, {7, 6, 9, 8, 10}, {7, 10, 6, 8, 9}, {8, 10, 6, 9, 7}, {8, 9, 7, 6, 10},
    {8, 6, 9, 7, 10}, {8, 7, 10, 6, 9}, {9, 6, 7, 10, 8}, {9, 7, 6, 8, 10}, {9, 10, 8, 6, 7},
    {9, 8, 10, 7, 6}, {10, 8, 7, 6, 9}, {10, 9, 6, 7, 8}, {10, 7, 8, 9, 6}, {10, 6, 9, 8, 7},
};
// Rows 1 to 12 use the numbers 8 to 12, rows 13 to 20 the numbers 11 to 15.
constexpr Cards kLevel5[kRows] = {
    {8, 10, 12, 9, 11},  {8, 11, 9, 12, 10},  {8, 12, 10, 11, 9},  {8, 9, 10, 11, 12},  {9, 10, 12, 8, 11},
    {9, 11, 8, 12, 10},  {9, 12, 10, 11, 8},  {9, 8, 10, 11, 12},  {10, 8, 12, 9, 11},  {10, 11, 9, 12, 8},
    {10, 12, 8, 11, 9},  {10, 12, 8, 11, 9},  {13, 15, 14, 12, 11}, {13, 11, 12, 14, 15}, {13, 11, 14, 12, 15},
    {13, 12, 15, 11, 14}, {14, 15, 13, 12, 11}, {14, 11, 12, 13, 15}, {14, 11, 13, 12, 15}, {14, 12, 15, 11, 13},
};
constexpr Cards kLevel6[kRows] = {
    {16, 17, 18, 20, 19}, {16, 20, 18, 19, 17}, {16, 18, 20, 17, 19}, {16, 19, 17, 20, 18}, {17, 18, 16, 20, 19},
    {17, 19, 20, 16, 18}, {17, 20, 18, 19, 16}, {16, 17, 20, 18, 19}, {17, 19, 18, 20, 16}, {17, 18, 19, 16, 20},
    {17, 20, 16, 19, 18}, {17, 18, 20, 19, 16}, {19, 16, 18, 17, 20}, {19, 20, 17, 18, 16}, {19, 17, 20, 16, 18},
    {19, 18, 16, 20, 17}, {20, 16, 18, 17, 19}, {20, 19, 17, 18, 16}, {20, 17, 19, 16, 18}, {20, 18, 16, 19, 17},
};

struct Level {
    std::string_view caption;
    const Cards* rows;
    // Row 3 of level 5 is series 40 + 3 = 43, and the last row of level 6 is 60 + 20 = 80.
    int firstSeries;  // series number of row 1, minus 1
};

constexpr Level kLevelTable[kLevels] = {
    {"1", kLevel1, 0}, {"2", kLevel1, 0}, {"3", kLevel3, 20}, {"4", kLevel3, 20}, {"5", kLevel5, 40}, {"6", kLevel6, 60},
};

}  // namespace

std::optional<Series> seriesOf(std::string_view level, int row) {
    // Rows count from 1, so 0 and 21 are refused before row - 1 is used as an index.
    if (row < 1 || row > kRows) return std::nullopt;
    for (const Level& l : kLevelTable) {
        // The caption must match exactly: "01" or "7" falls through to the empty result.
        if (l.caption != level) continue;
        const Cards& cards = (level == "2" && row == 17) ? kLevel2Row17 : l.rows[row - 1];
        return Series{l.firstSeries + row, cards, card_drag::targetSlots(cards)};
    }
    return std::nullopt;
}

}  // namespace games::sondavi
