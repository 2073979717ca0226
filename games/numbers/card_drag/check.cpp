// The check: `validation` locks the board and saves the cards, the reveal
// writes the expected order onto the card row, the verdict judges each slot
// against the card below it and hands over to the game's `mad_eo`.
#include "games/numbers/card_drag/card_drag.h"

#include "frame/state_text.h"
#include "games/numbers/card_drag/indices.h"

namespace games::card_drag {

void GlisserDeposer::validation() {
    frame::Control& latch = c("Lab_validation_blocage");
    if (latch.caption != "1") return;
    setDragModes(0, 0);
    latch.caption = "0";
    for (int k = 1; k <= 5; ++k) c(numbered("sol", k)).caption = card(k).caption;
    c("Timer4").setEnabled(true);
}

void GlisserDeposer::revealTick() {
    frame::Control& stepLabel = c("Lab_timer4");
    if (stepLabel.caption == "6") {
        c("Timer4").setEnabled(false);
        stepLabel.caption = "1";
        c("Timer2").setEnabled(true);
        return;
    }
    const int j = indexOf(stepLabel.caption);
    if (!j) return;
    son(config_.sounds.reveal[j - 1]);
    const std::string target = std::to_string(j);
    for (int k = 1; k <= 5; ++k) {
        if (c(numbered("Niv", k)).caption == target) {
            card(j).caption = c(numbered("sol", k)).caption;
            break;
        }
    }
    card(j).foreColor = kRevealOrange;
    frame::step(stepLabel);
}

void GlisserDeposer::verdictTick() {
    frame::Control& stepLabel = c("lab_timer2");
    if (stepLabel.caption == "6") {
        c("Timer2").setEnabled(false);
        stepLabel.caption = "0";
        if (config_.hooks.mad_eo) config_.hooks.mad_eo();
        c("lab_souris").caption = "0";
        return;
    }
    const int j = indexOf(stepLabel.caption);
    if (!j) return;
    if (slot(j).caption == card(j).caption) {
        slot(j).backColor = kRightGreen;
        son(config_.sounds.right[j - 1]);
    } else {
        slot(j).backColor = kWrongRed;
        son(config_.sounds.wrong);
    }
    frame::step(stepLabel);
}

}  // namespace games::card_drag
