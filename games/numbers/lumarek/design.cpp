// Lumarek's window: the board in stacking order (topmost first), then the
// hidden state labels and the timers.
#include "games/numbers/lumarek/lumarek.h"

#include <utility>

namespace games {

namespace {

using frame::image;
using frame::label;
using frame::Picture;
using frame::timer;

// Board.cpp keeps its own copy of this text, which ini() and maout() write into Label4. A change
// of wording has to be made in both places, and in the StartScreen test.
constexpr const char* kChooseAndDeal = "Dibabit ur splujadenn ha KROGIT !";

// Colours are 0xBBGGRR, so 0xC0C000 is a medium cyan and 0xFFFF yellow. All four labels start in
// the cyan that choisir_activite() later leaves on the chosen one while it greys the rest.
frame::Control activityLabel(const char* name, const char* caption, int left, int top, int height) {
    return label(name).withCaption(caption).at(left, top, 1935, height).fore(0xC0C000).transparent().font(12, true).align(2);
}

}  // namespace

// The constructor hands this design to Program before the engine is built on the form. Handlers
// find controls by name through c(), so a control renamed here must be renamed in every string
// that refers to it.
frame::Design lumarekDesign() {
    frame::Design d;
    d.window.backColor = 0xFFFFFF;
    auto& c = d.controls;
    c.push_back(activityLabel("Label19", "Splujadenn 4", 3120, 480, 375));
    c.push_back(activityLabel("Label6", "Splujadenn 3", 5280, 480, 375));
    c.push_back(activityLabel("Label5", "Splujadenn 2", 5280, 120, 495));
    c.push_back(activityLabel("Label3", "Splujadenn 1", 3120, 120, 375));
    // White panel behind the transparent activity labels. It spans 2880 to 7455, and the rightmost
    // labels end at 5280 + 1935 = 7215.
    c.push_back(label("Label18").at(2880, 0, 4575, 975).back(0xFFFFFF));
    c.push_back(label("Label4").withCaption(kChooseAndDeal).at(0, 0, 2895, 975).back(0xC00000).fore(0xFF00).font(12, true).align(2));
    // Empty until an activity message writes its instruction here; maout() hides it and
    // retour_de_maout() shows it again.
    c.push_back(label("Label25").at(2520, 4200, 6615, 255).back(0x800000).fore(0xFFFF).font(9.75, true).align(2));
    c.push_back(label("Label27")
                    .withCaption("Braw gounezet ho peus ! Waet eo ar maout genoc'h !")
                    .at(2880, 1560, 6375, 1215).fore(0xFFFF).transparent().font(24).align(2).hidden());
    // Sizes follow the pictures at 15 units a pixel: 216 × 15 = 3240 and 182 × 15 = 2730. Shown,
    // the diver lies over cards 2 to 4, which is why donne() hides it before dealing.
    c.push_back(image("Image4").at(4200, 3000, 3240, 2730).showing(Picture::design("diver", 216, 182)).hidden());
    c.push_back(label("Label22").withCaption("KONTROLL").at(1800, 6480, 1695, 495).fore(0x404040).transparent().font(12, true).align(2));
    c.push_back(label("Label21").withCaption("KROGIT !").at(240, 6480, 1335, 495).fore(0xC0C000).transparent().font(12, true).align(2));
    c.push_back(image("Image1").at(7920, 6000, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    c.push_back(image("Image2").at(4200, 6240, 3435, 975).showing(Picture::design("zigzag", 229, 65)));
    const int slotLefts[5] = {2520, 3960, 5400, 6840, 8040};
    for (int n = 5; n >= 1; --n)
        c.push_back(label("Lab_niver" + std::to_string(n))
                        .at(slotLefts[n - 1], 2280, 975, 615).back(0xFFFF).transparent()
                        .fore(0x800000).font(24, true).align(2).draggable());
    // Cards 3 and 4 sit 120 units left of slots 3 and 4, so the cards need their own table.
    const int cardLefts[5] = {2520, 3960, 5280, 6720, 8040};
    for (int k = 5; k >= 1; --k)
        c.push_back(label("Lab_aplud" + std::to_string(k))
                        .withCaption("0").at(cardLefts[k - 1], 3480, 1050, 600).back(0x800000)
                        .fore(0xFFFF).font(24, true).align(2).tip("Risklañ-diblasañ").draggable());
    // Water tiles, named apart from the slots they lie under.
    const std::pair<const char*, int> tiles[5] = {{"Image15", 5}, {"Image14", 3}, {"Image13", 1}, {"Image12", 4}, {"Image11", 2}};
    // Pushed after the slots, the tiles lie beneath them and show through their transparent backs.
    // Image15, for example, takes slotLefts[4] = 8040.
    for (const auto& [name, underSlot] : tiles)
        c.push_back(image(name).at(slotLefts[underSlot - 1], 2280, 1050, 600).showing(Picture::design("water", 32, 32)).stretched());
    c.push_back(label("Label1").at(3000, 1440, 5535, 4215).back(0xC00000).hidden());
    c.push_back(label("dorn_newez").withCaption("0").at(0, 0, 255, 495).fore(0xFF0000).transparent());
    c.push_back(label("Label2").withCaption("Kuitaad").at(8400, 6840, 1095, 375).fore(0xFF).transparent().font(13.5).align(2));
    c.push_back(image("Image9").at(-120, -120, 10005, 5820).showing(Picture::design("photo", 667, 388)).stretched());

    // An activity of "0" means none chosen, and krogit() and banner() then refuse to deal.
    for (const char* name : {"niv_activité", "niv_yezh"}) c.push_back(frame::stateLabel(name, "0"));
    // The frame phases must start within "1" to "3": animateFrames() returns on any other caption,
    // so a "0" would never move on.
    for (const char* name : {"Niv_live", "niv_anime1", "niv_anime2", "niv_anime3", "niv_anime8", "niv_anime9"})
        c.push_back(frame::stateLabel(name, "1"));
    for (auto& state : card_drag::stateLabels()) c.push_back(std::move(state));
    for (auto& check : card_drag::checkTimers()) c.push_back(std::move(check));
    // Intervals are in milliseconds. Once Form_Load() has run, Timer7 is the one timer of these
    // six left enabled.
    c.push_back(timer("Timer3", 300));
    c.push_back(timer("Timer5", 500));
    c.push_back(timer("Timer6", 500));
    c.push_back(timer("Timer7", 300));
    c.push_back(timer("Timer8", 500));
    c.push_back(timer("Timer9", 300));
    return d;
}

}  // namespace games
