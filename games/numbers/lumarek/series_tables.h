// The fixed series that the five generators deal: per activity, five levels
// of twenty rows, each the numbers of cards 1 to 5 (left to right). A row's
// series number is (level - 1) × 20 + row, and each card belongs on the slot
// of its number's rank in the activity's order.
#pragma once

#include <array>

#include "games/numbers/card_drag/target_slots.h"

namespace games::lumarek {

using SeriesCards = std::array<std::array<card_drag::Cards, 20>, 5>;

extern const SeriesCards kSeriesActivity1;  // consecutive, smallest first
extern const SeriesCards kSeriesActivity2;  // consecutive, largest first
extern const SeriesCards kSeriesActivity3;  // apart, smallest first
// Irregular sets: activity 5 puts them largest first, activity 4 deals the
// same cards smallest first.
extern const SeriesCards kSeriesActivity5;

}  // namespace games::lumarek
