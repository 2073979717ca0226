/*
 * Converts twip boxes to pixels and paints with plain rectangles. The outlines, edges and
 * placeholder all go through fill, which drops empty boxes and maps the colour to the surface's
 * format. ClipScope works beside them by narrowing the surface's own clip rectangle, which SDL
 * applies to fills and blits.
 */
#include "frame/sdl/draw_basics.h"

#include <algorithm>

#include "frame/sdl/colours.h"

namespace frame::sdl {

namespace {
// Rounds towards minus infinity for a positive b, where plain division rounds towards zero: -1 by
// 15 gives -((1 + 14) / 15) = -1, not 0.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

Uint32 mapped(SDL_Surface* s, art::Argb c) {
    return SDL_MapRGBA(s->format, (c >> 16) & 255, (c >> 8) & 255, c & 255, 255);
}
}  // namespace

// The size comes from the rounded edges, not from the width alone. At 15 twips a pixel, left 10
// and width 20 give edges 0 and 2, so the box is 2 wide although 20 / 15 is 1.
SDL_Rect pixelsOf(const Rect& t) {
    const int left = floorDiv(t.left, kTwipsPerPixel), top = floorDiv(t.top, kTwipsPerPixel);
    const int right = floorDiv(t.left + t.width, kTwipsPerPixel), bottom = floorDiv(t.top + t.height, kTwipsPerPixel);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Rect offset(SDL_Rect r, SDL_Point origin) {
    r.x += origin.x;
    r.y += origin.y;
    return r;
}

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool intersects(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

void fill(SDL_Surface* s, const SDL_Rect& r, art::Argb colour) {
    if (isEmpty(r)) return;
    SDL_FillRect(s, &r, mapped(s, colour));
}

void frameRect(SDL_Surface* s, const SDL_Rect& r, art::Argb c) {
    fill(s, {r.x, r.y, r.w, 1}, c);
    fill(s, {r.x, r.y + r.h - 1, r.w, 1}, c);
    fill(s, {r.x, r.y, 1, r.h}, c);
    fill(s, {r.x + r.w - 1, r.y, 1, r.h}, c);
}

namespace {
// Order matters at the corners: the dark strips come after the light ones and so own the top right
// and bottom left pixels.
void edge(SDL_Surface* s, const SDL_Rect& r, art::Argb outerLight, art::Argb outerDark, art::Argb innerLight,
          art::Argb innerDark) {
    fill(s, {r.x, r.y, r.w, 1}, outerLight);
    fill(s, {r.x, r.y, 1, r.h}, outerLight);
    fill(s, {r.x, r.y + r.h - 1, r.w, 1}, outerDark);
    fill(s, {r.x + r.w - 1, r.y, 1, r.h}, outerDark);
    fill(s, {r.x + 1, r.y + 1, r.w - 2, 1}, innerLight);
    fill(s, {r.x + 1, r.y + 1, 1, r.h - 2}, innerLight);
    fill(s, {r.x + 1, r.y + r.h - 2, r.w - 2, 1}, innerDark);
    fill(s, {r.x + r.w - 2, r.y + 1, 1, r.h - 2}, innerDark);
}
}  // namespace

void sunkenEdge(SDL_Surface* s, const SDL_Rect& r) {
    edge(s, r, colourOf(0x80000010), colourOf(0x80000014), colourOf(0x80000015), colourOf(0x80000016));
}

void raisedEdge(SDL_Surface* s, const SDL_Rect& r) {
    edge(s, r, colourOf(0x80000014), colourOf(0x80000015), colourOf(0x80000016), colourOf(0x80000010));
}

void placeholder(SDL_Surface* s, const SDL_Rect& r) {
    fill(s, r, art::rgb(0xB8, 0xB8, 0xB8));
    frameRect(s, r, art::rgb(0x70, 0x70, 0x70));
}

void blit(SDL_Surface* s, SDL_Surface* picture, const SDL_Rect& box, bool stretch) {
    if (!picture) return;
    SDL_Rect to = box;
    if (stretch) {
        SDL_BlitScaled(picture, nullptr, s, &to);
        return;
    }
    // Cropping the source keeps a picture larger than the box from spilling over it.
    SDL_Rect from{0, 0, std::min(picture->w, box.w), std::min(picture->h, box.h)};
    SDL_BlitSurface(picture, &from, s, &to);
}

// The new clip is the overlap with the old one, so nested scopes can only narrow it.
ClipScope::ClipScope(SDL_Surface* s, const SDL_Rect& r) : surface_(s) {
    SDL_GetClipRect(s, &old_);
    SDL_Rect narrowed;
    if (SDL_IntersectRect(&old_, &r, &narrowed) != SDL_TRUE) {
        narrowed = {0, 0, 0, 0};
        empty_ = true;
    }
    SDL_SetClipRect(s, &narrowed);
}

}  // namespace frame::sdl
