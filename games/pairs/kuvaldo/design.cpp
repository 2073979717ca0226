/*
 * Builds the game's window as data: kuvaldoDesign() returns a Design, which the Kuvaldo
 * constructor hands to Program. The small helpers each make one Control with the settings its
 * group shares, and the function appends them to a single list. The order of that list is the
 * stacking order, front first: faces come before backs, and the background picture comes after the
 * visible controls. placeOf() positions the face, the back and the letter label of a card alike,
 * so the three coincide.
 */
#include <algorithm>
#include <array>
#include <string>

#include "frame/colours.h"
#include "games/pairs/kuvaldo/kuvaldo.h"
#include "games/pairs/kuvaldo/places.h"

namespace games {

namespace {

using frame::Control;
using frame::image;
using frame::label;
using frame::Picture;

using namespace frame::colour;
// Must exceed 7200, the height of the background picture, for a control placed here to stay out of
// view.
constexpr int kBelowWindow = 7440;

// Column lefts and row tops of the cards inside the board.
constexpr std::array<int, 4> kColumns{480, 2280, 4080, 5880};
// With cards 1335 by 495, the last column ends at 7215 and the last row at 4335, inside the 7452
// by 4935 board.
constexpr std::array<int, 4> kRows{600, 1680, 2760, 3840};
// The backs that are three twips larger than the others.
constexpr std::array<int, 6> kLargerBacks{7, 8, 12, 15, 16, 20};

struct CardPlace {
    int left, top;
};
// Code 16 has index 9, so column 1 and row 2: left 2280, top 2760. The code must be 7 to 22; 23
// would already read past the end of kRows.
CardPlace placeOf(int code) {
    const int index = code - kuvaldo::kFirstCard;
    return {kColumns[index % 4], kRows[index / 4]};
}

Control variantLabel(const char* name, const char* caption, int left, int height, int alignment) {
    return label(name).withCaption(caption).at(left, 6720, 1215, height).fore(kYellow).transparent().font(9.75, true).align(alignment);
}

// The name stands in as caption until play writes over it: msg() fills Label36, niv() Label35, and
// kont() Label38.
Control greenLabel(const char* name, int left, int top, int width, int height, double points) {
    return label(name).withCaption(name).at(left, top, width, height).fore(kGreen).transparent().font(points, true).align(2);
}

// The victory texts wait below the window until the victory places them.
Control victoryText(const char* name) {
    return label(name).withCaption(name).at(240, kBelowWindow, 4815, 615).fore(kCyan).transparent().font(24);
}

// Odd boxes go left and even ones right, two to a row: box 5 lands at 7800, 2040 and box 8 at
// 8760, 2640.
Control fishBox(const char* name, int box) {
    const int left = box % 2 == 1 ? 7800 : 8760, top = 840 + 600 * ((box - 1) / 2);
    return image(name).at(left, top, 735, 495).stretched().bordered();
}

Control state(const char* name) { return frame::stateLabel(name, name); }

}  // namespace

frame::Design kuvaldoDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.caption = "Form1";
    d.window.backColor = 0xFF0000;

    auto& c = d.controls;
    c.push_back(label("Label29").withCaption("Kuitaad").at(8280, 6720, 1215, 375).fore(kRed).transparent().font(13.5).align(2));
    c.push_back(variantLabel("Label31", "Choaz 2", 1320, 375, 2));
    c.push_back(variantLabel("Label30", "Choaz 1", 240, 255, 0));
    c.push_back(image("Image18").at(7800, 5880, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    c.push_back(victoryText("Label39"));
    c.push_back(victoryText("Label40"));
    c.push_back(greenLabel("Label36", 2880, 6120, 4815, 975, 18));
    c.push_back(greenLabel("Label35", 7680, 120, 1935, 495, 24));
    c.push_back(greenLabel("Label38", 8040, 3600, 1335, 1095, 48));
    // In front of the fish boxes, empty until the first victory.
    c.push_back(image("Image3").at(7680, 1200, 1932, 2292).stretched());
    for (int box = 1; box <= 8; ++box) c.push_back(fishBox(kuvaldo::kFishBoxes[box - 1], box));
    c.push_back(image("Image4").at(7920, 4920, 735, 735).stretched());
    c.push_back(image("Image17").at(8760, 4920, 735, 735).stretched());

    // The cards belong to this frame and their places count from its corner; kont() hides the
    // board at the victory through this one control.
    c.push_back(frame::frameBox("Frame1").at(240, 840, 7452, 4935).back(0x808000));
    // A face lies over its back, so a card showing its flag takes no click.
    for (int code = kuvaldo::kFirstCard; code <= kuvaldo::kLastCard; ++code) {
        const CardPlace p = placeOf(code);
        // Faces start at 1335 wide; newDeal() sets them to 1332.
        c.push_back(image(kuvaldo::faceImage(code)).in("Frame1").at(p.left, p.top, 1335, 495).stretched());
    }
    for (int code = kuvaldo::kFirstCard; code <= kuvaldo::kLastCard; ++code) {
        const CardPlace p = placeOf(code);
        const bool larger = std::find(kLargerBacks.begin(), kLargerBacks.end(), code) != kLargerBacks.end();
        c.push_back(image(kuvaldo::backImage(code)).in("Frame1").at(p.left, p.top, larger ? 1335 : 1332, larger ? 495 : 492).stretched());
    }
    for (int code = kuvaldo::kFirstCard; code <= kuvaldo::kLastCard; ++code) {
        const CardPlace p = placeOf(code);
        c.push_back(frame::stateLabel(kuvaldo::letterLabel(code), kuvaldo::letterLabel(code)).in("Frame1").at(p.left, p.top, 495, 255));
    }

    // Game state kept as text and reached by name: Label4 holds the layout drawn, Label5 the
    // variant, Label33 the pairs counted.
    for (const char* name : {"Label2", "Label4", "Label5", "Label6", "Label23", "Label24", "Label25", "Label28", "Label32",
                             "Label33", "Label34", "Label37", "Niv_blinkadenn1"})
        c.push_back(state(name));
    // Out of sight by its place rather than hidden.
    c.push_back(label("Niv_blinkadenn2").withCaption("Niv_blinkadenn2").at(1200, kBelowWindow, 1215, 255));

    c.push_back(image("Image47").at(0, 0, 9600, 7200).stretched().showing(Picture::design("harbour", 640, 480)));
    // Both wait for code to start them: ini() enables Timer1 for the blinking variant labels.
    c.push_back(frame::timer("Timer1", 600).stopped());
    c.push_back(frame::timer("Timer2", 600).stopped());
    return d;
}

}  // namespace games
