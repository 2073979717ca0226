// The X11 side of an SDL window, for what the frame says to the window
// manager and other programs itself.
#pragma once

#include <optional>

#include <SDL.h>
#include <X11/Xlib.h>

namespace frame::sdl {

struct X11Window {
    Display* display;
    Window window;
    Window root;
};

// Nothing on another video driver.
std::optional<X11Window> x11Of(SDL_Window* window);

inline Atom atom(const X11Window& x, const char* name) { return XInternAtom(x.display, name, False); }

}  // namespace frame::sdl
