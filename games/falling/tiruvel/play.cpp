// The falling bags: their columns, the catch and the miss, and the level
// ladder that adds a bag, a machine and a scene at 4, 8 and 15 catches.
#include <array>
#include <string>

#include "frame/random.h"
#include "frame/state_text.h"
#include "games/falling/tiruvel/tiruvel.h"

namespace games {

namespace {
constexpr int kStep = 200;
constexpr int kStartTop = 600;
constexpr int kMissLine = 5200;

const std::array<const char*, 4> kBags{"Image9", "Image12", "Image13", "Image14"};
constexpr std::array<int, 11> kColumns{2200, 2600, 3000, 3400, 3600, 4000, 4400, 5000, 6500, 6800, 7000};

std::string timerOf(int bag) { return "Timer" + std::to_string(bag); }
}  // namespace

void Tiruvel::emplacement(int bag) {
    c(kBags[bag - 1]).left = kColumns[frame::tirage(form(), frame::tenStepsLastSplit()) - 1];
}

// Every bag is caught against the level-1 machine's place, shown or not: the
// four machines always stand together.
bool Tiruvel::bagTick(int bag) {
    frame::Control& picture = c(kBags[bag - 1]);
    if (bag > 1) picture.visible = true;
    picture.top += kStep;
    const frame::Control& machine = c("Image10");
    if (machine.left - 110 <= picture.left && picture.left <= machine.left + 2200 && picture.top == machine.top) {
        picture.top = kStartTop;
        emplacement(bag);
        frame::step(c("Label2"));
        niv(c("Label2").caption);
        son(2);
    }
    if (picture.top == kMissLine) {
        msg(1);
        perd();
        return true;
    }
    return false;
}

// The thresholds hold at or above their count: a catch of another bag may
// carry the count past one between two ticks of bag 1.
void Tiruvel::levelSteps() {
    const double count = frame::numberOf(c("Label2").caption);
    auto stage = [this] { return frame::numberOf(c("Label9").caption); };
    if (count >= 4 && stage() == 0) nextLevel(1);
    score();
    if (count == 6) c("Timer5").setEnabled(true);
    if (count >= 8 && stage() == 1) nextLevel(2);
    if (count == 11) c("Timer5").setEnabled(true);
    if (count >= 15 && stage() == 2) nextLevel(3);
    if (count == 16) c("Timer5").setEnabled(true);
    if (count >= 20) {
        msg(2);
        gagne();
    }
}

// The stage's new bag starts falling at its pace; the sound timer rests.
void Tiruvel::nextLevel(int stage) {
    c("Label9").caption = std::to_string(stage);
    c("Timer5").setEnabled(false);
    son(5);
    c(timerOf(stage + 1)).setEnabled(true);
    vitesse(stage);
    if (stage == 1) etape1();
    if (stage == 2) etape2();
    if (stage == 3) etape3();
}

void Tiruvel::vitesse(int stage) {
    if (c("Label26").caption != "1") return;
    const int intervals[] = {300, 800, 1100, 2500};
    for (int bag = 1; bag <= stage + 1; ++bag) c(timerOf(bag)).setInterval(intervals[bag - 1]);
}

void Tiruvel::etape1() {
    msg(5);
    msg(10);
    show({"Image1"}, false);
    show({"Image5"}, true);
    show({"Image10", "Image2"}, false);
    show({"Image15", "Image16"}, true);
}

void Tiruvel::etape2() {
    msg(6);
    msg(11);
    show({"Image1", "Image10", "Image2", "Image15", "Image16"}, false);
    show({"Image17", "Image18"}, true);
    show({"Image5"}, false);
    show({"Image6"}, true);
}

void Tiruvel::etape3() {
    msg(7);
    msg(12);
    show({"Image1", "Image10", "Image2", "Image15", "Image16", "Image17", "Image18"}, false);
    show({"Image19", "Image22"}, true);
    show({"Image5", "Image6"}, false);
    show({"Image7"}, true);
}

}  // namespace games
