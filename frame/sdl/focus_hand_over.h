// Where a starter sends the focus, as pure logic on the ids of the windows
// (no display needed): the window manager keeps a window started here below
// its starter when the starter took a press after the starting click, and
// gives the focus, when a started window goes, to whatever it likes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace frame::sdl {

using WindowId = unsigned long;  // an X window id; 0 is none

// The time with which the starter asks for the window of a program it
// started to be brought up, once that window is shown: the starter's latest
// press when it came after the click that started the program (the window
// manager, which compares the window's start time with it, kept the window
// below); nothing when no press came since. Times are the display's clock,
// which wraps.
std::optional<std::uint32_t> activationAfterShow(std::uint32_t startingClick,
                                                 std::optional<std::uint32_t> latestPress);

// What the starter sees when the window of a program it started has gone.
struct FocusScene {
    WindowId starter = 0;
    WindowId gone = 0;    // 0 when only the process's end was seen
    WindowId active = 0;  // the active window as the window went; 0 none
    std::vector<WindowId> started;   // the windows still there of the other programs started here
    std::vector<WindowId> stacking;  // the window manager's stacking order, bottom first
};

// The window to activate: the topmost of the other started windows, or the
// starter when none is left; 0 to leave the focus where it is, with a window
// the user took it to.
WindowId windowToActivate(const FocusScene& scene);

}  // namespace frame::sdl
