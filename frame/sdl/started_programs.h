// The programs started here, followed until they are gone for the user: a
// program is gone when its window is destroyed, or when its process ends if
// its window was not seen go (it showed none, or went before it was known).
// A program's process can live on for a second after its window (closing
// its audio device), and the starter must not wait for that to hand the
// focus on. A program's window is known from the startup message it sends
// as it shows, from the window that holds the startup id it was handed.
//
// The focus follows: a started window that the window manager kept below
// us, because we took a press after the click that started it (the second
// press of a double click), is brought up in front; when a started window
// goes, the focus goes to the topmost started window left, or comes back
// here, unless the user had taken it to another program's window.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>
#include <X11/Xlib.h>

#include "frame/system_platform.h"

namespace frame::sdl {

class StartedPrograms {
public:
    // Follows the programs that the platform starts, for a loop whose
    // window is `own`.
    StartedPrograms(SystemPlatform& platform, SDL_Window* own);
    ~StartedPrograms();
    StartedPrograms(const StartedPrograms&) = delete;
    StartedPrograms& operator=(const StartedPrograms&) = delete;

    // True when the event says that one of them is gone, once for each.
    bool gone(const SDL_Event& event);

private:
    struct Start {
        long pid;
        std::string startupId;
        Window window = None;  // None until its startup message names it
        bool windowGone = false;
    };
    void started(long pid, const std::string& startupId);
    void adopt(Window window);
    bool processEnded(long pid);
    bool windowDestroyed(Window window);
    void handFocusOn(Window gone);

    // Shared with the threads that wait for the processes' ends: the loop's
    // queue takes their events only while the loop runs.
    struct Ends {
        std::mutex mutex;
        bool open = true;
        Uint32 type = SDL_RegisterEvents(1);
    };
    std::shared_ptr<Ends> ends_;
    SystemPlatform& platform_;
    SDL_Window* own_;
    std::vector<Start> starts_;
    bool listening_ = false;
    // The window manager's active window, as its changes come in, in order
    // with the destruction of windows: the one a window went from.
    Window active_ = None;
};

}  // namespace frame::sdl
