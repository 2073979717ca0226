// The menu bar of the bordered editions, drawn by the back end itself from
// the window's menu entries: titles along the top, drop-downs and submenus,
// access keys with Alt, shortcut keys shown at the right of their entries.
// Entries shown, hidden and renamed at run time are drawn as they are now.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "frame/form.h"
#include "frame/sdl/fonts.h"

namespace frame::sdl {

class MenuBar {
public:
    MenuBar(Form& form, FontBook& fonts) : form_(form), fonts_(fonts) {}

    bool exists() const;
    int height() const { return exists() ? kBarHeight : 0; }
    bool isOpen() const { return !path_.empty(); }

    // Window pixel coordinates. True when the menu took the event.
    bool mouseDown(int x, int y, int width);
    bool mouseMove(int x, int y, int width);
    // Alt with a letter opens a title, a letter picks from the open drop-down,
    // Escape closes.
    bool key(SDL_Keycode key, Uint16 modifiers, int width);

    void draw(SDL_Surface* s, int width);
    // Changes whenever the bar would be drawn differently.
    std::string signature() const;

    static constexpr int kBarHeight = 20;

private:
    struct Item {
        Control* control;
        SDL_Rect box;
    };
    std::vector<Control*> childrenOf(const std::string& parent);
    std::vector<Item> titles(int width);
    std::vector<Item> dropDown(std::size_t level, int width);  // entries of path_[level]
    void choose(Control& entry, std::size_t level);
    TTF_Font* font();

    Form& form_;
    FontBook& fonts_;
    std::vector<std::string> path_;   // open title, then open submenus
    std::string hovered_;
};

}  // namespace frame::sdl
