// What changed on screen since the last frame: each control's look (all its
// run-time properties, where it lies, focus and enabled state) is kept and
// compared as a whole, so a redraw covers only the controls that changed
// (where they were and where they are now).
#pragma once

#include <vector>

#include <SDL.h>

#include "frame/form.h"

namespace frame::sdl {

class Damage {
public:
    explicit Damage(Form& form) : form_(form) {}

    // The changed area in window pixels; empty when nothing changed. The
    // first call, and the first after invalidate(), covers everything. Looks
    // are compared only when the form has dispatched something since.
    SDL_Rect collect(const SDL_Rect& everything);
    void invalidate() { all_ = true; }

private:
    struct Look {
        bool drawn = false;
        SDL_Rect box{};
        bool focused = false;
        bool enabled = true;
        Properties properties;
        bool operator==(const Look& o) const;
    };
    Look lookOf(const Control& c) const;

    Form& form_;
    std::vector<Look> looks_;
    WindowDesign window_;
    unsigned long generation_ = 0;
    bool all_ = true;
};

}  // namespace frame::sdl
