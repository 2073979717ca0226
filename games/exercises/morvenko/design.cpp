/*
 * Builds the window of Morvenko as a list of controls, placed in units of fifteen to a pixel.
 * Small helpers fix the look shared by a group, such as buttons, overlay labels or score cells,
 * and morvenkoDesign supplies the captions and places that differ. The order of the push_back
 * calls is the stacking order, front control first, so moving a line can hide a control. State
 * labels hold the game's variables as text, and the timers stay stopped until the program enables
 * them.
 */
#include <array>
#include <string>

#include "frame/colours.h"
#include "games/exercises/morvenko/morvenko.h"
#include "games/exercises/morvenko/scoreboard.h"

namespace games {

namespace {

using namespace frame::colour;
using frame::Control;
using frame::image;
using frame::label;
using frame::Picture;

constexpr const char* kClickMe = "Klikit warnon !";

Control buttonCaption(const char* name, const char* caption, int left, int top, int width) {
    return label(name).withCaption(caption).at(left, top, width, 375).fore(kYellow).font(8.25, true).transparent();
}

// The picture is 80 pixels wide because 1200 / 15 = 80, and its height follows from the control:
// 1125 gives 75. Heights should be multiples of 15, or the integer division drops the remainder
// and picture and control no longer match in size.
Control button(const char* name, int top, int height, const char* picture) {
    return image(name).at(8280, top, 1200, height).showing(Picture::design(picture, 80, height / 15)).tip(kClickMe);
}

// Both colours are plain integers, so the compiler does not notice a swap: the text colour comes
// first, then the background.
Control overlayLabel(const char* name, const char* caption, int left, int width, int height, std::uint32_t fore,
                     std::uint32_t back) {
    return label(name).withCaption(caption).at(left, 1800, width, height).fore(fore).back(back).font(24, true).align(2);
}

Control victoryText(const char* name, const char* caption, int top, int width) {
    return label(name).withCaption(caption).at(600, top, width, 495).fore(kYellow).font(18, true).transparent();
}

// The "0" is a starting value; the column headers reuse this cell and replace it with their own
// text.
Control scoreCell(const char* name, int left, int top, int width) {
    return label(name).withCaption("0").at(left, top, width, 255).fore(kCyan).font(8.25, true).transparent();
}

// Widths of the tries and rights cells, row by row.
constexpr std::array<std::array<int, 2>, 4> kCellWidths{{{495, 255}, {495, 495}, {375, 375}, {375, 495}}};

}  // namespace

// The window as designed, in stacking order: the overlay over the victory
// screen, the victory screen over the scoreboard, captions over their
// buttons, the character and the sound button over the board.
frame::Design morvenkoDesign() {
    frame::Design d;
    d.window.backColor = kMediumBlue;
    d.window.picture = Picture::design("background", 640, 480);

    auto& c = d.controls;
    c.push_back(label("Label1").withCaption("Kuitaad").at(8400, 6720, 1095, 375).fore(kRed).font(13.5).align(2).transparent());
    c.push_back(image("Image1").at(7920, 5880, 435, 1155).showing(Picture::design("arrows", 29, 77)));
    c.push_back(label("dorn_newez").withCaption("0").at(120, 120, 375, 375).fore(kBlack).transparent());
    c.push_back(label("Label2").withCaption("Ar Morvenko").at(1920, 120, 5775, 615).fore(kYellow).font(24, true).align(2).transparent());

    c.push_back(overlayLabel("Lab_taolenn3", "Nevez ?", 2160, 3015, 735, kRed, kNavy));
    c.push_back(overlayLabel("Lab_taolenn1", "Ya", 5760, 975, 615, kWhite, kRed));
    c.push_back(overlayLabel("Lab_taolenn2", "Pas", 7200, 975, 615, kWhite, kTeal));
    // The panel spans 1920 to 8415 across and 1320 to 3015 down, which encloses the three labels
    // added before it. Coming after them, it lies underneath.
    c.push_back(label("Lab_taolenn4").at(1920, 1320, 6495, 1695));

    c.push_back(victoryText("Label3", "Braw ! Gounezet ho peus !", 5280, 4935));
    c.push_back(victoryText("Label10", "Waet eo ar maout genoc'h !", 5760, 4815));
    // The 428 × 350 pixels fill the 6420 × 5250 units exactly. Both texts are added earlier so
    // that they stay in front of the picture.
    c.push_back(image("Image2").at(1920, 1560, 6420, 5250).showing(Picture::design("victory", 428, 350)));

    auto header = [](const char* name, const char* caption, int left, int width) {
        return scoreCell(name, left, 1680, width).withCaption(caption);
    };
    c.push_back(header("Label4", "Live", 3000, 615).align(2));
    c.push_back(header("Label7", "Taolioù-añsi", 3960, 1215));
    c.push_back(header("Label9", "Kont", 5400, 495));
    // With four rows the tops are 2040, 2280, 2520 and 2760. A cell is 255 high, so neighbours
    // overlap by 15, which their transparent background allows. kCellWidths needs a row for each
    // entry of kScoreRows, because indexing a std::array with [] is not bounds-checked.
    for (std::size_t row = 0; row < morvenko::kScoreRows.size(); ++row) {
        const int top = 2040 + static_cast<int>(row) * 240;
        c.push_back(scoreCell(morvenko::kScoreRows[row].level, 3240, top, 255));
        c.push_back(scoreCell(morvenko::kScoreRows[row].tries, 4440, top, kCellWidths[row][0]));
        c.push_back(scoreCell(morvenko::kScoreRows[row].rights, 5520, top, kCellWidths[row][1]));
    }

    c.push_back(buttonCaption("Label5", "Nevez", 8520, 2400, 975));
    c.push_back(button("Image10", 1440, 1125, "new_button"));
    c.push_back(buttonCaption("Label6", "Krogit !", 8520, 3840, 1335));
    c.push_back(button("Image3", 2880, 1140, "draw_button"));
    c.push_back(buttonCaption("Label8", "Kontroll", 8640, 5280, 1095));
    c.push_back(button("Image9", 4320, 945, "check_button"));

    c.push_back(label("Lizherenn").at(840, 4200, 1095, 1335).fore(kMagenta).font(48, true).align(2).transparent());
    c.push_back(image("Image4").at(120, 6240, 1200, 750).showing(Picture::design("sound_button", 80, 50)));
    // No picture is set here, because the lifter's frames are loaded into this control at run
    // time.
    c.push_back(image("Image11").at(3480, 3360, 1950, 3390));
    // The poster below runs from 1560 to 3345, so this caption at 3000 lies across its lower part
    // and has to be added before it.
    c.push_back(label("Label11").withCaption("Sevel pouez").at(360, 3000, 1455, 255).fore(kBlack).back(kWhite).font(8.25, true).align(2));
    c.push_back(image("Image6").at(360, 1560, 1500, 1785).showing(Picture::design("lifter", 100, 119)));
    c.push_back(image("Image5").at(240, 840, 8880, 465).showing(Picture::design("banner", 592, 31)));
    c.push_back(image("Image7").at(360, 3720, 7500, 3645).showing(Picture::design("board", 500, 243)));
    c.push_back(frame::textBox("respont").at(6120, 4080, 1215, 1200).multiline().align(2).font(48, true).fore(kBlack));

    // These start empty and get their values in Form_Load, before the click handlers compare them
    // with "0" or "1".
    for (const char* state : {"Niv_Live", "Niv_Newez1", "Niv_Newez2", "Niv_Newez3", "Niv_Kontrol", "Niv_Krogit",
                              "niv_kontrol1", "niv_anime1", "niv_anime7", "niv_anime6", "niv_anime5", "Niv_son"})
        c.push_back(frame::stateLabel(state, ""));
    // Form_Load does not set this one, so its starting value is given here; ini puts it back to
    // "0" for a new game.
    c.push_back(frame::stateLabel("Niv_Kontrol3", "0"));

    // Form_Load later enables Timer3 alone, the blink of "Nevez".
    c.push_back(frame::timer("Timer1", 300).stopped());
    for (const char* blink : {"Timer3", "Timer4", "Timer5"}) c.push_back(frame::timer(blink, 500).stopped());
    return d;
}

}  // namespace games
