#include "frame/sdl/display_open.h"

#include <SDL.h>

namespace frame::sdl {

namespace {

const char* named(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value ? value : nullptr;
}

}  // namespace

bool openDisplay(std::string& why) {
    // Left to choose, SDL tries every driver it has: its Wayland driver
    // writes a line of its own to stderr in a session without a runtime
    // folder (XDG_RUNTIME_DIR), and its off-screen and dummy drivers show a
    // window that nobody sees while the program waits for input that never
    // comes. So SDL gets only the displays the session names, unless
    // SDL_VIDEODRIVER chooses.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && !*asked) asked = nullptr;
    const char* x11 = named("DISPLAY");
    const bool wayland = named("WAYLAND_DISPLAY") || named("WAYLAND_SOCKET");
    if (!asked) {
        if (!x11 && !wayland) {
            why = "DISPLAY is not set";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (asked)
        why = SDL_GetError();
    else
        why = x11 ? std::string("the display \"") + x11 + "\" does not answer" : "the Wayland display does not answer";
    return false;
}

}  // namespace frame::sdl
