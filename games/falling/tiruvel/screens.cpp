// The machine's two buttons, the best count, and the victory and loss
// screens.
#include <cmath>

#include "frame/colours.h"
#include "frame/state_text.h"
#include "games/falling/tiruvel/tiruvel.h"

namespace games {

namespace {
constexpr const char* kMachines[] = {"Image10", "Image16", "Image17", "Image19"};
constexpr int kMove = 1500;
using namespace frame::colour;

long wholeNumber(const std::string& text) { return std::lround(frame::numberOf(text)); }
}  // namespace

// The bound is tested before the step, so a step may end beyond it; the
// next click the same way then puts the machine back inside.
void Tiruvel::Label1_Click() {
    for (const char* name : kMachines) {
        frame::Control& machine = c(name);
        if (machine.left >= 1680) {
            machine.left -= kMove;
            if (machine.name() == "Image10") {
                msg(3);
                son(4);
            }
        } else {
            machine.left = 1679;
        }
    }
}

void Tiruvel::Label3_Click() {
    for (const char* name : kMachines) {
        frame::Control& machine = c(name);
        if (machine.left > 6620) {
            machine.left = 6619;
        } else {
            machine.left += kMove;
            if (machine.name() == "Image10") {
                msg(3);
                son(4);
            }
        }
    }
}

// Each button speaks when the pointer comes from the background or from the
// other button, and not again while it stays.
void Tiruvel::hoverButton(const char* otherButtonHeard, int sound, const char* heard) {
    frame::Control& latch = c("Label27");
    if (latch.caption != "0" && latch.caption != otherButtonHeard) return;
    son(sound);
    latch.caption = heard;
}

void Tiruvel::score() {
    const long count = wholeNumber(c("Label2").caption);
    if (count < wholeNumber(c("Label17").caption)) return;
    c("Label13").caption = c("Label4").caption;
    c("Label14").caption = c("Label15").caption;
    c("Label17").caption = std::to_string(count);
}

void Tiruvel::gagne() {
    son(1);
    show({"Image10", "Image19", "Image1", "Image5", "Image6", "Image7", "Image8"}, false);
    show({"Image11"}, true);
    show({"Image14", "Image12", "Image13", "Image9"}, false);
    show({"Label6"}, true);
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"}) c(timer).setEnabled(false);
    form().window().backColor = kBlue;
    show({"Label1", "Label3", "Label5"}, false);
}

// The scene stays as it was, the missed bag where it passed the machine.
void Tiruvel::perd() {
    show({"Label10"}, true);
    son(3);
    c("Timer5").setEnabled(false);
    show({"Image23"}, true);
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"}) c(timer).setEnabled(false);
    c("Label1").setEnabled(false);
    c("Label3").setEnabled(false);
}

}  // namespace games
