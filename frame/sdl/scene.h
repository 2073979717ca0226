// Draws a window's content (back colour, background picture, controls in
// stacking order, frames clipping their children) onto a surface, in
// software. Only the part inside the surface's clip rectangle is touched.
#pragma once

#include <SDL.h>

#include "frame/form.h"
#include "frame/sdl/fonts.h"
#include "frame/sdl/pictures/picture_store.h"
#include "frame/sdl/style_sizes.h"

namespace frame::sdl {

class Scene {
public:
    Scene(Form& form, PictureStore& pictures, FontBook& fonts)
        : form_(form), pictures_(pictures), fonts_(fonts), styles_(fonts) {}

    // `area` is in surface pixels; `origin` is where the window's top-left
    // corner lies on the surface.
    void draw(SDL_Surface* target, const SDL_Rect& area, SDL_Point origin);
    // True when the drawn size of a design style changed since the last call
    // (or draw): every label of that style must be drawn again.
    bool stylesChanged() { return styles_.update(form_); }
    // The command button held down under the pointer, drawn pushed in.
    void setPushed(const Control* button) { pushed_ = button; }

private:
    void drawContainer(SDL_Surface* s, const std::string& container, SDL_Point origin, const SDL_Rect& area);
    void drawControl(SDL_Surface* s, Control& c, const SDL_Rect& box, SDL_Point inner, const SDL_Rect& area);
    void drawLabel(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawImage(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawPicture(SDL_Surface* s, const Picture& p, const SDL_Rect& box, bool stretch);
    void drawFrame(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawTextBox(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawButton(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawDriveList(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawShape(SDL_Surface* s, const Control& c, const SDL_Rect& box);
    void drawLineControl(SDL_Surface* s, const Control& c, SDL_Point origin);
    TTF_Font* fontOf(const Control& c);

    Form& form_;
    PictureStore& pictures_;
    FontBook& fonts_;
    StyleSizes styles_;
    const Control* pushed_ = nullptr;
};

// The size a design picture is painted at: a stretched one at the size
// shown, so it stays sharp.
SDL_Point paintedSize(const Picture& picture, const SDL_Rect& box, bool stretch);

// Where a line control lies, in pixels of its container, with its width.
SDL_Rect lineBounds(const Control& line);

}  // namespace frame::sdl
