/*
 * Fetches the native X11 handles behind an SDL window, taking the display's default root.
 */
#include "frame/sdl/x11_window.h"

#include <SDL_syswm.h>

namespace frame::sdl {

std::optional<X11Window> x11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct to fill.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;
    return X11Window{display, info.info.x11.window, DefaultRootWindow(display)};
}

}  // namespace frame::sdl
