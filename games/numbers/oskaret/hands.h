// The hundred fixed hands of the gate game, twenty per level: the numbers of
// cards 1 to 5. Each card's gate is its number's rank in the hand.
#pragma once

#include "games/numbers/card_drag/target_slots.h"

namespace games::oskaret {

constexpr int kLevels = 5;
constexpr int kRowsPerLevel = 20;

// Row 1 to 20 of level 1 to 5; its hand number is (level - 1) * 20 + row.
const card_drag::Cards& handOf(int level, int row);

}  // namespace games::oskaret
