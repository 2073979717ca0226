// The blinks of the action labels and the level label, the level-up
// animation of the corner picture and the victory animation. Their phases
// are never reset except the corner picture's (by `ini`), so a stopped
// animation goes on where it stopped.
#include "frame/colours.h"
#include "frame/hover_blink.h"
#include "games/numbers/oskaret/board.h"
#include "games/numbers/oskaret/oskaret.h"

namespace games {

using namespace oskaret;
using namespace frame::colour;

namespace {
const frame::Look kBlinkSmall{kYellow, 10};
const frame::Look kBlinkLarge{kCyan, 14};
}  // namespace

// Phase n of 1..frames shows picture firstPicture + n - 1 and moves on to the
// next phase, the last one back to "1"; any other phase does nothing.
void Oskaret::animate(std::string_view phaseLabel, int frames, int firstPicture) {
    auto& phase = c(phaseLabel);
    for (int n = 1; n <= frames; ++n) {
        if (phase.caption != std::to_string(n)) continue;
        phase.caption = std::to_string(n == frames ? 1 : n + 1);
        skeud(firstPicture + n - 1);
        return;
    }
}

void Oskaret::wireAnimations() {
    on("Timer3", frame::Event::Timer, [this] { animate("niv_anime_timer3", 12, 1); });
    on("Timer5", frame::Event::Timer, [this] { frame::blinkLook(c("niv_anime3"), c("Label22"), kBlinkSmall, kBlinkLarge); });
    on("Timer6", frame::Event::Timer, [this] {
        frame::blinkLook(c("niv_anime2"), c("Label21"), kBlinkSmall, kBlinkLarge);
        plainLook(c("Label22"));
    });
    on("Timer7", frame::Event::Timer, [this] { frame::blinkLook(c("niv_anime7"), c("Label3"), kBlinkSmall, kBlinkLarge); });
    on("Timer8", frame::Event::Timer, [this] { frame::blinkLook(c("niv_anime8"), c("Label4"), {kWhite, 0}, {kRed, 0}); });
    on("Timer9", frame::Event::Timer, [this] { animate("niv_anime9", 3, 13); });
}

}  // namespace games
