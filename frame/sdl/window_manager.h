// What the frame asks the window manager and reads from it on X11, beside
// SDL: bringing a window up in front with the focus, the display's clock,
// the active window and the stacking order.
#pragma once

#include <vector>

#include <X11/Xlib.h>

#include "frame/sdl/x11_window.h"

namespace frame::sdl {

// Who asks for a window to be activated: the window's own program, or a
// program acting on the user's behalf for another's window (as a task bar
// does), which window managers grant without their focus-stealing guard.
enum class Requester : long { Application = 1, User = 2 };

// Asks for `target` to be brought up in front with the focus, as of `time`
// on the display's clock; `x` is the asking program's window.
void askToActivate(const X11Window& x, Window target, Requester requester, Time time);

// The display's clock now: the time stamp of an empty change to a property
// of our own on the window, whose changes SDL already listens to.
Time displayTimeNow(const X11Window& x);

// The window manager's active window; None when there is none, or no window
// manager says.
Window activeWindow(const X11Window& x);

// The windows the window manager manages, bottom first; empty without one.
std::vector<Window> stackingOrder(const X11Window& x);

// False once the window has been destroyed.
bool windowExists(const X11Window& x, Window window);

}  // namespace frame::sdl
