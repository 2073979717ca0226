/*
 * Sets up the shared falling-numbers game as a building site, by handing its base class the window
 * design and an edition with one opening picture and two hover sounds.
 */
#include "games/falling/pelgrano/pelgrano.h"

namespace games {

namespace {
falling::Edition buildingSite() {
    falling::Edition edition;
    edition.openingPictures = {"1"};
    edition.decor = {{"Label1", 0, 33}, {"Label13", 0, 29}};
    return edition;
}
}  // namespace

Pelgrano::Pelgrano(frame::Platform& platform) : FallingNumbers(platform, pelgranoDesign(), buildingSite()) {}

frame::art::Painter Pelgrano::painter(std::string_view name) const { return pelgranoPicture(name); }

}  // namespace games
