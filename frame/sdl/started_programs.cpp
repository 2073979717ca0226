#include "frame/sdl/started_programs.h"

#include <algorithm>

#include "frame/sdl/focus_hand_over.h"
#include "frame/sdl/startup_notice.h"
#include "frame/sdl/window_manager.h"
#include "frame/sdl/window_notices.h"
#include "frame/sdl/x11_window.h"
#include "frame/startup_id.h"

namespace frame::sdl {
namespace {

// The startup id a window holds; empty when it holds none, or has gone.
std::string startupIdOf(const X11Window& x, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string id;
    if (XGetWindowProperty(x.display, window, atom(x, "_NET_STARTUP_ID"), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        format == 8 && data)
        id.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return id;
}

}  // namespace

StartedPrograms::StartedPrograms(SystemPlatform& platform, SDL_Window* own)
    : ends_(std::make_shared<Ends>()), platform_(platform), own_(own) {
    platform.setStartListener([this](long pid, const std::string& startupId) { started(pid, startupId); });
    platform.setEndListener([ends = ends_](long pid) {
        const std::lock_guard lock(ends->mutex);
        if (!ends->open) return;
        SDL_Event event{};
        event.type = ends->type;
        event.user.code = static_cast<Sint32>(pid);
        SDL_PushEvent(&event);
    });
}

StartedPrograms::~StartedPrograms() {
    platform_.setStartListener({});
    const std::lock_guard lock(ends_->mutex);
    ends_->open = false;
}

bool StartedPrograms::gone(const SDL_Event& event) {
    if (event.type == ends_->type) return processEnded(event.user.code);
    const XEvent* notice = windowNotice(event);
    if (!notice) return false;
    if (notice->type == ClientMessage) adopt(notice->xclient.window);
    if (notice->type == PropertyNotify) {
        if (const auto x = x11Of(own_)) active_ = activeWindow(*x);
    }
    return notice->type == DestroyNotify && windowDestroyed(notice->xdestroywindow.window);
}

void StartedPrograms::started(long pid, const std::string& startupId) {
    starts_.push_back({pid, startupId});
    if (startupId.empty() || listening_) return;
    const auto x = x11Of(own_);
    if (!x) return;
    // Startup messages go to the root window, to whoever listens to its
    // property changes, as the active window's changes do; SDL may listen
    // to some events there itself.
    XWindowAttributes root{};
    XGetWindowAttributes(x->display, x->root, &root);
    XSelectInput(x->display, x->root, root.your_event_mask | PropertyChangeMask);
    XFlush(x->display);
    active_ = activeWindow(*x);
    listening_ = true;
}

void StartedPrograms::adopt(Window window) {
    const auto x = x11Of(own_);
    if (!x) return;
    const std::string id = startupIdOf(*x, window);
    const auto start = std::find_if(starts_.begin(), starts_.end(), [&](const Start& s) {
        return s.window == None && !s.startupId.empty() && s.startupId == id;
    });
    if (start == starts_.end()) return;
    start->window = window;
    // Should the window be gone already, no destruction is heard, and its
    // process's end counts instead.
    XSelectInput(x->display, window, StructureNotifyMask);
    XFlush(x->display);
    if (const auto click = startupTime(start->startupId))
        if (const auto press = activationAfterShow(*click, lastUserTime(own_)))
            askToActivate(*x, window, Requester::User, *press);
}

bool StartedPrograms::processEnded(long pid) {
    const auto start = std::find_if(starts_.begin(), starts_.end(), [pid](const Start& s) { return s.pid == pid; });
    if (start == starts_.end()) {
        handFocusOn(None);
        return true;
    }
    const bool heardBefore = start->windowGone;
    const Window window = start->window;
    starts_.erase(start);
    if (!heardBefore) handFocusOn(window);
    return !heardBefore;
}

bool StartedPrograms::windowDestroyed(Window window) {
    const auto start = std::find_if(starts_.begin(), starts_.end(),
                                    [window](const Start& s) { return s.window == window && !s.windowGone; });
    if (start == starts_.end()) return false;
    start->windowGone = true;
    handFocusOn(window);
    return true;
}

void StartedPrograms::handFocusOn(Window gone) {
    const auto x = x11Of(own_);
    if (!x) return;
    FocusScene scene;
    scene.starter = x->window;
    scene.gone = gone;
    scene.active = active_;
    // An active window that has gone too (its program ended) holds nothing.
    if (active_ != gone && active_ != x->window && !windowExists(*x, active_)) scene.active = None;
    for (const Start& s : starts_)
        if (s.window != None && !s.windowGone) scene.started.push_back(s.window);
    const auto stacking = stackingOrder(*x);
    scene.stacking.assign(stacking.begin(), stacking.end());
    const WindowId target = windowToActivate(scene);
    if (target == 0) return;
    // A window manager that never gives the focus on its own to a window
    // without a task-bar button (openbox) would hand it to another
    // program's window, or leave it nowhere.
    askToActivate(*x, target, target == x->window ? Requester::Application : Requester::User, displayTimeNow(*x));
}

}  // namespace frame::sdl
