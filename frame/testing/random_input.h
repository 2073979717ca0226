// Random input against any program for a fixed seed: clicks, moves, drags,
// keys, menus, function keys and time. A program that ends is started again
// and the stream goes on, so that every program takes its whole count of
// events.
#pragma once

#include <functional>
#include <random>
#include <string_view>

#include "frame/program.h"

namespace frame::testing {

// One step of the user's part, drawn from `rng`. The clicks, moves and drags
// that aim at a control leave out those `avoided` says.
using Avoided = std::function<bool(const Control&)>;
void randomEvent(Form& form, std::mt19937& rng, const Avoided& avoided = {});

struct RandomRun {
    long events = 0;  // delivered
    int starts = 0;   // times the program was built and loaded
};

// The stream of `seed` for the program called `name`: programs that look
// alike (the editions of one game) get different input for one seed.
std::mt19937 randomStream(std::string_view name, unsigned seed);

// Delivers `events` random events from `rng`, building the program again on
// a fake platform each time it ends. Stops short only when a program ends
// during its own Load, where no event can reach it.
RandomRun randomInput(const ProgramFactory& make, std::mt19937 rng, long events);

}  // namespace frame::testing
