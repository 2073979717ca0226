// The decor that speaks when it is clicked or when the pointer arrives on
// it, the hover latch, "Newez" and the quit label.
#include "frame/hover_blink.h"
#include "games/falling/falling_numbers/falling_numbers.h"

namespace games::falling {

void FallingNumbers::wireDecor() {
    onWindow(frame::Event::Click, [this] { son(24); });
    onWindow(frame::Event::MouseMove, [this] { frame::hoverBackground(c("Label21")); });
    on("Image2", frame::Event::Click, [this] {
        newez();
        son(28);
    });
    on("K_Kuitaad", frame::Event::Click, [this] { end(); });
    for (const Decor& decor : edition_.decor) {
        if (decor.click) on(decor.control, frame::Event::Click, [this, sound = decor.click] { son(sound); });
        if (decor.hover)
            on(decor.control, frame::Event::MouseMove,
               [this, sound = decor.hover] { frame::hoverOver(c("Label21"), [&] { son(sound); }); });
    }
}

}  // namespace games::falling
