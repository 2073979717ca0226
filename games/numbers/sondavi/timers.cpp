#include "frame/hover_blink.h"
#include "frame/state_text.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games {

namespace {

// Reads the phase, writes the next one (the last step wraps to "1") and
// returns the step read; 0 leaves the label as it was.
int advance(frame::Control& phase, int last) {
    const int k = frame::exactNumber(phase.caption, last);
    if (k) phase.caption = std::to_string(k == last ? 1 : k + 1);
    return k;
}

}  // namespace

// Keeps the screen-size notice hidden.
void Sondavi::Timer1_Timer() {
    frame::Control& phase = c("Label17");
    if (phase.caption == "0") {
        c("Term_skramm").visible = false;
        phase.caption = "1";
    } else {
        phase.caption = "0";
    }
}

// The fighters after a passed level: pictures 1 to 5, then three steps
// without a picture.
void Sondavi::Timer3_Timer() {
    if (const int k = advance(c("niv_anime1"), 8)) skeud(k);
}

// The bowing karateka of the victory screen: 22 to 33, 35 to 38, then 22.
void Sondavi::Timer5_Timer() {
    const int k = advance(c("niv_anime2"), 17);
    if (k == 0) return;
    skeud(k <= 12 ? 21 + k : k <= 16 ? 22 + k : 22);
}

// The strip along the mat: 39, 40, 41, then a step without a picture.
void Sondavi::Timer6_Timer() {
    const int k = advance(c("niv_anime3"), 4);
    if (k >= 1 && k <= 3) skeud(38 + k);
}

// The blink of "Krogit !".
void Sondavi::Timer7_Timer() {
    frame::blinkLook(c("Niv_anime6"), c("Label34"), {0xFFFF, 12}, {0xFFFF00, 15});
}

}  // namespace games
