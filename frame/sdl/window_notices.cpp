/*
 * Narrows SDL's stream of raw X events to the few the frame follows. The filter and the readers
 * both unwrap events through windowNotice(), and the filter compares against atoms that
 * listenToWindowNotices() looks up beforehand.
 */
#include "frame/sdl/window_notices.h"

#include <SDL_syswm.h>

#include "frame/sdl/x11_window.h"

namespace frame::sdl {
namespace {

XErrorHandler xlibHandler = nullptr;
int skipVanishedWindows(Display* display, XErrorEvent* error) {
    // Other errors still go to the handler that was in place before.
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    return xlibHandler(display, error);
}

Atom startupBegin = None;
Atom activeWindow = None;

int keepNotices(void*, SDL_Event* event) {
    const XEvent* x = windowNotice(*event);
    // Anything that is not an X11 event passes untouched, so ordinary SDL input is not affected.
    if (!x) return 1;
    return x->type == DestroyNotify || (x->type == ClientMessage && x->xclient.message_type == startupBegin) ||
           (x->type == PropertyNotify && x->xproperty.atom == activeWindow);
}

}  // namespace

// To be called once: a second call would store this handler as its own predecessor.
void ignoreVanishedWindows() { xlibHandler = XSetErrorHandler(skipVanishedWindows); }

void listenToWindowNotices(SDL_Window* window) {
    const auto x = x11Of(window);
    if (!x) return;
    startupBegin = atom(*x, "_NET_STARTUP_INFO_BEGIN");
    activeWindow = atom(*x, "_NET_ACTIVE_WINDOW");
    // The filter goes in before the events are enabled, since SDL leaves them off by default and
    // unfiltered ones would fill the queue.
    SDL_SetEventFilter(keepNotices, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

const XEvent* windowNotice(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return nullptr;
    return &event.syswm.msg->msg.x11.event;
}

bool destroys(const SDL_Event& event, SDL_Window* window) {
    const XEvent* notice = windowNotice(event);
    const auto x = notice && notice->type == DestroyNotify ? x11Of(window) : std::nullopt;
    return x && notice->xdestroywindow.window == x->window;
}

}  // namespace frame::sdl
