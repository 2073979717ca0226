/*
 * Builds the description of the window that the Selvaro2 constructor hands to Program: six
 * coloured coins over a photo, the parts of the quit overlay, and the timers. Hidden state is kept
 * in labels whose captions act as variables, with the starting values given here and set again by
 * Form_Load. The control names are the link to the game code, which finds coins, timers and labels
 * by these strings.
 */
#include "games/toddler/quit_overlay/quit_overlay.h"
#include "games/toddler/selvaro2/selvaro2.h"

namespace games {

namespace {
// Gives the six coins their shared font and parent. Colours are written blue, green, red from the
// high byte, so 0x0080FF is orange and 0xFF0000 is blue.
frame::Control coin(std::string name, std::string caption, std::uint32_t colour, int left, int top, int width,
                    int height) {
    return frame::label(std::move(name)).withCaption(std::move(caption)).back(colour).at(left, top, width, height)
        .font(24, true).in("Frame1");
}
}  // namespace

// The coins form two rows of three that hide the whole 9600 × 7200 photo: the top row is Liw4,
// Liw6, Liw3 and the bottom row Liw1, Liw5, Liw2. Changing one size or place can bare a strip of
// the photo.
frame::Design selvaro2Design() {
    using namespace games::toddler;
    frame::Design d;
    d.window.backColor = 0x800000;
    d.window.maximised = true;
    d.controls = {
        frame::frameBox("Frame1").at(0, 0, 9615, 7215).back(0xFF8080),
        askLabel("Lab_taolenn4", 1800, 2640).in("Frame1"),
        quitLabel("Lab_kuitaad", 8520, 6840, 975, 255, 12, true, 0).in("Frame1"),
        doorPicture("skeu_kuitaad", 8040, 6000).in("Frame1"),
        frame::stateLabel("niv_liw6", "1").in("Frame1"),
        frame::stateLabel("niv_liw5", "1").in("Frame1"),
        frame::stateLabel("niv_liw4", "1").in("Frame1"),
        frame::stateLabel("niv_liw3", "1").in("Frame1"),
        frame::stateLabel("niv_liw2", "1").in("Frame1"),
        frame::stateLabel("niv_liw1", "1").in("Frame1"),
        frame::stateLabel("niv_taolenn", "1").in("Frame1"),
        noLabel("Lab_taolenn2", 7080, 2640).in("Frame1"),
        yesLabel("Lab_taolenn1", 5640, 2640).in("Frame1"),
        frame::stateLabel("niv_logodenn", "1").in("Frame1"),
        frame::stateLabel("Niv_skeudenn", "1").in("Frame1"),
        frame::stateLabel("Niv_waet_da_get", "0").in("Frame1"),
        coin("Liw1", "Ruz", 0x0000FF, 0, 3600, 3135, 3615),
        coin("Liw3", "Du", 0x000000, 6480, 0, 3135, 3605).fore(0xFFFFFF),
        coin("Liw4", "Glas", 0xFF0000, 0, 0, 3120, 3615),
        coin("Liw5", "Gwer", 0x00FF00, 3120, 3600, 3360, 3615),
        coin("Liw2", "Melen", 0x00FFFF, 6480, 3600, 3375, 3615),
        coin("Liw6", "Orañj", 0x0080FF, 3120, 0, 3375, 3615),
        frame::label("fond1").at(0, 0, 9615, 7215).back(0x800000).in("Frame1"),
        frame::image("Image2").at(0, 0, 9600, 7200).showing(frame::Picture::design("photo", 640, 480)).in("Frame1"),
    };
    // Timer1 to Timer6 belong to the coins of the same number, and Timer7 closes the quit overlay
    // after 2500 ms.
    for (int i = 1; i <= 6; ++i) d.controls.push_back(frame::timer("Timer" + std::to_string(i), 100).in("Frame1"));
    d.controls.push_back(frame::timer("Timer7", 2500));
    return d;
}

}  // namespace games
