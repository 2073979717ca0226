// Small drawing steps on an SDL surface, all clipped by the surface's clip
// rectangle: filled boxes, the sunken and raised edges of the classic look,
// the placeholder for a picture that cannot be shown, and blits.
#pragma once

#include <SDL.h>

#include "frame/art/canvas.h"
#include "frame/form.h"

namespace frame::sdl {

// A box in twips as whole pixels; edges are rounded down, so boxes that
// touch in twips touch in pixels.
SDL_Rect pixelsOf(const Rect& twips);
SDL_Rect offset(SDL_Rect r, SDL_Point origin);
bool intersects(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);  // an empty box counts as none
bool isEmpty(const SDL_Rect& r);

void fill(SDL_Surface* s, const SDL_Rect& r, art::Argb colour);
void frameRect(SDL_Surface* s, const SDL_Rect& r, art::Argb colour);  // 1-pixel outline
void sunkenEdge(SDL_Surface* s, const SDL_Rect& r);                   // 2 pixels, text-box style
void raisedEdge(SDL_Surface* s, const SDL_Rect& r);                   // 2 pixels, button style
void placeholder(SDL_Surface* s, const SDL_Rect& r);
// Draws `picture` at its own size from the box's corner, or scaled to the box.
void blit(SDL_Surface* s, SDL_Surface* picture, const SDL_Rect& box, bool stretch);

// Narrows the clip rectangle for a scope and puts the old one back.
class ClipScope {
public:
    ClipScope(SDL_Surface* s, const SDL_Rect& r);
    ~ClipScope() { SDL_SetClipRect(surface_, &old_); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    bool empty() const { return empty_; }

private:
    SDL_Surface* surface_;
    SDL_Rect old_;
    bool empty_ = false;
};

}  // namespace frame::sdl
