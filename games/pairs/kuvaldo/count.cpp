// The pair count: one fish per pair found, and the victory at the eighth.
#include "games/pairs/kuvaldo/kuvaldo.h"

namespace games {

void Kuvaldo::kont() {
    frame::step(c("Label33"));
    const double pairs = frame::numberOf(c("Label33").caption);
    if (pairs < 1 || pairs > 8 || pairs != static_cast<int>(pairs)) return;  // past the victory: counted only
    const int n = static_cast<int>(pairs);
    const std::string count = std::to_string(n);
    niv(count);
    skeud(std::to_string(n + 2));
    msg(count);
    c("Label38").caption = count;
    if (n < 8) {
        son("8");
        return;
    }
    skeud("13");
    c("Image3").at(3000, 700, 2800, 4500);
    msg("10");
    c("Label39").at(1500, 100, 5000, 700);
    c("Label40").at(200, 1000, 3000, 1500);
    c("Frame1").visible = false;
    for (const char* name : {"Image3", "Label39", "Label40"}) c(name).visible = true;
    son("7");
    c("Timer1").setEnabled(true);
}

}  // namespace games
