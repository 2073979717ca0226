// The board's controls and procedures: start-up, the choice of activity, the
// deal and check controls with their phase guards, the end of a check, the
// victory screen and the board reset.
#include "frame/colours.h"
#include "games/numbers/lumarek/lumarek.h"

namespace games {

namespace {
using namespace frame::colour;
constexpr const char* kChooseAndDeal = "Dibabit ur splujadenn ha KROGIT !";
constexpr std::uint32_t kMediumCyan = 0xC0C000;
}  // namespace

void Lumarek::Form_Load() {
    placeWindow();
    retour_de_maout();
    ini();
    for (const char* t : {"Timer2", "Timer3", "Timer4", "Timer5", "Timer6", "Timer8"}) c(t).setEnabled(false);
    c("niv_activité").caption = "0";
    c("niv_yezh").caption = "1";
    for (const std::string& slot : engine_.controls().slots) c(slot).visible = false;
    for (const std::string& card : engine_.controls().cards) c(card).dragMode = 0;
}

void Lumarek::choisir_activite(const char* activity, const char* message, std::string_view chosen) {
    retour_de_maout();
    c("niv_activité").caption = activity;
    ini();
    son("1");
    msg(message);
    for (const char* name : {"Label3", "Label5", "Label6", "Label19"}) {
        c(name).fontSize = 12;
        c(name).foreColor = name == chosen ? kMediumCyan : kDarkGrey;
    }
    for (const std::string& card : engine_.controls().cards) c(card).foreColor = kYellow;
    c("Label21").foreColor = kDarkGrey;
    c("Label22").foreColor = kDarkGrey;
    c("Label4").foreColor = 0xFF00;
    c("Label4").fontSize = 12;
    for (const char* t : {"Timer5", "Timer6", "Timer8"}) c(t).setEnabled(false);
    if (c("lab_souris").caption == "0") donne();
}

void Lumarek::krogit() {
    if (c("niv_activité").caption == "0" || c("lab_souris").caption != "0") return;
    // Stopped in its white phase, the banner's blink would leave white text
    // on its white back: it stops on its red.
    if (c("Timer8").enabled()) c("Label4").foreColor = kRed;
    for (const char* t : {"Timer5", "Timer6", "Timer8"}) c(t).setEnabled(false);
    c("Label21").fontSize = 12;
    c("Label22").fontSize = 12;
    for (const std::string& card : engine_.controls().cards) c(card).foreColor = kYellow;
    donne();
}

void Lumarek::kontroll() {
    if (c("lab_souris").caption != "1") return;
    son("1");
    engine_.validation();
    c("Timer5").setEnabled(false);
    c("Timer6").setEnabled(false);
}

void Lumarek::banner() {
    const std::string& phase = c("lab_souris").caption;
    if (phase == "0" && c("niv_activité").caption != "0")
        donne();
    else if (phase == "1")
        engine_.validation();
}

void Lumarek::diver() {
    const std::string& phase = c("lab_souris").caption;
    if (phase == "0") {
        donne();
        for (const std::string& card : engine_.controls().cards) c(card).foreColor = kYellow;
    } else if (phase == "1") {
        engine_.validation();
    }
}

// Every deal runs all five generators (only the chosen activity's writes),
// then readies the board. A deal from the victory screen leaves it first, as
// an activity label does: the diver would cover the cards of the new round.
void Lumarek::donne() {
    if (c("Image4").visible) retour_de_maout();
    dornnewez();
    dornnewez2();
    dornnewez3();
    dornnewez4();
    dornnewez5();
    engine_.kartennou();
}

void Lumarek::mad_eo() {
    if (!engine_.allSlotsRight()) {
        c("lab_souris").caption = "0";
        return;
    }
    son("4");
    frame::step(c("Niv_live"));
    const std::string& level = c("Niv_live").caption;
    frame::Control& banner = c("Label4");
    if (level == "2" || level == "3" || level == "4" || level == "5") {
        banner.backColor = 0xFFFFFF;
        banner.foreColor = kRed;
        banner.fontSize = 14;
        banner.backStyle = 1;
        msg(54 + (level[0] - '0'));
        c("Timer6").setEnabled(true);
        c("Timer8").setEnabled(true);
    } else if (level == "6") {
        banner.backColor = 0xFFFFFF;
        banner.backStyle = 1;
        c("Timer8").setEnabled(true);
        maout();
    }
    c("Timer3").setEnabled(true);
}

void Lumarek::maout() {
    for (const char* name : {"Label1", "Label25", "Image2"}) c(name).visible = false;
    for (const char* name : {"Label21", "Label22"}) {
        c(name).foreColor = kDarkGrey;
        c(name).fontSize = 12;
    }
    frame::Control& banner = c("Label4");
    banner.backStyle = 1;
    banner.caption = kChooseAndDeal;
    banner.fontSize = 12;
    banner.foreColor = kMediumCyan;
    c("Timer6").setEnabled(false);
    c("Timer9").setEnabled(true);
    c("Image4").visible = true;
    c("Label27").visible = true;
    son("6");
    ini();
}

void Lumarek::retour_de_maout() {
    c("Image4").visible = false;
    c("Timer9").setEnabled(false);
    c("Timer7").setEnabled(true);
    c("Label27").visible = false;
    c("Label1").visible = false;
    c("Label25").visible = true;
}

// Board reset; it also ends a check in progress, so that no step of the old
// check acts on the next series.
void Lumarek::ini() {
    for (const char* tile : {"Image11", "Image12", "Image13", "Image14", "Image15"}) c(tile).visible = true;
    const card_drag::Controls& names = engine_.controls();
    for (const std::string& slot : names.slots) c(slot).visible = true;
    for (const std::string& card : names.cards) {
        c(card).visible = true;
        c(card).foreColor = kYellow;
    }
    c("Niv_live").visible = false;
    c("Niv_live").caption = "1";
    c("lab_souris").caption = "0";
    c("Label4").caption = kChooseAndDeal;
    c("lab_timer2").caption = "1";
    c("Timer3").setEnabled(false);
    engine_.setDragModes(0, 1);
    for (const std::string& card : names.cards) c(card).caption = "0";
    engine_.clearDragLabels();
    engine_.emptySlots();
    engine_.stopCheck();
}

}  // namespace games
