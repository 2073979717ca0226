/*
 * Builds the 25-cell grid and moves it between its blank, won and lost states by writing label
 * properties on the form. Cells are found by name: `cellNames()` drives the passes over a live
 * form, while a `GridRows` table decides where each name is placed, so both must hold the same 25
 * names. `resetCells` writes every property that `closeWonCells` and `desactive` change on a cell,
 * which lets a new round follow either ending.
 */
#include "games/gridsearch/grid_core/grid_core.h"

#include "frame/colours.h"
#include "frame/state_text.h"

namespace games::gridsearch {

using namespace frame::colour;

const GridRows kLabelOrderRows{{{"Label6", "Label7", "Label8", "Label9", "Label10"},
                                {"Label11", "Label12", "Label13", "Label14", "Label15"},
                                {"Label16", "Label17", "Label18", "Label19", "Label20"},
                                {"Label21", "Label22", "Label23", "Label24", "Label25"},
                                {"Label26", "Label27", "Label28", "Label29", "Label31"}}};

const std::array<std::string, 25>& cellNames() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const auto names = [] {
        std::array<std::string, 25> out;
        // i = 0 gives `Label6` and i = 23 gives `Label29`; the last name breaks the run and is set
        // by hand.
        for (int i = 0; i < 24; ++i) out[i] = "Label" + std::to_string(6 + i);
        out[24] = "Label31";
        return out;
    }();
    return names;
}

std::vector<frame::Control> gridCells(const GridRows& rows, int left, int top) {
    std::vector<frame::Control> cells;
    // From (4080, 2160), row 1 and column 2 land at (5040, 2520). The 480 step is 15 less than the
    // 495 width, and 360 is 15 less than 375.
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            cells.push_back(frame::label(rows[row][column])
                                .withCaption("0")
                                .at(left + 480 * column, top + 360 * row, 495, 375)
                                .fore(kWhite)
                                .back(kWhite)
                                .bordered());
    return cells;
}

void resetCells(frame::Form& form) {
    for (const auto& name : cellNames()) {
        frame::Control& cell = form[name];
        cell.caption = "0";
        cell.backColor = kWhite;
        cell.foreColor = kWhite;
        cell.borderStyle = 1;
        cell.visible = true;
        // Needed after a loss, which leaves the cells disabled.
        cell.setEnabled(true);
    }
}

void closeWonCells(frame::Form& form) {
    for (const auto& name : cellNames()) {
        frame::Control& cell = form[name];
        cell.backColor = kGreen;
        // An empty caption matches none of "0", "1" or "2", so a cell rule that compares captions
        // finds no playing state here. The cells stay enabled.
        cell.caption.clear();
        cell.foreColor = kGreen;
    }
}

void desactive(frame::Form& form, std::string_view timer) {
    form[timer].setEnabled(false);
    form["Label32"].foreColor = kYellow;
    form["Label33"].foreColor = kYellow;
    for (const auto& name : cellNames()) form[name].backColor = kGrey;
    for (const auto& name : cellNames()) form[name].setEnabled(false);
}

void restyle(frame::Control& label, int left, int top, int width, int height, double fontSize, std::uint32_t foreColor) {
    label.at(left, top, width, height);
    label.fontSize = fontSize;
    label.foreColor = foreColor;
}

void countOne(frame::Control& textBox) { textBox.text = frame::numberText(frame::numberOf(textBox.text) + 1); }

}  // namespace games::gridsearch
