#include "games/falling/pelgrano/pelgrano.h"

namespace games {

frame::Design pelgranoDesign() {
    using namespace games::falling;
    frame::Design d = numbersWindow("Pelgrano", 480, 480);
    d.controls.push_back(explosion("Image3", 6720, 1440));
    // Number 2's cement bag comes from the media tree at start-up.
    d.controls.push_back(frame::image("Image7").at(1920, 2760, 1110, 1065));
    d.controls.push_back(explosion("Image6", 4800, 3720));
    d.controls.push_back(explosion("Image5", 3240, 4440));
    d.controls.push_back(explosion("Image19", 5880, 2160));
    d.controls.push_back(
        frame::label("Label1").withCaption("Pelgrano").at(3600, 120, 3495, 495).font(18, true).transparent().fore(0x00FFFF));
    // Under everything, leaving the window's own background only as a thin
    // margin along the right and bottom edges.
    d.controls.push_back(frame::image("Image18").at(0, 0, 9540, 7170).stretched().showing(
        frame::Picture::design("building site", 636, 478)));
    append(d, stateAndTimers(false));
    return d;
}

}  // namespace games
