// The window's events: start-up, the three action labels, the deal, the
// check and the end of a check.
#include "games/numbers/oskaret/oskaret.h"

#include "frame/colours.h"
#include "games/numbers/oskaret/board.h"

namespace games {

using namespace oskaret;
using namespace frame::colour;

Oskaret::Oskaret(frame::Platform& platform)
    : Program(oskaretDesign(), platform),
      engine_(form(), engineConfig()) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    on("Label3", frame::Event::Click, [this] { nevez(); });
    on("Label21", frame::Event::Click, [this] { krogit(); });
    on("Label22", frame::Event::Click, [this] { kontroll(); });
    on("Image3", frame::Event::Click, [this] { retour_de_maout(); });
    on("dorn_newez", frame::Event::Click, [this] { c("dorn_newez").foreColor = kYellow; });
    on("Label2", frame::Event::Click, [this] { end(); });
    wireAnimations();
}

frame::art::Painter Oskaret::painter(std::string_view name) const {
    if (auto own = oskaretPicture(name)) return own;
    return Program::painter(name);
}

card_drag::Config Oskaret::engineConfig() {
    card_drag::Config config;
    config.hooks.son = [this](std::string_view number) { son(number); };
    config.hooks.souris = [this] { souris(); };
    // Every gate filled says so with the pickup sound, whatever it shows.
    config.hooks.nivson = [this](const std::string&) { son("2"); };
    config.hooks.mad_eo = [this] { mad_eo(); };
    config.hooks.cardDragOverHead = [this](int) { cardDragOverHead(); };
    return config;
}

void Oskaret::Form_Load() {
    placeWindow();
    retour_de_maout();
    ini();
    for (const char* t : {"Timer2", "Timer4", "Timer5", "Timer6"}) c(t).setEnabled(false);
    c("Timer7").setEnabled(true);
    c("Timer8").setEnabled(true);
    c("niv_activité").caption = "0";
    c("niv_yezh").caption = "1";
    msg("50");
}

void Oskaret::nevez() {
    c("Timer7").setEnabled(false);
    retour_de_maout();
    c("niv_activité").caption = "1";
    ini();
    son("1");
    showLevelLabel(form());
    c("Timer8").setEnabled(true);
    msg("56");
    // `ini` has just left no hand in play, so this always deals.
    krogit();
}

void Oskaret::krogit() {
    if (c("niv_activité").caption != "0" && c("lab_souris").caption == "0") deal();
}

void Oskaret::deal() {
    c("Timer5").setEnabled(false);
    c("Timer6").setEnabled(false);
    c("Timer8").setEnabled(true);
    c("Timer7").setEnabled(false);
    // The reveal of the last check left the cards orange.
    for (int k = 1; k <= 5; ++k) card(form(), k).foreColor = kYellow;
    for (int level = 1; level <= 5; ++level) dornnewez(level);
    engine_.kartennou();
}

void Oskaret::kontroll() {
    if (c("lab_souris").caption != "1") return;
    son("7");
    engine_.validation();
    for (const char* blink : {"Timer5", "Timer6", "Timer7"}) c(blink).setEnabled(false);
}

// Whatever phase their blinks left, a card pickup shows the three action
// labels plain again; the blinks restyle them at their next tick.
void Oskaret::cardDragOverHead() {
    for (const char* name : {"Label3", "Label21", "Label22"}) plainLook(c(name));
}

void Oskaret::souris() {
    if (!engine_.allSlotsFilled()) return;
    c("Timer5").setEnabled(true);
    c("lab_souris").caption = "1";
}

void Oskaret::mad_eo() {
    if (engine_.allSlotsRight()) {
        son("4");
        frame::step(c("Niv_live"));
        const double level = frame::numberOf(c("Niv_live").caption);
        showLevelLabel(form());
        // "LIVE 2" to "LIVE 5"; after level 5 there is no text, so "LIVE 5" stays.
        msg(frame::numberText(55 + level));
        c("Timer8").setEnabled(true);
        if (c("Niv_live").caption == "6") maout();
        c("Timer3").setEnabled(true);
    } else {
        c("lab_souris").caption = "0";
    }
    c("Timer6").setEnabled(true);
}

}  // namespace games
