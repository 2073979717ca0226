#include "games/numbers/sondavi/sondavi.h"

namespace games {

namespace {

// Every control of the play screen that the victory screen hides, slots aside.
constexpr std::string_view kPlayScreen[] = {
    "Image11", "Image12", "Image13", "Image14", "Image15", "Label4", "Lab_aplud1", "Lab_aplud2", "Lab_aplud3",
    "Lab_aplud4", "Lab_aplud5", "Label5", "Label6", "Image4", "Image2",
};
constexpr std::string_view kVictoryScreen[] = {
    "Image5", "Image3", "Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label24", "Label25",
    "Label27", "Label28", "Label29", "Label30", "Label31", "Label32",
};

}  // namespace

Sondavi::Sondavi(frame::Platform& platform) : Program(sondaviDesign(), platform), engine_(form(), engineConfig()) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    on("Image4", frame::Event::Click, [this] {
        c("Label34").visible = false;
        dealOrCheck();
    });
    on("Label34", frame::Event::Click, [this] {
        if (c("lab_souris").caption == "0") c("Label34").visible = false;
        dealOrCheck();
    });
    on("Image8", frame::Event::Click, [this] {
        yellowCards();
        ini();
    });
    on("Label4", frame::Event::Click, [this] { ini(); });
    on("Label2", frame::Event::Click, [this] { end(); });
    on("Timer1", frame::Event::Timer, [this] { Timer1_Timer(); });
    on("Timer3", frame::Event::Timer, [this] { Timer3_Timer(); });
    on("Timer5", frame::Event::Timer, [this] { Timer5_Timer(); });
    on("Timer6", frame::Event::Timer, [this] { Timer6_Timer(); });
    on("Timer7", frame::Event::Timer, [this] { Timer7_Timer(); });
}

// The engine with this game's own sounds: its pickup and deal sounds, and a
// reveal that speaks only at its first step.
card_drag::Config Sondavi::engineConfig() {
    card_drag::Config config;
    config.sounds.dragStart = "27";
    config.sounds.deal = "29";
    config.sounds.reveal = {"30", "", "", "", ""};
    config.hooks.son = [this](std::string_view number) { son(number); };
    config.hooks.souris = [this] { souris(); };
    config.hooks.nivson = [this](const std::string& caption) { nivson(caption); };
    config.hooks.mad_eo = [this] { mad_eo(); };
    return config;
}

void Sondavi::Form_Load() {
    placeWindow();
    ini();
    c("Term_skramm").visible = false;
    c("Command1").visible = false;
    c("Timer2").setEnabled(false);
    c("Timer3").setEnabled(false);
    c("Timer4").setEnabled(false);
    c("Niv_anime6").caption = "1";
    c("Timer7").setEnabled(true);
}

frame::art::Painter Sondavi::painter(std::string_view name) const {
    if (auto own = sondaviPicture(name)) return own;
    return Program::painter(name);
}

void Sondavi::setVisible(std::span<const std::string_view> names, bool on) {
    for (std::string_view name : names) c(name).visible = on;
}

// A new game; also stops a check, the pass animation and the victory one.
void Sondavi::ini() {
    setVisible(kPlayScreen, true);
    c("Timer5").setEnabled(false);
    setVisible(kVictoryScreen, false);
    c("Niv_live").visible = false;
    c("Niv_live").caption = "1";
    c("lab_souris").caption = "0";
    skeud(9);
    c("lab_timer2").caption = "1";
    c("Timer3").setEnabled(false);
    // Cards locked and slots hidden until a deal, as at start-up: five "0"
    // cards placed and checked would otherwise pass a level without a series.
    engine_.setDragModes(0, 0);
    for (int k = 1; k <= 5; ++k) card(k).caption = "0";
    engine_.clearDragLabels();
    for (int n = 1; n <= 5; ++n) slot(n).visible = false;
    engine_.emptySlots();
    engine_.stopCheck();
    son(31);
}

void Sondavi::maout() {
    c("Timer3").setEnabled(false);
    setVisible(kPlayScreen, false);
    for (int n = 1; n <= 5; ++n) slot(n).visible = false;
    setVisible(kVictoryScreen, true);
    c("Timer5").setEnabled(true);
}

}  // namespace games
