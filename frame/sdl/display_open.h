// Connecting to the desktop's display, and to nothing else.
#pragma once

#include <string>

namespace frame::sdl {

// Starts SDL's video on the display that the session names: DISPLAY (X11),
// WAYLAND_DISPLAY or WAYLAND_SOCKET (Wayland), or the drivers that
// SDL_VIDEODRIVER names. False, with the reason in `why`, when there is no
// such display or it does not answer.
bool openDisplay(std::string& why);

}  // namespace frame::sdl
