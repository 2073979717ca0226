/*
 * Builds the game's window as a list of controls, which the game code and the tests then look up
 * by name. A control's place in the list is its depth, so moving a line can change what is covered
 * and which picture takes a click. Positions count 15 units to a picture pixel: the mountains fill
 * 9600 by 7200 as 640 by 480. The names given to Picture::design are those trevanokPicture answers
 * to, and it returns an empty painter for an unknown one.
 */
#include "frame/colours.h"
#include "games/yesno/trevanok/trevanok.h"

namespace games {

namespace {

using namespace frame::colour;
using frame::image;
using frame::label;
using frame::Picture;
using frame::stateLabel;

// The slots lie 960 apart and are 855 wide, which leaves a gap of 105 between neighbours.
constexpr int kSlotLefts[] = {2880, 3840, 4800, 5760, 6720};

frame::Control blinkTimer(const char* name) { return frame::timer(name, 900).stopped(); }

}  // namespace

// The window as designed, front to back.
frame::Design trevanokDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.backColor = kBlack;
    auto& c = d.controls;

    c.push_back(frame::frameBox("Frame2").withCaption("Taolioù-añsi").at(600, 1680, 1455, 1575).back(kLightYellow));
    c.push_back(label("Label19").in("Frame2").withCaption("0").at(360, 120, 735, 495)
                    .fore(kRed).back(kLightYellow).font(24, true).align(2));
    // Positions inside Frame2 count from the frame's own corner: this label starts at 0 and is
    // 1455 wide, the frame's full width.
    c.push_back(label("Label20").in("Frame2").withCaption("Zero").at(0, 840, 1455, 615)
                    .fore(kRed).back(kLightYellow).font(9.75, true).align(2));
    // Slots 1 to 5 become Image4 to Image8, the names kCheeseSlots in media.cpp relies on.
    for (int slot = 1; slot <= 5; ++slot)
        c.push_back(image("Image" + std::to_string(3 + slot)).at(kSlotLefts[slot - 1], 5760, 855, 855));
    // Label21 to Label25 are bars along the foot of the slots: 6480 + 135 and 5760 + 855 both end
    // at 6615.
    for (int slot = 1; slot <= 5; ++slot)
        c.push_back(label("Label" + std::to_string(20 + slot)).at(kSlotLefts[slot - 1], 6480, 855, 135).back(kWhite));
    c.push_back(label("Label29").withCaption("Kuitaad").at(8520, 6360, 1095, 375).fore(kRed).font(13.5).transparent());
    c.push_back(image("Image24").at(7320, 3120, 1200, 750).showing(Picture::design("loudspeaker", 80, 50)));
    // Image23 and Image21 overlap Image14 and come before it, so while shown they take the clicks
    // there.
    c.push_back(image("Image23").at(7800, 1680, 1500, 1125).showing(Picture::design("bowls", 100, 75)));
    c.push_back(image("Image21").at(7680, 1680, 1500, 1275).showing(Picture::design("heart", 100, 85)));
    c.push_back(image("Image19").at(120, 120, 9600, 315).showing(Picture::design("mouse_strip", 640, 21)));
    c.push_back(label("Label12").withCaption("Trevanok").at(120, 1080, 2895, 1335)
                    .fore(kLightYellow).font(24, true).align(2).transparent());
    c.push_back(image("Image18").at(3480, 1080, 3735, 3015));
    c.push_back(label("Label27").at(2520, 5040, 5655, 495).fore(kCyan).font(18, true).align(2).transparent());
    c.push_back(label("Label26").withCaption("Taoloù-añsi").at(600, 1320, 1455, 255)
                    .fore(kWhite).font(9.75, true).align(2).transparent());
    c.push_back(image("Image17").at(8040, 5520, 435, 1155).showing(Picture::design("door", 29, 77)));
    c.push_back(label("Label17").at(2040, 4320, 6015, 495).fore(kYellow).font(18, true).align(2).transparent());
    c.push_back(image("Image15").at(3480, 1200, 3375, 2775).stretched());
    c.push_back(image("Image14").at(7440, 2040, 975, 975).stretched());
    c.push_back(image("Image1").at(7440, 1200, 975, 975).stretched());
    c.push_back(label("Label2").at(8520, 1320, 135, 1575).back(kGreen));
    c.push_back(image("Image2").at(120, 4920, 2655, 2055));
    c.push_back(image("Image22").at(2880, 840, 4500, 3375).showing(Picture::design("kitten_at_bowl", 300, 225)));
    c.push_back(image("Image20").at(2880, 840, 4500, 3375).showing(Picture::design("cat_with_toy", 300, 225)));
    // Shares its corner with Image2. At 159 by 118 pixels it is smaller than its 200 by 150
    // picture, hence the stretching.
    c.push_back(image("Image16").at(120, 4920, 2385, 1770).stretched().showing(Picture::design("cat", 200, 150)));
    c.push_back(label("Label16").at(3120, 1680, 135, 1575).back(kGreen));
    c.push_back(image("Image25").at(0, 0, 9600, 7200).showing(Picture::design("mountains", 640, 480)));

    // Hidden state labels, with their design captions as start values.
    for (const char* name : {"niv_yezh", "niv_kont", "chrono", "Label3", "Label6", "Label7", "Label9", "Label4",
                             "Label13", "Label15", "Label28"})
        c.push_back(stateLabel(name, name));
    c.push_back(stateLabel("Label18", ""));

    // The timers start stopped, so no blinking happens until the game turns one on.
    for (const char* name : {"Timer3", "Timer4", "Timer5", "Timer6"}) c.push_back(blinkTimer(name));
    return d;
}

}  // namespace games
