// The display-mode switch. It never changes the user's display settings: the
// program's window fills the screen and shows its play area of the requested
// size scaled to fit it while the program runs; nothing is stored or reported.
#pragma once

namespace frame {

class Form;

void kemm_skramm(Form& form, float width, float height);

}  // namespace frame
