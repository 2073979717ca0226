// The victory: the white screen with its two texts, a first picture that
// plays six frames, a second that crosses the screen to the left, then the
// play-again picture.
#include "frame/colours.h"
#include "games/shapes/virnadel/virnadel.h"

namespace games {

namespace {
using namespace frame::colour;
constexpr int kFirstStageFrames = 6;
}  // namespace

void Virnadel::maout() {
    for (const auto& creature : virnadel::kCreatures) c(creature.image).visible = false;
    c(virnadel::kSand).visible = false;
    c("Image5").visible = false;
    c("niv_anime_categorie2").caption = "1";
    c("Timer2").setEnabled(false);
    for (const auto& creature : virnadel::kCreatures) c(creature.timer).setEnabled(false);
    form().window().backColor = kWhite;
    c("Label1").visible = true;
    c("Label2").visible = true;
    msg(4);
    c("Image40").at(4080, 2280, 5385, 2985);
    c("Image41").at(3840, 3940, 2670, 855);
    c("Timer13").setEnabled(true);
    c("niv_anime").caption = "1";
}

// The first stage: frames 1 to 6, the last held for a second tick, then the crossing.
void Virnadel::Timer13_Timer() {
    frame::Control& phase = c("niv_anime_categorie2");
    const int found = frame::exactNumber(phase.caption, kFirstStageFrames + 1);
    if (found == 0) return;
    if (found == 1) c("Image40").visible = true;
    if (found <= kFirstStageFrames) {
        skeu(found);
        phase.caption = std::to_string(found + 1);
        return;
    }
    skeu(kFirstStageFrames);
    c("Timer13").setEnabled(false);
    c("Timer14").setEnabled(true);
}

// The crossing. The phase clock steps the same phase between these ticks,
// so the order of the frames depends on how the two timers interleave.
void Virnadel::Timer14_Timer() {
    c("Image40").visible = false;
    frame::Control& crossing = c("Image41");
    crossing.visible = true;
    crossing.left -= 100;
    frame::Control& phase = c("niv_anime");
    if (phase.caption == "1") {
        skeu(7);
        phase.caption = "2";
        son(6);
    } else if (phase.caption == "2") {
        skeu(8);
        phase.caption = "3";
    } else if (phase.caption == "3") {
        skeu(9);
        phase.caption = "1";
        if (crossing.left < -800) {
            c("Image7").visible = true;
            son(5);
            c("Timer14").setEnabled(false);
        }
    }
}

}  // namespace games
