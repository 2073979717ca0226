// The hundred fixed hands of the gate game, twenty per level.
#pragma once

#include <array>

namespace games::oskaret {

struct Hand {
    std::array<int, 5> cards;  // the numbers of cards 1 to 5
    std::array<int, 5> ranks;  // the gate of each card: its number's rank in the hand
};

constexpr int kLevels = 5;
constexpr int kRowsPerLevel = 20;

// Row 1 to 20 of level 1 to 5; its hand number is (level - 1) * 20 + row.
const Hand& handOf(int level, int row);

}  // namespace games::oskaret
