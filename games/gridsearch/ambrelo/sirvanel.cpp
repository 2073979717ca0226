/*
 * Runs the shared Ambrelo window with the data of Sirvanel's edition.
 */
#include "games/gridsearch/ambrelo/editions.h"

namespace games {

Sirvanel::Sirvanel(frame::Platform& platform) : Ambrelo(platform, kSirvanelEdition) {}

}  // namespace games
