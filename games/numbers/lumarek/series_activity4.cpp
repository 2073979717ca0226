// Series of activity 4: the cards of activity 5, each card's slot mirrored so
// that the smallest goes first.
#include "games/numbers/lumarek/series_tables.h"

namespace games::lumarek {

const SeriesTable& seriesActivity4() {
    static const SeriesTable table = [] {
        SeriesTable mirrored = kSeriesActivity5;
        for (auto& level : mirrored)
            for (auto& row : level)
                for (int& slot : row.slots) slot = 6 - slot;
        return mirrored;
    }();
    return table;
}

}  // namespace games::lumarek
