// The twenty question objects, numbered 1 to 20: the picture table's number
// of each object's picture. Its spoken name is sound K and its written name
// message 49 + K.
#pragma once

#include <array>

namespace games::trevanok {

constexpr int kObjects = 20;
constexpr int kFirstNameMessage = 49;

constexpr std::array<int, kObjects> kObjectPicture{50, 51, 5,  6,  7,  8,  9,  10, 11, 12,
                                                   24, 13, 16, 17, 18, 19, 20, 21, 22, 23};

}  // namespace games::trevanok
