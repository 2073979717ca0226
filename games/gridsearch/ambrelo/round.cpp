// The cell rule, finds and misses, and the won screen. The lost screen is
// the shared grid's `desactive`.
#include "frame/colours.h"
#include "frame/state_text.h"
#include "games/gridsearch/ambrelo/ambrelo.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

using frame::colour::kGreen;

// A carrot counts once, its caption going from "1" to "2", while an empty cell keeps "0" and can
// be missed again and again. The "2" is written after `score`, so the winning cell ends with it
// even though `desactive2` has closed the cells by then.
void Ambrelo::cellClick(const std::string& cell, int missCode) {
    frame::Control& clicked = c(cell);
    if (clicked.caption == "1") {
        son(100);
        msg("1");
        clicked.backColor = kGreen;
        clicked.foreColor = kGreen;
        score();
        clicked.caption = "2";
    } else if (clicked.caption == "0") {
        perdu(missCode);
    }
}

void Ambrelo::score() {
    frame::Control& finds = c("Text1");
    gridsearch::countOne(finds);
    karotes(finds.text);
    if (finds.text != "4") return;
    // Needed here because `desactive2` stops the timer, and with it the lap end at which
    // `rabbitStep` would hide the animals.
    for (int k = 5; k <= 12; ++k) c("Image" + std::to_string(k)).visible = false;
    setVisible({"Image13", "Image14"}, true);
    c("Label32").foreColor = kGreen;
    c("Label33").foreColor = kGreen;
    msg("4");
    msg("42");
    son(101);
    desactive2();
}

// The second find shows Image2 and Label2 and requests messages 7 and 15; a count outside 1 to 4
// does nothing.
void Ambrelo::karotes(std::string_view finds) {
    for (int n = 1; n <= 4; ++n) {
        if (finds != std::to_string(n)) continue;
        c("Image" + std::to_string(n)).visible = true;
        c("Label" + std::to_string(n)).visible = true;
        msg(std::to_string(5 + n));
        msg(std::to_string(13 + n));
    }
}

void Ambrelo::perdu(int missCode) {
    msg("10");
    if (missCode >= 2 && missCode <= 9) {
        son(missCode);
        loened(missCode);
    }
    c("Label36").visible = true;
    frame::Control& misses = c("Label38");
    frame::step(misses);
    gridsearch::niv(form(), misses.caption, frame::numberWords::breton);
    // Every miss counts, even one whose code brings no sound or animal, and the twentieth ends the
    // round.
    if (frame::numberOf(misses.caption) != 20) return;
    msg("3");
    son(103);
    gridsearch::desactive(form(), "Timer1");
}

void Ambrelo::desactive2() {
    c("Timer1").setEnabled(false);
    gridsearch::closeWonCells(form());
    frame::Control& heading = c("Label5");
    heading.caption.clear();
    heading.foreColor = kGreen;
}

}  // namespace games
