// Lumarek's wiring: the window's handlers and what the card-drag engine
// calls back.
#include "games/numbers/lumarek/lumarek.h"

namespace games {

using frame::Event;

Lumarek::Lumarek(frame::Platform& platform)
    : Program(lumarekDesign(), platform), engine_(form(), engineConfig()) {
    onWindow(Event::Load, [this] { Form_Load(); });
    on("Label3", Event::Click, [this] { choisir_activite("1", "50", "Label3"); });
    on("Label5", Event::Click, [this] { choisir_activite("2", "51", "Label5"); });
    on("Label6", Event::Click, [this] { choisir_activite("3", "52", "Label6"); });
    on("Label19", Event::Click, [this] { choisir_activite("5", "53", "Label19"); });
    on("Label21", Event::Click, [this] { krogit(); });
    on("Label22", Event::Click, [this] { kontroll(); });
    on("Label4", Event::Click, [this] { banner(); });
    on("Image4", Event::Click, [this] { diver(); });
    on("Image2", Event::Click, [this] { c("Timer7").setEnabled(false); });
    on("Label2", Event::Click, [this] { end(); });
    wireAnimations();
}

frame::art::Painter Lumarek::painter(std::string_view name) const {
    if (auto own = lumarekPicture(name)) return own;
    return Program::painter(name);
}

card_drag::Config Lumarek::engineConfig() {
    card_drag::Config config;
    config.hooks.son = [this](std::string_view number) { son(number); };
    config.hooks.souris = [this] { souris(); };
    config.hooks.nivson = [this](const std::string& caption) { nivson(caption); };
    config.hooks.mad_eo = [this] { mad_eo(); };
    return config;
}

// After a drop: when the five slots are filled the check may start. The
// level pictures it asks for are not in this game's table.
void Lumarek::souris() {
    const int level = frame::exactNumber(c("Niv_live").caption, 6);
    if (engine_.allSlotsFilled()) {
        c("Timer5").setEnabled(true);
        if (level) skeud(frame::numberText(14 + level));
        c("lab_souris").caption = std::string("1");  // not a literal: GCC 12 warns falsely here
    } else if (level) {
        skeud(frame::numberText(8 + level));
    }
}

void Lumarek::nivson(const std::string&) { son("2"); }

}  // namespace games
