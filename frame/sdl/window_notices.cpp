#include "frame/sdl/window_notices.h"

#include <SDL_syswm.h>

#include "frame/sdl/window_manager.h"
#include "frame/sdl/x11_window.h"

namespace frame::sdl {
namespace {

XErrorHandler xlibHandler = nullptr;
int skipVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    return xlibHandler(display, error);
}

Atom startupBegin = None;
Atom activeWindowProperty = None;
Atom focusHandedOverMessage = None;

int keepNotices(void*, SDL_Event* event) {
    const XEvent* x = windowNotice(*event);
    if (!x) return 1;
    const bool kept = x->type == ClientMessage && (x->xclient.message_type == startupBegin ||
                                                   x->xclient.message_type == focusHandedOverMessage);
    return kept || x->type == DestroyNotify || x->type == UnmapNotify ||
           (x->type == PropertyNotify && x->xproperty.atom == activeWindowProperty);
}

}  // namespace

void ignoreVanishedWindows() { xlibHandler = XSetErrorHandler(skipVanishedWindows); }

void listenToWindowNotices(SDL_Window* window) {
    const auto x = x11Of(window);
    if (!x) return;
    startupBegin = atom(*x, "_NET_STARTUP_INFO_BEGIN");
    activeWindowProperty = atom(*x, "_NET_ACTIVE_WINDOW");
    focusHandedOverMessage = atom(*x, kFocusHandedOver);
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

bool focusHandedHere(const SDL_Event& event) {
    const XEvent* notice = windowNotice(event);
    return notice && notice->type == ClientMessage && notice->xclient.message_type == focusHandedOverMessage;
}

}  // namespace frame::sdl
