// Prints, as JSON, where the country names stand over each continent map
// (name_lines.h), for convert.mjs to lay the maps out around them:
//   kestrove_name_lines > name_lines.json
#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>

#include "games/geography/kestrove/continents.h"
#include "games/geography/kestrove/maps/name_lines.h"

namespace {

using namespace games::kestrove;

// The separator starts empty and is set after the first item, so no comma leads or trails, and a
// name without lines prints as an empty list.
void print(const ShownNames& shown) {
    std::cout << "{\"size\": [" << shown.mapWidth << ", " << shown.mapHeight << "], \"names\": {";
    const char* comma = "";
    for (const NameLines& name : shown.names) {
        std::cout << comma << "\n      \"" << name.label << "\": [";
        const char* inner = "";
        for (const PixelBox& b : name.lines) {
            std::cout << inner << "[" << b.x0 << ", " << b.y0 << ", " << b.x1 << ", " << b.y1 << "]";
            inner = ", ";
        }
        std::cout << "]";
        comma = ",";
    }
    std::cout << "}}";
}

}  // namespace

int main() {
    // The hint must be set before the video driver starts, as SDL reads it then; the dummy driver
    // needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::cerr << "kestrove_name_lines: " << SDL_GetError() << "\n";
        return 1;
    }
    {
        // The inner block destroys the fonts before TTF_Quit, after which no font may be closed.
        // One book serves both measurements of every continent, while each shownNames call has its
        // own game.
        frame::sdl::FontBook fonts;
        std::cout << "{";
        const char* comma = "";
        for (const auto& facts : continents()) {
            std::cout << comma << "\n  \"" << facts.mapPicture << "\": {\n    \"openedFirst\": ";
            print(shownNames(facts.continent, History::OpenedFirst, fonts));
            std::cout << ",\n    \"openedLast\": ";
            print(shownNames(facts.continent, History::OpenedLast, fonts));
            std::cout << "}";
            comma = ",";
        }
        std::cout << "\n}\n";
    }
    TTF_Quit();
    SDL_Quit();
    return 0;
}
