#include "frame/sdl/damage.h"

#include "frame/sdl/draw_basics.h"
#include "frame/sdl/scene.h"

namespace frame::sdl {

namespace {

// Everything that decides how a control is drawn.
bool sameAppearance(const Control& a, const Control& b) {
    return a.caption == b.caption && a.text == b.text && a.caret == b.caret && a.foreColor == b.foreColor &&
           a.backColor == b.backColor && a.backStyle == b.backStyle && a.borderStyle == b.borderStyle &&
           a.alignment == b.alignment && a.fontName == b.fontName && a.fontSize == b.fontSize &&
           a.fontBold == b.fontBold && a.fontItalic == b.fontItalic && a.fontUnderline == b.fontUnderline &&
           a.picture == b.picture && a.stretch == b.stretch && a.multiLine == b.multiLine && a.x1 == b.x1 &&
           a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.borderColor == b.borderColor &&
           a.borderWidth == b.borderWidth && a.shape == b.shape && a.fillStyle == b.fillStyle &&
           a.fillColor == b.fillColor && a.driveEntries == b.driveEntries;
}

bool sameWindow(const WindowDesign& a, const WindowDesign& b) {
    return a.backColor == b.backColor && a.picture == b.picture;
}

}  // namespace

bool Damage::Look::operator==(const Look& o) const {
    if (drawn != o.drawn) return false;
    if (!drawn) return true;
    return SDL_RectEquals(&box, &o.box) && focused == o.focused && enabled == o.enabled && sameAppearance(properties, o.properties);
}

Damage::Look Damage::lookOf(const Control& c) const {
    Look look;
    look.drawn = c.kind() != Kind::Timer && c.kind() != Kind::Menu && form_.shown(c);
    if (!look.drawn) return look;
    const Rect r = form_.absoluteRect(c);
    if (c.kind() == Kind::Line) {
        const SDL_Rect container = pixelsOf({r.left - c.left, r.top - c.top, 0, 0});
        look.box = offset(lineBounds(c), {container.x, container.y});
    } else {
        look.box = pixelsOf(r);
    }
    look.focused = form_.focus() == &c;
    look.enabled = c.enabled();
    look.properties = c;
    return look;
}

SDL_Rect Damage::collect(const SDL_Rect& everything) {
    if (!all_ && form_.generation() == generation_) return {0, 0, 0, 0};
    generation_ = form_.generation();
    const auto& controls = form_.controls();
    std::vector<Look> now;
    now.reserve(controls.size());
    for (const Control& c : controls) now.push_back(lookOf(c));
    SDL_Rect changed{0, 0, 0, 0};
    if (all_ || now.size() != looks_.size() || !sameWindow(window_, form_.window())) {
        changed = everything;
    } else {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] == looks_[i]) continue;
            if (looks_[i].drawn) changed = unite(changed, looks_[i].box);
            if (now[i].drawn) changed = unite(changed, now[i].box);
        }
    }
    looks_ = std::move(now);
    window_ = form_.window();
    all_ = false;
    return changed;
}

}  // namespace frame::sdl
