/*
 * Draws a menu bar with its open drop-downs and passes mouse and keyboard input on to state_,
 * which holds the path of open menus. No boxes are stored: titles and dropDown work out the layout
 * anew for drawing and for each hit test, so both must be given the same width or clicks land on
 * other entries than those shown. The input handlers return true when the menu has taken the
 * event.
 */
#include "frame/sdl/menu_bar.h"

#include <algorithm>

#include "frame/access_key.h"
#include "frame/sdl/colours.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/text_draw.h"

namespace frame::sdl {

namespace {
constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;

bool contains(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }
}  // namespace

TTF_Font* MenuBar::font() { return fonts_.font({}); }

std::vector<MenuBar::Item> MenuBar::titles(int width) {
    std::vector<Item> out;
    int x = 2;
    for (Control* c : state_.entries("")) {
        // The 14 pixels are a margin of 7 on each side of the caption, the same 7 by which draw
        // insets the text.
        const int w = textWidth(font(), stripAccessKey(c->caption).text) + 14;
        // Titles that no longer fit are left out, but the first is kept however narrow the window.
        if (x + w > width && !out.empty()) break;
        out.push_back({c, {x, 1, w, kBarHeight - 2}});
        x += w;
    }
    return out;
}

// A deeper level needs the box of its parent entry, so it lays out the drop-downs above it first,
// by recursion. Level 0 hangs under the title path[0]; level n opens beside the entry named
// path[n].
std::vector<MenuBar::Item> MenuBar::dropDown(const std::vector<std::string>& path, std::size_t level, int width) {
    // Placed below its title, or beside its entry in the drop-down above.
    SDL_Point at{0, kBarHeight};
    if (level == 0) {
        for (const Item& t : titles(width))
            if (t.control->name() == path[0]) at.x = t.box.x;
    } else {
        for (const Item& i : dropDown(path, level - 1, width))
            if (i.control->name() == path[level]) at = {i.box.x + i.box.w + 3, i.box.y - 3};
    }
    const auto entries = state_.entries(path[level]);
    int w = 60;
    // Of the 52 pixels, 36 are the insets draw leaves at the two sides, and 16 separate the
    // caption from the shortcut.
    for (Control* c : entries)
        w = std::max(w, textWidth(font(), stripAccessKey(c->caption).text) + textWidth(font(), c->shortcut) + 52);
    // Shifted left to keep the 3-pixel borders inside the window: with width 300 and w 200, a menu
    // at 150 moves to 94 and ends at 300.
    at.x = std::max(0, std::min(at.x, width - w - 6));
    std::vector<Item> out;
    int y = at.y + 3;
    for (Control* c : entries) {
        const int h = MenuState::isSeparator(*c) ? kSeparatorHeight : kItemHeight;
        out.push_back({c, {at.x + 3, y, w, h}});
        y += h;
    }
    return out;
}

// Control characters between the fields keep neighbours from running together, so that "ab", "c"
// differs from "a", "bc".
std::string MenuBar::signature() const {
    std::string s;
    for (const auto& c : form_.controls())
        if (c.kind() == Kind::Menu)
            s += c.name() + '\x1f' + c.caption + '\x1f' + c.shortcut + (c.visible ? "1" : "0") + (c.enabled() ? "1" : "0") + '\x1e';
    for (const auto& p : state_.path()) s += p + '\x1d';
    return s + hovered_;
}

bool MenuBar::mouseDown(int x, int y, int width) {
    if (!exists()) return false;
    const auto path = state_.path();
    const auto chosen = [&](Control& entry, std::size_t level) {
        state_.choose(entry, level);
        if (!state_.isOpen()) hovered_.clear();
        return true;
    };
    for (const Item& t : titles(width))
        if (contains(t.box, x, y)) return chosen(*t.control, 0);
    // Deepest first, as a submenu shifted left can cover its parent and is drawn over it. Titles
    // have depth 0, so the entries of drop-down 0 have depth 1, hence level + 1.
    for (std::size_t level = path.size(); level-- > 0;)
        for (const Item& i : dropDown(path, level, width))
            if (contains(i.box, x, y)) return chosen(*i.control, level + 1);
    // A click on the bare bar is taken but leaves an open menu open.
    if (y < height()) return true;
    if (path.empty()) return false;
    state_.close();  // a click beside an open menu only closes it
    hovered_.clear();
    return true;
}

bool MenuBar::mouseMove(int x, int y, int width) {
    const auto path = state_.path();
    if (path.empty()) return y < height() && exists();
    for (const Item& t : titles(width))
        if (contains(t.box, x, y)) {
            if (path[0] != t.control->name()) state_.point(*t.control, 0);
            return true;
        }
    for (std::size_t level = path.size(); level-- > 0;)
        for (const Item& i : dropDown(path, level, width))
            if (contains(i.box, x, y)) {
                hovered_ = i.control->name();
                state_.point(*i.control, level + 1);
                return true;
            }
    return true;
}

bool MenuBar::key(SDL_Keycode key, bool alt) {
    if (!exists()) return false;
    if (key == SDLK_ESCAPE && isOpen()) {
        state_.back();
        return true;
    }
    // The key codes of printable keys are their characters.
    if (key < 32 || key > 126 || (!alt && !isOpen())) return false;
    return character(static_cast<char32_t>(key), alt);
}

bool MenuBar::character(char32_t c, bool alt) {
    if (!exists()) return false;
    const bool took = state_.accessKey(c, alt);
    // A hover remembered past the closing could light an entry at the next opening.
    if (!state_.isOpen()) hovered_.clear();
    return took;
}

void MenuBar::draw(SDL_Surface* s, int width) {
    if (!exists()) return;
    TTF_Font* f = font();
    const art::Argb face = colourOf(0x80000004), text = colourOf(0x80000007), grey = colourOf(0x80000011);
    const art::Argb highlight = colourOf(0x8000000D), highlightText = colourOf(0x8000000E);
    fill(s, {0, 0, width, kBarHeight}, face);
    fill(s, {0, kBarHeight - 1, width, 1}, colourOf(0x80000014));
    const auto path = state_.path();
    for (const Item& t : titles(width)) {
        const bool open = !path.empty() && path[0] == t.control->name();
        if (open) fill(s, t.box, highlight);
        drawText(s, f, {t.box.x + 7, t.box.y, t.box.w - 7, t.box.h}, t.control->caption,
                 {.colour = !t.control->enabled() ? grey : open ? highlightText : text, .wrap = false, .middle = true});
    }
    for (std::size_t level = 0; level < path.size(); ++level) {
        const auto items = dropDown(path, level, width);
        if (items.empty()) continue;
        const SDL_Rect& first = items.front().box;
        const SDL_Rect& last = items.back().box;
        // Undoes the 3-pixel inset of dropDown: three entries of 19 give a height of 57 + 6 = 63.
        const SDL_Rect box{first.x - 3, first.y - 3, first.w + 6, last.y + last.h - first.y + 6};
        fill(s, box, face);
        frameRect(s, box, colourOf(0x80000015));
        // One pixel short, so the dark frame still shows at the right and bottom.
        raisedEdge(s, {box.x, box.y, box.w - 1, box.h - 1});
        for (const Item& i : items) {
            const Control& c = *i.control;
            if (MenuState::isSeparator(c)) {
                fill(s, {i.box.x + 1, i.box.y + 4, i.box.w - 2, 1}, colourOf(0x80000010));
                fill(s, {i.box.x + 1, i.box.y + 5, i.box.w - 2, 1}, colourOf(0x80000014));
                continue;
            }
            // Entries on the open path stay lit too, so the way to a submenu shows after the mouse
            // has moved on.
            const bool lit = c.enabled() && (hovered_ == c.name() || (level + 1 < path.size() && path[level + 1] == c.name()));
            if (lit) fill(s, i.box, highlight);
            const art::Argb colour = !c.enabled() ? grey : lit ? highlightText : text;
            const SDL_Rect inner{i.box.x + 18, i.box.y, i.box.w - 36, i.box.h};
            drawText(s, f, inner, c.caption, {.colour = colour, .wrap = false, .middle = true});
            if (!c.shortcut.empty())
                drawText(s, f, inner, c.shortcut, {.colour = colour, .alignment = 1, .wrap = false, .accessKeys = false, .middle = true});
            // Four columns 7, 5, 3 and 1 pixels high form an arrow pointing right on entries with
            // a submenu.
            if (!state_.entries(c.name()).empty())
                for (int k = 0; k < 4; ++k)
                    fill(s, {i.box.x + i.box.w - 12 + k, i.box.y + i.box.h / 2 - 3 + k, 1, 7 - 2 * k}, colour);
        }
    }
}

}  // namespace frame::sdl
