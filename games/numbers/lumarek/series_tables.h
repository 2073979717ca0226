// The fixed series that the five generators deal: per activity, five levels
// of twenty rows. A row gives the series number, the numbers of cards 1 to 5
// (left to right) and the slot each of those cards belongs in.
#pragma once

#include <array>

namespace games::lumarek {

struct SeriesRow {
    int series;
    std::array<int, 5> cards;
    std::array<int, 5> slots;
};

using SeriesTable = std::array<std::array<SeriesRow, 20>, 5>;

extern const SeriesTable kSeriesActivity1;
extern const SeriesTable kSeriesActivity2;
extern const SeriesTable kSeriesActivity3;
extern const SeriesTable kSeriesActivity5;
// Activity 4 deals activity 5's cards to be put smallest first.
const SeriesTable& seriesActivity4();

}  // namespace games::lumarek
