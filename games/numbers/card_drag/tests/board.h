// The board of a game built on the card-drag engine, as its tests move on
// it: cards and slots by number, and the pupil's placements.
#pragma once

#include <string>
#include <vector>

#include "frame/testing/driver.h"

namespace games::card_drag::testing {

using frame::testing::Driver;

inline std::string card(int k) { return "Lab_aplud" + std::to_string(k); }
inline std::string slot(int n) { return "Lab_niver" + std::to_string(n); }

// The slot where card k belongs, as the deal wrote it.
inline int slotOf(Driver& d, int k) { return std::stoi(d.caption("Niv" + std::to_string(k))); }

// Each card onto the slot where it belongs.
inline void placeInOrder(Driver& d) {
    for (int k = 1; k <= 5; ++k) d.drag(card(k), {}, slot(slotOf(d, k)));
}

// Card k onto slot k, whatever the order.
inline void placeAsDealt(Driver& d) {
    for (int k = 1; k <= 5; ++k) d.drag(card(k), {}, slot(k));
}

// Drag modes of the five cards, then of the five slots.
inline std::vector<int> dragModes(Driver& d) {
    std::vector<int> modes;
    for (int k = 1; k <= 5; ++k) modes.push_back(d[card(k)].dragMode);
    for (int n = 1; n <= 5; ++n) modes.push_back(d[slot(n)].dragMode);
    return modes;
}

}  // namespace games::card_drag::testing
