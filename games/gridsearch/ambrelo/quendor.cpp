/*
 * Runs the shared Ambrelo window with the data of Quendor's edition.
 */
#include "games/gridsearch/ambrelo/editions.h"

namespace games {

Quendor::Quendor(frame::Platform& platform) : Ambrelo(platform, kQuendorEdition) {}

}  // namespace games
