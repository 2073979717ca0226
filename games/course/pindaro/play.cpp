// The throw of the colour die, the clicks on the squares and the end of a move.
#include <cmath>

#include "frame/colours.h"
#include "frame/random.h"
#include "frame/state_text.h"
#include "games/course/pindaro/pindaro.h"

namespace games {

using pindaro::course;
using pindaro::Square;

void Pindaro::Image10_Click() {
    // The reminder belongs to the first wait only, thrown or not.
    c("Timer7").setEnabled(false);
    if (c("Label21").caption != "1") return;
    paintCourse();
    emplacement();
    c("Label21").caption = "0";
    c("Timer1").setEnabled(false);
    c("Timer2").setEnabled(true);
    c("Label22").caption = "1";
    c("Image10").visible = true;
    c("Label48").caption = "0";
}

// Clears the grey of squares missed earlier.
void Pindaro::paintCourse() {
    for (const Square& square : course()) {
        if (square.breaksDown()) continue;
        frame::Control& label = c(square.control);
        label.backColor = square.colour;
        label.foreColor = square.colour;
    }
}

// The weighted die: steps 1 to 4 with weights 35, 15, 35 and 15 %.
void Pindaro::emplacement() {
    const int step = frame::tirage(form(), {0.35, 0.5, 0.85, 1});
    if (step == 0) return;
    c("Label13").caption = std::to_string(step);
    kont();
    liwiou();
}

void Pindaro::kont() {
    frame::Control& target = c("Label14");
    const double from = frame::numberOf(target.caption);
    if (from > pindaro::kLastSquare) return;
    target.caption = frame::numberText(std::round(from + frame::numberOf(c("Label13").caption)));
}

// Paints the swatch with the target square's colour and names the colour.
void Pindaro::liwiou() {
    const Square* target = pindaro::square(frame::exactNumber(c("Label14").caption, pindaro::kLastSquare));
    if (!target) return;
    c("Label12").backColor = target->colour;
    son(pindaro::colourSound(target->colour));
}

void Pindaro::squareClick(const Square& square) {
    if (c("Label48").caption != "0") return;
    const std::string& number = square.breaksDown() ? c(square.numberLabel).caption : c(square.control).caption;
    if (number != c("Label14").caption) {
        if (!square.breaksDown()) {
            c(square.control).backColor = frame::colour::kGrey;
            c(square.control).foreColor = frame::colour::kGrey;
        }
        son("5");
        return;
    }
    if (square.breaksDown()) {
        desactive1();
        koll(square.breakdown);
        c("Label54").caption = "1";
        return;
    }
    frame::Control& car = c("Image6");
    car.left = square.carLeft;
    car.top = square.carTop;
    son(square.moveSound);
    desactive1();
    if (square.finishes()) maout();
}

// The end of a move: the die is armed again; the squares stay open.
void Pindaro::desactive1() {
    c("Timer2").setEnabled(false);
    c("Timer6").setEnabled(false);
    c("Image6").visible = true;
    c("Timer1").setEnabled(true);
    c("Label19").caption = "10";
    c("Label21").caption = "1";
}

void Pindaro::Image15_Click() {
    const std::string colour = c("Label19").caption;
    if (colour == "1" || colour == "2" || colour == "3" || colour == "4") son(colour);
}

}  // namespace games
