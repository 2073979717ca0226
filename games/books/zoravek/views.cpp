// The three picture views beside the pages: the slideshow of the main menu,
// the map that stops it, and the zoom of the page picture.
#include <string>

#include "games/books/zoravek/zoravek.h"

namespace games {

namespace {
constexpr const char* kPageView[] = {"arlun_2", "arlun_3", "arlun_4", "Label9", "Label10", "Label13", "Titl_an_destenn", "Testenn"};
}

// Each tick loads the frame of its phase again, moves the phase on and
// shows that frame alone; an unknown phase does nothing.
void Zoravek::slideshowTick() {
    const int frame = frame::exactNumber(c("niv_anim1").caption, 5);
    if (frame == 0) return;
    skeud(frame);
    c("niv_anim1").caption = std::to_string(frame % 5 + 1);
    for (int k = 1; k <= 5; ++k) c("Imaj_anim" + std::to_string(k)).visible = k == frame;
}

void Zoravek::showMap() {
    c("Timer1").setEnabled(false);
    c("Imaj_anim5").visible = true;
    skeud(195);
}

// Zoomed, the page picture shows at its own size from the window's corner,
// with only the zoom button and its caption on top.
void Zoravek::zoom() {
    const bool zoomIn = c("etat_zoom").caption == "1";
    c("Image2").visible = zoomIn;
    c("etat_zoom").caption = zoomIn ? "0" : "1";
    for (const char* name : kPageView) c(name).visible = !zoomIn;
    msg(zoomIn ? 25 : 24);
}

}  // namespace games
