/*
 * Describes the Tiruvel window as data: its caption, colour and font, then one ordered list of
 * controls with their places, colours and pictures. Small local helpers build the kinds that
 * recur, so that the members of a kind share their size and painter rules. The game's methods find
 * the controls by the names given here, and tiruvelPicture finds the painters by the names the
 * helpers pass on, so a name changed here must change there too.
 */
#include "frame/colours.h"
#include "games/falling/tiruvel/tiruvel.h"

namespace games {

namespace {
using namespace frame::colour;

// Every picture but the arrows stretches to its control.
frame::Control picture(const char* name, int left, int top, int width, int height, const char* painter) {
    // The control is placed in twips but its picture is asked for in pixels, hence the divisions.
    // Both keep the same proportions, so the stretching hardly distorts the drawing.
    return frame::image(name).at(left, top, width, height).stretched().showing(
        frame::Picture::design(painter, width / frame::kTwipsPerPixel, height / frame::kTwipsPerPixel));
}
// The machines share one left because bagTick measures each catch against Image10 alone, and the
// move buttons shift all four alike. Image10's top of 5000 matters as well: a bag falling from 600
// in steps of 200 lands on it exactly at the 22nd step, and bagTick compares the two tops with ==.
frame::Control machine(const char* name, int top, const char* painter) {
    return picture(name, 4320, top, 2172, 972, painter);
}
// These stand on one spot, so each etape method hides the earlier ones as it shows its own.
frame::Control sideMachine(const char* name, const char* painter) { return picture(name, 240, 3960, 1095, 615, painter); }
// The places given for the four bags are not among the game's columns; emplacement overwrites left
// with a column, and a catch sets top back to 600.
frame::Control bag(const char* name, int left, int top, int width, int height) {
    return picture(name, left, top, width, height, "cement bag");
}
// The two buttons take the window's font.
frame::Control moveButton(const char* name, int left, std::uint32_t fore, std::uint32_t back) {
    // Label1 spans 4200 to 5655 and Label3 starts at 5640, so the two buttons touch, with a 15
    // twip overlap at their borders. Their words come from message 3.
    return frame::label(name).at(left, 6360, 1455, 375).fore(fore).back(back).bordered().cross().align(2);
}
}  // namespace

// The intervals of Timer1 to Timer4 (300, 800, 1100, 2500) are repeated in vitesse, which can
// write them again at a new stage; change both together. Those timers start stopped, and nextLevel
// starts Timer2 to Timer4 one stage at a time.
frame::Design tiruvelDesign() {
    frame::Design d;
    d.window.caption = "Tiruvel";
    // Grey until a win, when gagne paints the window kBlue.
    d.window.backColor = 0x808080;
    d.window.maximised = true;
    d.window.font.size = 12;
    d.window.font.bold = true;
    // Earlier controls lie on top; the frame and the button above every label
    // and picture whatever their place here.
    d.controls = {
        frame::frameBox("Frame1").at(120, 1680, 1695, 2175).bordered().font(8.25, true).fore(kWhite).back(kTeal),
        // The count takes the frame's font.
        frame::label("Label2").in("Frame1").at(480, 720, 735, 255).fore(kRed).back(kWhite).align(2),
        frame::label("Label4").in("Frame1").at(240, 1080, 1215, 255).font(9.75, true).fore(kRed).back(kWhite).align(2),
        frame::button("Command1").withCaption("Skramm").at(8520, 7560, 1455, 495).font(8),
        picture("Image21", 240, 5400, 1455, 855, "new game"),
        frame::label("Label28").withCaption("Kuitaad").at(8400, 5880, 975, 375).font(13.5).fore(kRed).transparent(),
        frame::image("Image24").at(7920, 5040, 435, 1155).showing(frame::Picture::design("arrows", 29, 77)),
        frame::label("Term_skramm").withCaption("Skramm 640 x 480").at(4080, 7560, 4335, 495).font(24, true).fore(kRed).back(kWhite),
        frame::label("Label19").at(5040, 2040, 4095, 735).font(13.5, true).fore(kYellow).transparent(),
        frame::label("Label12").at(6500, 240, 2775, 1455).font(24, true).fore(kYellow).transparent().align(2),
        frame::label("Label14").at(240, 6360, 3735, 375).font(13.5, true).fore(kBlue).back(kYellow).align(2),
        frame::label("Label13").at(7320, 6360, 2055, 375).font(13.5, true).fore(kBlue).back(kYellow).align(2),
        picture("Image23", 4560, 1920, 2535, 2775, "loss"),
        frame::label("Label10").at(2040, 480, 6975, 1215).font(24, true).fore(kRed).back(kWhite).align(2),
        sideMachine("Image22", "crane"),
        machine("Image19", 4920, "crane"),
        sideMachine("Image18", "backhoe loader"),
        machine("Image17", 4920, "backhoe loader"),
        machine("Image16", 5000, "bulldozer"),
        sideMachine("Image15", "bulldozer"),
        bag("Image14", 7800, 5160, 612, 492),
        bag("Image13", 1560, 4800, 615, 495),
        bag("Image12", 2280, 5040, 615, 495),
        picture("Image11", 3480, 720, 2775, 1935, "victory"),
        machine("Image10", 5000, "dump truck"),
        bag("Image9", 9720, 4440, 612, 492),
        frame::image("Image8").at(1700, 600, 7095, 3975).stretched().hidden(),
        picture("Image7", 1680, 480, 7215, 4095, "scene 4"),
        picture("Image6", 1800, 600, 7095, 3975, "scene 3"),
        picture("Image5", 2000, 600, 7095, 3975, "scene 2"),
        picture("Image3", 480, 120, 855, 1095, "cement bag"),
        sideMachine("Image2", "dump truck"),
        picture("Image1", 1900, 480, 7215, 4215, "scene 1"),
        frame::label("Label8").at(120, 1320, 1695, 255).font(8.25, true).fore(kWhite).back(kTeal).align(2),
        frame::label("Label7").at(120, 4680, 1695, 255).font(9.75, true).fore(kWhite).back(kTeal).align(2),
        frame::label("Label6").at(2160, 2760, 6255, 1455).font(24).fore(kWhite).back(kBlue),
        frame::label("Label5").at(2040, 120, 6975, 375).font(18, true).fore(kWhite).back(kRed).align(2),
        moveButton("Label3", 5640, kRed, kWhite),
        moveButton("Label1", 4200, kWhite, kRed),
        frame::label("Label22").hidden(),
        frame::label("Label23").hidden(),
        frame::label("Label25").hidden(),
        frame::stateLabel("Label11", "Label11"),
        frame::stateLabel("Label21", "Label21"),
        frame::stateLabel("Label15", "Label15"),
        frame::stateLabel("Label17", "Label17"),
        frame::stateLabel("Label27", "Label27"),
        frame::stateLabel("Lab_timer", "Lab_timer"),
        frame::stateLabel("Label9", "Label9"),
        frame::stateLabel("Label26", "Label26"),
        frame::timer("Timer1", 300).stopped(),
        frame::timer("Timer2", 800).stopped(),
        frame::timer("Timer3", 1100).stopped(),
        frame::timer("Timer4", 2500).stopped(),
        frame::timer("Timer5", 2060).stopped(),
        frame::timer("Timer6", 880),
    };
    return d;
}

}  // namespace games
