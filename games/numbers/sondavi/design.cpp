/*
 * Builds the whole window as one list of controls, holding both the play screen and the victory
 * screen. List order is stacking order, front to back, so moving an entry changes what covers
 * what. The shared card_drag part supplies the slot and card names, the check timers and some of
 * the state labels, which keeps this layout and the drag engine on the same names. Positions are
 * in twips, 15 to a pixel: a picture 1125 by 900 is painted at 75 by 60.
 */
#include "frame/colours.h"
#include "frame/design.h"
#include "games/numbers/card_drag/card_drag.h"
#include "games/numbers/sondavi/sondavi.h"

namespace games {

using frame::image;
using frame::label;
using frame::Picture;
using frame::timer;

namespace {

using namespace frame::colour;

// A word of the victory line: yellow on a dark grey band.
frame::Control victoryWord(const char* name, const char* caption, int l, int t, int w, int h, double size,
                           bool bold) {
    return label(name).withCaption(caption).at(l, t, w, h).fore(kYellow).back(kDarkGrey).font(size, bold);
}

// The names share one left edge and width and differ only in height and colour. The edge follows
// from the victory panel: its stripes end at pixel 72, and 600 + 72 * 15 = 1680, so each name
// starts where its stripe stops.
frame::Control beltName(const char* name, const char* caption, int top, std::uint32_t colour) {
    return label(name).withCaption(caption).at(1680, top, 1335, 255).fore(colour).transparent().font(8.25, true);
}

// Slots, cards and slot pictures all use these lefts, so card k stands under slot k. The step is
// 1080 twips, which leaves 30 between cards 1050 wide.
constexpr int kColumnLefts[5] = {3720, 4800, 5880, 6960, 8040};
// The slot pictures lie behind slots 1 to 5 in this order.
constexpr const char* kSlotPictures[5] = {"Image13", "Image11", "Image14", "Image12", "Image15"};

}  // namespace

frame::Design sondaviDesign() {
    frame::Design d;
    d.window.backColor = 0xC0FFFF;
    auto add = [&d](frame::Control c) { d.controls.push_back(std::move(c)); };
    const games::card_drag::Controls board;

    // Play screen; earlier controls lie over later ones.
    add(label("Label34").withCaption("Krogit !").at(720, 960, 1095, 495).fore(kYellow).transparent().font(15));
    add(label("Label4").withCaption("Renkit ag ar bihannañ d'ar brassañ.").at(3960, 3120, 4815, 255)
            .fore(kOrange).transparent().font(9.75, true).align(2));
    add(image("Image8").at(3840, 6000, 1125, 900).showing(Picture::design("belt_knot", 75, 60)).tip("Newez"));
    add(image("Image6").at(480, 5520, 8625, 150).showing(Picture::design("strip", 575, 10)));
    add(image("Image4").at(840, 960, 2160, 2115).tip("Klikit warnon"));
    add(image("Image2").at(360, 3480, 3270, 2115).showing(Picture::design("fighters", 218, 141)));
    // These come before the slot pictures at the same place, so a number dropped on a slot is
    // drawn over its picture.
    for (int n = 1; n <= 5; ++n)
        add(label(board.slots[n - 1]).at(kColumnLefts[n - 1], 1800, 975, 1095).fore(kNavy).back(kYellow)
                .transparent().font(24, true).align(2));
    for (int k = 1; k <= 5; ++k)
        add(label(board.cards[k - 1]).withCaption("0").at(kColumnLefts[k - 1], 3720, 1050, 1080).fore(kYellow)
                .back(kNavy).font(24, true).align(2).tip("Kemerit-me ha laoskit-me !"));
    for (int n = 1; n <= 5; ++n)
        add(image(kSlotPictures[n - 1]).at(kColumnLefts[n - 1], 1800, 1050, 1080).stretched()
                .showing(Picture::design("slot_card", 70, 72)));
    add(label("Label6").withCaption("Karate").at(7560, 840, 1455, 615).fore(kRed).back(kWhite).font(18, true)
            .align(2));
    add(label("Label5").withCaption("Sondavi").at(4080, 840, 3255, 615).back(0x8080FF).font(18, true).align(2));

    // Victory screen.
    add(victoryWord("Label27", "Waet", 1440, 4680, 1335, 495, 24, true));
    add(victoryWord("Label28", "eo", 3120, 4800, 375, 375, 12, true));
    add(victoryWord("Label29", "ar", 3720, 4560, 1095, 615, 24, true).underline());
    add(victoryWord("Label30", "maout", 5400, 4680, 1575, 615, 24, false).italic());
    add(victoryWord("Label31", "genoc'h", 7440, 4920, 855, 375, 12, false));
    add(victoryWord("Label32", "!", 8640, 3960, 735, 1095, 48, true).italic());
    add(image("Image5").at(3600, 1560, 4140, 2535).showing(Picture::design("bowing_karateka", 276, 169)));
    add(beltName("Label25", "Gouriz gwenn", 2280, kWhite));
    // Unlike the other belts this one has its own white band, wider to the left, with two spaces
    // to indent the text. Its right edge is the same: 1560 + 1455 = 1680 + 1335 = 3015.
    add(label("Label24").withCaption("  Gouriz du").at(1560, 3720, 1455, 255).back(kWhite).font(8.25, true));
    add(beltName("Label23", "Gouriz gell", 3480, 0x4080));
    add(beltName("Label22", "Gouriz glaz", 3120, kCyan));
    add(beltName("Label21", "Gouriz gwer", 2880, kGreen));
    add(beltName("Label20", "Gouriz melen", 2520, kYellow));
    // The dark backing must come after the belt names and before the panel, so that it lies under
    // the first and over the second.
    add(label("Label19").at(1560, 2160, 1455, 1575).back(0x404000));
    add(victoryWord("Label18", "Braw !  Gounezit ho peus !", 2160, 240, 6135, 735, 24, true).align(2));
    add(image("Image3").at(600, 1200, 2640, 3135).showing(Picture::design("victory_panel", 176, 209)));

    // Under everything that stands on it: the mat.
    add(label("Label1").at(360, 720, 8895, 4935).back(0xC00000));
    add(label("Label2").withCaption("Kuitaad").at(8400, 6720, 1095, 375).fore(kRed).transparent().font(13.5)
            .align(2));
    add(image("Image1").at(7920, 5880, 435, 1155).showing(Picture::design("arrows", 29, 77)));

    // The screen-size notice, hidden from start-up on.
    add(label("Term_skramm").withCaption("Skramm 640 x 480").at(120, 6720, 1935, 255).transparent());
    add(frame::button("Command1").withCaption("Skramm").at(2160, 6600, 975, 375));

    add(timer("Timer1", 880));
    add(timer("Timer3", 300));
    add(timer("Timer5", 300));
    add(timer("Timer6", 150));
    add(timer("Timer7", 500));
    for (auto& t : card_drag::checkTimers()) add(t);

    // Hidden state labels.
    for (auto& l : card_drag::stateLabels()) add(l);
    // The captions are the game's state and are compared as text. "1" is the first level, and "0"
    // stands for no series yet, since series numbers start at 1.
    add(frame::stateLabel("Niv_live", "1"));
    add(frame::stateLabel("dorn_newez", "0"));
    add(frame::stateLabel("niv_anime1", "1"));
    add(frame::stateLabel("niv_anime2", "1"));
    add(frame::stateLabel("niv_anime3", "1"));
    add(frame::stateLabel("Niv_anime6", "Niv_anime6"));
    add(frame::stateLabel("Label17", "Label17"));
    return d;
}

}  // namespace games
