// The five series generators. Each one draws a row on every call, before any
// test, and writes the series record only for its own activity and a level
// "1" to "5".
#include "frame/random.h"
#include "games/numbers/card_drag/indices.h"
#include "games/numbers/lumarek/lumarek.h"

namespace games {

using card_drag::Order;

void Lumarek::dornnewez() { dealSeries("1", lumarek::kSeriesActivity1, Order::SmallestFirst); }
void Lumarek::dornnewez2() { dealSeries("2", lumarek::kSeriesActivity2, Order::LargestFirst); }
void Lumarek::dornnewez3() { dealSeries("3", lumarek::kSeriesActivity3, Order::SmallestFirst); }
void Lumarek::dornnewez4() { dealSeries("4", lumarek::kSeriesActivity5, Order::SmallestFirst); }
void Lumarek::dornnewez5() { dealSeries("5", lumarek::kSeriesActivity5, Order::LargestFirst); }

void Lumarek::dealSeries(std::string_view activity, const lumarek::SeriesCards& table, Order order) {
    const std::string level = c("Niv_live").caption;
    const std::string chosen = c("niv_activité").caption;
    const int row = frame::tirage(form(), frame::twentySteps());
    if (chosen != activity) return;
    const int levelNumber = card_drag::indexOf(level);  // exactly "1".."5"
    if (!levelNumber || row < 1) return;
    const card_drag::Cards& cards = table[levelNumber - 1][row - 1];
    const auto slots = card_drag::targetSlots(cards, order);
    c("dorn_newez").caption = std::to_string((levelNumber - 1) * 20 + row);
    for (int k = 0; k < 5; ++k) {
        c(engine_.controls().cards[k]).caption = std::to_string(cards[k]);
        c("Niv" + std::to_string(k + 1)).caption = std::to_string(slots[k]);
    }
}

}  // namespace games
