// The countdown of a try, the time-out, the wrong answer and the retry.
#include "frame/colours.h"
#include "games/geography/kestrove/kestrove.h"

namespace games {

frame::Control& Kestrove::showLine(const char* name, const frame::Rect& place, std::uint32_t fore, std::uint32_t back) {
    frame::Control& line = c(name);
    line.visible = true;
    line.at(place.left, place.top, place.width, place.height);
    line.foreColor = fore;
    line.backColor = back;
    return line;
}

void Kestrove::Timer1_Timer() {
    frame::Control& count = c("Label23");
    if (count.caption != "0") {
        frame::step(count, -1);
        son("1");
        return;
    }
    c("Label32").caption = "0";
    erreur1();
    son("2");
    c("Timer1").setEnabled(false);
}

void Kestrove::erreur1() {
    c("Label32").caption = "0";
    c("Timer1").setEnabled(false);
    showLine("Label28", {1680, 1440, 6015, 1335}, frame::colour::kRed, frame::colour::kWhite).borderStyle = 0;
    frame::Control& picture = c("Image17");
    picture.visible = true;
    picture.at(4200, 2000, 615, 615);
    msg("34");
    son("4");
}

// Every judged wrong answer costs a point, whatever the count.
void Kestrove::erreur() {
    c("Label32").caption = "0";
    if (c("Label4").caption == "0") {
        c("Timer1").setEnabled(false);
        showLine("Label28", {1680, 1440, 6015, 1335}, frame::colour::kRed, frame::colour::kWhite).fontSize = 24;
        msg("55");
        son("4");
        frame::step(c("Label26"), -1);
        niv(c("Label26").caption);
        frame::Control& retry = c("Image12");
        retry.visible = true;
        retry.at(1920, 1800, 615, 615);
        // After a time-out the hourglass stays, where the one-line time-out
        // message left it room; this message's second line runs there, so
        // it moves to the plate's right end, level with the retry picture.
        frame::Control& timeOut = c("Image17");
        if (timeOut.visible) timeOut.at(6840, 1800, 615, 615);
    }
    closeAnswers();
}

void Kestrove::Image12_Click() {
    c("Label32").caption = "1";
    if (c("Label5").caption != "1") {
        son("1");
        c("Timer1").setEnabled(true);
        c("Label28").visible = false;
        son("5");
        c("Image12").visible = false;
        c("Label4").caption = "0";
        return;
    }
    ini();
}

}  // namespace games
