// Ferosal's window, borderless and teal. Earlier controls lie in front of
// later ones: the lost picture over the won picture, the won picture over
// the grid, the light-green box over the predator picture.
#include "frame/colours.h"
#include "games/gridsearch/ferosal/ferosal.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

namespace {

using frame::Control;
using frame::image;
using frame::label;
using frame::Picture;

using namespace frame::colour;

// Ferosal's top row runs `Label8`, `Label7`, `Label6`, then on in label order.
const gridsearch::GridRows kRows{{{"Label8", "Label7", "Label6", "Label9", "Label10"},
                                  {"Label11", "Label12", "Label13", "Label14", "Label15"},
                                  {"Label16", "Label17", "Label18", "Label19", "Label20"},
                                  {"Label21", "Label22", "Label23", "Label24", "Label25"},
                                  {"Label26", "Label27", "Label28", "Label29", "Label31"}}};

// Adds the box for the found carrots and, inside it, four pictures with a caption under each.
// Picture n and caption n belong together as `Image`n and `Label`n, and `ini2` hides all eight by
// those names at the start of a round.
void addFoundItems(std::vector<Control>& c) {
    c.push_back(frame::frameBox("Frame1").at(120, 4800, 7455, 1695).back(kTeal).fore(kGreen).font(12, true).cross().bordered());
    // Lefts inside the frame, not the window: the tops of 240 and 1200 would otherwise lie far
    // above the frame's own 4800.
    const int pictureLefts[] = {600, 2280, 4080, 6000};
    for (int n = 0; n < 4; ++n)
        c.push_back(image("Image" + std::to_string(n + 1))
                        .in("Frame1")
                        .at(pictureLefts[n], 240, 975, 975)
                        .stretched()
                        .cross()
                        .showing(Picture::design("carrot", 65, 65)));
    // The first and last captions are centred exactly under their pictures: 240 + 1695 / 2 and 600
    // + 975 / 2 both give 1087.5. The last one ends at 5640 + 1695 = 7335, within the frame's
    // 7455.
    const int labelLefts[] = {240, 2160, 3840, 5640};
    const int labelWidths[] = {1695, 1455, 1575, 1695};
    for (int n = 0; n < 4; ++n)
        c.push_back(label("Label" + std::to_string(n + 1))
                        .in("Frame1")
                        .at(labelLefts[n], 1200, labelWidths[n], 375)
                        .fore(kWhite)
                        .font(8.25, true)
                        .align(2)
                        .transparent());
}

}  // namespace

// Builds the window as a list whose order is also the stacking order, so moving a line can cover
// or uncover a control. The names are the keys by which the event handlers and the sound and
// picture tables find their controls. Several positions hold only until `ini2` places the control
// anew.
frame::Design ferosalDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.caption = "Form1";
    d.window.backColor = kTeal;
    d.window.foreColor = kGreen;
    d.window.width = 11685;
    d.window.height = 8220;

    auto& c = d.controls;
    c.push_back(frame::timer("Timer2", 0));
    c.push_back(frame::button("Command1").withCaption("Skramm").at(8760, 7200, 1575, 615).font(13.5, true));
    // Ten seconds, the time a predator stays on show; `predatorTimeUp` handles the tick.
    c.push_back(frame::timer("Timer1", 10000));
    c.push_back(frame::textBox("Text1").at(8760, 360, 615, 285).hidden());
    addFoundItems(c);
    c.push_back(label("Lab_timer").at(8760, 7800, 615, 255));
    c.push_back(label("Term_skramm").withCaption("Skramm : 640 x 480").at(3720, 7200, 4935, 615).back(kWhite).fore(kRed).font(24, true));
    c.push_back(label("Label51").withCaption("Kuitaad").at(8280, 6000, 1095, 375).fore(kRed).font(13.5).transparent());
    // The painted size is the control's size in pixels: 435 / 15 = 29 and 1155 / 15 = 77.
    c.push_back(image("Image5").at(7800, 5160, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    c.push_back(label("Label50").at(120, 1800, 3495, 1215).fore(0xFF00FF).font(24, true).transparent());
    c.push_back(label("Label36").at(1920, 120, 6135, 1095).fore(kYellow).font(24, true).transparent());
    // Starts without a picture; `skeud` 3 loads one. Its area, 6240 to 9375 across and 960 to 3975
    // down, covers the whole predator box, and a click on it restarts the game.
    c.push_back(image("Image13").at(6240, 960, 3135, 3015).stretched());
    c.push_back(image("Image10").at(3720, 1080, 2535, 2535).stretched());
    // Has exactly the rectangle of `Image17` and comes before it, so the predator stays covered
    // while this box is visible.
    c.push_back(label("Label49").at(6720, 1440, 2655, 1935).back(0xC0FFC0).font(9.75, true));
    c.push_back(frame::stateLabel("Label48", "Label48").at(3000, 120, 615, 255));
    // Makes `Label47` down to `Label44` for scenarios 5 to 2, at lefts 2800 down to 1600.
    // `Label43` follows separately at 1200 because scenario 1 starts out highlighted.
    for (int k = 5; k >= 2; --k)
        c.push_back(label("Label" + std::to_string(42 + k)).withCaption(std::to_string(k)).at(1200 + 400 * (k - 1), 4000, 400, 400).font(24, true));
    c.push_back(label("Label43").withCaption("1").at(1200, 4000, 400, 400).back(kBlue).fore(kGreen));
    c.push_back(image("Image18").at(360, 1440, 2775, 1935).stretched().cross());
    c.push_back(image("Image17").at(6720, 1440, 2655, 1935).stretched().cross());
    for (const char* unused : {"Label40", "Label39", "Label42", "Label41"}) c.push_back(label(unused).at(120, 6480, 1215, 255).font(24, true));
    c.push_back(label("Label38").at(3360, 3960, 735, 375).fore(kYellow).font(8.25, true).align(2).bordered().transparent());
    c.push_back(frame::stateLabel("Label37", "Label37").at(960, 1440, 615, 255));
    c.push_back(label("Label35").at(4320, 4080, 1815, 495).fore(kYellow).font(13.5, true).align(2).bordered().transparent());
    c.push_back(frame::stateLabel("Label34", "Label34").at(120, 1440, 615, 255));
    c.push_back(label("Label33").at(120, 2640, 735, 255).fore(kYellow).font(8.25, true).transparent());
    c.push_back(label("Label32").at(120, 2280, 735, 255).fore(kGreen).font(8.25, true).transparent());
    // The grid's top left corner is 3720, 1440, the place of `Label8`. The cells must follow
    // `Image10` and `Image13` in the list, or they would show in front of those pictures.
    for (auto& cell : gridsearch::gridCells(kRows, 3720, 1440)) c.push_back(std::move(cell));
    // The heading of the scenario buttons; `ini2` moves it to 200, 4000, just left of the first
    // button.
    c.push_back(label("Label30").at(0, 0, 615, 375).back(kGreen).fore(kBlue).cross());
    c.push_back(label("Label5").at(7440, 960, 1935, 615).fore(kGreen).font(18, true).transparent().cross());
    return d;
}

}  // namespace games
