// The projections the maps were drawn with, as the test reads them back:
// longitude and latitude to units of the projection, x east and y south.
#pragma once

#include "games/geography/kestrove/maps/map_data.h"

namespace games::kestrove::testing {

struct Units {
    double u, v;
};
// Throws std::invalid_argument for a kind it does not know, so that a map
// drawn in a new projection cannot pass as another.
Units projectionUnits(const maps::Projection& projection, double lon, double lat);

}  // namespace games::kestrove::testing
