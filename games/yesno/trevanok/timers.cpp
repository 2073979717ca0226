// The four 900 ms timers: the delay before a bar blinks, the blink of the
// answer and next-question bars, and the blinks of the two play-again pictures.
#include "frame/state_text.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

namespace {
// Phase "0" hides and writes "1"; any other phase, a design caption too,
// shows and writes "0".
void blink(frame::Control& phase, frame::Control& target) {
    const bool hide = phase.caption == "0";
    target.visible = !hide;
    phase.caption = hide ? "1" : "0";
}
}  // namespace

// Four ticks, then the bar's blink. Each tick puts the blink's phase back,
// so a blink already running keeps its bar hidden meanwhile.
void Trevanok::Timer3_Timer() {
    c("Label4").caption = "0";
    if (c("chrono").caption == "3") {
        setTimer("Timer4", true);
        setTimer("Timer3", false);
    }
    frame::step(c("chrono"));
}

void Trevanok::Timer4_Timer() {
    blink(c("Label4"), c(c("Label18").caption == "1" ? "Label16" : "Label2"));
}

void Trevanok::Timer5_Timer() {
    c("Label16").visible = false;
    blink(c("Label13"), c("Image21"));
}

void Trevanok::Timer6_Timer() { blink(c("Label15"), c("Image23")); }

}  // namespace games
