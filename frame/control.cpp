/*
 * Builds controls with the defaults of their kind and tells the form when a timer's settings
 * change. Until a form has taken the control in, form_ is null and the setters merely store the
 * value; the form's constructor then starts the timers.
 */
#include "frame/control.h"

#include "frame/form.h"

namespace frame {

Control::Control(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

void Control::setEnabled(bool on) {
    if (on == enabled_) return;  // enabling a running timer changes nothing
    enabled_ = on;
    // Restarting counts a full interval from now: a 100 ms timer enabled at 250 is due at 350.
    // Disabling clears the due time.
    if (kind_ == Kind::Timer && form_) form_->restart(*this);
}

void Control::setInterval(int ms) {
    if (ms == interval_) return;  // the same value does not restart
    interval_ = ms;
    if (kind_ == Kind::Timer && form_) form_->restart(*this);
}

// The form stacks these kinds above the rest in the same container, and pairs double clicks on
// them by window.
bool Control::windowed() const {
    return kind_ == Kind::TextBox || kind_ == Kind::CommandButton || kind_ == Kind::Frame ||
           kind_ == Kind::DriveList;
}

// Kinds left out here are skipped in hit-testing, so a press on a line or shape reaches what lies
// beneath.
bool Control::takesMouse() const {
    return kind_ == Kind::Label || kind_ == Kind::Image || kind_ == Kind::Frame || kind_ == Kind::TextBox ||
           kind_ == Kind::CommandButton || kind_ == Kind::DriveList;
}

Control label(std::string name) { return Control(std::move(name), Kind::Label); }
Control image(std::string name) {
    Control c(std::move(name), Kind::Image);
    c.backStyle = 0;
    return c;
}
Control timer(std::string name, int intervalMs) { return Control(std::move(name), Kind::Timer).every(intervalMs); }
Control frameBox(std::string name) { return Control(std::move(name), Kind::Frame); }
Control textBox(std::string name) {
    Control c(std::move(name), Kind::TextBox);
    c.backColor = 0x80000005;  // window background
    c.foreColor = 0x80000008;  // window text
    c.borderStyle = 1;
    return c;
}
Control button(std::string name) { return Control(std::move(name), Kind::CommandButton); }
Control menu(std::string name, std::string caption) {
    return Control(std::move(name), Kind::Menu).withCaption(std::move(caption));
}
Control line(std::string name) { return Control(std::move(name), Kind::Line); }
Control shapeCtl(std::string name) {
    Control c(std::move(name), Kind::Shape);
    c.backStyle = 0;  // a shape shows only its outline until given a back or fill colour
    return c;
}
Control driveList(std::string name) {
    Control c(std::move(name), Kind::DriveList);
    c.backColor = 0x80000005;
    c.foreColor = 0x80000008;
    return c;
}

// The size, 495 × 255 twips, is 33 × 17 pixels; being hidden, the label is passed over by
// hit-testing.
Control stateLabel(std::string name, std::string caption) {
    return label(std::move(name)).withCaption(std::move(caption)).at(0, 0, 495, 255).hidden();
}

}  // namespace frame
