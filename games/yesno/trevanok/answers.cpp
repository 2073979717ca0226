// The yes and no answers: the try counted, the answer judged, the cheese
// row and the end screens.
#include "frame/colours.h"
#include "frame/state_text.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

using namespace frame::colour;

// The loss is checked when the try is counted, before the answer is judged:
// a twentieth try with a right answer still brings its cheese.
void Trevanok::answer(bool yes) {
    if (c("Label7").caption != "1") {
        neutralise();
        return;
    }
    skore();
    const std::string& expected = c("Label6").caption;
    if (yes ? expected != "0" : expected != "1")
        bonne_rep();
    else
        erreur();
    c("Label7").caption = "0";
    c("chrono").caption = "0";
    c("Label2").visible = false;
    c("Label18").caption = "1";
    // After a no the blink runs on through the delay; after a yes it waits for it.
    setTimer("Timer4", !yes);
    setTimer("Timer3", true);
    c("Label28").caption = "0";
    c("Label9").caption = "1";
}

void Trevanok::skore() {
    frame::step(c("Label19"));
    niv(c("Label19").caption);
    boo();
}

// The loss screen, at exactly twenty tries; it plays no sound.
void Trevanok::boo() {
    if (frame::numberOf(c("Label19").caption) != 20) return;
    setVisible({"Image15", "Image24"}, false);
    skeud(52);
    skeud(53);
    c("Label16").backColor = kBlack;
    setVisible({"Image22", "Image23"}, true);
    msg("3");
    c("Label17").foreColor = kRed;
    c("Label27").visible = true;
    c("Label27").foreColor = kRed;
    setTimer("Timer6", true);
}

void Trevanok::bonne_rep() {
    c("Image16").visible = false;
    c("Image2").visible = true;
    skeud(3);
    son(25);
    score();
}

void Trevanok::score() {
    frame::Control& cheeses = c("niv_kont");
    frame::step(cheeses);
    const double held = frame::numberOf(cheeses.caption);
    for (int slot = 1; slot <= 5; ++slot)
        if (held == slot) skeud(28 + slot);
    if (held == 5) gagne();
}

void Trevanok::erreur() {
    son(24);
    c("Image2").visible = false;
    c("Image16").visible = true;
    score2();
}

// One cheese fewer, never below none.
void Trevanok::score2() {
    frame::Control& cheeses = c("niv_kont");
    const double held = frame::numberOf(cheeses.caption);
    for (int slot = 1; slot <= 5; ++slot) {
        if (held != slot) continue;
        skeud(33 + slot);
        cheeses.caption = std::to_string(slot - 1);
    }
}

void Trevanok::neutralise() {
    son(26);
    c("Label7").caption = "0";
}

// The win screen. `Image21` comes with the blink's ticks.
void Trevanok::gagne() {
    // A twentieth try that brings the fifth cheese has just put up the loss
    // screen: the win takes its place.
    setVisible({"Image22", "Image23"}, false);
    setTimer("Timer6", false);

    setVisible({"Image15", "Image24"}, false);
    skeud(52);
    skeud(53);
    c("Image20").visible = true;
    setTimer("Timer5", true);
    c("Label17").foreColor = kCyan;
    c("Label27").visible = true;
    c("Label27").foreColor = kCyan;
    msg("4");
    son(28);
    c("Label16").backColor = kBlack;
}

// The heart after a win and the bowl after a loss: both clear whichever end
// screen is up, then a new game starts.
void Trevanok::playAgain() {
    setVisible({"Image21", "Image20", "Image23", "Image22", "Image16"}, false);
    setTimer("Timer5", false);
    setTimer("Timer6", false);
    c("Label17").foreColor = kYellow;
    c("Label27").visible = false;
    msg("4");
    c("Image15").visible = true;
    c("Label16").backColor = kGreen;
    c("Label16").visible = false;
    c("Label19").caption = "0";
    niv("0");
    for (int slot = 1; slot <= 5; ++slot) skeud(33 + slot);
    ini();
}

}  // namespace games
