// A program of the suite: one window, its handlers and its procedures.
// Each program derives from this, declares its design as a table and wires
// its handlers in its constructor.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "frame/art/canvas.h"
#include "frame/form.h"
#include "frame/media_tables.h"
#include "frame/state_text.h"

namespace frame {

class Program {
public:
    Program(Design design, Platform& platform) : form_(std::move(design), platform) {}
    virtual ~Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Form& form() { return form_; }

    // The painter of a picture stored with the window design, by the name its
    // design gives; programs add their own in front of the shared ones.
    virtual art::Painter painter(std::string_view name) const { return art::sharedPainter(name); }

protected:
    Control& c(std::string_view name) { return form_[name]; }

    // The frame's window placement at start-up: top-left corner, 640 × 480.
    void placeWindow() {
        WindowDesign& w = form_.window();
        w.left = 0;
        w.top = 0;
        w.height = 7200;
        w.width = 9600;
    }

    template <class F>
    void on(std::string_view control, Event event, F handler) {
        form_.on(control, event, wrap(std::move(handler)));
    }
    template <class F>
    void onWindow(Event event, F handler) {
        form_.onWindow(event, wrap(std::move(handler)));
    }

    [[noreturn]] void end() {
        form_.end();
        throw ProgramEnded{};  // not reached: end() always throws
    }

private:
    template <class F>
    static Handler wrap(F handler) {
        if constexpr (std::is_invocable_v<F, EventArgs&>)
            return Handler(std::move(handler));
        else
            return [h = std::move(handler)](EventArgs&) { h(); };
    }

    Form form_;
};

using ProgramFactory = std::function<std::unique_ptr<Program>(Platform&)>;

template <class P>
ProgramFactory factoryOf() {
    return [](Platform& platform) -> std::unique_ptr<Program> { return std::make_unique<P>(platform); };
}

}  // namespace frame
