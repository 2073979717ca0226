/*
 * Runs hover sounds and blinks as small state machines whose state is the caption text of a
 * control. A call reads that caption, acts and writes what the following call will meet. The
 * counted blink adds a limit to the plain one.
 */
#include "frame/hover_blink.h"

#include "frame/control.h"
#include "frame/state_text.h"

namespace frame {

void hoverOver(Control& latch, const std::function<void()>& speak) {
    if (latch.caption != "0") return;
    speak();
    latch.caption = "1";
}

void hoverBackground(Control& latch) { latch.caption = "0"; }

namespace {
// A size of zero or less keeps the current one: with A at 12 and B at 0, the target stays at 12
// after the first A.
void give(Control& target, Look look) {
    target.foreColor = look.foreColor;
    if (look.fontSize > 0) target.fontSize = look.fontSize;
}
}  // namespace

void blinkLook(Control& phase, Control& target, Look a, Look b) {
    if (phase.caption == "1") {
        phase.caption = "2";
        give(target, a);
    } else if (phase.caption == "2") {
        phase.caption = "1";
        give(target, b);
    }
}

void blinkVisibility(Control& phase, std::initializer_list<Control*> targets) {
    if (phase.caption == "1") {
        for (Control* c : targets) c->visible = true;
        phase.caption = "0";
    } else if (phase.caption == "0") {
        for (Control* c : targets) c->visible = false;
        phase.caption = "1";
    }
}

void blinkVisibilityCounted(Control& count, Control& timer, Control& phase, std::initializer_list<Control*> targets) {
    if (numberOf(count.caption) >= 12) {
        timer.setEnabled(false);
        // The phase is left as it was, so a restarted timer resumes from it.
        for (Control* c : targets) c->visible = true;
        count.caption = "1";
        return;
    }
    blinkVisibility(phase, targets);
    step(count);
}

}  // namespace frame
