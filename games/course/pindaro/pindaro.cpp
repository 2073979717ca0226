// Start-up, the wiring of every handler, and the small clicks of the play
// screen: decor, keys and the quit label.
#include "games/course/pindaro/pindaro.h"

#include "frame/hover_blink.h"

namespace games {

using frame::Event;
using pindaro::course;

// Only connects handlers; the starting values of the labels are set in Form_Load, when the Load
// event comes.
Pindaro::Pindaro(frame::Platform& platform) : Program(pindaroDesign(), platform) {
    onWindow(Event::Load, [this] { Form_Load(); });
    onWindow(Event::KeyPress, [this] { son("7"); });
    on("Label17", Event::Click, [this] { end(); });

    on("Image10", Event::Click, [this] { Image10_Click(); });
    on("Image15", Event::Click, [this] { Image15_Click(); });
    // The handler keeps a reference to the square, not a copy, so course() must return squares
    // that live as long as the window.
    for (const auto& square : course()) on(square.control, Event::Click, [this, &square] { squareClick(square); });
    // Image17 acts as a second click area for square 25, which must exist in the course, as the
    // result is dereferenced unchecked.
    on("Image17", Event::Click, [this] { squareClick(*pindaro::square(25)); });
    for (const char* decor : {"Image3", "Image4", "Image5", "Image16"}) on(decor, Event::Click, [this] { son("8"); });

    on("Timer1", Event::Timer, [this] { frame::blinkVisibility(c("Label20"), {&c("Image10")}); });
    on("Timer2", Event::Timer, [this] { frame::blinkVisibility(c("Label22"), {&c("Image6"), &c("Label12")}); });
    // A tick of Timer7 or Timer6 also clears the colour kept for the replay, because son writes
    // "10" into Label19 for both sounds.
    on("Timer7", Event::Timer, [this] { son("11"); });
    on("Timer6", Event::Timer, [this] { son("10"); });

    on("Image2", Event::Click, [this] { Image2_Click(); });
    on("Image25", Event::Click, [this] {
        son("18");
        newez();
    });
    // The tow truck and the spare part of every breakdown lead back to the start.
    for (const char* way : {"Image7", "Image20", "Image24", "Image23"}) on(way, Event::Click, [this] { newez(); });
    on("Label55", Event::Click, [this] { Label55_Click(); });
    wireSpeech();
}

void Pindaro::Form_Load() {
    placeWindow();
    c("Timer6").setEnabled(false);
    for (const char* zero : {"Label13", "Label14", "Label18"}) c(zero).caption = "0";
    c("Label19").caption = "10";
    c("Label20").caption = "0";
    c("Label21").caption = "1";
    c("Label22").caption = "0";
    c("Timer2").setEnabled(false);
    c("Label48").caption = "1";
    c("Label54").caption = "0";
    // Must come before the messages below, since msg reads the language from this label.
    c("niv_yezh").caption = "1";
    c("Label40").caption = "0";
    c("Label45").caption = "0";
    // None of these is a breakdown message, so Label18 keeps the "0" given above.
    for (const char* number : {"19", "20", "24", "29", "30", "31"}) msg(number);
    c("Image12").at(120, 240, 9000, 2880);
    c("Skeudenn22").at(3500, 3120, 5425, 2900);
    hideVictoryScreen();
    hideBreakdownScreen();
}

}  // namespace games
