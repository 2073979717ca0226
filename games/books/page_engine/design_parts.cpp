/*
 * Builds fresh lists of controls for a book to append to its design; the names matter, because
 * PagePair finds its boxes by them and Udravik::msg reads the caption of `Label1`.
 */
#include "frame/control.h"
#include "games/books/page_engine/page_engine.h"

namespace books {

std::vector<frame::Control> pagePairBoxes() {
    return {frame::textBox("Text1").at(9720, 240, 735, 285), frame::textBox("Text2").at(9720, 600, 735, 285)};
}

std::vector<frame::Control> settingsFrame(std::string caption) {
    return {frame::frameBox("Frame1").withCaption(std::move(caption)).at(0, 7440, 3015, 1215),
            frame::label("Label1").in("Frame1").withCaption("Label1").at(240, 360, 1095, 255)};
}

}  // namespace books
