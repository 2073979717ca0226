// The fixed series of the number-card game: twenty per level, six levels.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace games::sondavi {

constexpr int kLevels = 6;
constexpr int kRows = 20;

struct Series {
    int number = 0;                // shown in dorn_newez
    std::array<int, 5> cards{};    // card 1 (leftmost) to card 5
    std::array<int, 5> slots{};    // the slot where each card's number belongs
};

// The series of row 1..20 of a level given as its caption "1".."6"; none for
// any other level text or row.
std::optional<Series> seriesOf(std::string_view level, int row);

}  // namespace games::sondavi
