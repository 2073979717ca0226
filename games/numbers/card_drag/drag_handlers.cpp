// What the drag-over and drop events of the cards, the slots and the mat do.
// A drag learns what it carries from its first drag-over (the latch is open)
// and keeps it in the drag labels until the drop.
#include "games/numbers/card_drag/card_drag.h"

#include "games/numbers/card_drag/indices.h"

namespace games::card_drag {

void GlisserDeposer::cardDragOver(int k) {
    if (config_.hooks.cardDragOverHead) config_.hooks.cardDragOverHead(k);
    frame::Control& latch = c("niv_dragover_blocage");
    if (latch.caption != "0") {
        son(config_.sounds.dragStart);
        c("niv_dragover").caption = std::to_string(k);
        latch.caption = "0";
        return;
    }
    for (int other = 1; other <= 5; ++other)
        if (other != k) card(other).dragMode = 0;
}

void GlisserDeposer::slotDragOver(int n) {
    frame::Control& latch = c("niv_dragover_blocage");
    if (latch.caption != "0") {
        for (int m = 1; m <= 5; ++m) c(numbered("emplacement", m)).caption = m == n ? std::to_string(n) : "0";
        const std::string carried = c(numbered("dragover", n)).caption;
        c("niv_dragover_retour").caption = carried;
        c("niv_dragover").caption = carried;
        latch.caption = "0";
        return;
    }
    for (int other = 1; other <= 5; ++other)
        if (other != n) slot(other).dragMode = 0;
}

void GlisserDeposer::slotDrop(int n) {
    frame::Control& content = c(numbered("dragover", n));
    content.caption = c("niv_dragover").caption;
    if (const int k = indexOf(content.caption)) {
        frame::Control& s = slot(n);
        s.caption = card(k).caption;
        s.backStyle = 1;
        s.backColor = kSlotYellow;
        if (config_.hooks.nivson) config_.hooks.nivson(s.caption);
        c(numbered("dos_de_carte", n)).caption = "0";
    }
    c("niv_dragover_blocage").caption = "1";
    setDragModes(1, 1);
    if (config_.hooks.souris) config_.hooks.souris();
    // A number dragged from one slot to another stays on both; its origin
    // must not be emptied by some later drop on the card row.
    clearMarkers();
}

void GlisserDeposer::cardRowDrop() {
    c("niv_dragover_blocage").caption = "1";
    c("niv_dragover").caption = "0";
    setDragModes(1, 1);
    if (indexOf(c("niv_dragover_retour").caption)) {
        for (int n = 1; n <= 5; ++n) {
            if (c(numbered("emplacement", n)).caption != std::to_string(n)) continue;
            emptySlot(n);
            c(numbered("dragover", n)).caption = "0";
            c(numbered("dos_de_carte", n)).caption = "1";
            c("lab_souris").caption = "2";
            if (config_.hooks.souris) config_.hooks.souris();
            break;
        }
    }
    clearMarkers();
}

void GlisserDeposer::matDrop() {
    setDragModes(1, 1);
    c("niv_dragover").caption = "0";
    c("niv_dragover_blocage").caption = "1";
    clearMarkers();
}

}  // namespace games::card_drag
