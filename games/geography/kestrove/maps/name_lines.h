// Where the names of a continent's country labels stand over its map as the
// window draws them in the atlas view: per label, the box of each line of its
// letters, in pixels of the map as shown (the size of its control), with the
// back end's fonts, drawn sizes, wrapping and alignment.
#pragma once

#include <vector>

#include "frame/sdl/fonts.h"
#include "games/geography/kestrove/country_labels.h"

namespace games::kestrove {

// [x0, x1) × [y0, y1) in pixels of a shown map.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct NameLines {
    int label = 0;
    std::vector<PixelBox> lines;
};

struct ShownNames {
    int mapWidth = 0, mapHeight = 0;  // the map's control, in pixels
    std::vector<NameLines> names;
};

// The names' style takes the largest size at which every caption it has shown
// fits, so a view opened first in a fresh window shows its names largest and
// a view opened after all the others smallest.
enum class History { OpenedFirst, OpenedLast };

ShownNames shownNames(Continent continent, History history, frame::sdl::FontBook& fonts);

}  // namespace games::kestrove
