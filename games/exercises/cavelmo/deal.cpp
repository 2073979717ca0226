// The deals: five small and five large, each four collection pictures and a
// target drawn among their counts.
#include <array>
#include <string>

#include "frame/random.h"
#include "games/exercises/cavelmo/cavelmo.h"

namespace games {

namespace {

using cavelmo::DealRow;

constexpr DealRow kSmallDeals[] = {{1, 1}, {5, 2}, {9, 3}, {13, 4}, {33, 5}};
constexpr DealRow kLargeDeals[] = {{17, 6}, {21, 7}, {25, 8}, {29, 9}, {37, 10}};

// Per picker, the counts of its deal in ascending order.
constexpr std::array<std::array<int, 4>, 10> kPickerValues{{
    {2, 3, 4, 5}, {2, 3, 4, 5}, {1, 2, 3, 4}, {2, 3, 4, 5}, {1, 2, 3, 4},
    {3, 5, 6, 7}, {2, 4, 6, 8}, {1, 3, 5, 7}, {1, 3, 5, 10}, {3, 5, 7, 9},
}};

// One draw against thresholds whose last is 1, which every draw reaches:
// the 0-based entry.
int drawEntry(frame::Form& form, std::initializer_list<double> thresholds) {
    const int k = frame::tirage(form, thresholds);
    return (k ? k : static_cast<int>(thresholds.size())) - 1;
}

}  // namespace

void Cavelmo::combinaison() { deal(kSmallDeals); }

void Cavelmo::combinaison2() { deal(kLargeDeals); }

void Cavelmo::deal(std::span<const DealRow> rows) {
    const DealRow& row = rows[drawEntry(form(), {0.2, 0.4, 0.6, 0.8, 1})];
    for (int k = 0; k < 4; ++k) skeud(row.firstPicture + k);
    niver(row.picker);
}

// `niver1` to `niver10`.
void Cavelmo::niver(int picker) {
    const int value = kPickerValues[picker - 1][drawEntry(form(), {0.3, 0.5, 0.7, 1})];
    c("Label6").caption = std::to_string(value);
    c("nivson_niverenn").caption = c("Label6").caption;
}

}  // namespace games
