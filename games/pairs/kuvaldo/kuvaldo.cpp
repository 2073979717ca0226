#include "games/pairs/kuvaldo/kuvaldo.h"

#include "frame/hover_blink.h"
#include "games/pairs/kuvaldo/places.h"

namespace games {

using namespace kuvaldo;

Kuvaldo::Kuvaldo(frame::Platform& platform) : Program(kuvaldoDesign(), platform) {
    onWindow(frame::Event::Load, [this] { Form_Load(); });
    on("Label30", frame::Event::Click, [this] { chooseVariant(1); });
    on("Label31", frame::Event::Click, [this] { chooseVariant(2); });
    on("Image3", frame::Event::Click, [this] { Image3_Click(); });
    on("Timer1", frame::Event::Timer, [this] { Timer1_Timer(); });
    on("Label29", frame::Event::Click, [this] {
        son("3");
        end();
    });
    for (int code = kFirstCard; code <= kLastCard; ++code)
        on(backImage(code), frame::Event::Click, [this, code] { cardClick(code); });
    on("Image4", frame::Event::Click, [this] { Image4_Click(); });
    on("Image17", frame::Event::Click, [this] { Image17_Click(); });
    on("Timer2", frame::Event::Timer, [this] { Timer2_Timer(); });
    // The exit picture only gives the click sound and takes no part in a
    // turn, so no card can be taken as first and second card at once. The
    // second fish box has no action: judging from it, past the answer gate,
    // would bring a found pair back to be counted again.
    on("Image18", frame::Event::Click, [this] { son("3"); });
}

void Kuvaldo::Form_Load() {
    for (const char* name : {"Niv_blinkadenn1", "Frame1", "Label36"}) c(name).visible = false;
    var_environnement();
    ini();
    c("Label39").visible = false;
    c("Label40").visible = false;
    skeud("14");
    skeud("15");
}

void Kuvaldo::var_environnement() {
    placeWindow();
    for (const char* name : {"Label2", "Label6", "Label23", "Label24", "Label25", "Label28", "Label32", "Label33"})
        c(name).caption = "0";
    c("Label34").caption = "1";
    c("Label37").caption = "1";
    for (const char* name : {"Label2", "Label6", "Label23", "Label24", "Label25", "Label28", "Label32", "Label33",
                             "Label34", "Label37", "Label4", "Label5"})
        c(name).visible = false;
    for (int code = kFirstCard; code <= kLastCard; ++code) c(letterLabel(code)).visible = false;
}

void Kuvaldo::ini() {
    son("6");
    msg("9");
    c("Niv_blinkadenn1").caption = "1";
    c("Niv_blinkadenn2").caption = "1";
    c("Timer1").setEnabled(true);
    c("Timer2").setEnabled(false);
    for (int code = kFirstCard; code <= kLastCard; ++code) c(faceImage(code)).visible = false;
    skeud("1");
    niv("0");
}

// A new game in the variant chosen, from any screen.
void Kuvaldo::chooseVariant(int variant) {
    c("Frame1").visible = true;
    c("Timer1").setEnabled(false);
    for (const char* name : {"Image3", "Label39", "Label40"}) c(name).visible = false;
    c("Label36").visible = true;
    c("Label33").caption = "0";
    msg("9");
    niv("0");
    for (const char* box : kFishBoxes) form().loadPicture(box, "");
    son(variant == 1 ? "4" : "5");
    c("Label5").caption = std::to_string(variant);
    c("Label2").caption = "0";
    c("Label6").caption = "0";
    newDeal();
}

// Deals again behind the victory screen (or behind the hidden board of the
// start screen); the pupil plays it only after choosing a variant.
void Kuvaldo::Image3_Click() {
    son("3");
    c("Label5").caption = "1";
    c("Label2").caption = "0";
    c("Label6").caption = "0";
    newDeal();
}

void Kuvaldo::newDeal() {
    if (c("Label23").caption == "0") {
        c("Label23").caption = "1";
    } else {
        for (int code = kFirstCard; code <= kLastCard; ++code) {
            c(faceImage(code)).visible = false;
            c(backImage(code)).visible = true;
        }
    }
    for (int code = kFirstCard; code <= kLastCard; ++code) c(faceImage(code)).width = 1332;
    // A turn broken off by the new deal must not be judged in the new game:
    // its pair flag would score a free pair, its codes make new cards vanish.
    for (const char* name : {"Label24", "Label25", "Label28", "Label32"}) c(name).caption = "0";
    c("Timer2").setEnabled(false);
    c("Image4").visible = true;
    c("Image17").visible = true;
    donne();
}

void Kuvaldo::Timer1_Timer() { frame::blinkVisibility(c("Niv_blinkadenn1"), {&c("Label30"), &c("Label31")}); }

frame::art::Painter Kuvaldo::painter(std::string_view name) const {
    if (auto own = kuvaldoPicture(name)) return own;
    return Program::painter(name);
}

}  // namespace games
