/*
 * Lays out the window of a toddler activity: four objects, four coloured covers, a background
 * panel, a photo and the quit overlay, with state labels and two timers. The order of the list is
 * the stacking order, so moving an entry can change what hides what. The state labels start empty
 * and hold no value until one is set.
 */
#include "games/toddler/quit_overlay/quit_overlay.h"
#include "games/toddler/selvaro1/selvaro1.h"

namespace games {

namespace {
// At 15 units a pixel, the 85 × 88 picture fills 1275 × 1320.
frame::Control object(std::string name, int left) {
    return frame::image(std::move(name)).at(left, 2160, 1275, 1320).showing(frame::Picture::design("object", 85, 88));
}
// The covers overlap by 15 units so that no gap shows: the left column ends at 4815 and the right
// one starts at 4800, the upper row ends at 3615 and the lower one starts at 3600.
frame::Control cover(std::string name, int left, int top, int height, std::uint32_t colour) {
    return frame::label(std::move(name)).at(left, top, 4815, height).back(colour);
}
}  // namespace

frame::Design selvaro1Design() {
    using namespace games::toddler;
    frame::Design d;
    d.window.backColor = 0x800000;
    d.controls = {
        yesLabel("Lab_taolenn1", 5640, 2640),
        noLabel("Lab_taolenn2", 7080, 2640),
        doorPicture("skeu_kuitaad", 8040, 5880),
        quitLabel("Lab_kuitaad", 8520, 6720, 975, 255, 12, true, 0),
        askLabel("Lab_taolenn4", 1800, 2640),
        object("tress4", 6200),
        object("tress3", 4400),
        object("tress2", 2720),
        object("tress1", 1040),
        cover("golo4", 4800, 3600, 3735, 0x800080),
        cover("golo3", 0, 3600, 3735, 0xFF80FF),
        cover("golo2", 4800, 0, 3615, 0xFF00FF),
        cover("golo1", 0, 0, 3615, 0xC000C0),
        frame::label("fond1").at(0, -1200, 9615, 8895).back(0x0080FF),
        frame::image("Image2").at(0, 120, 9600, 7200).showing(frame::Picture::design("photo", 640, 480)),
        frame::stateLabel("Lab_tress1", ""),
        frame::stateLabel("Lab_tress2", ""),
        frame::stateLabel("Lab_tress3", ""),
        frame::stateLabel("Lab_tress4", ""),
        frame::stateLabel("niv_skeudenn", ""),
        frame::stateLabel("niv_stad", ""),
        frame::stateLabel("niv_stad2", ""),
        frame::timer("Timer1", 2500),
        frame::timer("Timer2", 2500),
    };
    return d;
}

}  // namespace games
