#include "games/yesno/trevanok/trevanok.h"

#include "frame/state_text.h"
#include "games/yesno/trevanok/objects.h"

namespace games {

namespace {
const char* const kCheeseBars[] = {"Label21", "Label22", "Label23", "Label24", "Label25"};
}  // namespace

Trevanok::Trevanok(frame::Platform& platform) : Program(trevanokDesign(), platform) {
    using frame::Event;
    onWindow(Event::Load, [this] { Form_Load(); });
    on("Image18", Event::Click, [this] { ini(); });
    on("Image1", Event::Click, [this] { answer(true); });
    on("Image14", Event::Click, [this] { answer(false); });
    on("Image15", Event::Click, [this] { nextQuestion(true); });
    on("Label16", Event::Click, [this] { nextQuestion(false); });
    on("Image2", Event::Click, [this] { setTimer("Timer4", true); });
    on("Image24", Event::Click, [this] { Image24_Click(); });
    on("Image21", Event::Click, [this] { playAgain(); });
    on("Image23", Event::Click, [this] { playAgain(); });
    on("Label29", Event::Click, [this] { Label29_Click(); });
    on("Timer3", Event::Timer, [this] { Timer3_Timer(); });
    on("Timer4", Event::Timer, [this] { Timer4_Timer(); });
    on("Timer5", Event::Timer, [this] { Timer5_Timer(); });
    on("Timer6", Event::Timer, [this] { Timer6_Timer(); });
    on("Label12", Event::Click, [this] { son(73); });
    on("Image19", Event::Click, [this] { son(75); });
    on("Label26", Event::Click, [this] { son(72); });
    on("Label19", Event::Click, [this] { speakTryCount(); });
    on("Label20", Event::Click, [this] { speakTryCount(); });
}

void Trevanok::Form_Load() {
    c("niv_yezh").caption = "1";
    c("Label27").visible = false;
    depart();
}

// The start screen: the title, the start picture and the empty cheese row.
void Trevanok::depart() {
    setTimer("Timer6", false);
    setVisible({"Image22", "Image23", "Image24", "Image1", "Image14", "Image21", "Image20", "Label26", "Frame2",
                "Image2", "Image16", "Label2", "Label16"},
               false);
    for (const char* bar : kCheeseBars) c(bar).visible = false;
    c("niv_yezh").caption = "1";
    for (const char* timer : {"Timer3", "Timer4", "Timer5"}) setTimer(timer, false);
    placeWindow();
    son(29);
    msg("11");
    msg("70");
    c("Image2").visible = true;
    c("Label17").caption = "";
    skeud(2);
    skeud(27);
    skeud(28);
}

// A game starts. The blink timers run on from the last game, and `Label9`
// keeps what the last answer left.
void Trevanok::ini() {
    c("Image18").visible = false;
    setVisible({"Image24", "Image1", "Image2", "Image14", "Frame2", "Label26"}, true);
    for (const char* bar : kCheeseBars) c(bar).visible = true;
    c("chrono").caption = "0";
    c("niv_yezh").caption = "1";
    c("niv_kont").caption = "0";
    c("Label4").caption = "0";
    c("Label7").caption = "0";
    c("Label27").visible = false;
    c("Label19").caption = "0";
    c("Label20").caption = "Zero";
    c("Label18").caption = "0";
    c("Label15").caption = "0";
    c("Label28").caption = "0";
    setTimer("Timer6", false);
    msg("70");
    skeud(27);
    skeud(28);
    click();
}

// The first draw of a game, on an empty cheese row.
void Trevanok::click() {
    c("niv_kont").caption = "0";
    c("Label4").caption = "0";
    c("Label7").caption = "0";
    for (int slot = 1; slot <= 5; ++slot) skeud(33 + slot);
    c("Label12").visible = false;
    drawStep();
}

// Draws a question unless one is open; true when it drew.
bool Trevanok::drawStep() {
    if (c("Label9").caption == "0") return false;
    skeud(3);
    loto();
    c("Label9").caption = "0";
    c("Label7").caption = "1";
    return true;
}

// The object picture and the next-question bar: the next question after an
// answer; while a question is open only the delay starts again.
void Trevanok::nextQuestion(bool fromObjectPicture) {
    c("chrono").caption = "0";
    c("Label16").visible = false;
    setTimer("Timer3", true);
    c("Label18").caption = "0";
    const bool drew = drawStep();
    if (fromObjectPicture && !drew) setTimer("Timer4", true);
}

// The loudspeaker says the last spoken object name again, if the open
// question spoke one.
void Trevanok::Image24_Click() {
    if (const int object = frame::exactNumber(c("Label28").caption, trevanok::kObjects)) son(object);
}

void Trevanok::Label29_Click() {
    son(74);
    end();
}

void Trevanok::setVisible(std::initializer_list<std::string_view> names, bool on) {
    for (std::string_view name : names) c(name).visible = on;
}

frame::art::Painter Trevanok::painter(std::string_view name) const {
    if (auto own = trevanokPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
