// The course of Pindaro: 29 squares whose colours follow the cycle blue,
// yellow, green, red (the finish row reads yellow, red, blue, green). Most
// squares are numbered labels the car can stand on; squares 7, 14 and 25 are
// breakdown squares, transparent click areas over a circle and a car part.
#pragma once

#include <cstdint>
#include <span>

namespace games::pindaro {

constexpr int kLastSquare = 29;

struct Square {
    int number;
    const char* control;  // the label that takes the square's clicks
    int left, top, width, height;
    std::uint32_t colour;  // course colour, never changed
    // A numbered square: where a right click puts the car, and the sound of the move.
    int carLeft = 0, carTop = 0;
    const char* moveSound = nullptr;
    // A breakdown square: the hidden label holding its number, and the breakdown type.
    const char* numberLabel = nullptr;
    const char* breakdown = nullptr;

    bool breaksDown() const { return breakdown != nullptr; }
    bool finishes() const { return number >= 26; }
};

// Squares 1 to 29, in order.
std::span<const Square> course();
// Square 1 to 29; nullptr for any other number.
const Square* square(int number);

// The sound of a colour's Breton name: red 1, yellow 2, green 3, blue 4;
// nullptr for another colour.
const char* colourSound(std::uint32_t colour);

}  // namespace games::pindaro
