// The few X events the frame follows itself, beside SDL: the destruction of
// a window (our own, by another client; or the window of a program started
// here), the startup messages of started programs, which name their
// windows, and the changes of the window manager's active window. SDL hands them over as SDL_SYSWMEVENT; every other X event is
// dropped before it reaches the queue, so the loop wakes for none of them.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

namespace frame::sdl {

// Xlib ends the program on any error the display reports. Requests naming a
// window that has just gone fail as a matter of course here (a started
// program's window, our own closed by another client, or SDL's wake-up
// message to our window on its way as it closes): those are not errors.
// Installed before SDL opens the display.
void ignoreVanishedWindows();

// Turns the notices on, on the display of this window; does nothing on
// another video driver.
void listenToWindowNotices(SDL_Window* window);

// The X event an SDL event carries when it is one of those notices.
const XEvent* windowNotice(const SDL_Event& event);

// True when the event is the destruction of this window.
bool destroys(const SDL_Event& event, SDL_Window* window);

}  // namespace frame::sdl
