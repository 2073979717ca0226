// The events a program handles and what a handler may learn of them.
#pragma once

#include <functional>

namespace frame {

class Control;

enum class Event { Load, Click, DblClick, MouseMove, DragOver, DragDrop, KeyPress, KeyUp, Timer };

enum class DragState { Enter = 0, Leave = 1, Over = 2 };

struct EventArgs {
    Event event = Event::Load;
    Control* source = nullptr;     // the dragged control, for DragOver and DragDrop
    DragState state = DragState::Over;
    int keyAscii = 0;              // KeyPress: the character typed; a handler may set 0 to swallow it
    int keyCode = 0;               // KeyUp
};

using Handler = std::function<void(EventArgs&)>;

}  // namespace frame
