// The six animation and blink timers. Their phase labels are never reset, so
// a stopped animation resumes where it stopped.
#include "frame/hover_blink.h"
#include "games/numbers/lumarek/lumarek.h"

namespace games {

// Three frames in turn: phase "1".."3" shows picture first + phase - 1.
void Lumarek::animateFrames(std::string_view phase, int firstPicture) {
    frame::Control& label = c(phase);
    const std::string& p = label.caption;
    if (p != "1" && p != "2" && p != "3") return;
    const int step = p[0] - '0';
    label.caption = std::to_string(step % 3 + 1);
    skeud(firstPicture + step - 1);
}

void Lumarek::wireAnimations() {
    using frame::Event;
    // Timer7 idles the line picture; Timer3 runs it after a passed level, on
    // the same phase, so both together step it twice as fast.
    on("Timer7", Event::Timer, [this] { animateFrames("niv_anime1", 1); });
    on("Timer3", Event::Timer, [this] { animateFrames("niv_anime1", 1); });
    on("Timer9", Event::Timer, [this] { animateFrames("niv_anime9", 4); });
    on("Timer5", Event::Timer, [this] {
        frame::blinkLook(c("niv_anime3"), c("Label22"), {0xC0C000, 14}, {0x4040, 12});
    });
    on("Timer6", Event::Timer, [this] {
        frame::blinkLook(c("niv_anime2"), c("Label21"), {0xC0C000, 14}, {0x404040, 12});
    });
    on("Timer8", Event::Timer, [this] { frame::blinkLook(c("niv_anime8"), c("Label4"), {0xFFFFFF}, {0xFF}); });
}

}  // namespace games
