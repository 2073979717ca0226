/*
 * Builds the window Selvaro4 runs on: a row of shadows above a row of figures, labels whose
 * captions hold the game's state as text, the quit overlay with its timer, and one large picture
 * for backgrounds and rewards. The game finds controls by name, so a name changed here must change
 * in its handlers or in board.h too.
 */
#include "games/toddler/quit_overlay/quit_overlay.h"
#include "games/toddler/selvaro4/board.h"
#include "games/toddler/selvaro4/selvaro4.h"

namespace games {

namespace {
frame::Control figurePicture(std::string name, int left, int top) {
    return frame::image(std::move(name)).at(left, top, 1080, 1035).stretched()
        .showing(frame::Picture::design("figure", 150, 123));
}
frame::Control shadowPicture(std::string name, int left, int top) {
    return frame::image(std::move(name)).at(left, top, 1050, 1080).stretched()
        .showing(frame::Picture::design("shadow", 150, 123));
}
}  // namespace

frame::Design selvaro4Design() {
    using namespace games::toddler;
    frame::Design d;
    d.window.backColor = 0xFF8080;
    auto& controls = d.controls;
    controls = {
        yesLabel("Lab_taolenn1", 6000, 2760),
        noLabel("Lab_taolenn2", 7440, 2760),
        askLabel("Lab_taolenn3", 2160, 2760),
        quitLabel("Label2", 8400, 6720, 1095, 375, 13.5, false, 2),
        doorPicture("Skeud_Kuitaad", 7920, 5880),
    };
    const int figureLefts[] = {840, 2640, 4560, 6360, 8160};
    const int shadowLefts[] = {960, 2760, 4560, 6360, 8160};
    for (int j = 0; j < 5; ++j) controls.push_back(figurePicture(selvaro4::kFigures[j], figureLefts[j], 3120));
    for (int j = 0; j < 5; ++j) controls.push_back(shadowPicture(selvaro4::kShadows[j], shadowLefts[j], 1560));
    // Image6 and Image7 sit past the large picture's right edge, 9840 against 9735, and are hidden
    // at load. They are sources to copy from: Image6 resets the shadows for a round, Image7 fills
    // a shadow once its figure is placed.
    controls.push_back(shadowPicture("Image6", 9840, 6000));
    controls.push_back(figurePicture("Image7", 9840, 7200));
    // Form_Load writes the working values over these zeros, such as "1" for niv_dragover_blocage.
    for (const char* name : {"niv_dragover_blocage", "niv_dragover", "niv_dragover_retour", "Niv_taol",
                             "Niv_Skeudenn_Vras", "Niv_Foñs", "Niv_Stad_Foñs"})
        controls.push_back(frame::stateLabel(name, "0"));
    for (const char* name : selvaro4::kDragover) controls.push_back(frame::stateLabel(name, "0"));
    for (const char* name : selvaro4::kEmplacement) controls.push_back(frame::stateLabel(name, "0"));
    controls.push_back(frame::timer("Timer1", 3000));
    controls.push_back(frame::image("Skeudenn_Vras").at(0, 0, 9735, 7215).stretched());
    return d;
}

}  // namespace games
