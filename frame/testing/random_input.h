// Random input against any program for a fixed seed: clicks, moves, drags,
// keys, menus, function keys and time. A program that ends is started again
// and the stream goes on, so that every program takes its whole count of
// events.
#pragma once

#include <random>

#include "frame/program.h"

namespace frame::testing {

// One step of the user's part, drawn from `rng`.
void randomEvent(Form& form, std::mt19937& rng);

struct RandomRun {
    long events = 0;  // delivered
    int starts = 0;   // times the program was built and loaded
};

// Delivers `events` random events from the stream of `seed`, building the
// program again on a fake platform each time it ends. Stops short only when
// a program ends during its own Load, where no event can reach it.
RandomRun randomInput(const ProgramFactory& make, unsigned seed, long events);

}  // namespace frame::testing
