// The five series generators. Each one draws a row on every call, before any
// test, and writes the series record only for its own activity and a level
// "1" to "5".
#include "frame/random.h"
#include "games/numbers/card_drag/indices.h"
#include "games/numbers/lumarek/lumarek.h"

namespace games {

void Lumarek::dornnewez() { dealSeries("1", lumarek::kSeriesActivity1); }
void Lumarek::dornnewez2() { dealSeries("2", lumarek::kSeriesActivity2); }
void Lumarek::dornnewez3() { dealSeries("3", lumarek::kSeriesActivity3); }
void Lumarek::dornnewez4() { dealSeries("4", lumarek::seriesActivity4()); }
void Lumarek::dornnewez5() { dealSeries("5", lumarek::kSeriesActivity5); }

void Lumarek::dealSeries(std::string_view activity, const lumarek::SeriesTable& table) {
    const std::string level = c("Niv_live").caption;
    const std::string chosen = c("niv_activité").caption;
    const int row = frame::tirage(form(), frame::twentySteps());
    if (chosen != activity) return;
    const int levelNumber = card_drag::indexOf(level);  // exactly "1".."5"
    if (!levelNumber || row < 1) return;
    const lumarek::SeriesRow& series = table[levelNumber - 1][row - 1];
    c("dorn_newez").caption = std::to_string(series.series);
    for (int k = 0; k < 5; ++k) {
        c(engine_.controls().cards[k]).caption = std::to_string(series.cards[k]);
        c("Niv" + std::to_string(k + 1)).caption = std::to_string(series.slots[k]);
    }
}

}  // namespace games
