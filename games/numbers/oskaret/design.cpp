/*
 * Builds the window's starting state as a list of controls, each described by a chain of setters
 * and appended to the design. The order of the list is the stacking order, with earlier controls
 * on top, so moving a line can change what covers what and which control receives a drop. Each row
 * of the gate table yields a drop label, a picture and a words label, made in three separate
 * loops. The drag engine supplies its own state labels and timers, which are moved into the same
 * list.
 */
#include <array>
#include <string>

#include "frame/colours.h"
#include "games/numbers/card_drag/card_drag.h"
#include "games/numbers/oskaret/oskaret.h"

namespace games {

namespace {

using namespace frame::colour;

using frame::Control;
using frame::image;
using frame::label;
using frame::Picture;
using frame::timer;

// Left, top, width and height of one gate's drop label, picture and words.
struct GatePlace {
    // The row's position gives the gate number, so the picture names need not be in numerical
    // order.
    const char* picture;
    // The drop label and the picture share their left and top; only the widths differ.
    int left, top, labelWidth, pictureWidth;
    // The top of the words is not stored but computed from the gate's top.
    int wordsLeft, wordsWidth, wordsHeight;
};
constexpr std::array<GatePlace, 5> kGates{{{"Image13", 2640, 2880, 1215, 1170, 2160, 2175, 855},
                                           {"Image11", 3960, 4920, 1095, 1050, 3240, 2535, 735},
                                           {"Image14", 5160, 2160, 1095, 1050, 4440, 2655, 855},
                                           {"Image12", 6120, 3720, 1095, 1050, 5400, 2415, 855},
                                           {"Image15", 7920, 4440, 1095, 1050, 6960, 2895, 735}}};
// Equal to the picture's height, so the words start at its lower edge: for gate 1 at 2880 + 600 =
// 3480.
constexpr int kWordsBelowGate = 600;

// Fixes the shared top, height and font, so the action labels stay in one line and differ only in
// name, caption, left and width.
Control actionLabel(const char* name, const char* caption, int left, int width) {
    return label(name).withCaption(caption).at(left, 240, width, 495).fore(kYellow).font(9.75, true).align(2).transparent();
}

}  // namespace

// The window as designed: board, gates, action labels, victory screen,
// hidden state labels and timers, in stacking order.
frame::Design oskaretDesign() {
    frame::Design d;
    d.window.name = "Form1";
    d.window.backColor = kBlack;

    auto& c = d.controls;
    c.push_back(label("dorn_newez").withCaption("0").at(0, 0, 375, 255).fore(kBlack).align(2).transparent());
    c.push_back(label("Label2").withCaption("Kuitaad").at(8400, 6720, 1095, 375).fore(kRed).font(13.5).align(2).transparent());
    // The control measures 15 units to each picture pixel: 29 by 77 becomes 435 by 1155. The
    // corner and victory pictures keep the same ratio.
    c.push_back(image("Image1").at(7920, 5880, 435, 1155).showing(Picture::design("door", 29, 77)));

    c.push_back(actionLabel("Label3", "Nevez", 2640, 975));
    c.push_back(actionLabel("Label21", "Krogit !", 3960, 1455));
    c.push_back(actionLabel("Label22", "Kontroll", 5520, 1215));
    c.push_back(label("Lab_msg50").at(2640, 600, 4215, 375).fore(0xFFFFC0).back(0x808000).font(12, true).align(2));

    c.push_back(label("Label27")
                    .withCaption("Braw gounezet ho peus ! Waet eo ar maout genoc'h !")
                    .at(1440, 960, 6375, 1095)
                    .fore(kBlue)
                    .font(24)
                    .align(2)
                    .transparent()
                    .hidden());
    // Listed before the cards and gates, it lies above them and overlaps gate 1, so it has to stay
    // hidden while a round is played.
    c.push_back(image("Image3").at(3600, 2760, 2250, 1770).showing(Picture::design("victory", 150, 118)).tip("Klikit warnon !").hidden());

    for (int k = 1; k <= 5; ++k) {
        // The cards stand 720 apart and are 600 high, which leaves gaps of 120: tops at 2160,
        // 2880, 3600, 4320 and 5040.
        const int top = 2160 + (k - 1) * 720;
        c.push_back(label("Lab_aplud" + std::to_string(k))
                        .withCaption("0")
                        .at(600, top, 1050, 600)
                        .fore(kYellow)
                        .back(kNavy)
                        .font(24, true)
                        .align(2)
                        .draggable());
    }
    // Each drop label lies over its gate picture, so drops reach it.
    for (int j = 1; j <= 5; ++j) {
        const GatePlace& g = kGates[j - 1];
        c.push_back(label("Lab_niver" + std::to_string(j))
                        .at(g.left, g.top, g.labelWidth, 615)
                        .fore(kNavy)
                        .back(kYellow)
                        .transparent()
                        .font(24, true)
                        .align(2)
                        .draggable());
    }
    // At 15 units a pixel the 70 pixel picture is 1050 wide. Gate 1 is 1170 wide, so it needs the
    // stretching to fill its place.
    for (const GatePlace& g : kGates)
        c.push_back(image(g.picture).at(g.left, g.top, g.pictureWidth, 600).showing(Picture::design("gate", 70, 40)).stretched());
    for (int j = 1; j <= 5; ++j) {
        const GatePlace& g = kGates[j - 1];
        c.push_back(label("skritell" + std::to_string(j))
                        .at(g.wordsLeft, g.top + kWordsBelowGate, g.wordsWidth, g.wordsHeight)
                        .fore(kYellow)
                        .font(12, true)
                        .align(2)
                        .transparent());
    }

    // Starts green and small; `showLevelLabel` later turns it red at 14 pt.
    c.push_back(label("Label4").at(1320, 6480, 1575, 495).back(kWhite).transparent().fore(kGreen).font(8.25, true).align(2));
    c.push_back(label("Label6").withCaption("Kêr an Niveroù").at(3480, 6360, 3855, 615).fore(0xC0FFC0).font(24, true).transparent());
    c.push_back(image("Image2").at(240, 120, 2250, 1770).showing(Picture::design("corner", 150, 118)));

    // The engine's mat: this window has none on show, so it stays hidden
    // beyond the right edge.
    c.push_back(label("Label1").at(9720, 1440, 5535, 4215).back(0xC00000).hidden());
    // The engine's hidden state labels, then the game's own.
    for (auto& engineLabel : card_drag::stateLabels()) c.push_back(std::move(engineLabel));
    c.push_back(frame::stateLabel("niv_activité", "0"));
    // The generators compare this caption with their level as text, so "1" lets the one for level
    // 1 write its hand.
    c.push_back(frame::stateLabel("Niv_live", "1"));
    c.push_back(frame::stateLabel("niv_yezh", "1"));
    // Scratch label without a number: `msgniver` leaves a card's words here and `dornnewez` copies
    // them below the gate.
    c.push_back(frame::stateLabel("skritell", ""));
    // The phases must start at "1", because `animate` does nothing for a phase outside its range
    // and the picture would never move.
    for (const char* phase : {"niv_anime_timer3", "niv_anime2", "niv_anime3", "niv_anime7", "niv_anime8", "niv_anime9"})
        c.push_back(frame::stateLabel(phase, "1"));

    for (auto& checkTimer : card_drag::checkTimers()) c.push_back(std::move(checkTimer));
    // At 300 ms a tick, the 12 phases of this animation take 3.6 seconds, and the 3 phases of
    // `Timer9` take 0.9.
    c.push_back(timer("Timer3", 300).stopped());
    c.push_back(timer("Timer5", 500).stopped());
    c.push_back(timer("Timer6", 500).stopped());
    c.push_back(timer("Timer7", 500).stopped());
    c.push_back(timer("Timer8", 500).stopped());
    c.push_back(timer("Timer9", 300).stopped());
    return d;
}

}  // namespace games
