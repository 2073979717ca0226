// Captions on a surface: wrapped to their box, aligned, the access key
// underlined, cut at the box's bottom.
#pragma once

#include <string>
#include <string_view>

#include <SDL.h>

#include "frame/art/canvas.h"
#include "frame/sdl/fonts.h"
#include "frame/sdl/text_layout.h"

namespace frame::sdl {

int textWidth(TTF_Font* font, std::string_view text);
Measure measureWith(TTF_Font* font);

struct TextStyle {
    art::Argb colour = 0xFF000000;
    int alignment = 0;           // 0 left, 1 right, 2 centred
    bool wrap = true;
    bool accessKeys = true;      // the ampersand rule
    bool middle = false;         // centred vertically (buttons)
};

// Where a line `width` pixels wide starts in `box` for an alignment.
int alignedX(const SDL_Rect& box, int width, int alignment);

// Whether every word of the caption (ampersand rule applied, each mark kept
// with its word as wrapping keeps it) fits `width`.
bool wordsFit(TTF_Font* font, std::string_view caption, int width);

// Draws `caption` into `box`; returns the lines' total height.
int drawText(SDL_Surface* s, TTF_Font* font, const SDL_Rect& box, std::string_view caption, const TextStyle& style);

// One line at a point, no rules applied.
void drawLine(SDL_Surface* s, TTF_Font* font, int x, int y, std::string_view text, art::Argb colour);

}  // namespace frame::sdl
