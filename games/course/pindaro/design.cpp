// The window as designed, in stacking order (earlier controls lie above
// later ones): the quit label and the button row, the victory and breakdown
// screens, the car, the course, its decor and background, the breakdown
// backdrop under everything; then the hidden state labels and the timers.
#include <string>

#include "frame/colours.h"
#include "games/course/pindaro/pindaro.h"

namespace games {

namespace {

using frame::Control;
using frame::image;
using frame::label;
using frame::line;
using frame::Picture;
using frame::shapeCtl;
using frame::stateLabel;
using frame::timer;
using namespace pindaro;
using namespace frame::colour;

// The size is given in pixels and converted to twips for the box, while the painter keeps the
// pixel size; left and top are twips already.
Control picture(const char* name, int left, int top, const char* painter, int widthPx, int heightPx) {
    return image(name).at(left, top, widthPx * frame::kTwipsPerPixel, heightPx * frame::kTwipsPerPixel)
        .showing(Picture::design(painter, widthPx, heightPx));
}

// A picture drawn to fill its box.
Control stretchedPicture(const char* name, int left, int top, int width, int height, const char* painter) {
    // The opposite conversion to picture(): the box is given in twips, and the painter's pixel
    // size is worked out from it.
    return image(name).at(left, top, width, height).stretched()
        .showing(Picture::design(painter, width / frame::kTwipsPerPixel, height / frame::kTwipsPerPixel));
}

Control partName(const char* name, int left, int top, int width) {
    return label(name).at(left, top, width, 375).fore(kNavy).transparent().font(12, true);
}

// The box need not be square: Shape2 is 1335 by 1215. Clicks on squares 7 and 14 are taken by the
// transparent labels lying above their circles.
Control circle(const char* name, int left, int top, int width, int height, std::uint32_t colour) {
    return shapeCtl(name).at(left, top, width, height).shaped(frame::ShapeKind::Circle).back(colour);
}

Control courseLine(const char* name, int x1, int y1, int x2, int y2) {
    return line(name).ends(x1, y1, x2, y2).border(kBlack, 2);
}

// The pictures and the black label come before the frames, which occupy the same places and would
// otherwise lie in front of them. The die at left 2040, for example, falls inside Image8, which
// spans 1800 to 3270.
void addButtonRow(frame::Design& d) {
    auto& c = d.controls;
    c.push_back(label("Label17").withCaption("Label17").at(8160, 6600, 1215, 375));
    c.push_back(picture("Image16", 7680, 5760, "arrows", 29, 77));
    c.push_back(picture("Image10", 2040, 6120, "die", 57, 49));
    c.push_back(label("Label12").at(3480, 6240, 855, 495).back(kBlack));
    c.push_back(picture("Image15", 4800, 6120, "replay", 80, 50));
    c.push_back(picture("Image25", 6360, 6240, "new-game", 57, 33));
    c.push_back(stretchedPicture("Image8", 1800, 6000, 1470, 1065, "button-frame"));
    c.push_back(stretchedPicture("Image11", 3240, 6000, 1350, 1065, "button-frame"));
    c.push_back(stretchedPicture("Image9", 4560, 6000, 1575, 1065, "button-frame"));
    c.push_back(stretchedPicture("Image26", 6120, 6000, 1350, 1065, "button-frame"));
}

void addVictoryScreen(frame::Design& d) {
    auto& c = d.controls;
    auto victoryText = [](const char* name, int left, int top, int width, int height) {
        return label(name).at(left, top, width, height).fore(kBlue).back(kWhite).font(18, true).align(2);
    };
    c.push_back(victoryText("Label50", 3840, 960, 4695, 615));
    c.push_back(victoryText("Label51", 4320, 1560, 3855, 855));
    c.push_back(image("skeudenn18").at(1440, 840, 1800, 1800));
    c.push_back(stretchedPicture("Image12", 120, 240, 9000, 2880, "desert"));
    c.push_back(picture("Skeudenn22", 3500, 3120, "dromedary", 362, 193));
    c.push_back(stretchedPicture("Image21", 3840, 120, 675, 405, "garland"));
}

// The spare parts lie above the breakdown text, so its right-aligned words
// stay clear of them.
void addBreakdownScreen(frame::Design& d) {
    auto& c = d.controls;
    c.push_back(label("Label57").at(240, 6120, 6015, 615).fore(kWhite).back(kRed).font(18, true));
    c.push_back(partName("Label61", 5400, 3240, 3015));
    c.push_back(partName("Label64", 2880, 2160, 1935));
    c.push_back(partName("Label62", 600, 3360, 2175).align(2));
    c.push_back(partName("Label63", 3000, 480, 1935));
    // The tyre, spark plug and battery occupy the same area, so with more than one visible the
    // earlier would lie over the later.
    c.push_back(stretchedPicture("Image24", 480, 840, 2295, 2415, "tyre"));
    c.push_back(stretchedPicture("Image23", 1320, 120, 855, 3255, "spark-plug"));
    c.push_back(stretchedPicture("Image20", 480, 840, 2295, 2175, "battery"));
    c.push_back(picture("Image7", 3120, 3120, "tow-truck", 200, 169));
    c.push_back(label("Label56").at(240, 1320, 8535, 735).fore(kWhite).back(kRed).font(24, true).align(1));
}

// The numbered squares, then the breakdown squares: each click area lies
// above its car part and circle (the battery answers clicks itself).
void addCourse(frame::Design& d) {
    auto& c = d.controls;
    // Text and background have the same colour, so a number cannot be read until one of the two
    // colours changes.
    for (const Square& square : course())
        if (!square.breaksDown())
            c.push_back(label(square.control).withCaption(std::to_string(square.number))
                            .at(square.left, square.top, square.width, square.height)
                            .back(square.colour).fore(square.colour));
    // Added before the click area of square 25 and therefore above it: a click here reaches
    // Image17 and not Label16.
    c.push_back(picture("Image17", 1680, 5040, "battery", 65, 33));
    for (const Square& square : course())
        if (square.breaksDown())
            c.push_back(label(square.control).at(square.left, square.top, square.width, square.height).transparent());
    c.push_back(picture("Image13", 240, 600, "tyre", 73, 65));
    c.push_back(picture("Image14", 8520, 120, "spark-plug", 33, 105));
    c.push_back(circle("Shape1", 120, 360, 1335, 1335, kGreen));
    c.push_back(circle("Shape2", 8160, 240, 1335, 1215, kYellow));
    // Wider than the click area but centred on it: 1440 + 1455 / 2 and 1680 + 975 / 2 both give
    // 2167.5.
    c.push_back(circle("Shape4", 1440, 4800, 1455, 1095, kBlue));
    // Each line bridges the gap between two successive squares. Line1 runs from the top of square
    // 6 at 1920 up to 1680, just inside square 7, whose area ends at 360 + 1335 = 1695.
    c.push_back(courseLine("Line1", 840, 1920, 840, 1680));
    c.push_back(courseLine("Line3", 1440, 960, 1680, 960));
    c.push_back(courseLine("Line4", 8040, 960, 8280, 960));
    c.push_back(courseLine("Line16", 8760, 1680, 8760, 2160));
    c.push_back(courseLine("Line17", 2160, 4560, 2160, 4800));
    c.push_back(courseLine("Line2", 2640, 5280, 3000, 5280));
}

void addDecor(frame::Design& d) {
    auto& c = d.controls;
    c.push_back(picture("Image4", 3000, 4560, "bar", 288, 22));
    c.push_back(picture("Image3", 3000, 5520, "bar", 288, 22));
    c.push_back(picture("Image5", 7800, 4800, "finish", 97, 57));
    c.push_back(picture("Image19", 120, 7080, "strip", 620, 8));
    c.push_back(courseLine("Line14", 0, 0, 840, 0));
    // Must follow the squares and the rest of the decor, since a control added after it would lie
    // behind the picture.
    c.push_back(stretchedPicture("Image2", 0, 0, 10020, 7290, "course"));
    c.push_back(label("Label55").at(0, 0, 10080, 7335).back(kWhite));
}

void addState(frame::Design& d) {
    auto& c = d.controls;
    for (const char* zero : {"Label13", "Label14", "Label20", "Label22", "Label54", "Label45", "Label18", "Label40"})
        c.push_back(stateLabel(zero, "0"));
    c.push_back(stateLabel("Label19", "10"));
    c.push_back(stateLabel("Label21", "1"));
    c.push_back(stateLabel("Label48", "1"));
    // Labels and captions come from the table: Label42 gets 7, Label43 gets 14 and Label44 gets
    // 25.
    for (const Square& square : course())
        if (square.breaksDown()) c.push_back(stateLabel(square.numberLabel, std::to_string(square.number)));
    c.push_back(stateLabel("niv_yezh", "1"));
    c.push_back(timer("Timer1", 880));
    // Marked stopped, Timer2 and Timer6 stay idle until code enables them; Timer1 and Timer7 lack
    // the mark.
    c.push_back(timer("Timer2", 880).stopped());
    c.push_back(timer("Timer6", 30000).stopped());
    c.push_back(timer("Timer7", 30000));
}

}  // namespace

frame::Design pindaroDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.backColor = kWhite;
    // The order of these calls is the stacking order, so moving one changes what covers what. The
    // car stands between the breakdown screen, which can cover it, and the course, whose squares
    // it covers.
    addButtonRow(d);
    addVictoryScreen(d);
    addBreakdownScreen(d);
    d.controls.push_back(picture("Image6", 360, 5640, "car", 57, 33));
    addCourse(d);
    addDecor(d);
    addState(d);
    return d;
}

}  // namespace games
