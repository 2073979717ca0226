/*
 * Sets a fresh snapshot of each control against the one kept from the last pass and joins the
 * boxes of those that differ into a single rectangle to repaint.
 */
#include "frame/sdl/damage.h"

#include "frame/sdl/draw_basics.h"
#include "frame/sdl/scene.h"

namespace frame::sdl {

// Undrawn looks are equal whatever their other fields hold, so a change to a hidden control asks
// for no repaint.
bool Damage::Look::operator==(const Look& o) const {
    if (drawn != o.drawn) return false;
    if (!drawn) return true;
    return SDL_RectEquals(&box, &o.box) && focused == o.focused && enabled == o.enabled && properties == o.properties;
}

Damage::Look Damage::lookOf(const Control& c) const {
    Look look;
    look.drawn = c.kind() != Kind::Timer && c.kind() != Kind::Menu && form_.shown(c);
    if (!look.drawn) return look;
    const Rect r = form_.absoluteRect(c);
    if (c.kind() == Kind::Line) {
        // Taking the control's own left and top off its absolute position leaves the container's
        // origin, which the line's bounds are then moved by.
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
    // Snapshots are paired by index, which means nothing once the number of controls has changed.
    if (all_ || now.size() != looks_.size() || window_ != form_.window()) {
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
