// The menu bar of the bordered editions, drawn by the back end itself from
// the window's menu entries: titles along the top, drop-downs and submenus,
// access keys with Alt, shortcut keys shown at the right of their entries.
// Entries shown, hidden and renamed at run time are drawn as they are now.
// What a click or a key does is the frame's MenuState; this places and draws.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "frame/form.h"
#include "frame/menu_state.h"
#include "frame/sdl/fonts.h"

namespace frame::sdl {

class MenuBar {
public:
    MenuBar(Form& form, FontBook& fonts) : form_(form), fonts_(fonts), state_(form) {}

    bool exists() const { return state_.exists(); }
    int height() const { return exists() ? kBarHeight : 0; }
    bool isOpen() const { return state_.isOpen(); }

    // Window pixel coordinates. True when the menu took the event.
    bool mouseDown(int x, int y, int width);
    bool mouseMove(int x, int y, int width);
    // Escape closes a level; a key's character is an access key with Alt
    // (a title) or while a drop-down is open (its entry). True when taken.
    bool key(SDL_Keycode key, bool alt);
    bool character(char32_t c, bool alt);

    void draw(SDL_Surface* s, int width);
    // Changes whenever the bar would be drawn differently.
    std::string signature() const;

    static constexpr int kBarHeight = 20;

private:
    struct Item {
        Control* control;
        SDL_Rect box;
    };
    std::vector<Item> titles(int width);
    // The drop-down of path[level], the entries shown at level + 1.
    std::vector<Item> dropDown(const std::vector<std::string>& path, std::size_t level, int width);
    TTF_Font* font();

    Form& form_;
    FontBook& fonts_;
    MenuState state_;
    std::string hovered_;
};

}  // namespace frame::sdl
