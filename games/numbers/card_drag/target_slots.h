// Where each dealt card belongs: the games' series give only the numbers of
// the five cards, and a card's slot is its number's rank among them.
#pragma once

#include <algorithm>
#include <array>

namespace games::card_drag {

using Cards = std::array<int, 5>;  // the numbers of cards 1 to 5, left to right

enum class Order { SmallestFirst, LargestFirst };

// The slot of each card: one more than the count of numbers that go before
// it. The five numbers are distinct in every series.
inline std::array<int, 5> targetSlots(const Cards& cards, Order order = Order::SmallestFirst) {
    std::array<int, 5> slots{};
    for (std::size_t k = 0; k < cards.size(); ++k)
        slots[k] = 1 + static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](int other) {
                       return order == Order::SmallestFirst ? other < cards[k] : other > cards[k];
                   }));
    return slots;
}

}  // namespace games::card_drag
