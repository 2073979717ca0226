/*
 * Looks up the board's controls by number and applies two fixed looks, keeping no state: the
 * references returned are the form's own controls.
 */
#include "games/numbers/oskaret/board.h"

#include <array>
#include <string>

#include "frame/colours.h"

namespace games::oskaret {

using namespace frame::colour;

frame::Control& card(frame::Form& form, int k) { return form["Lab_aplud" + std::to_string(k)]; }

frame::Control& gate(frame::Form& form, int j) { return form["Lab_niver" + std::to_string(j)]; }

frame::Control& gatePicture(frame::Form& form, int j) {
    // Indexed by j - 1 without a check, so j must be 1 to 5; gate 2 gives Image11.
    static const std::array<const char*, 5> names{"Image13", "Image11", "Image14", "Image12", "Image15"};
    return form[names[j - 1]];
}

frame::Control& words(frame::Form& form, int j) { return form["skritell" + std::to_string(j)]; }

void plainLook(frame::Control& action) {
    action.foreColor = kYellow;
    action.fontSize = 10;
}

void showLevelLabel(frame::Form& form) {
    frame::Control& level = form["Label4"];
    level.backColor = kWhite;
    level.foreColor = kRed;
    level.fontSize = 14;
    level.backStyle = 0;
}

}  // namespace games::oskaret
