/*
 * Describes the space scene as data for the shared falling-numbers game: the pictures and messages
 * of the start, and the sound numbers of each piece of decor. The constructor passes this to the
 * base class with the window design.
 */
#include "games/falling/taldrumo/taldrumo.h"

namespace games {

namespace {
falling::Edition spaceScene() {
    falling::Edition edition;
    edition.spaceScene = true;
    edition.startPictures = {"1", "2", "3", "4", "5"};
    edition.startMessages = {"5", "6", "7"};
    edition.decor = {{"Label1", 0, 33}, {"Image12", 23, 31}, {"Label20", 0, 32}, {"Label13", 0, 29}};
    for (const char* picture : {"Image13", "Image11", "Image8", "Image10", "Image16"}) edition.decor.push_back({picture, 20});
    for (int k = 1; k <= 5; ++k) {
        const auto& row = falling::kRows[k - 1];
        edition.decor.push_back({row.numeral, k});
        // The third value is the hover sound, 34 to 38 for the five words: row 3 gives 3 and 36.
        edition.decor.push_back({row.word, k, 33 + k});
        edition.decor.push_back({row.ship, 25, 30});
    }
    return edition;
}
}  // namespace

Taldrumo::Taldrumo(frame::Platform& platform) : FallingNumbers(platform, taldrumoDesign(), spaceScene()) {}

frame::art::Painter Taldrumo::painter(std::string_view name) const { return taldrumoPicture(name); }

}  // namespace games
