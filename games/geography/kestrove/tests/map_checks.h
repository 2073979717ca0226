// The maps we paint, read back from their pixels at the size the window
// shows them, and what they must teach: each check lists what does not
// hold, so that a planted fault can be seen to be caught.
#pragma once

#include <string>
#include <vector>

#include "frame/art/canvas.h"
#include "games/geography/kestrove/continents.h"
#include "games/geography/kestrove/maps/map_data.h"
#include "games/geography/kestrove/maps/name_lines.h"

namespace games::kestrove::testing {

struct PixelPoint {
    double x, y;
};
// Longitude and latitude to pixels of a map, through the projection it was drawn with.
PixelPoint project(const maps::Projection& projection, double lon, double lat);

// A map painted at a size, with what lies under its keys and frames.
struct PaintedMap {
    const maps::MapData& data;
    int width, height;
    frame::art::Canvas canvas;
    std::vector<int> labels;   // -1 sea, 0 unnamed land, else the label
    std::vector<int> regions;  // index into data.regions, -1 sea
    std::vector<maps::Key> keys;

    PaintedMap(std::string_view name, int width, int height);
    int labelAt(int x, int y) const;
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    // Where a place lies: on the map, or in the inset that shows it.
    std::vector<PixelPoint> placed(double lon, double lat) const;
};

// The world map's colour number of a continent.
int worldColourOf(Continent continent);

using Problems = std::vector<std::string>;

// A continent map: every country shows; every name lies on its country or
// stands on a key whose line leads, apart from every other line and through
// no other name or inset, to a mark with its own land all round.
Problems continentProblems(const PaintedMap& map, Continent continent, const std::vector<ShownNames>& shown);

// What the world map promises about the quiz, in per cent of the pixels
// painted in a continent's colour: at most so much lies in other
// continents' zones (a click there under its banner is judged wrong) and in
// no zone (no answer), as the README tells teachers. No answer: no more
// than before the Maghreb was made Africa's, but for Europe, whose zone's
// gaps then fall across its south, and Asia, whose earlier share no fit
// keeps with the rest; wrong: 1.5 %, but for Europe, whose zone
// ends 7 pixels short of Asia's and Africa's, and North America, the east
// coast of Greenland lying in Europe's zone.
struct WorldLimit {
    Continent continent;
    double wrongAtMost, noAnswerAtMost;
};
inline constexpr WorldLimit kWorldLimits[] = {
    {Continent::NorthAmerica, 4, 27.41}, {Continent::SouthAmerica, 1.5, 6.18}, {Continent::Europe, 2.6, 12.6},
    {Continent::Africa, 1.5, 16.33},     {Continent::Asia, 1.5, 3.7},          {Continent::Oceania, 1.5, 35.68},
};

// The world map within its limits, none of Africa's land in Europe's zone;
// each piece of land in the colour of the zone that holds most of it; each
// known place in its continent's colour.
Problems worldProblems(const PaintedMap& world);

}  // namespace games::kestrove::testing
