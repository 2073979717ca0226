/*
 * Connects the window's clicks to their effects and sets its starting state. The constructor takes
 * the design first, then registers the handlers by control name, using the same tables that
 * produced the swatches and sizes. Those handlers write directly to the sheet, which holds the
 * only copy of the chosen look.
 */
#include "games/exercises/nuvarel/nuvarel.h"

#include "frame/state_text.h"
#include "games/exercises/nuvarel/choices.h"

namespace games {

using frame::Event;

Nuvarel::Nuvarel(frame::Platform& platform) : Program(nuvarelDesign(), platform) {
    onWindow(Event::Load, [this] { Form_Load(); });
    on("Label2", Event::Click, [this] { son(1); });
    // Colour and size always apply to the whole sheet.
    for (const auto& swatch : nuvarel::kSwatches) {
        // The reference captured here names an element of a namespace-scope table, so it stays
        // valid after the loop and the constructor have finished.
        on(swatch.label, Event::Click, [this, &swatch] {
            c("text1").foreColor = swatch.colour;
            son(swatch.sound);
        });
    }
    for (const auto& size : nuvarel::kSizes)
        on(size.label, Event::Click, [this, &size] { c("text1").fontSize = frame::numberOf(size.points); });
    on("Label1", Event::Click, [this] { end(); });
}

void Nuvarel::Form_Load() {
    c("text1").text.assign(1, ' ');  // one space; GCC 12 warns wrongly on = " "
    placeWindow();
}

}  // namespace games
