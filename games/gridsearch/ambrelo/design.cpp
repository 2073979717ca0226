// Ambrelo's window: bordered, with a menu bar, teal; the cyan band with the
// rabbit at the top, the grid in the middle, the texts at the left, the miss
// counter and the animals at the right, the tray of carrots at the bottom.
// Earlier controls lie in front of later ones: the rabbit before the band,
// the large ram before the grid, the small ram before the animals.
#include "frame/colours.h"
#include "games/gridsearch/ambrelo/ambrelo.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

namespace {

using frame::Control;
using frame::image;
using frame::label;
using frame::menu;
using frame::Picture;

using namespace frame::colour;

// A parent is pushed before the entries that name it with `in`, and an entry without `in` stands
// on the bar itself. The captions are Breton start values, many of them replaced by the messages
// that `Form_Load()` requests.
void addMenus(std::vector<Control>& c) {
    c.push_back(menu("F_Fichennaoueg", "&Fichennaoueg"));
    c.push_back(menu("N_Newez", "&Newez").in("F_Fichennaoueg"));
    c.push_back(menu("K_Kuitaad", "&Kuitaad").in("F_Fichennaoueg"));
    c.push_back(menu("D_Dibab", "&Dibab"));
    c.push_back(menu("S_Sonerezh", "&Sonerezh").in("D_Dibab"));
    c.push_back(menu("S_gwir", "G&wir").in("S_Sonerezh").key("F3"));
    c.push_back(menu("S_gaou", "G&aou").in("S_Sonerezh").key("F4"));
    c.push_back(menu("C_hoarier", "&Skolaerion").in("D_Dibab"));
    c.push_back(menu("C_wir", "ur bugel").in("C_hoarier"));
    c.push_back(menu("c_gaou", "ur strollad").in("C_hoarier"));
    c.push_back(menu("Y_Yezh", "&Yezh").in("D_Dibab"));
    c.push_back(menu("Y_Brezhoneg", "&Brezhoneg").in("Y_Yezh"));
    c.push_back(menu("Y_Gaskon", "&Okitaneg (Gaskoneg)").in("Y_Yezh"));
    c.push_back(menu("Y_saosneg", "&Saosneg").in("Y_Yezh"));
    c.push_back(menu("y_galleg", "&Galleg").in("Y_Yezh"));
    c.push_back(menu("Y_tahitianeg", "&Tahitianeg").in("Y_Yezh"));
    c.push_back(menu("Y_Nederlandeg", "&Nederlandeg").in("Y_Yezh"));
    c.push_back(menu("Y_Piemonteg", "&Piemonteg").in("Y_Yezh"));
    c.push_back(menu("F_Fiskal", "&Ehan"));
    c.push_back(menu("T_Trugarez", "&?"));
}

void addTray(std::vector<Control>& c) {
    // The places of the controls inside are relative to this frame: the captions start at 1200 and
    // are 375 high, which ends exactly at the frame's height of 1575.
    c.push_back(frame::frameBox("Frame1").at(120, 4800, 9255, 1575).back(kLightYellow).fore(kTeal).font(12, true).bordered());
    const int pictureLefts[] = {600, 2760, 5160, 7440};
    for (int n = 0; n < 4; ++n)
        c.push_back(image("Image" + std::to_string(n + 1))
                        .in("Frame1")
                        .at(pictureLefts[n], 360, 1095, 735)
                        .stretched()
                        .showing(Picture::design("carrot", 73, 49)));
    const int labelLefts[] = {120, 2280, 4440, 6720};
    const int labelWidths[] = {2055, 2175, 2535, 2535};
    for (int n = 0; n < 4; ++n)
        c.push_back(label("Label" + std::to_string(n + 1))
                        .in("Frame1")
                        .at(labelLefts[n], 1200, labelWidths[n], 375)
                        .font(12, true)
                        .align(2)
                        .transparent());
}

// The animals in the order of their pictures, `Image5` to `Image12`.
void addAnimals(std::vector<Control>& c) {
    // The place in this list fixes the control: index 0 is `Image5` and index 7 is `Image12`. The
    // horse comes before the pig here, while their name messages are 38 and 37, so a picture's
    // number cannot be had from its message number by a fixed step.
    const char* const drawings[] = {"dog", "cow", "cat", "horse", "pig", "cuckoo", "sheep", "whale"};
    // These places form a row, the last at 120 + 1155 * 7 = 8205, which holds until `ini()` moves
    // the eight pictures to one spot at the right.
    for (int k = 0; k < 8; ++k)
        c.push_back(image("Image" + std::to_string(5 + k))
                        .at(120 + 1155 * k, 6480, 1095, 615)
                        .stretched()
                        .showing(Picture::design(drawings[k], 89, 65)));
}

}  // namespace

frame::Design ambreloDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.backColor = kTeal;
    d.window.bordered = true;

    auto& c = d.controls;
    addMenus(c);
    // Holds the count of finds as text; hidden, yet `msg()` reads it to choose the line for
    // message 10.
    c.push_back(frame::textBox("Text1").at(8760, 360, 615, 285).hidden());

    // The pause and credits screens.
    c.push_back(label("Label41").at(240, 50, 10000, 1695).fore(kGreen).font(8, true).transparent().hidden());
    // Starts at 6240, just right of the advert picture, which ends at 240 + 5800 = 6040.
    // `credits()` reuses this label, wider and further left.
    c.push_back(label("Label42").at(6240, 480, 2650, 4000).fore(kWhite).font(18, true).transparent().hidden());
    c.push_back(image("Image16").at(240, 340, 5800, 4800).stretched().showing(Picture::design("advert", 640, 480)).hidden());

    // The sizes of the rabbit, the band and the two rams are provisional: `ini()` sets their
    // places for the round.
    c.push_back(image("Image15").at(0, 360, 375, 375).stretched().showing(Picture::design("rabbit", 65, 89)));
    c.push_back(label("Label30").at(0, 0, 375, 375).back(kCyan).font(24, true));
    c.push_back(image("Image14").at(2880, 4440, 375, 375).stretched().showing(Picture::design("ram", 161, 121)));
    for (auto& cell : gridsearch::gridCells(gridsearch::kLabelOrderRows, 4080, 2160)) c.push_back(std::move(cell));
    c.push_back(image("Image13").at(3360, 4560, 255, 255).stretched().showing(Picture::design("ram", 161, 121)));
    addAnimals(c);

    // `ini()` restyles `Label32`, `Label33`, `Label5` and `Label38`, so for those four a change of
    // place or font here is overridden once a round begins.
    c.push_back(label("Label32").at(240, 2280, 735, 255).fore(kWhite).font(8.25, true).transparent());
    c.push_back(label("Label33").at(240, 2640, 735, 255).fore(kYellow).font(8.25, true).transparent());
    c.push_back(label("Label5").at(7440, 960, 1935, 615).fore(kWhite).font(18, true).transparent());
    c.push_back(label("Label38").at(6720, 2400, 735, 375).fore(kYellow).align(2).bordered().transparent());
    c.push_back(label("Label35").at(7440, 2400, 2055, 495).fore(kYellow).align(2).bordered().transparent().font(18, true));
    c.push_back(label("Label36").at(6600, 4200, 2775, 495).fore(kCyan).font(12, true).transparent());
    addTray(c);

    // Program state kept in captions: the language code here and the sound flag in the next label;
    // `Form_Load()` fills and hides both.
    c.push_back(frame::stateLabel("Label34", "Label34").at(120, 1440, 615, 255));
    c.push_back(frame::stateLabel("Label37", "Label37").at(960, 1440, 615, 255));
    // Stopped until `ini()` enables it as its last step, so that no tick reaches `rabbitStep()`
    // before the round is laid out.
    c.push_back(frame::timer("Timer1", 400).stopped());
    return d;
}

}  // namespace games
