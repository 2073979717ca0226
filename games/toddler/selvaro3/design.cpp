/*
 * Builds the Selvaro3 window: twelve caterpillar frames, the door and quit overlay controls, the
 * green cover, the photo, and hidden-state labels and timers. Control names are the link to the
 * rest of the game, since the edge table, the photo table and the event wiring find them by text.
 * The coordinates here hold until the first hand-over puts the caterpillars at the start places of
 * the edge table.
 */
#include "games/toddler/quit_overlay/quit_overlay.h"
#include "games/toddler/selvaro3/selvaro3.h"

namespace games {

namespace {
// The three frames of one caterpillar, stacked at its design place; frame 1
// shows it stretched, the other two arched as their poses say.
void caterpillar(std::vector<frame::Control>& controls, int number, const char* heading,
                 std::array<const char*, 3> poses, int left, int top) {
    // Compared as string_view, since == on two const char* would compare addresses and not text.
    const bool upright = std::string_view(heading) == "up" || std::string_view(heading) == "down";
    const int widthPx = upright ? 38 : 114, heightPx = upright ? 114 : 38;
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Imag" + std::to_string(number) + "_anim" + std::to_string(k + 1);
        const std::string picture = std::string("caterpillar-") + heading + "-" + poses[k];
        // Sizes go from pixels to twips at 15 to one: 114 × 38 pixels become 1710 × 570.
        controls.push_back(frame::image(name).at(left, top, widthPx * 15, heightPx * 15)
                               .showing(frame::Picture::design(picture, widthPx, heightPx)));
    }
}
}  // namespace

frame::Design selvaro3Design() {
    using namespace games::toddler;
    frame::Design d;
    d.window.backColor = 0x008000;
    auto& controls = d.controls;
    caterpillar(controls, 4, "down", {"stretched", "arched", "half"}, 3120, 0);
    caterpillar(controls, 3, "up", {"stretched", "half", "arched"}, 4920, 7320);
    caterpillar(controls, 1, "right", {"stretched", "arched", "half"}, 0, 1560);
    controls.push_back(doorPicture("skeu_kuitaad", 7920, 6000));
    controls.push_back(quitLabel("Lab_kuitaad", 8400, 6840, 975, 255, 12, true, 0));
    // Left 9720 is not the table's start place 9500; it counts when a catch gives this one its
    // turn before any hand-over.
    caterpillar(controls, 2, "left", {"stretched", "arched", "half"}, 9720, 3120);
    // Same corner and width as Image1 but 1800 twips shorter, so a band of Image1 reaches below
    // it.
    controls.push_back(frame::label("fond2").at(0, 0, 9615, 5535).back(0x008000));
    controls.push_back(askLabel("Lab_taolenn4", 1800, 2640));
    controls.push_back(yesLabel("Lab_taolenn1", 5640, 2640));
    controls.push_back(noLabel("Lab_taolenn2", 7080, 2640));
    controls.push_back(frame::image("Image1").at(0, 0, 9615, 7335));
    controls.push_back(frame::stateLabel("Niv_viskoulenn", "1"));
    controls.push_back(frame::stateLabel("niv_position1", "1"));
    controls.push_back(frame::stateLabel("niv_position2", "1"));
    controls.push_back(frame::stateLabel("niv_position3", "1"));
    controls.push_back(frame::stateLabel("niv_position4", "1"));
    controls.push_back(frame::stateLabel("niv_skeudenn", "1"));
    controls.push_back(frame::stateLabel("Niv_anim1", "1"));
    for (int i = 1; i <= 4; ++i) controls.push_back(frame::timer("Timer" + std::to_string(i), 1000));
    controls.push_back(frame::timer("Timer5", 2500));
    return d;
}

}  // namespace games
