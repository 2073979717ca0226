/*
 * Builds the labels and door picture of the quit question and connects the clicks and the time-out
 * to their actions. The builders only return controls, which an activity puts in its design under
 * names it chooses; wireQuitOverlay attaches handlers by the names in QuitOverlayControls, so the
 * two must match.
 */
#include "games/toddler/quit_overlay/quit_overlay.h"

#include "frame/colours.h"

namespace games::toddler {

namespace {
using namespace frame::colour;

// Shared by both answers, so that they differ only in name, caption, place and back colour.
frame::Control answerLabel(std::string name, std::string caption, int left, int top, std::uint32_t back) {
    return frame::label(std::move(name)).withCaption(std::move(caption)).at(left, top, 975, 615).back(back).fore(kWhite)
        .font(24, true).align(2);
}
}  // namespace

frame::Control quitLabel(std::string name, int left, int top, int width, int height, double fontSize, bool bold,
                         int alignment) {
    return frame::label(std::move(name)).withCaption("Kuitaad").at(left, top, width, height).fore(kRed).transparent()
        .font(fontSize, bold).align(alignment);
}

// The 29 × 77 picture is shown at 15 units a pixel: 29 * 15 = 435 and 77 * 15 = 1155.
frame::Control doorPicture(std::string name, int left, int top) {
    return frame::image(std::move(name)).at(left, top, 435, 1155).showing(frame::Picture::design("door", 29, 77));
}

frame::Control askLabel(std::string name, int left, int top) {
    return frame::label(std::move(name)).withCaption("Kuitaad ?").at(left, top, 3015, 735).back(kNavy).fore(kRed)
        .font(24, true).align(2);
}

frame::Control yesLabel(std::string name, int left, int top) { return answerLabel(std::move(name), "Ya", left, top, kRed); }

frame::Control noLabel(std::string name, int left, int top) { return answerLabel(std::move(name), "Pas", left, top, kTeal); }

// The handler for "Ya" holds form by reference, so form must outlive it. close is copied into two
// handlers: state it holds by value is not shared between "Pas" and the time-out.
void wireQuitOverlay(frame::Form& form, const QuitOverlayControls& controls, std::function<void()> open,
                     std::function<void()> close) {
    form.on(controls.quitLabel, frame::Event::Click, [open](frame::EventArgs&) { open(); });
    form.on(controls.yes, frame::Event::Click, [&form](frame::EventArgs&) { form.end(); });
    form.on(controls.no, frame::Event::Click, [close](frame::EventArgs&) { close(); });
    form.on(controls.timeout, frame::Event::Timer, [close](frame::EventArgs&) { close(); });
}

}  // namespace games::toddler
