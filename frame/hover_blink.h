// The hover-sound latch and the call-to-action blinks, written once for every
// program's own instances.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace frame {

class Control;

// Pointer over a hover control: speaks once while the latch reads "0".
void hoverOver(Control& latch, const std::function<void()>& speak);
// Pointer over the background: re-arms the latch.
void hoverBackground(Control& latch);

struct Look {
    std::uint32_t foreColor = 0;
    double fontSize = 0;  // 0 keeps the size
};

// One tick of a look blink: phase "1" gives look A and writes "2", phase "2"
// gives look B and writes "1", any other phase does nothing.
void blinkLook(Control& phase, Control& target, Look a, Look b);

// One tick of a visibility blink: phase "1" shows and writes "0", phase "0"
// hides and writes "1".
void blinkVisibility(Control& phase, std::initializer_list<Control*> targets);

// One tick of a counted visibility blink: at a count of 12 or more it stops
// the timer, shows the controls and writes "1" back into the count.
void blinkVisibilityCounted(Control& count, Control& timer, Control& phase, std::initializer_list<Control*> targets);

}  // namespace frame
