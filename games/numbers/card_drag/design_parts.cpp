// The engine's hidden controls, for the games' window designs.
#include "games/numbers/card_drag/card_drag.h"

#include "games/numbers/card_drag/indices.h"

namespace games::card_drag {

namespace {
frame::Control hiddenState(std::string name, std::string caption) {
    return frame::label(std::move(name)).withCaption(std::move(caption)).at(0, 0, 495, 255).hidden();
}
}  // namespace

std::vector<frame::Control> stateLabels() {
    std::vector<frame::Control> labels{
        hiddenState("niv_dragover_blocage", "1"),   hiddenState("niv_dragover", "0"),
        hiddenState("niv_dragover_retour", "0"),    hiddenState("Lab_validation_blocage", "1"),
        hiddenState("lab_timer2", "1"),             hiddenState("Lab_timer4", "1"),
        hiddenState("lab_souris", "0"),
    };
    for (const char* prefix : {"emplacement", "dragover", "sol", "Niv"})
        for (int n = 1; n <= 5; ++n) labels.push_back(hiddenState(numbered(prefix, n), "0"));
    for (int n = 1; n <= 5; ++n) labels.push_back(hiddenState(numbered("dos_de_carte", n), "1"));
    return labels;
}

std::vector<frame::Control> checkTimers() {
    return {frame::timer("Timer4", 750).stopped(), frame::timer("Timer2", 1500).stopped()};
}

}  // namespace games::card_drag
