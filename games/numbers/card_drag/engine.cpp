// Construction and wiring of the engine, and the board pieces that the deal,
// the games' resets and the drops share.
#include "games/numbers/card_drag/card_drag.h"

#include "games/numbers/card_drag/indices.h"

namespace games::card_drag {

// config_ is set before the body runs, and wire() reads it, not the moved-from parameter. The
// handlers keep `this`, so the engine must stay at its address while the form can raise events.
GlisserDeposer::GlisserDeposer(frame::Form& form, Config config) : form_(form), config_(std::move(config)) { wire(); }

void GlisserDeposer::wire() {
    using frame::Event;
    const Controls& names = config_.controls;
    for (int k = 1; k <= 5; ++k) {
        form_.on(names.cards[k - 1], Event::DragOver, [this, k](frame::EventArgs&) { cardDragOver(k); });
        // No k here: a release on whichever card counts as one on the card row, while a slot's
        // drop needs its own number.
        form_.on(names.cards[k - 1], Event::DragDrop, [this](frame::EventArgs&) { cardRowDrop(); });
        form_.on(names.slots[k - 1], Event::DragOver, [this, k](frame::EventArgs&) { slotDragOver(k); });
        form_.on(names.slots[k - 1], Event::DragDrop, [this, k](frame::EventArgs&) { slotDrop(k); });
    }
    // Without a mat on the form, releases beside the board still reach matDrop() through
    // onDropLost below.
    if (form_.has(names.mat)) form_.on(names.mat, Event::DragDrop, [this](frame::EventArgs&) { matDrop(); });
    form_.on("Timer4", Event::Timer, [this](frame::EventArgs&) { revealTick(); });
    form_.on("Timer2", Event::Timer, [this](frame::EventArgs&) { verdictTick(); });
    // A release over anything the engine does not handle would leave the
    // latch shut and the next drag carrying this one's card: end it as on
    // the mat instead.
    form_.onDropLost([this](frame::Control&) { matDrop(); });
}

void GlisserDeposer::son(std::string_view number) {
    if (!number.empty() && config_.hooks.son) config_.hooks.son(number);
}

void GlisserDeposer::setDragModes(int slotMode, int cardMode) {
    for (int n = 1; n <= 5; ++n) slot(n).dragMode = slotMode;
    for (int k = 1; k <= 5; ++k) card(k).dragMode = cardMode;
}

void GlisserDeposer::clearMarkers() {
    for (int n = 1; n <= 5; ++n) c(numbered("emplacement", n)).caption = "0";
}

void GlisserDeposer::clearDragLabels() {
    c("niv_dragover").caption = "0";
    c("niv_dragover_retour").caption = "0";
    // "1" is the open latch, "0" a drag under way.
    c("niv_dragover_blocage").caption = "1";
    c("Lab_validation_blocage").caption = "1";
    for (int n = 1; n <= 5; ++n) {
        c(numbered("dragover", n)).caption = "0";
        c(numbered("sol", n)).caption = "0";
    }
    clearMarkers();
    // "1" stands for an empty slot, "0" for a filled one. allSlotsFilled() reads these flags and
    // not the captions, so emptying a slot takes this as well as emptySlot().
    for (int n = 1; n <= 5; ++n) c(numbered("dos_de_carte", n)).caption = "1";
}

void GlisserDeposer::emptySlot(int n) {
    frame::Control& s = slot(n);
    s.backColor = kSlotYellow;
    // Transparent, so the yellow stays unseen until a fill makes the slot opaque.
    s.backStyle = 0;
    s.caption.clear();
}

void GlisserDeposer::emptySlots() {
    for (int n = 1; n <= 5; ++n) emptySlot(n);
}

void GlisserDeposer::stopCheck() {
    c("Timer2").setEnabled(false);
    c("Timer4").setEnabled(false);
    // The next reveal step: "3" once two cards are revealed. Back at "1", the next check begins
    // with the first card.
    c("Lab_timer4").caption = "1";
}

bool GlisserDeposer::allSlotsFilled() {
    for (int n = 1; n <= 5; ++n)
        if (c(numbered("dos_de_carte", n)).caption != "0") return false;
    return true;
}

// Reads the verdict's colours, so it can hold only once all five slots are judged, and emptySlot()
// ends it.
bool GlisserDeposer::allSlotsRight() {
    for (int n = 1; n <= 5; ++n)
        if (slot(n).backColor != kRightGreen) return false;
    return true;
}

void GlisserDeposer::kartennou() {
    c("lab_souris").caption = "2";
    son(config_.sounds.deal);
    c("lab_timer2").caption = "1";
    c(config_.controls.animationTimer).setEnabled(false);
    // Empty slots have nothing to carry: only cards can be picked up until the first drop.
    setDragModes(0, 1);
    clearDragLabels();
    for (int n = 1; n <= 5; ++n) slot(n).visible = true;
    emptySlots();
}

}  // namespace games::card_drag
