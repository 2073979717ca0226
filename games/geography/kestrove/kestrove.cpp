// Start-up, quitting and the wiring of every handler.
#include "games/geography/kestrove/kestrove.h"

namespace games {

using namespace kestrove;

// The handlers capture this, so the object has to stay at one address for as long as they can
// fire.
Kestrove::Kestrove(frame::Platform& platform) : Program(kestroveDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    onWindow(frame::Event::KeyPress, [this] { papillion(); });
    on("Label33", frame::Event::Click, [this] { end(); });

    on("Image23", frame::Event::Click, [this] { Image23_Click(); });
    on("Image11", frame::Event::Click, [this] { Image11_Click(); });
    on("Timer5", frame::Event::Timer, [this] { Timer5_Timer(); });

    // The captured reference leads to the table entry, not to the loop variable, so it outlives
    // the loop. Copying the entry instead would break the address tests in reveal and openAtlas,
    // which would then hide the chosen map too.
    for (const auto& facts : continents()) {
        on(facts.icon, frame::Event::Click, [this, &facts] { openAtlas(facts); });
        on(facts.zone, frame::Event::Click, [this, &facts] { zone_Click(facts); });
    }
    // The number is copied into the handler; Label187 gets none because it belongs to no
    // continent.
    for (const auto& label : countryLabels())
        if (label.continent != Continent::None)
            on(labelName(label.number), frame::Event::Click, [this, n = label.number] { countryLabel_Click(n); });

    on("Timer1", frame::Event::Timer, [this] { Timer1_Timer(); });
    on("Image12", frame::Event::Click, [this] { Image12_Click(); });
    on("Image17", frame::Event::Click, [this] { ini(); });

    on("Timer7", frame::Event::Timer, [this] { son("6"); });
    on("Image1", frame::Event::Click, [this] {
        c("Label32").caption = "1";
        // Stops the repeated sound 6 before the new game starts.
        c("Timer7").setEnabled(false);
        ini();
    });
    on("Image20", frame::Event::Click, [this] {
        c("Label32").caption = "1";
        ini();
    });
}

// The state captions are set before ini runs, and the countdown is stopped so that no tick falls
// in between.
void Kestrove::Form_Load() {
    c("Label27").visible = false;
    var_environnement();
    c("Timer1").setEnabled(false);
    ini();
}

void Kestrove::var_environnement() {
    c("Label32").visible = false;
    frame::Control& arrow = c("Image11");
    arrow.at(7500, 3500, 1200, 1200);
    for (const auto& label : countryLabels()) {
        frame::Control& country = c(labelName(label.number));
        country.visible = false;
        // Names are written when showCountries sends their messages; Label200 and Label201 keep
        // the caption from the design meanwhile.
        if (label.number != 200 && label.number != 201) country.caption.clear();
    }
    placeWindow();
    c("Frame1").visible = false;
    c("Label1").caption = "1";
    c("Label2").caption = "1";
    c("Label4").caption = "0";
    c("Label11").caption = "0";
    c("Label13").caption = "20";
    c("Label5").visible = false;
    c("Label5").caption = "0";
    c("Label6").visible = false;
    c("Label6").caption = "10";
    msg("38");
    c("Label11").visible = false;
    c("Label13").visible = false;
    msg("35");
    // Timer1_Timer counts this down and calls the time-out once it finds "0".
    c("Label23").caption = "20";
    niv("0");
    c("Label26").visible = false;
}

}  // namespace games
