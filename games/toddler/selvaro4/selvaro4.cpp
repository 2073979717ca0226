#include "games/toddler/selvaro4/selvaro4.h"

#include "games/toddler/quit_overlay/quit_overlay.h"
#include "games/toddler/selvaro4/board.h"

namespace games {

namespace {
using selvaro4::kDragover;
using selvaro4::kEmplacement;
using selvaro4::kFigures;
using selvaro4::kShadows;

const char* kOverlay[] = {"Lab_taolenn1", "Lab_taolenn2", "Lab_taolenn3"};

}  // namespace

Selvaro4::Selvaro4(frame::Platform& platform) : Program(selvaro4Design(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    for (int j = 0; j < 5; ++j) {
        on(kFigures[j], frame::Event::DragOver, [this, j] { figureDragOver(j); });
        on(kShadows[j], frame::Event::DragOver, [this, j] { shadowDragOver(j); });
        on(kShadows[j], frame::Event::DragDrop, [this, j] { shadowDragDrop(j); });
        on(kFigures[j], frame::Event::DragDrop, [this] { figureDragDrop(); });
    }
    form().onDropLost([this](frame::Control&) { dropLost(); });
    on("Skeudenn_Vras", frame::Event::Click, [this] { ini(); });
    toddler::wireQuitOverlay(form(), {"Label2", "Lab_taolenn1", "Lab_taolenn2", "Timer1"}, [this] { Label2_Click(); },
                             [this] { closeQuitOverlay(); });
}

void Selvaro4::Form_Load() {
    placeWindow();
    for (const char* name : kOverlay) c(name).visible = false;
    c("Timer1").setEnabled(false);
    c("Image6").visible = false;
    c("Image7").visible = false;
    for (const char* name : {"niv_dragover_blocage", "niv_dragover", "niv_dragover_retour", "Niv_Skeudenn_Vras",
                             "Niv_Foñs", "Niv_Stad_Foñs", "Niv_taol"})
        c(name).visible = false;
    for (int j = 0; j < 5; ++j) {
        c(kDragover[j]).visible = false;
        c(kEmplacement[j]).visible = false;
    }
    c("Niv_Stad_Foñs").caption = "0";
    c("Niv_taol").caption = "0";
    c("Niv_Skeudenn_Vras").caption = "1";
    c("Skeudenn_Vras").visible = true;
    skeud("20");
    for (const char* shadow : kShadows) c(shadow).visible = true;
    for (const char* figure : kFigures) c(figure).visible = true;
    setDragModes(1, 0);
    c("Niv_Foñs").caption = "2";
    startDragProtocol();
}

void Selvaro4::setDragModes(int figures, int shadows) {
    for (const char* figure : kFigures) c(figure).dragMode = figures;
    for (const char* shadow : kShadows) c(shadow).dragMode = shadows;
}

// The drag labels' starting values; the shadows are not free before a drop.
void Selvaro4::startDragProtocol() {
    c("niv_dragover").caption = "0";
    c("niv_dragover_retour").caption = "0";
    c("niv_dragover_blocage").caption = "1";
    for (const char* name : kDragover) c(name).caption = "0";
    for (const char* name : kEmplacement) c(name).caption = "0";
    shadowsFreed_ = false;
}

// The first drag-over of a drag is on the dragged figure itself: it records
// which figure is in hand. Later ones lock the other figures.
void Selvaro4::figureDragOver(int j) {
    if (c("niv_dragover_blocage").caption != "0") {
        son("27");
        c("niv_dragover").caption = std::to_string(j + 1);
        c("niv_dragover_blocage").caption = "0";
        return;
    }
    for (int k = 0; k < 5; ++k)
        if (k != j) c(kFigures[k]).dragMode = 0;
}

// A shadow picked up hands on the figure it holds.
void Selvaro4::shadowDragOver(int j) {
    if (c("niv_dragover_blocage").caption != "0") {
        for (int k = 0; k < 5; ++k) c(kEmplacement[k]).caption = k == j ? std::to_string(j + 1) : "0";
        c("niv_dragover_retour").caption = c(kDragover[j]).caption;
        c("niv_dragover").caption = c(kDragover[j]).caption;
        c("niv_dragover_blocage").caption = "0";
        return;
    }
    for (int k = 0; k < 5; ++k)
        if (k != j) c(kShadows[k]).dragMode = 0;
}

// A figure counts once, when it leaves the row: a press and release on a
// shadow that already shows its figure is not a new placement.
void Selvaro4::shadowDragDrop(int j) {
    c(kDragover[j]).caption = c("niv_dragover").caption;
    if (c(kDragover[j]).caption == std::to_string(j + 1) && c(kFigures[j]).visible) {
        form().setPicture(c(kShadows[j]), c("Image7").picture);
        c(kFigures[j]).visible = false;
        frame::step(c("Niv_taol"));
        nivson("");
    }
    c("niv_dragover_blocage").caption = "1";
    setDragModes(1, 1);
    shadowsFreed_ = true;
    validation();
}

void Selvaro4::figureDragDrop() {
    c("niv_dragover_blocage").caption = "1";
    c("niv_dragover").caption = "0";
    setDragModes(1, 1);
    shadowsFreed_ = true;
    if (frame::exactNumber(c("niv_dragover_retour").caption, 5) != 0) {
        for (int k = 0; k < 5; ++k) {
            if (c(kEmplacement[k]).caption != std::to_string(k + 1)) continue;
            c(kDragover[k]).caption = "0";
            break;
        }
    }
    for (const char* name : kEmplacement) c(name).caption = "0";
}

// A drag released over nothing that takes drops: the latch is put back and the
// controls locked during the drag are freed, or the board would stay locked.
void Selvaro4::dropLost() {
    c("niv_dragover_blocage").caption = "1";
    setDragModes(1, shadowsFreed_ ? 1 : 0);
}

void Selvaro4::nivson(std::string_view number) {
    if (frame::exactNumber(std::string(number), 20) != 0) son(std::string(number));
}

void Selvaro4::validation() {
    if (c("Niv_taol").caption != "5") return;
    for (const char* shadow : kShadows) c(shadow).visible = false;
    for (const char* figure : kFigures) c(figure).visible = false;
    frame::Control& reward = c("Niv_Skeudenn_Vras");
    if (const int n = frame::exactNumber(reward.caption, 17)) {
        skeud(n);
        reward.caption = n == 17 ? "1" : std::to_string(n + 1);
    }
    c("Skeudenn_Vras").visible = true;
    c("Niv_Stad_Foñs").caption = "1";
}

void Selvaro4::ini() {
    c("Niv_taol").caption = "0";
    for (const char* shadow : kShadows) c(shadow).visible = true;
    for (const char* figure : kFigures) c(figure).visible = true;
    setDragModes(1, 0);
    startDragProtocol();
    for (const char* shadow : kShadows) form().setPicture(c(shadow), c("Image6").picture);
    Fons();
    c("Niv_Stad_Foñs").caption = "0";
}

// The background moves on only after a reward.
void Selvaro4::Fons() {
    if (c("Niv_Stad_Foñs").caption != "1") return;
    frame::Control& background = c("Niv_Foñs");
    if (const int k = frame::exactNumber(background.caption, 9)) {
        skeud(19 + k);
        background.caption = k == 9 ? "1" : std::to_string(k + 1);
    }
}

// The overlay lies over the play, which goes on beneath it.
void Selvaro4::Label2_Click() {
    for (const char* name : kOverlay) c(name).visible = true;
    c("Timer1").setEnabled(true);
}

void Selvaro4::closeQuitOverlay() {
    for (const char* name : kOverlay) c(name).visible = false;
    c("Timer1").setEnabled(false);
}

frame::art::Painter Selvaro4::painter(std::string_view name) const {
    return toddler::designPainter(selvaro4Picture(name), name);
}

}  // namespace games
