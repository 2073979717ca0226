/*
 * Connects the window's events to their handlers and runs the opening, the new-game question and
 * the reset between games. State lives in label captions compared as text: Niv_Newez1 decides
 * whether Image10 asks first, while Niv_Krogit and Niv_Kontrol tell which button is armed.
 * Form_Load gives them their first values. A new game then passes through startGame, either
 * straight from Image10 or by way of "Ya", and "Pas" returns to the game underneath.
 */
#include "games/exercises/morvenko/morvenko.h"

#include "frame/colours.h"
#include "frame/hover_blink.h"
#include "games/exercises/morvenko/scoreboard.h"

namespace games {

namespace {
using namespace frame::colour;
using frame::Event;

constexpr const char* kOverlay[] = {"Lab_taolenn4", "Lab_taolenn3", "Lab_taolenn1", "Lab_taolenn2"};
constexpr frame::Look kBlinkSmall{kYellow, 10};
constexpr frame::Look kBlinkLarge{kCyan, 12};
}  // namespace

// Control names are plain strings that the compiler cannot check, so renaming a control in the
// design means renaming it here too.
Morvenko::Morvenko(frame::Platform& platform) : Program(morvenkoDesign(), platform) {
    onWindow(Event::Load, [this] { Form_Load(); });
    on("Image10", Event::Click, [this] { Image10_Click(); });
    on("Lab_taolenn1", Event::Click, [this] { Lab_taolenn1_Click(); });
    on("Lab_taolenn2", Event::Click, [this] { Lab_taolenn2_Click(); });
    on("respont", Event::KeyPress, [this] { respont_KeyPress(); });
    on("Image9", Event::Click, [this] { Image9_Click(); });
    on("Image3", Event::Click, [this] { Image3_Click(); });
    on("Timer1", Event::Timer, [this] { Timer1_Timer(); });
    // The blinks of "Nevez", "Krogit !" and "Kontroll".
    on("Timer3", Event::Timer, [this] { frame::blinkLook(c("niv_anime7"), c("Label5"), kBlinkSmall, kBlinkLarge); });
    on("Timer4", Event::Timer, [this] { frame::blinkLook(c("niv_anime6"), c("Label6"), kBlinkSmall, kBlinkLarge); });
    on("Timer5", Event::Timer, [this] { frame::blinkLook(c("niv_anime5"), c("Label8"), kBlinkSmall, kBlinkLarge); });
    // Works as a toggle: "1" becomes "0", and any other text becomes "1".
    on("Image4", Event::Click, [this] { c("Niv_son").caption = c("Niv_son").caption == "1" ? "0" : "1"; });
    on("dorn_newez", Event::Click, [this] { c("dorn_newez").foreColor = kYellow; });
    on("dorn_newez", Event::DblClick, [this] { c("dorn_newez").foreColor = kBlack; });
    on("Label1", Event::Click, [this] { end(); });
}

// Prepares the window before the first game: no character, no answer box, and of the three
// captions just "Nevez" blinking. The first row's level cell shows "0" here, whereas ini sets it
// to "1" when a game starts.
void Morvenko::Form_Load() {
    c("dorn_newez").foreColor = kBlack;
    c("dorn_newez").caption = "0";
    for (const char* hidden : {"Image2", "Label3", "Label10", "Image11", "Lizherenn", "respont"}) c(hidden).visible = false;
    showOverlay(false);
    c("niv_kontrol1").caption = "1";
    for (const char* phase : {"niv_anime1", "niv_anime5", "niv_anime6", "niv_anime7"}) c(phase).caption = "1";
    c("Timer3").setEnabled(true);
    for (const char* stopped : {"Timer1", "Timer4", "Timer5"}) c(stopped).setEnabled(false);
    c("Niv_Live").caption = "1";
    for (const auto& row : morvenko::kScoreRows)
        for (const char* cell : {row.level, row.tries, row.rights}) c(cell).caption = "0";
    placeWindow();
    c("Niv_Newez1").caption = "0";
    c("Niv_Newez2").caption = "1";
    c("Niv_Newez3").caption = "1";
    c("Lizherenn").caption = "";
    c("Lizherenn").foreColor = kMagenta;
    c("respont").foreColor = kBlack;
    c("Niv_Krogit").caption = "0";
    c("Niv_Kontrol").caption = "0";
    c("Niv_son").caption = "1";
}

// The new-game button starts at once until something has happened in the
// game; after that it asks first.
void Morvenko::Image10_Click() {
    // Niv_Krogit and Niv_Kontrol keep their values while the question is open, because "Pas" reads
    // them to decide which blink to start again.
    if (c("Niv_Newez1").caption == "1") {
        showOverlay(true);
        c("Niv_Newez2").caption = "0";
        c("Timer4").setEnabled(false);
        c("Timer5").setEnabled(false);
        return;
    }
    c("Niv_Kontrol").caption = "0";
    c("Niv_Krogit").caption = "0";
    resetKontrollBlink();
    resetKrogitBlink();
    startGame();
}

// "Ya": the new game, keeping whatever Kontroll and Krogit were armed for.
void Morvenko::Lab_taolenn1_Click() {
    resetKontrollBlink();
    resetKrogitBlink();
    showOverlay(false);
    c("Niv_Newez2").caption = "1";
    startGame();
}

// "Pas": back to the game underneath, the armed button blinking again.
void Morvenko::Lab_taolenn2_Click() {
    showOverlay(false);
    c("Niv_Newez2").caption = "1";
    // Niv_Krogit goes with Timer4 and Label6, Niv_Kontrol with Timer5 and Label8; with neither
    // set, no blink is restarted. Niv_Newez1 is left as it was, so the next click on Image10 asks
    // again.
    if (c("Niv_Krogit").caption == "1") {
        c("Timer4").setEnabled(true);
        steadyLook("Label6");
        steadyLook("Label8");
    }
    if (c("Niv_Kontrol").caption == "1") {
        c("Timer5").setEnabled(true);
        steadyLook("Label8");
        steadyLook("Label6");
    }
}

// The order matters: ini empties dorn_newez and Lizherenn, and dornewez1 then fills them with the
// first draw. Drawing before ini would wipe out the new character.
void Morvenko::startGame() {
    son("1");
    showCharacterAndAnswer();
    ini();
    dornewez1();
}

// Niv_son is not touched here, so resetting the game keeps the pupil's choice of sound.
void Morvenko::ini() {
    for (const char* hidden : {"Image2", "Label3", "Label10"}) c(hidden).visible = false;
    c("Timer1").setEnabled(false);
    c("Image11").visible = false;
    c("niv_anime1").caption = "1";
    c("Image7").visible = true;
    c("Lizherenn").caption = "";
    c("respont").text = "";
    c("dorn_newez").caption = "0";
    c("niv_kontrol1").caption = "1";
    c("Niv_Kontrol3").caption = "0";
    c("Niv_Live").caption = "1";
    for (const auto& row : morvenko::kScoreRows) {
        c(row.level).caption = "0";
        c(row.tries).caption = "0";
        c(row.rights).caption = "0";
    }
    // Has to follow the loop, which has just set this cell to "0" along with the others.
    c(morvenko::kScoreRows[0].level).caption = "1";
    c("Niv_Newez1").caption = "0";
}

// Needed for the first game because Form_Load hides both controls.
void Morvenko::showCharacterAndAnswer() {
    c("Lizherenn").visible = true;
    c("Lizherenn").foreColor = kMagenta;
    c("respont").foreColor = kBlack;
    c("respont").visible = true;
}

void Morvenko::showOverlay(bool on) {
    for (const char* name : kOverlay) c(name).visible = on;
}

// For a name it does not know, morvenkoPicture returns an empty painter, which tests as false, and
// the base class is asked instead.
frame::art::Painter Morvenko::painter(std::string_view name) const {
    if (auto own = morvenkoPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
