// The six continents as the quiz and the atlas know them: the banner text
// that names one, its answer zone on the world map, its atlas icon and its
// map, and what a right answer shows with it.
#pragma once

#include <span>

#include "frame/form.h"
#include "games/geography/kestrove/country_labels.h"

namespace games::kestrove {

struct ContinentFacts {
    Continent continent;
    const char* banner;         // written into Label17 by a draw
    const char* zone;           // answer label over the world map
    frame::Rect zoneRect;       // twips
    const char* icon;           // atlas icon
    const char* iconTip;
    int iconSound;
    const char* map;            // continent map image
    const char* mapPicture;     // its painter
    const char* animalPicture;  // picture number into Image16
    const char* animalMessage;  // message number of the animal's name
};

// In draw order: a draw number k picks entry k - 1.
std::span<const ContinentFacts> continents();
const ContinentFacts& factsOf(Continent continent);

}  // namespace games::kestrove
