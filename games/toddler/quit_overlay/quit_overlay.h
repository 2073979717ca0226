// The "Kuitaad ?" overlay of the toddler activities: children click anywhere,
// so the quit label only asks, "Ya" ends, and "Pas" or the time-out closes the
// overlay. The look and the wiring are shared; what opening and closing do to
// the play is each activity's own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/art/canvas.h"
#include "frame/control.h"
#include "frame/form.h"

namespace games::toddler {

// Design controls of the overlay, placed by each activity in its own stacking order.
frame::Control quitLabel(std::string name, int left, int top, int width, int height, double fontSize, bool bold,
                         int alignment);
frame::Control doorPicture(std::string name, int left, int top);  // beside the quit label
frame::Control askLabel(std::string name, int left, int top);     // "Kuitaad ?"
frame::Control yesLabel(std::string name, int left, int top);     // "Ya"
frame::Control noLabel(std::string name, int left, int top);      // "Pas"

struct QuitOverlayControls {
    std::string quitLabel;
    std::string yes;
    std::string no;
    std::string timeout;  // one-shot: its closing steps switch it off
};

// The quit label's click opens; "Ya" ends the program at once; "Pas" and the
// time-out's tick run the same closing steps.
void wireQuitOverlay(frame::Form& form, const QuitOverlayControls& controls, std::function<void()> open,
                     std::function<void()> close);

// The painter of a design picture: the activity's own when it has one, else
// the door beside the quit label ("door", 29 × 77), else the shared pictures.
frame::art::Painter designPainter(frame::art::Painter own, std::string_view name);

}  // namespace games::toddler
