/*
 * Runs the shared Ambrelo game with the settings of `kVastreliEdition`.
 */
#include "games/gridsearch/ambrelo/editions.h"

namespace games {

Vastreli::Vastreli(frame::Platform& platform) : Ambrelo(platform, kVastreliEdition) {}

}  // namespace games
