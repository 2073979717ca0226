/*
 * Builds the window of the space scene as one list of controls. The shared numbersWindow opens the
 * list, the scene's own explosions, spaceships, reference column, title and play frame follow, and
 * the shared stateAndTimers closes it. The order of the pushes is also the stacking order, so
 * moving one changes what covers what.
 */
#include <string>

#include "frame/colours.h"
#include "games/falling/taldrumo/taldrumo.h"

namespace games {

namespace {
using namespace games::falling;

using namespace frame::colour;

// The size is the picture's at 15 twips to the pixel: 116 × 15 = 1740 and 48 × 15 = 720. The ship
// starts hidden.
frame::Control spaceship(const char* name, int left, int top) {
    return frame::image(name).at(left, top, 1740, 720).showing(frame::Picture::design("spaceship", 116, 48)).hidden();
}

frame::Control frameLine(const char* name, int x1, int y1, int x2, int y2) {
    return frame::line(name).ends(x1, y1, x2, y2).border(kGreen);
}
}  // namespace

frame::Design taldrumoDesign() {
    // Earlier controls lie on top: the numbers over their explosions, the
    // reference labels over their pictures.
    frame::Design d = numbersWindow("Taldrumo", 8280, 2880);
    // The explosions go in the order of numbers 1 to 5, which their names don't follow. Each lies
    // 240 to the left of its number and 360 above it, except number 3's, which is only 240 above.
    d.controls.push_back(explosion("Image3", 6720, 1440).hidden());
    d.controls.push_back(explosion("Image7", 1920, 2760).hidden());
    d.controls.push_back(explosion("Image6", 4800, 3720).hidden());
    d.controls.push_back(explosion("Image5", 3240, 4440).hidden());
    d.controls.push_back(explosion("Image19", 5880, 2160).hidden());
    // Pushed before the spaceships because it overlaps both of their rows and its text must show
    // over them. It has no caption here; message 7 supplies one.
    d.controls.push_back(
        frame::label("Label20").at(1800, 5880, 6135, 615).font(24, true).align(2).transparent().fore(0x00FFFF));
    d.controls.push_back(spaceship("Image20", 1800, 5760));
    d.controls.push_back(spaceship("Image14", 3840, 5760));
    d.controls.push_back(spaceship("Image15", 5880, 5760));
    d.controls.push_back(spaceship("Image9", 2760, 6360));
    d.controls.push_back(spaceship("Image4", 4920, 6360));

    const char* const words[] = {"unan", "daou", "tri", "pewar", "pemp"};
    const std::pair<int, int> wordSizes[] = {{855, 495}, {855, 375}, {495, 375}, {1095, 495}, {1095, 495}};
    for (int k = 1; k <= 5; ++k) {
        const int top = (k - 1) * 1440;
        d.controls.push_back(frame::label(kRows[k - 1].numeral)
                                 .withCaption(std::to_string(k))
                                 .at(0, top, 615, 495)
                                 .font(24, true)
                                 .align(2)
                                 .transparent()
                                 .fore(kRed));
        d.controls.push_back(frame::label(kRows[k - 1].word)
                                 .withCaption(words[k - 1])
                                 .at(600, top, wordSizes[k - 1].first, wordSizes[k - 1].second)
                                 .font(18)
                                 .transparent()
                                 .fore(kRed));
    }
    // Listed by row, so Image13 stands behind row 1 and Image8 behind row 3. A picture is 1590
    // high on rows 1440 apart, so it reaches 150 into the next row, where the earlier picture lies
    // on top.
    const char* const referencePictures[] = {"Image13", "Image11", "Image8", "Image10", "Image16"};
    for (int k = 1; k <= 5; ++k)
        d.controls.push_back(frame::image(referencePictures[k - 1])
                                 .at(0, (k - 1) * 1440, 1680, 1590)
                                 .showing(frame::Picture::design("planet", 112, 106)));

    d.controls.push_back(
        frame::image("Image12").at(1800, 600, 7500, 225).showing(frame::Picture::design("sabre", 500, 15)));
    d.controls.push_back(
        frame::label("Label1").withCaption("Taldrumo").at(2880, 0, 4815, 495).font(24, true).transparent().fore(kGreen));
    // Each line starts where the one before it ends, closing a rectangle from 1800 to 7920 across
    // and 1560 to 5760 down.
    d.controls.push_back(frameLine("Line1", 1800, 1560, 7920, 1560));
    d.controls.push_back(frameLine("Line2", 7920, 1560, 7920, 5760));
    d.controls.push_back(frameLine("Line3", 7920, 5760, 1800, 5760));
    d.controls.push_back(frameLine("Line4", 1800, 5760, 1800, 1560));
    append(d, stateAndTimers(true));
    return d;
}

}  // namespace games
