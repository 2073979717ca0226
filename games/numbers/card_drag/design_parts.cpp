// The engine's hidden controls, for the games' window designs.
#include "games/numbers/card_drag/card_drag.h"

#include "games/numbers/card_drag/indices.h"

namespace games::card_drag {

using frame::stateLabel;

std::vector<frame::Control> stateLabels() {
    // Both latches start at "1", open: the first drag-over may record what it carries, and
    // `validation` may run. The step counters start at "1" so that the first tick of each timer
    // handles position 1.
    std::vector<frame::Control> labels{
        stateLabel("niv_dragover_blocage", "1"),   stateLabel("niv_dragover", "0"),
        stateLabel("niv_dragover_retour", "0"),    stateLabel("Lab_validation_blocage", "1"),
        stateLabel("lab_timer2", "1"),             stateLabel("Lab_timer4", "1"),
        stateLabel("lab_souris", "0"),
    };
    // "0" stands for no card or slot, as real numbers run from 1 to 5.
    for (const char* prefix : {"emplacement", "dragover", "sol", "Niv"})
        for (int n = 1; n <= 5; ++n) labels.push_back(stateLabel(numbered(prefix, n), "0"));
    // Reversed sense: "1" marks an empty slot and `slotDrop` writes "0" once it is filled.
    for (int n = 1; n <= 5; ++n) labels.push_back(stateLabel(numbered("dos_de_carte", n), "1"));
    return labels;
}

// They run in turn: `validation` starts Timer4, whose sixth tick stops it and starts Timer2, so
// the verdict timer starts about 6 × 750 = 4500 ms after the check.
std::vector<frame::Control> checkTimers() {
    return {frame::timer("Timer4", 750).stopped(), frame::timer("Timer2", 1500).stopped()};
}

}  // namespace games::card_drag
