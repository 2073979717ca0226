// The controls of the gate game's board, by number.
#pragma once

#include "frame/form.h"

namespace games::oskaret {

frame::Control& card(frame::Form& form, int k);         // Lab_aplud1..5
frame::Control& gate(frame::Form& form, int j);         // the drop labels Lab_niver1..5
frame::Control& gatePicture(frame::Form& form, int j);  // under gate 1..5: Image13, 11, 14, 12, 15
frame::Control& words(frame::Form& form, int j);        // skritell1..5, below gate j

// An action label's plain look, yellow at 10 pt, between blinks.
void plainLook(frame::Control& action);

// The level label as play shows it: red on a white back, 14 pt, transparent.
void showLevelLabel(frame::Form& form);

}  // namespace games::oskaret
