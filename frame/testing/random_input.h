// Random input against any program for a fixed seed: clicks, moves, drags,
// keys, menus, function keys and time, until the steps run out or the
// program ends.
#pragma once

#include <random>

namespace frame {
class Form;
}

namespace frame::testing {

// One random user action, or a stretch of time.
void randomEvent(Form& form, std::mt19937& rng);

void randomInput(Form& form, unsigned seed, int steps);

}  // namespace frame::testing
