// The window at run time: its controls, their handlers, and the dispatch of
// mouse, keyboard and timer events as pure logic on a clock the caller drives.
// Coordinates are twips from the window's top-left corner.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/design.h"
#include "frame/events.h"
#include "frame/platform.h"
#include "frame/random.h"
#include "frame/recorder.h"

namespace frame {

// Thrown by end() to leave the running handler at once.
struct ProgramEnded {};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

class Form {
public:
    Form(Design design, Platform& platform);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Controls by name; an unknown name is a programming error and throws.
    Control& operator[](std::string_view name);
    const Control& operator[](std::string_view name) const;
    bool has(std::string_view name) const;
    const std::deque<Control>& controls() const { return controls_; }
    std::deque<Control>& controls() { return controls_; }
    WindowDesign& window() { return window_; }
    const WindowDesign& window() const { return window_; }

    void on(std::string_view control, Event event, Handler handler);
    void onWindow(Event event, Handler handler);
    bool handles(const Control& control, Event event) const;
    // Told when a drag ends over the background or over a control without a
    // DragDrop handler; the argument is the dragged control.
    void onDropLost(std::function<void(Control&)> handler) { dropLost_ = std::move(handler); }

    // Input. A press within 500 ms and 4 pixels of the press before it is
    // the second of a double click: it raises DblClick as it goes down, on
    // the windowless control under it whatever the first press hit (on a
    // windowed control only when the first press was in it), and its
    // release clicks nothing; a press on a draggable control drags.
    void load();
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseMove(int x, int y);
    void forgetClick() { firstPress_.reset(); }  // the next press cannot be the second of a double click
    // The second press of a double click whose first click acted in another
    // program lands here: once that program's window has gone (the first
    // click closed it), or once this program's window is up (the first
    // click started it). It is no click: presses within the double-click
    // time after a program started here closed its window or ended, or
    // after the click that started this one (`ago` ms before now), go
    // nowhere.
    void startedProgramGone();
    void startedByClick(long long ago);
    // The quit control of a program that starts others, the one control
    // that ends it: after a started program's window went, presses on it
    // are held for 1.5 s, as a young pupil's slow double click on that
    // program's quit control must not end this one too.
    void setQuitControl(std::string_view control) { quitControl_ = &(*this)[control]; }
    void keyPress(int keyAscii);
    void keyUp(int keyCode);
    void caretKey(int delta);  // left/right arrows in the focused text box
    void menuClick(std::string_view entry);
    bool shortcut(std::string_view key);  // true when a menu entry took it

    // Time. A virtual clock delivers every tick at its due instant; the real
    // clock delivers each overdue timer once, so ticks never pile up.
    long long now() const { return now_; }
    void advanceTo(long long ms, bool realClock = false);
    std::optional<long long> nextDue() const;

    void end();
    bool ended() const { return ended_; }

    // Hit-testing and geometry.
    Control* hitTest(int x, int y);
    Rect absoluteRect(const Control& control) const;
    bool shown(const Control& control) const;  // visible, and every container visible
    std::vector<Control*> stackingOrder(const std::string& container);  // top first
    Control* focus() const { return focus_; }
    bool dragging() const { return dragSource_ != nullptr; }
    Control* dragSource() const { return dragSource_; }

    // Media and the machine.
    void loadPicture(std::string_view target, std::string_view path);  // target: an image or the window
    void setPicture(Control& image, Picture picture);                   // copies keep the auto-size rule
    void playSound(std::string_view path, std::string_view number = {});
    std::optional<long> startProgram(std::string_view name);
    void switchDisplay(int width, int height);
    Platform& platform() { return platform_; }
    Random& random() { return random_; }
    Recorder* recorder() { return recorder_; }
    void setRecorder(Recorder* recorder) { recorder_ = recorder; }

    // Bumped by every dispatched event, so a back end knows when to redraw.
    unsigned long generation() const { return generation_; }

private:
    friend class Control;
    void restart(Control& timer);
    void inheritFonts();
    bool pressHeld(const Control* on) const;
    void raise(Control* control, EventArgs args);
    void raiseWindow(EventArgs args);
    void recordClick(const std::string& target, Event event);
    void run(const Handler& handler, EventArgs& args);
    Control* hitIn(const std::string& container, int x, int y, int originX, int originY);
    void dragOnto(Control* hit);
    bool secondPress(int x, int y, const Control* hit) const;
    void clickOn(Control* target);
    void insertText(Control& box, int keyAscii);

    WindowDesign window_;
    std::deque<Control> controls_;
    std::unordered_map<std::string, Control*> byName_;
    std::map<std::pair<const Control*, Event>, Handler> handlers_;
    std::map<Event, Handler> windowHandlers_;
    std::function<void(Control&)> dropLost_;
    Platform& platform_;
    Random random_;
    Recorder* recorder_ = nullptr;
    std::set<std::string> reportedPictures_;

    long long now_ = 0;
    bool ended_ = false;
    bool loaded_ = false;
    unsigned long generation_ = 0;

    // Pointer state.
    bool pressed_ = false;
    Control* pressedOn_ = nullptr;  // null: the background
    bool pressedTwice_ = false;     // the press held was the second of a double click
    // The press that a next one may pair with into a double click; `window`
    // is the control's own window, null for the form's.
    struct Press {
        int x = 0, y = 0;
        long long at = 0;
        const Control* window = nullptr;
    };
    std::optional<Press> firstPress_;
    long long pressesHeldUntil_ = -1;
    long long quitHeldUntil_ = -1;
    const Control* quitControl_ = nullptr;
    Control* dragSource_ = nullptr;
    Control* dragOver_ = nullptr;
    Control* focus_ = nullptr;
};

}  // namespace frame
