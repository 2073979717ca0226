// The three language editions of the grid-search game: Ambrelo started in
// Piedmontese, Gascon or Dutch, its menu offering that language besides Breton.
#pragma once

#include "games/gridsearch/ambrelo/ambrelo.h"

namespace games {

class Sirvanel : public Ambrelo {
public:
    explicit Sirvanel(frame::Platform& platform);
};

class Quendor : public Ambrelo {
public:
    explicit Quendor(frame::Platform& platform);
};

class Vastreli : public Ambrelo {
public:
    explicit Vastreli(frame::Platform& platform);
};

}  // namespace games
