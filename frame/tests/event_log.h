// A small window for the frame's own tests, whose handlers write what they
// saw into one ordered log.
#pragma once

#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/testing/fake_platform.h"

namespace frame::test {

// The platform comes before the form, whose constructor takes it. The handlers hold the address of
// this object, so it must stay where it was built for as long as the form can send events.
struct LoggedForm {
    testing::FakePlatform platform;
    Form form;
    std::vector<std::string> log;

    explicit LoggedForm(Design design) : form(std::move(design), platform) {}

    // Logs "<control>.<event>" (DragOver adds its state) for each event.
    void logEvents(const std::string& control, std::initializer_list<Event> events) {
        for (Event e : events) {
            // The name is copied into the handler, as the reference may be gone by the time an
            // event comes.
            form.on(control, e, [this, control](EventArgs& a) {
                std::string entry = control + "." + name(a.event);
                if (a.event == Event::DragOver) entry += a.state == DragState::Enter ? ":enter" : a.state == DragState::Leave ? ":leave" : ":over";
                log.push_back(entry);
            });
        }
    }
    void logWindow(std::initializer_list<Event> events) {
        for (Event e : events)
            form.onWindow(e, [this](EventArgs& a) { log.push_back("window." + name(a.event)); });
    }
    static std::string name(Event e) {
        switch (e) {
            case Event::Load: return "Load";
            case Event::Click: return "Click";
            case Event::DblClick: return "DblClick";
            case Event::MouseMove: return "MouseMove";
            case Event::DragOver: return "DragOver";
            case Event::DragDrop: return "DragDrop";
            case Event::KeyPress: return "KeyPress";
            case Event::KeyUp: return "KeyUp";
            case Event::Timer: return "Timer";
        }
        return "?";
    }
    // The move comes first, as with a real mouse, so that the press finds the pointer already
    // there. Unlike Driver::click it doesn't forget the click before, so two calls close in time
    // can make a double click.
    void click(int x, int y) {
        form.mouseMove(x, y);
        form.mouseDown(x, y);
        form.mouseUp(x, y);
    }
};

}  // namespace frame::test
