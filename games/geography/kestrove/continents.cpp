/*
 * Keeps what the quiz and the atlas need to know of a continent in one constant table, handed out
 * whole for drawing and wiring or searched by continent; callers compare entries by address, so
 * they must hold references into the table and not copies.
 */
#include "games/geography/kestrove/continents.h"

#include <array>

namespace games::kestrove {

namespace {

// A zone click compares Label17 with the banner text, not with the tip, so the two spellings may
// differ, as Oseania and Osseania do.
constexpr std::array<ContinentFacts, 6> kContinents{{
    {Continent::Africa, "Afrika", "Label19", {3600, 2880, 1215, 1695}, "Image13", "Afrika", 8, "Image4", "map-africa", "1", "60"},
    {Continent::Asia, "Azia", "Label20", {4800, 1080, 3615, 2415}, "Image14", "Asia", 9, "Image5", "map-asia", "2", "59"},
    {Continent::NorthAmerica, "Amerika an hanternoz", "Label10", {1200, 960, 1695, 2415}, "Image22",
     "Amerika an Hanternos", 11, "Image8", "map-north-america", "5", "56"},
    {Continent::SouthAmerica, "Amerika ar c'hreisteiz", "Label18", {2280, 3480, 1095, 1695}, "Image21",
     "Amerika ar C'hreisteiz", 13, "Image9", "map-south-america", "6", "51"},
    {Continent::Oceania, "Oseania", "Label21", {7000, 4080, 1455, 1095}, "Image15", "Osseania", 12, "Image6",
     "map-oceania", "3", "58"},
    {Continent::Europe, "Europa", "Label16", {3240, 1440, 1455, 1335}, "Image18", "Europa", 10, "Image7", "map-europe",
     "4", "57"},
}};

}  // namespace

std::span<const ContinentFacts> continents() { return kContinents; }

const ContinentFacts& factsOf(Continent continent) {
    for (const auto& facts : kContinents)
        if (facts.continent == continent) return facts;
    // Continent::None has no entry, so asking for it yields Africa.
    return kContinents.front();
}

}  // namespace games::kestrove
