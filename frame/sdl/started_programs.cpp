#include "frame/sdl/started_programs.h"

#include <algorithm>

#include "frame/sdl/window_notices.h"
#include "frame/sdl/x11_window.h"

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
    if (notice && notice->type == ClientMessage) adopt(notice->xclient.window);
    return notice && notice->type == DestroyNotify && windowDestroyed(notice->xdestroywindow.window);
}

void StartedPrograms::started(long pid, const std::string& startupId) {
    starts_.push_back({pid, startupId});
    if (startupId.empty() || listening_) return;
    const auto x = x11Of(own_);
    if (!x) return;
    // Startup messages go to the root window, to whoever listens to its
    // property changes; SDL may listen to some events there itself.
    XWindowAttributes root{};
    XGetWindowAttributes(x->display, x->root, &root);
    XSelectInput(x->display, x->root, root.your_event_mask | PropertyChangeMask);
    XFlush(x->display);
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
}

bool StartedPrograms::processEnded(long pid) {
    const auto start = std::find_if(starts_.begin(), starts_.end(), [pid](const Start& s) { return s.pid == pid; });
    if (start == starts_.end()) return true;
    const bool heardBefore = start->windowGone;
    starts_.erase(start);
    return !heardBefore;
}

bool StartedPrograms::windowDestroyed(Window window) {
    const auto start = std::find_if(starts_.begin(), starts_.end(),
                                    [window](const Start& s) { return s.window == window && !s.windowGone; });
    if (start == starts_.end()) return false;
    start->windowGone = true;
    return true;
}

}  // namespace frame::sdl
