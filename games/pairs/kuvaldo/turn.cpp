// A turn: two card clicks, the blink of the answer buttons, and the judging
// of the identical and different answers.
#include "frame/hover_blink.h"
#include "games/pairs/kuvaldo/kuvaldo.h"
#include "games/pairs/kuvaldo/places.h"

namespace games {

using namespace kuvaldo;

void Kuvaldo::cardClick(int code) {
    c("Label32").caption = "1";
    son("3");
    const std::string& variant = c("Label5").caption;
    if (variant != "1" && variant != "2") return;
    frame::Control& turn = c("Label6");
    const std::string& letter = c(letterLabel(code)).caption;
    if (turn.caption == "0") {
        c("Label2").caption = letter;
        c("Label24").caption = std::to_string(code);
        c(faceImage(code)).visible = true;
        turn.caption = "1";
    } else if (turn.caption == "1") {
        c("Timer2").setEnabled(true);
        c("Label25").caption = std::to_string(code);
        c(faceImage(code)).visible = true;
        if (letter == c("Label2").caption)
            bon_click();
        else
            turn.caption = "2";
    }
}

// The second card has the first card's letter.
void Kuvaldo::bon_click() {
    c("Timer2").setEnabled(true);
    c("Label6").caption = "0";
    c("Label2").caption = "0";
    c("Label28").caption = "1";
}

void Kuvaldo::bon_click2() { son("2"); }

void Kuvaldo::Image4_Click() {
    c("Timer2").setEnabled(false);
    c("Image4").visible = true;
    if (c("Label32").caption != "1") return;
    const std::string variant = c("Label5").caption;
    if (variant != "1" && variant != "2") return;
    if (c("Label28").caption == "1") {
        bon_click2();
        kont();
        c("Label28").caption = "0";
        c("Label32").caption = "0";
        if (variant == "1") {
            vanish(c("Label24").caption);
            vanish(c("Label25").caption);
        }
        return;
    }
    son("1");
    c("Label6").caption = "0";
    c("Label28").caption = "0";
    turnBack(c("Label24").caption);
    turnBack(c("Label25").caption);
}

void Kuvaldo::Image17_Click() {
    if (c("Label32").caption != "1") return;
    son("3");
    mauvais_click();
    c("Timer2").setEnabled(false);
    c("Image17").visible = true;
}

// Judges a different answer; right or wrong, the two cards go face down.
void Kuvaldo::mauvais_click() {
    if (c("Label28").caption == "0") {
        bon_click2();
    } else {
        son("1");
        c("Label28").caption = "0";
    }
    turnBack(c("Label24").caption);
    turnBack(c("Label25").caption);
    c("Label6").caption = "0";
}

// The answer buttons blink together, 11 flips from a count of 1, and stop on
// the twelfth tick shown. An answer stops the timer but keeps the count, so
// the next blink takes up where this one stopped.
void Kuvaldo::Timer2_Timer() {
    frame::blinkVisibilityCounted(c("Niv_blinkadenn2"), c("Timer2"), c("Niv_blinkadenn1"), {&c("Image4"), &c("Image17")});
}

void Kuvaldo::turnBack(std::string_view codeCaption) {
    if (const int code = cardNamed(codeCaption)) {
        c(faceImage(code)).visible = false;
        c(backImage(code)).visible = true;
    }
}

void Kuvaldo::vanish(std::string_view codeCaption) {
    if (const int code = cardNamed(codeCaption)) {
        c(faceImage(code)).visible = false;
        c(backImage(code)).visible = false;
    }
}

}  // namespace games
