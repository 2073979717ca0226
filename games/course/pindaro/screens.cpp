// The breakdown screen (`koll`), the victory screen (`maout`), the new game
// (`newez`) and the course background that becomes a restart button after
// the first breakdown.
#include <array>

#include "frame/colours.h"
#include "frame/hover_blink.h"
#include "games/course/pindaro/pindaro.h"

namespace games {

namespace {

// Everything of the course and the button row that the two screens hide,
// besides the numbered squares; the new-game picture stays on every screen.
constexpr std::array kCourseControls = {"Label12", "Label17", "Shape1", "Shape2", "Shape4", "Line1",  "Line3",
                                        "Line4",   "Line16",  "Line17", "Line2",  "Image2", "Image3", "Image4",
                                        "Image5",  "Image6",  "Image8", "Image9", "Image10", "Image11", "Image15",
                                        "Image17", "Image13", "Image14", "Image16", "Image26"};

// The five shared controls plus the pair of each of the three types. koll shows one pair, but
// hiding runs through the whole list, so it need not know the type.
constexpr std::array kBreakdownControls = {"Label55", "Label56", "Label57", "Label61", "Image7", "Image24",
                                           "Label64", "Image23", "Image20", "Label62", "Label63"};

// newez clears the victory screen through this list, while maout shows the controls by name, so a
// control added there has to be added here too.
constexpr std::array kVictoryControls = {"Image12", "skeudenn18", "Image21", "Skeudenn22", "Label50", "Label51"};

// Per breakdown type: the spare part and its name, and the messages of the
// name and of the breakdown text, in the order they are asked for.
struct Breakdown {
    const char* type;
    const char* part;
    const char* name;
    std::array<const char*, 2> messages;
};
constexpr std::array<Breakdown, 3> kBreakdowns{{{"1", "Image24", "Label64", {"26", "21"}},
                                                {"2", "Image23", "Label62", {"22", "27"}},
                                                {"3", "Image20", "Label63", {"23", "25"}}}};

}  // namespace

// Squares that break down are skipped in both directions, so their click areas stay as they were
// and still answer on a breakdown screen.
void Pindaro::showCourse(bool shown) {
    for (const auto& square : pindaro::course())
        if (!square.breaksDown()) c(square.control).visible = shown;
    for (const char* name : kCourseControls) c(name).visible = shown;
}

void Pindaro::hideBreakdownScreen() {
    for (const char* name : kBreakdownControls) c(name).visible = false;
}

void Pindaro::hideVictoryScreen() {
    for (const char* name : kVictoryControls) c(name).visible = false;
}

// squareClick runs desactive1 just before this, which starts Timer1 and shows Image6. The calls
// here undo both, so the two must not change places. Label21 keeps the "1" from desactive1.
void Pindaro::koll(std::string_view type) {
    c("Timer1").setEnabled(false);
    c("Timer2").setEnabled(false);
    c("Label22").caption = "1";
    for (const char* text : {"Label55", "Label56", "Label57", "Label61"}) c(text).visible = true;
    msg("24");
    msg("28");
    c("Image7").visible = true;
    showCourse(false);
    // The type is compared as text, since one side is a string_view. Type "2" shows Image23 and
    // Label62 and hides the other two pairs; a type outside the table hides all three and asks for
    // no further message.
    for (const Breakdown& breakdown : kBreakdowns) {
        const bool chosen = breakdown.type == type;
        c(breakdown.part).visible = chosen;
        c(breakdown.name).visible = chosen;
    }
    for (const Breakdown& breakdown : kBreakdowns)
        if (breakdown.type == type)
            for (const char* number : breakdown.messages) msg(number);
    c("Label40").caption = std::string(type);
    son("9");
}

void Pindaro::maout() {
    form().window().backColor = frame::colour::kWhite;
    showCourse(false);
    // desactive1 has just started Timer1 and stopped Timer6, so maout has to run after it to leave
    // them the other way round.
    c("Timer1").setEnabled(false);
    c("Timer2").setEnabled(false);
    c("Label22").caption = "1";
    c("Label48").caption = "0";
    c("Image12").visible = true;
    c("skeudenn18").visible = true;
    skeud("1");
    c("Image21").at(60, 6020, 9715, 885).visible = true;
    for (const char* name : {"Skeudenn22", "Label50", "Label51"}) c(name).visible = true;
    msg("4");
    son("10");
    c("Timer6").setEnabled(true);
}

// Label54 and Label40 keep their values, so Image2 goes on restarting the game. Grey squares are
// not repainted here; paintCourse does that at the next throw.
void Pindaro::newez() {
    hideVictoryScreen();
    form().window().backColor = frame::colour::kWhite;
    showCourse(true);
    c("Label12").backColor = frame::colour::kBlack;
    frame::Control& car = c("Image6");
    car.left = 360;
    car.top = 5640;
    c("Timer1").setEnabled(true);
    c("Timer2").setEnabled(false);
    c("Timer6").setEnabled(false);
    hideBreakdownScreen();
    // kont adds the step to Label14, so from "0" a throw of 3 gives the target 3.
    for (const char* zero : {"Label13", "Label14", "Label18"}) c(zero).caption = "0";
    c("Label19").caption = "10";
    c("Label20").caption = "0";
    c("Label21").caption = "1";
    c("Label22").caption = "0";
    // Closes the squares: squareClick returns unless this is "0", which Image10_Click writes once
    // the die is thrown.
    c("Label48").caption = "1";
}

void Pindaro::Image2_Click() {
    if (c("Label54").caption == "1")
        newez();
    else
        son("7");
}

void Pindaro::Label55_Click() {
    frame::hoverBackground(c("Label45"));
    const std::string& type = c("Label40").caption;
    if (type == "1")
        son("19");
    else if (type == "2" || type == "3")
        son("16");
}

}  // namespace games
