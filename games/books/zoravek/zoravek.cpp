// The window's events and start-up: the main menu's state, its captions, and
// the wiring of every control that answers the mouse.
#include "games/books/zoravek/zoravek.h"

#include <string>

#include "frame/colours.h"

namespace games {

using namespace frame::colour;

// Only wires the handlers; state and captions wait for the Load event. The base class is
// initialised first, and pages_ needs that because it is built from the form.
Zoravek::Zoravek(frame::Platform& platform) : Program(zoravekDesign(), platform), pages_(form()) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    for (int k = 1; k <= 4; ++k) {
        const std::string chapterLabel = "Lab_talbenn_" + std::to_string(k);
        // k is captured by value, since the handler runs after the loop variable is gone.
        on(chapterLabel, frame::Event::MouseMove, [this, k] { chapterHover(k); });
        on(chapterLabel, frame::Event::Click, [this, k] { openChapter(k); });
    }
    const char* const links[] = {"Label9", "Label10", "Label13"};
    for (int k = 1; k <= 3; ++k) {
        on(links[k - 1], frame::Event::MouseMove, [this, k] { linkHover(k); });
        on(links[k - 1], frame::Event::Click, [this, k] { openLink(k); });
    }
    on("arlun_4", frame::Event::Click, [this] { nextPage(); });
    on("arlun_3", frame::Event::Click, [this] { previousPage(); });
    on("arlun_2", frame::Event::Click, [this] { contents(); });
    on("Timer1", frame::Event::Timer, [this] { slideshowTick(); });
    on("Image22", frame::Event::Click, [this] { showMap(); });
    on("Image3", frame::Event::Click, [this] { zoom(); });
    on("Label26", frame::Event::Click, [this] { end(); });
    on("Image18", frame::Event::Click, [this] { end(); });
}

// No sound at start: the main menu comes up silent, the slideshow's first
// tick a second later.
void Zoravek::Form_Load() {
    placeWindow();
    c("Image2").visible = false;
    c("Image3").visible = false;
    c("Image22").visible = true;
    var_environnement();
    for (const char* name : {"arlun_2", "arlun_3", "arlun_4", "Label9", "Label10", "Label13"}) c(name).visible = false;
    // Hidden labels serve as variables here: slideshowTick and zoom, for instance, read and write
    // their state in the captions.
    for (const char* name : {"niv_anim1", "niv_sous_menu", "niv_menu", "etat_zoom"}) c(name).visible = false;
    // Phase 1 makes the first tick show frame 1; a caption outside 1 to 5 would make slideshowTick
    // return at once.
    c("niv_anim1").caption = "1";
    c("niv_sous_menu").caption = "0";
    c("niv_menu").caption = "0";
    // zoom() enlarges only when this reads 1, so it must be set to 1 before the first zoom of a
    // page; from 0 the click would take the way back.
    c("etat_zoom").caption = "0";
    msg(1);
    msg(7);
    ini();
    c("Text1").visible = false;
    c("Text2").visible = false;
    // Replaces the 0 set in var_environnement, so it must come after that call.
    pages_.set("1");
    c("Image7").visible = false;
    for (int key : {6, 7, 8, 22, 23}) msg(key);
}

// The language code comes before the captions: the message table writes
// nothing until it reads "1".
void Zoravek::var_environnement() {
    c("Frame1").visible = false;
    c("Label1").caption = "1";
    for (int key : {1, 2, 4}) msg(key);
    placeWindow();
    pages_.set("0");
}

void Zoravek::ini() {
    for (int key : {1, 2, 3, 4, 5, 21}) msg(key);
    for (const char* name : {"msg7", "Niver_ar_skeudenn", "Niver_ar_skeudennow", "Label14", "Label19", "Label21", "Label5",
                             "Titl_an_destenn", "Testenn"})
        c(name).visible = false;
    for (const char* link : {"Label13", "Label10", "Label9"}) c(link).foreColor = kLightGreen;
}

// A picture of this book wins over one of the same name in the base class; an empty painter from
// zoravekPicture passes the request on to Program.
frame::art::Painter Zoravek::painter(std::string_view name) const {
    if (auto own = zoravekPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
