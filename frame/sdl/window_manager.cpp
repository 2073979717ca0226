/*
 * Speaks to the X11 window manager through root window properties and client messages. The three
 * queries send a request and turn the reply into plain values, while askToActivate() only sends
 * and awaits no answer.
 */
#include "frame/sdl/window_manager.h"

#include <X11/Xatom.h>

namespace frame::sdl {
namespace {

// The 32-bit items of a window property of type `type`.
std::vector<long> longItems(const X11Window& x, Window window, const char* property, Atom type, long most) {
    // Format 32 items arrive as C longs, 8 bytes each on 64-bit Linux, so they are copied as long
    // and not as 32-bit integers. A missing property or one of another type gives an empty list.
    Atom got = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(x.display, window, atom(x, property), 0, most, False, type, &got, &format, &count, &after,
                           &data) == Success &&
        got == type && format == 32 && data) {
        const auto* values = reinterpret_cast<const long*>(data);  // format 32 travels as long
        items.assign(values, values + count);
    }
    // Data can come back even when the checks above reject it, so it is freed on either path.
    if (data) XFree(data);
    return items;
}

}  // namespace

void askToActivate(const X11Window& x, Window target, Requester requester, Time time) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = atom(x, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(requester);
    event.xclient.data.l[1] = static_cast<long>(time);
    // The asker's own active window, for a request on another's.
    event.xclient.data.l[2] = requester == Requester::User ? static_cast<long>(x.window) : 0;
    // Sent to the root with the substructure masks, because the window manager is the client that
    // selects those events there.
    XSendEvent(x.display, x.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(x.display);
}

Time displayTimeNow(const X11Window& x) {
    struct Probe {
        Window window;
        Atom property;
    } probe{x.window, atom(x, "_TALVOREN_TIME_PROBE")};
    // Appending nothing leaves the property as it was, yet the server still reports a change,
    // stamped with its own clock.
    XChangeProperty(x.display, x.window, probe.property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    // Waits for the matching event and leaves the others queued for SDL. The window must exist and
    // have its property changes selected, or the wait does not end.
    XIfEvent(
        x.display, &event,
        [](Display*, XEvent* e, XPointer arg) -> Bool {
            const auto* p = reinterpret_cast<const Probe*>(arg);
            return e->type == PropertyNotify && e->xproperty.window == p->window && e->xproperty.atom == p->property;
        },
        reinterpret_cast<XPointer>(&probe));
    return event.xproperty.time;
}

Window activeWindow(const X11Window& x) {
    const auto items = longItems(x, x.root, "_NET_ACTIVE_WINDOW", XA_WINDOW, 1);
    return items.empty() ? None : static_cast<Window>(items.front());
}

std::vector<Window> stackingOrder(const X11Window& x) {
    const auto items = longItems(x, x.root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW, 4096);
    return {items.begin(), items.end()};
}

// Asking about a destroyed window raises BadWindow, which Xlib's default handler answers by ending
// the program, so ignoreVanishedWindows() has to be in force first.
bool windowExists(const X11Window& x, Window window) {
    XWindowAttributes attributes{};
    return window != None && XGetWindowAttributes(x.display, window, &attributes) != 0;
}

}  // namespace frame::sdl
