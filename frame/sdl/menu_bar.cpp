#include "frame/sdl/menu_bar.h"

#include <algorithm>
#include <cctype>

#include "frame/sdl/colours.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/text_draw.h"

namespace frame::sdl {

namespace {
constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;

bool isSeparator(const Control& c) { return c.caption == "-"; }

bool contains(const SDL_Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

char accessKey(const std::string& caption) {
    const auto stripped = stripAccessKey(caption);
    if (!stripped.underlined) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(stripped.text[*stripped.underlined])));
}
}  // namespace

TTF_Font* MenuBar::font() { return fonts_.font({}); }

bool MenuBar::exists() const {
    return std::any_of(form_.controls().begin(), form_.controls().end(),
                       [](const Control& c) { return c.kind() == Kind::Menu && c.container().empty(); });
}

std::vector<Control*> MenuBar::childrenOf(const std::string& parent) {
    std::vector<Control*> out;
    for (auto& c : form_.controls())
        if (c.kind() == Kind::Menu && c.container() == parent && c.visible) out.push_back(&c);
    return out;
}

std::vector<MenuBar::Item> MenuBar::titles(int width) {
    std::vector<Item> out;
    int x = 2;
    for (Control* c : childrenOf("")) {
        const int w = textWidth(font(), stripAccessKey(c->caption).text) + 14;
        if (x + w > width && !out.empty()) break;
        out.push_back({c, {x, 1, w, kBarHeight - 2}});
        x += w;
    }
    return out;
}

std::vector<MenuBar::Item> MenuBar::dropDown(std::size_t level, int width) {
    // Placed below its title, or beside its entry in the drop-down above.
    SDL_Point at{0, kBarHeight};
    if (level == 0) {
        for (const Item& t : titles(width))
            if (t.control->name() == path_[0]) at.x = t.box.x;
    } else {
        for (const Item& i : dropDown(level - 1, width))
            if (i.control->name() == path_[level]) at = {i.box.x + i.box.w + 3, i.box.y - 3};
    }
    const auto entries = childrenOf(path_[level]);
    int w = 60;
    for (Control* c : entries)
        w = std::max(w, textWidth(font(), stripAccessKey(c->caption).text) + textWidth(font(), c->shortcut) + 52);
    at.x = std::max(0, std::min(at.x, width - w - 6));
    std::vector<Item> out;
    int y = at.y + 3;
    for (Control* c : entries) {
        const int h = isSeparator(*c) ? kSeparatorHeight : kItemHeight;
        out.push_back({c, {at.x + 3, y, w, h}});
        y += h;
    }
    return out;
}

std::string MenuBar::signature() const {
    std::string s;
    for (const auto& c : form_.controls())
        if (c.kind() == Kind::Menu)
            s += c.name() + '\x1f' + c.caption + '\x1f' + c.shortcut + (c.visible ? "1" : "0") + (c.enabled() ? "1" : "0") + '\x1e';
    for (const auto& p : path_) s += p + '\x1d';
    return s + hovered_;
}

void MenuBar::choose(Control& entry, std::size_t level) {
    if (!entry.enabled() || isSeparator(entry)) return;
    if (!childrenOf(entry.name()).empty()) {
        path_.resize(level + 1);
        path_.push_back(entry.name());
        return;
    }
    path_.clear();
    hovered_.clear();
    form_.menuClick(entry.name());
}

bool MenuBar::mouseDown(int x, int y, int width) {
    if (!exists()) return false;
    for (const Item& t : titles(width)) {
        if (!contains(t.box, x, y)) continue;
        const bool wasOpen = !path_.empty() && path_[0] == t.control->name();
        path_.clear();
        if (!wasOpen && t.control->enabled()) path_.push_back(t.control->name());
        return true;
    }
    for (std::size_t level = path_.size(); level-- > 0;)
        for (const Item& i : dropDown(level, width))
            if (contains(i.box, x, y)) {
                choose(*i.control, level);
                return true;
            }
    if (y < height()) return true;
    if (path_.empty()) return false;
    path_.clear();  // a click beside an open menu only closes it
    return true;
}

bool MenuBar::mouseMove(int x, int y, int width) {
    if (path_.empty()) return y < height() && exists();
    for (const Item& t : titles(width))
        if (contains(t.box, x, y) && path_[0] != t.control->name()) {
            path_ = {t.control->name()};
            return true;
        }
    for (std::size_t level = path_.size(); level-- > 0;)
        for (const Item& i : dropDown(level, width))
            if (contains(i.box, x, y)) {
                hovered_ = i.control->name();
                path_.resize(level + 1);
                if (!childrenOf(i.control->name()).empty() && i.control->enabled()) path_.push_back(i.control->name());
                return true;
            }
    return true;
}

bool MenuBar::key(SDL_Keycode key, Uint16 modifiers, int width) {
    if (!exists()) return false;
    if (key == SDLK_ESCAPE && !path_.empty()) {
        path_.pop_back();
        return true;
    }
    if (key < 'a' || key > 'z') return false;
    if (modifiers & KMOD_ALT) {
        for (const Item& t : titles(width))
            if (accessKey(t.control->caption) == key && t.control->enabled()) {
                path_ = {t.control->name()};
                return true;
            }
        return false;
    }
    if (path_.empty()) return false;
    for (const Item& i : dropDown(path_.size() - 1, width))
        if (accessKey(i.control->caption) == key) {
            choose(*i.control, path_.size() - 1);
            return true;
        }
    return true;
}

void MenuBar::draw(SDL_Surface* s, int width) {
    if (!exists()) return;
    TTF_Font* f = font();
    const art::Argb face = colourOf(0x80000004), text = colourOf(0x80000007), grey = colourOf(0x80000011);
    const art::Argb highlight = colourOf(0x8000000D), highlightText = colourOf(0x8000000E);
    fill(s, {0, 0, width, kBarHeight}, face);
    fill(s, {0, kBarHeight - 1, width, 1}, colourOf(0x80000014));
    for (const Item& t : titles(width)) {
        const bool open = !path_.empty() && path_[0] == t.control->name();
        if (open) fill(s, t.box, highlight);
        drawText(s, f, {t.box.x + 7, t.box.y, t.box.w - 7, t.box.h}, t.control->caption,
                 {.colour = !t.control->enabled() ? grey : open ? highlightText : text, .wrap = false, .middle = true});
    }
    for (std::size_t level = 0; level < path_.size(); ++level) {
        const auto items = dropDown(level, width);
        if (items.empty()) continue;
        const SDL_Rect& first = items.front().box;
        const SDL_Rect& last = items.back().box;
        const SDL_Rect box{first.x - 3, first.y - 3, first.w + 6, last.y + last.h - first.y + 6};
        fill(s, box, face);
        frameRect(s, box, colourOf(0x80000015));
        raisedEdge(s, {box.x, box.y, box.w - 1, box.h - 1});
        for (const Item& i : items) {
            const Control& c = *i.control;
            if (isSeparator(c)) {
                fill(s, {i.box.x + 1, i.box.y + 4, i.box.w - 2, 1}, colourOf(0x80000010));
                fill(s, {i.box.x + 1, i.box.y + 5, i.box.w - 2, 1}, colourOf(0x80000014));
                continue;
            }
            const bool lit = c.enabled() && (hovered_ == c.name() || (level + 1 < path_.size() && path_[level + 1] == c.name()));
            if (lit) fill(s, i.box, highlight);
            const art::Argb colour = !c.enabled() ? grey : lit ? highlightText : text;
            const SDL_Rect inner{i.box.x + 18, i.box.y, i.box.w - 36, i.box.h};
            drawText(s, f, inner, c.caption, {.colour = colour, .wrap = false, .middle = true});
            if (!c.shortcut.empty())
                drawText(s, f, inner, c.shortcut, {.colour = colour, .alignment = 1, .wrap = false, .accessKeys = false, .middle = true});
            if (!childrenOf(c.name()).empty())
                for (int k = 0; k < 4; ++k)
                    fill(s, {i.box.x + i.box.w - 12 + k, i.box.y + i.box.h / 2 - 3 + k, 1, 7 - 2 * k}, colour);
        }
    }
}

}  // namespace frame::sdl
