// Random input against any program for a fixed seed: clicks, moves, drags,
// keys and time, until the steps run out or the program ends.
#pragma once

namespace frame {
class Form;
}

namespace frame::testing {

void randomInput(Form& form, unsigned seed, int steps);

}  // namespace frame::testing
