#include "frame/sdl/startup_notice.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <X11/Xatom.h>

#include "frame/sdl/window_manager.h"
#include "frame/sdl/x11_window.h"
#include "frame/startup_id.h"

namespace frame::sdl {
namespace {

void setCardinal(const X11Window& x, const char* property, std::uint32_t value) {
    const long data = value;  // format 32 travels as long
    XChangeProperty(x.display, x.window, atom(x, property), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&data), 1);
}

void sendStartupMessage(const X11Window& x, const std::string& message) {
    const Atom begin = atom(x, "_NET_STARTUP_INFO_BEGIN");
    const Atom more = atom(x, "_NET_STARTUP_INFO");
    bool first = true;
    for (const auto& piece : startupMessagePieces(message)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = x.window;
        event.xclient.message_type = std::exchange(first, false) ? begin : more;
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, piece.data(), piece.size());
        XSendEvent(x.display, x.root, False, PropertyChangeMask, &event);
    }
}

}  // namespace

StartupHandOver StartupHandOver::fromEnvironment() {
    const std::string name(kStartupIdVariable);
    const char* value = std::getenv(name.c_str());
    std::string id = value ? value : "";
    ::unsetenv(name.c_str());
    return StartupHandOver(std::move(id));
}

void StartupHandOver::beforeShow(SDL_Window* window) const {
    if (id_.empty()) return;
    const auto x = x11Of(window);
    if (!x) return;
    XChangeProperty(x->display, x->window, atom(*x, "_NET_STARTUP_ID"), atom(*x, "UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(id_.data()), static_cast<int>(id_.size()));
    // The window manager compares this time with the last click on the
    // focused window: the click that started us is not older.
    if (const auto time = startupTime(id_)) setCardinal(*x, "_NET_WM_USER_TIME", *time);
}

void StartupHandOver::afterShow(SDL_Window* window) const {
    const auto x = x11Of(window);
    if (!x) return;
    // A window without a task-bar button never gets the focus on its own
    // from some window managers (openbox), whether a click in another
    // program or a shell started it: ask for it, with the click's time when
    // there is one.
    const auto clickTime = startupTime(id_);
    askToActivate(*x, x->window, Requester::Application, clickTime ? *clickTime : displayTimeNow(*x));
    if (!id_.empty()) sendStartupMessage(*x, startupRemoveMessage(id_));
    XFlush(x->display);
}

std::optional<std::uint32_t> StartupHandOver::sinceClick(SDL_Window* window) const {
    const auto clickTime = startupTime(id_);
    const auto x = x11Of(window);
    if (!clickTime || !x) return std::nullopt;
    const auto now = static_cast<std::uint32_t>(displayTimeNow(*x));
    return static_cast<std::uint32_t>(now - *clickTime);  // across the clock's wrap too
}

std::optional<std::uint32_t> lastUserTime(SDL_Window* window) {
    const auto x = x11Of(window);
    if (!x) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::uint32_t> time;
    if (XGetWindowProperty(x->display, x->window, atom(*x, "_NET_WM_USER_TIME"), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1) {
        long value = 0;
        std::memcpy(&value, data, sizeof value);
        if (value != 0) time = static_cast<std::uint32_t>(value);
    }
    if (data) XFree(data);
    return time;
}

}  // namespace frame::sdl
