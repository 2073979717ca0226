// The creatures once revealed: a click starts a creature's endless animation
// and, once per hit, speaks a name; the fish and the dolphin swim left.
#include "games/shapes/virnadel/virnadel.h"

namespace games {

namespace {

// One tick of a cycle of phases "1" to `phases`: writes the next phase and
// gives the one found, or 0 (and writes nothing) for any other caption.
int nextPhase(frame::Control& phase, int phases) {
    const int found = frame::exactNumber(phase.caption, phases);
    if (found != 0) phase.caption = std::to_string(found % phases + 1);
    return found;
}

// Left by 100 twips a tick; gone past the left, it comes back at the right.
void swim(frame::Control& image) {
    if (image.left < 2040) image.left = 7900;
    image.left -= 100;
}

}  // namespace

void Virnadel::creatureClick(const virnadel::Creature& creature) {
    c(creature.timer).setEnabled(true);
    frame::Control& nameFlag = c("Nivson2");
    if (nameFlag.caption != "1") return;
    nameFlag.caption = "0";
    son(creature.name);
}

// The sand sets the dolphin going, even while the dolphin is still hidden.
void Virnadel::Image3_Click() { c(virnadel::kDolphinTimer).setEnabled(true); }

void Virnadel::creatureTick(const virnadel::Creature& creature) {
    if (creature.swims) swim(c(creature.image));
    const int phase = nextPhase(c(creature.phase), creature.phases);
    if (phase == 0) return;
    if (creature.firstSandFrame != 0) skeu(creature.firstSandFrame + phase - 1);
    skeu(creature.firstFrame + phase - 1);
}

// The free-running phase clock, which the victory's crossing also reads.
void Virnadel::Timer11_Timer() { nextPhase(c("niv_anime"), 3); }

}  // namespace games
