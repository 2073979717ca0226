// The board reset, the victory screen and the way back from it.
#include "frame/colours.h"
#include "games/numbers/oskaret/board.h"
#include "games/numbers/oskaret/oskaret.h"

namespace games {

using namespace oskaret;
using namespace frame::colour;

void Oskaret::ini() {
    for (int j = 1; j <= 5; ++j) gatePicture(form(), j).visible = true;
    for (int k = 1; k <= 5; ++k) card(form(), k).visible = true;
    for (int j = 1; j <= 5; ++j) {
        words(form(), j).visible = true;
        words(form(), j).caption.clear();
    }
    c("Timer8").setEnabled(true);
    auto& level = c("Label4");
    level.foreColor = kGreen;
    level.fontSize = 8;
    level.backStyle = 0;
    for (int k = 1; k <= 5; ++k) card(form(), k).foreColor = kYellow;
    c("Niv_live").caption = "1";
    c("lab_souris").caption = "0";
    level.caption.clear();
    c("lab_timer2").caption = "1";
    // A check still running would go on writing and judging over the new
    // board.
    engine_.stopCheck();
    c("Timer3").setEnabled(false);
    c("Timer7").setEnabled(true);
    c("niv_anime_timer3").caption = "1";
    // Until a deal the cards read "0": they stay locked and the drop labels
    // hidden, so no "0" card can be placed and judged.
    engine_.setDragModes(0, 0);
    for (int k = 1; k <= 5; ++k) card(form(), k).caption = "0";
    engine_.clearDragLabels();
    for (int j = 1; j <= 5; ++j) gate(form(), j).visible = false;
    engine_.emptySlots();
}

void Oskaret::maout() {
    for (int j = 1; j <= 5; ++j) gatePicture(form(), j).visible = false;
    c("Label6").visible = false;
    for (int j = 1; j <= 5; ++j) gate(form(), j).visible = false;
    for (int k = 1; k <= 5; ++k) card(form(), k).visible = false;
    c("Label1").visible = false;
    c("Lab_msg50").visible = false;
    c("Image2").visible = false;
    for (const char* action : {"Label3", "Label21", "Label22"}) c(action).visible = false;
    for (int j = 1; j <= 5; ++j) words(form(), j).visible = false;
    c("Timer9").setEnabled(true);
    c("Label27").visible = true;
    c("Image3").visible = true;
    son("6");
    skeud(17);
}

void Oskaret::retour_de_maout() {
    c("Label27").visible = false;
    c("Image3").visible = false;
    c("Timer6").setEnabled(false);
    c("Timer9").setEnabled(false);
    c("Label6").visible = true;
    c("Image2").visible = true;
    for (int j = 1; j <= 5; ++j) gatePicture(form(), j).visible = true;
    // The drop labels come back with the next deal.
    c("Lab_msg50").visible = true;
    for (int k = 1; k <= 5; ++k) card(form(), k).visible = true;
    for (const char* action : {"Label3", "Label21", "Label22"}) c(action).visible = true;
    skeud(16);
    ini();
}

}  // namespace games
