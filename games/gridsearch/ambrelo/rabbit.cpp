// The rabbit's run across the band, one 400-twip step a tick, and the animal
// shown after a miss until the rabbit's next lap end.
#include "games/gridsearch/ambrelo/ambrelo.h"

namespace games {

namespace {
constexpr int kStep = 400;
constexpr int kLapEnd = 9200;  // never drawn: the rabbit is back at 0 at once

// Per miss code 2 to 9: the picture shown and the message of its name.
struct Animal {
    const char* picture;
    const char* name;
};
constexpr Animal kAnimals[] = {{"Image5", "18"},  {"Image6", "35"},  {"Image7", "36"}, {"Image9", "37"},
                               {"Image8", "38"},  {"Image10", "39"}, {"Image11", "40"}, {"Image12", "41"}};
}  // namespace

void Ambrelo::rabbitStep() {
    frame::Control& rabbit = c("Image15");
    rabbit.left += kStep;
    if (rabbit.left == kLapEnd) rabbit.left = 0;
    if (rabbit.left != 0) return;
    for (int k = 5; k <= 12; ++k) c("Image" + std::to_string(k)).visible = false;
    c("Label36").visible = false;
    son(1);
}

void Ambrelo::loened(int missCode) {
    if (missCode < 2 || missCode > 9) return;
    const Animal& shown = kAnimals[missCode - 2];
    msg(shown.name);
    for (int k = 5; k <= 12; ++k) {
        const std::string picture = "Image" + std::to_string(k);
        c(picture).visible = picture == shown.picture;
    }
}

}  // namespace games
