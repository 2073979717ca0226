// What the two grid-search games share: the 25 cells of the grid and their
// states, the eleven hiding layouts `emplacement`, the lost-round display
// `desactive` and the number words `niv`. Each game keeps its own window,
// cell rule, finds and misses; these pieces act on controls both windows
// name alike (the cells, `Label32`, `Label33`, `Label34`, `Label35`).
//
// A cell's state is its caption, compared as text: "0" empty, "1" an item
// hidden, "2" found, empty after a win. During play the caption is drawn in
// the colour of the cell's background, so it never shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/art/canvas.h"
#include "frame/form.h"
#include "frame/number_words.h"

namespace games::gridsearch {

// The cells in label order: `Label6` to `Label29`, then `Label31` (`Label30`
// is not a cell).
const std::array<std::string, 25>& cellNames();

// Cell names row by row, top to bottom, each row left to right.
using GridRows = std::array<std::array<const char*, 5>, 5>;
// The rows as the first edition places them, in label order.
extern const GridRows kLabelOrderRows;

// The 25 cell labels of a window, 495 × 375 twips, 480 apart across and 360
// apart down from (left, top), so that neighbours share their border line.
std::vector<frame::Control> gridCells(const GridRows& rows, int left, int top);

// A new round's grid: every caption "0", white on white, a single border,
// shown and enabled.
void resetCells(frame::Form& form);
// The won grid: green on green, every caption empty.
void closeWonCells(frame::Form& form);

// The four cells of each hiding layout, layouts 1 to 11, in the order their
// "1" is written.
using Layout = std::array<const char*, 4>;
const std::array<Layout, 11>& hidingLayouts();

// Draws a layout (0.1 apart up to 0.9, then 0.95 and 1, so layouts 10 and 11
// come half as often) and hides an item under its four cells. The caller has
// written "0" into every cell first.
void emplacement(frame::Form& form);

// The lost-round display: the host's timer stops, the two text lines turn
// yellow, the cells turn grey and stop taking clicks; captions and their
// colours stay, so the digits are no longer drawn in their background's colour.
void desactive(frame::Form& form, std::string_view timer);

// Writes `count` ("0" to "20", exactly) in words into `Label35`, in the
// language of `Label34`: "1" Breton (the host's own Breton column), "2"
// Dutch, "3" Gascon, "5" Tahitian, "6" Piedmontese. French ("4"), any other
// code and any other count leave the label as it was.
void niv(frame::Form& form, std::string_view count, const frame::numberWords::Words& breton);

// A label moved, resized and recoloured by a new round.
void restyle(frame::Control& label, int left, int top, int width, int height, double fontSize, std::uint32_t foreColor);

// A counter held in a text box: its text read as a number, plus one, written
// back as text.
void countOne(frame::Control& textBox);

// The carrot both games show in their trays (a design picture of either window).
void paintCarrot(frame::art::Canvas& canvas);

}  // namespace games::gridsearch
