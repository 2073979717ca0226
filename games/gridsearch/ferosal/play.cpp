// A click on a cell: finds with their food pictures and spoken sentences,
// misses with the predator shown for ten seconds, and the two end screens.
#include "frame/colours.h"
#include "frame/state_text.h"
#include "games/gridsearch/ferosal/ferosal.h"
#include "games/gridsearch/grid_core/grid_core.h"

namespace games {

namespace {
using namespace frame::colour;

// The predator picture of each scenario, 1 to 5.
constexpr const char* kPredators[] = {"5", "6", "9", "10", "12"};
}  // namespace

// The shared Breton words are copied once and three spellings replaced in the copy, so the
// original table keeps its own.
void Ferosal::niv(std::string_view count) {
    static const frame::numberWords::Words breton = [] {
        frame::numberWords::Words words = frame::numberWords::breton;
        words[12] = "daouzeg";
        words[13] = "trizeg";
        words[16] = "c'hwezeg";
        return words;
    }();
    gridsearch::niv(form(), count, breton);
}

// `Label49` is hidden first; a find shows it again through `karotes`, while a click on an already
// found cell leaves it hidden.
void Ferosal::cellClick(const std::string& cell) {
    c("Label49").visible = false;
    frame::Control& clicked = c(cell);
    if (clicked.caption == "1") {
        msg("1");
        clicked.backColor = kGreen;
        clicked.foreColor = kGreen;
        score();
        // Written after `score`, which on the fourth find empties the cells' captions; the last
        // cell clicked therefore ends as "2".
        clicked.caption = "2";
    } else if (clicked.caption == "0") {
        boo(c("Label48").caption);
    }
}

void Ferosal::score() {
    frame::Control& finds = c("Text1");
    // Counts before `karotes`, which picks the box from the new total.
    gridsearch::countOne(finds);
    karotes(finds.text);
    if (finds.text != "4") return;
    c("Image10").visible = true;
    skeud("11");
    c("Label32").foreColor = kGreen;
    c("Label33").foreColor = kGreen;
    msg("4");
    msg("42");
    son("38");
    desactive2();
}

// The find's number selects everything: the second one shows `Image2` and `Label2` and asks for
// messages 7 and 15.
void Ferosal::karotes(std::string_view finds) {
    const std::string scenario = c("Label48").caption;
    c("Image17").visible = false;
    c("Label49").visible = true;
    const int n = frame::exactNumber(finds, 4);
    const int s = frame::exactNumber(scenario, 5);
    if (n == 0 || s == 0) return;
    const std::string picture = "Image" + std::to_string(n);
    c(picture).visible = true;
    form().loadPicture(picture, "skeudenn\\Skeu1\\skeudenn" + std::to_string(s) + ".jpg");
    c("Label" + std::to_string(n)).visible = true;
    msg(std::to_string(5 + n));
    msg(std::to_string(13 + n));
}

void Ferosal::boo(std::string_view scenario) {
    c("Timer1").setEnabled(true);  // already running: its ten seconds go on
    c("Image17").visible = true;
    const double s = frame::numberOf(scenario);
    for (int k = 1; k <= 5; ++k) {
        // A scenario outside 1 to 5 loads no predator and speaks nothing, but the miss below still
        // counts.
        if (s != k) continue;
        skeud(kPredators[k - 1]);
        msg("10");
    }
    frame::Control& misses = c("Label38");
    frame::step(misses);
    niv(misses.caption);
    // Comes after message 10, so the twentieth miss first speaks its own sentence and then the
    // lost screen's sounds.
    if (frame::numberOf(misses.caption) == 20) lostScreen();
}

void Ferosal::lostScreen() {
    c("Image18").visible = false;
    c("Image17").visible = false;
    for (const char* name : {"Image13", "Label36", "Label50"}) c(name).visible = true;
    msg("3");
    son("13");
    skeud("3");
    gridsearch::desactive(form(), "Timer1");
}

void Ferosal::desactive2() {
    c("Timer1").setEnabled(false);
    c("Label32").backColor = kRed;  // both are transparent: the red never shows
    c("Label33").backColor = kRed;
    gridsearch::closeWonCells(form());
    c("Label5").caption.clear();
}

// Stopping the timer lets the next miss start a full ten seconds.
void Ferosal::predatorTimeUp() {
    c("Image17").visible = false;
    c("Label49").visible = true;
    c("Timer1").setEnabled(false);
}

}  // namespace games
