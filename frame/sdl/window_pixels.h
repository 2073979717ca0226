#pragma once
// The window's pixels as the back end paints them, for the tools and tests
// that measure what a pupil sees.
#include <SDL.h>

#include <vector>

#include "frame/art/canvas.h"
#include "frame/control.h"
#include "frame/sdl/scene.h"

namespace frame::sdl {

class WindowPixels {
public:
    WindowPixels(Scene& scene, const Form& form);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    // The window drawn inside `area`, black outside it, every pixel opaque.
    std::vector<art::Argb> draw(SDL_Rect area);
    std::vector<art::Argb> draw() { return draw({0, 0, width_, height_}); }

    // Where the label's letters cover at least half a pixel: the pixels of
    // its box that change most between black and white letters.
    std::vector<bool> letters(Control& label, SDL_Rect box);

private:
    Scene& scene_;
    int width_;
    int height_;
};

}  // namespace frame::sdl
