#include "frame/form.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "frame/media_path.h"
#include "frame/utf8.h"

namespace frame {

namespace {
// Two presses make a double click when the second comes within this time of
// the first and within this distance of it, each way.
constexpr long long kDoubleClickMs = 500;
constexpr int kDoubleClickTwips = 4 * kTwipsPerPixel;
constexpr long long kQuitHoldMs = 1500;

// Enter in a multi-line text box stores a line break as two characters,
// which Backspace and the arrows step over as one.
constexpr std::string_view kLineBreak = "\r\n";

std::size_t characterBefore(std::string_view text, std::size_t offset) {
    if (offset >= kLineBreak.size() && text.substr(offset - kLineBreak.size(), kLineBreak.size()) == kLineBreak)
        return offset - kLineBreak.size();
    return utf8::previous(text, offset);
}

std::size_t characterAfter(std::string_view text, std::size_t offset) {
    if (text.substr(offset, kLineBreak.size()) == kLineBreak) return offset + kLineBreak.size();
    return utf8::next(text, offset);
}
}  // namespace

Form::Form(Design design, Platform& platform) : window_(std::move(design.window)), platform_(platform) {
    for (auto& control : design.controls) {
        controls_.push_back(std::move(control));
        Control& placed = controls_.back();
        placed.form_ = this;
        if (!byName_.emplace(placed.name(), &placed).second)
            throw std::logic_error("two controls named " + placed.name());
    }
    for (auto& control : controls_) {
        if (!control.container().empty() && !has(control.container()))
            throw std::logic_error(control.name() + " lies in unknown container " + control.container());
        if (control.kind() == Kind::DriveList) control.driveEntries = platform_.drives();
        // Design-enabled timers count from window creation.
        if (control.kind() == Kind::Timer) restart(control);
    }
    inheritFonts();
}

// Controls without a font of their own take their frame's, and controls
// outside frames the window's, as the design gave them. Frames are settled
// before what they hold, whatever the design order.
void Form::inheritFonts() {
    std::vector<std::pair<int, Control*>> byDepth;
    for (auto& control : controls_) {
        int depth = 0;
        for (const Control* c = &control; !c->container().empty(); c = &(*this)[c->container()]) ++depth;
        byDepth.emplace_back(depth, &control);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto [depth, control] : byDepth) {
        if (control->ownFont_) continue;
        Font from = window_.font;
        if (depth > 0) {
            const Control& frame = (*this)[control->container()];
            from = {frame.fontName, frame.fontSize, frame.fontBold, frame.fontItalic, frame.fontUnderline};
        }
        control->fontName = from.name;
        control->fontSize = from.size;
        control->fontBold = from.bold;
        control->fontItalic = control->fontItalic || from.italic;
        control->fontUnderline = control->fontUnderline || from.underline;
    }
}

Control& Form::operator[](std::string_view name) {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) throw std::out_of_range("no control named " + std::string(name));
    return *it->second;
}

const Control& Form::operator[](std::string_view name) const {
    return const_cast<Form&>(*this)[name];
}

bool Form::has(std::string_view name) const { return byName_.count(std::string(name)) != 0; }

void Form::on(std::string_view control, Event event, Handler handler) {
    handlers_[{&(*this)[control], event}] = std::move(handler);
}

void Form::onWindow(Event event, Handler handler) { windowHandlers_[event] = std::move(handler); }

bool Form::handles(const Control& control, Event event) const {
    return handlers_.count({&control, event}) != 0;
}

// ---- running handlers ----

void Form::run(const Handler& handler, EventArgs& args) {
    if (ended_) return;
    ++generation_;
    try {
        handler(args);
    } catch (const ProgramEnded&) {
        ended_ = true;
    }
}

void Form::raise(Control* control, EventArgs args) {
    if (!control) return;
    auto it = handlers_.find({control, args.event});
    if (it == handlers_.end()) return;
    recordClick(control->name(), args.event);
    run(it->second, args);
}

void Form::raiseWindow(EventArgs args) {
    auto it = windowHandlers_.find(args.event);
    if (it == windowHandlers_.end()) return;
    recordClick(window_.name, args.event);
    run(it->second, args);
}

void Form::recordClick(const std::string& target, Event event) {
    if (recorder_ && !ended_ && (event == Event::Click || event == Event::DblClick))
        recorder_->record(ClickRecord{target, event == Event::DblClick});
}

void Form::end() {
    ended_ = true;
    throw ProgramEnded{};
}

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    raiseWindow({.event = Event::Load});
    ++generation_;
    if (!focus_) {
        for (auto& control : controls_)
            if (control.kind() == Kind::TextBox && shown(control) && control.enabled()) { focus_ = &control; break; }
    }
}

void Form::startedProgramGone() {
    pressesHeldUntil_ = std::max(pressesHeldUntil_, now_ + kDoubleClickMs);
    quitHeldUntil_ = std::max(quitHeldUntil_, now_ + kQuitHoldMs);
}

void Form::startedByClick(long long ago) {
    pressesHeldUntil_ = std::max(pressesHeldUntil_, now_ + kDoubleClickMs - ago);
}

bool Form::pressHeld(const Control* on) const {
    return now_ <= pressesHeldUntil_ || (on && on == quitControl_ && now_ <= quitHeldUntil_);
}

// ---- geometry and hit-testing ----

bool Form::shown(const Control& control) const {
    for (const Control* c = &control;;) {
        if (!c->visible) return false;
        if (c->container().empty()) return true;
        c = &(*this)[c->container()];
    }
}

Rect Form::absoluteRect(const Control& control) const {
    Rect r{control.left, control.top, control.width, control.height};
    for (const Control* c = &control; !c->container().empty();) {
        c = &(*this)[c->container()];
        r.left += c->left;
        r.top += c->top;
    }
    return r;
}

std::vector<Control*> Form::stackingOrder(const std::string& container) {
    std::vector<Control*> order;
    for (bool windowed : {true, false})
        for (auto& control : controls_)
            if (control.container() == container && control.windowed() == windowed) order.push_back(&control);
    return order;
}

Control* Form::hitIn(const std::string& container, int x, int y, int originX, int originY) {
    for (Control* control : stackingOrder(container)) {
        if (!control->takesMouse() || !control->visible || !control->enabled()) continue;
        const Rect r{originX + control->left, originY + control->top, control->width, control->height};
        if (!r.contains(x, y)) continue;
        if (control->kind() == Kind::Frame) {
            if (Control* inner = hitIn(control->name(), x, y, r.left, r.top)) return inner;
        }
        return control;
    }
    return nullptr;
}

Control* Form::hitTest(int x, int y) { return hitIn("", x, y, 0, 0); }

namespace {
// The window a press on `hit` goes to: a windowed control's own, else that
// of the frame holding it; null for the form's.
const Control* windowOf(const Form& form, const Control* hit) {
    while (hit && !hit->windowed()) hit = hit->container().empty() ? nullptr : &form[hit->container()];
    return hit;
}
}  // namespace

// ---- mouse ----

void Form::mouseDown(int x, int y) {
    if (ended_) return;
    Control* hit = hitTest(x, y);
    if (pressHeld(hit)) return;
    const bool second = secondPress(x, y, hit);
    // A third press starts a new pair.
    firstPress_.reset();
    if (!second) firstPress_ = Press{x, y, now_, windowOf(*this, hit)};
    pressed_ = true;
    pressedOn_ = hit;
    pressedTwice_ = false;
    if (hit && hit->kind() == Kind::TextBox) focus_ = hit;
    if (hit && hit->dragMode == 1 && (hit->kind() == Kind::Label || hit->kind() == Kind::Image)) {
        dragSource_ = hit;
        dragOver_ = hit;
        raise(hit, {.event = Event::DragOver, .source = hit, .state = DragState::Enter});
        return;
    }
    if (!second) return;
    // The second press is the double click itself; its release clicks nothing.
    pressedTwice_ = true;
    if (hit)
        raise(hit, {.event = Event::DblClick});
    else
        raiseWindow({.event = Event::DblClick});
}

// Whether a press at (x, y) on `hit` is the second of a double click. The
// first click may have hidden or moved its control: the second press then
// lands on what lay beneath, and is still no click. A windowless control or
// the background takes it wherever the first press was; a windowed control
// only when the first press was in it, as the platform pairs presses by
// window.
bool Form::secondPress(int x, int y, const Control* hit) const {
    if (!firstPress_ || now_ - firstPress_->at > kDoubleClickMs) return false;
    if (std::abs(x - firstPress_->x) > kDoubleClickTwips || std::abs(y - firstPress_->y) > kDoubleClickTwips)
        return false;
    return !hit || !hit->windowed() || firstPress_->window == hit;
}

void Form::mouseMove(int x, int y) {
    if (ended_) return;
    Control* hit = hitTest(x, y);
    if (dragSource_) {
        if (hit != dragOver_)
            dragOnto(hit);
        else
            raise(hit, {.event = Event::DragOver, .source = dragSource_, .state = DragState::Over});
        return;
    }
    if (hit)
        raise(hit, {.event = Event::MouseMove});
    else
        raiseWindow({.event = Event::MouseMove});
}

void Form::mouseUp(int x, int y) {
    if (ended_ || !pressed_) return;
    pressed_ = false;
    if (dragSource_) {
        Control* hit = hitTest(x, y);  // the pointer may have jumped since the last move
        if (hit != dragOver_) dragOnto(hit);
        Control* source = dragSource_;
        Control* target = dragOver_;
        dragSource_ = nullptr;
        dragOver_ = nullptr;
        if (ended_) return;
        if (target && handles(*target, Event::DragDrop)) {
            raise(target, {.event = Event::DragDrop, .source = source});
        } else if (dropLost_) {
            EventArgs args{.event = Event::DragDrop, .source = source};
            run([this, source](EventArgs&) { dropLost_(*source); }, args);
        }
        return;
    }
    Control* hit = hitTest(x, y);
    if (hit == pressedOn_ && !pressedTwice_) clickOn(hit);
}

// The drag has moved onto `hit`: the control it leaves hears Leave, then
// `hit` hears Enter.
void Form::dragOnto(Control* hit) {
    raise(dragOver_, {.event = Event::DragOver, .source = dragSource_, .state = DragState::Leave});
    dragOver_ = hit;
    raise(hit, {.event = Event::DragOver, .source = dragSource_, .state = DragState::Enter});
}

void Form::clickOn(Control* target) {
    if (target)
        raise(target, {.event = Event::Click});
    else
        raiseWindow({.event = Event::Click});
}

// ---- keyboard and menus ----

void Form::keyPress(int keyAscii) {
    if (ended_) return;
    EventArgs args{.event = Event::KeyPress, .keyAscii = keyAscii};
    Control* box = (focus_ && shown(*focus_) && focus_->enabled()) ? focus_ : nullptr;
    if (!box) {
        raiseWindow(args);
        return;
    }
    auto it = handlers_.find({box, Event::KeyPress});
    if (it != handlers_.end()) run(it->second, args);
    if (!ended_ && args.keyAscii != 0) insertText(*box, args.keyAscii);
}

void Form::insertText(Control& box, int keyAscii) {
    ++generation_;
    box.caret = std::min(box.caret, box.text.size());
    if (keyAscii == 8) {
        const std::size_t start = characterBefore(box.text, box.caret);
        box.text.erase(start, box.caret - start);
        box.caret = start;
        return;
    }
    std::string piece;
    if (keyAscii == 13) {
        if (!box.multiLine) return;
        piece = kLineBreak;
    } else if (keyAscii < 32) {
        return;
    } else {
        piece = utf8::encode(static_cast<char32_t>(keyAscii));
    }
    // A line break that would pass the limit by one is refused whole.
    if (box.maxLength > 0 && utf8::length(box.text) + utf8::length(piece) > static_cast<std::size_t>(box.maxLength))
        return;
    box.text.insert(box.caret, piece);
    box.caret += piece.size();
}

void Form::caretKey(int delta) {
    if (!focus_) return;
    Control& box = *focus_;
    ++generation_;
    box.caret = std::min(box.caret, box.text.size());
    if (delta < 0) box.caret = characterBefore(box.text, box.caret);
    if (delta > 0) box.caret = characterAfter(box.text, box.caret);
}

void Form::keyUp(int keyCode) {
    if (ended_) return;
    raiseWindow({.event = Event::KeyUp, .keyCode = keyCode});
}

void Form::menuClick(std::string_view entry) {
    if (ended_) return;
    Control& item = (*this)[entry];
    if (item.kind() != Kind::Menu || !shown(item) || !item.enabled()) return;
    raise(&item, {.event = Event::Click});
}

bool Form::shortcut(std::string_view key) {
    for (auto& control : controls_) {
        if (control.kind() == Kind::Menu && control.shortcut == key && shown(control) && control.enabled()) {
            menuClick(control.name());
            return true;
        }
    }
    return false;
}

// ---- timers ----

void Form::restart(Control& t) {
    t.due_ = (t.enabled_ && t.interval_ > 0) ? now_ + t.interval_ : -1;
}

std::optional<long long> Form::nextDue() const {
    std::optional<long long> next;
    for (const auto& control : controls_)
        if (control.kind() == Kind::Timer && control.due_ >= 0 && (!next || control.due_ < *next)) next = control.due_;
    return next;
}

void Form::advanceTo(long long ms, bool realClock) {
    while (!ended_) {
        Control* due = nullptr;
        for (auto& control : controls_)  // design order breaks ties
            if (control.kind() == Kind::Timer && control.due_ >= 0 && control.due_ <= ms &&
                (!due || control.due_ < due->due_))
                due = &control;
        if (!due) break;
        now_ = realClock ? ms : due->due_;
        due->due_ = now_ + due->interval_;
        raise(due, {.event = Event::Timer});
    }
    if (ms > now_) now_ = ms;
}

// ---- media and the machine ----

void Form::setPicture(Control& image, Picture picture) {
    ++generation_;
    if (!image.stretch && !picture.empty() && picture.from != Picture::From::Placeholder) {
        image.width = picture.widthPx * kTwipsPerPixel;
        image.height = picture.heightPx * kTwipsPerPixel;
    }
    image.picture = std::move(picture);
}

void Form::loadPicture(std::string_view target, std::string_view path) {
    Picture picture;
    bool found = true;
    if (!path.empty()) {
        auto file = findMedia(path);
        // A file that is there but unreadable is reported by the platform,
        // which knows why.
        if (!file && reportedPictures_.insert(std::string(path)).second)
            std::cerr << "picture not found, a placeholder shows instead: " << path << '\n';
        std::optional<PixelSize> size;
        if (file) size = platform_.loadPicture(*file);
        if (size) {
            picture = {Picture::From::File, file->string(), size->width, size->height};
        } else {
            found = false;
            picture.from = Picture::From::Placeholder;
            picture.source = std::string(path);
        }
    }
    if (recorder_) recorder_->record(PictureRecord{std::string(target), std::string(path), found});
    if (target == window_.name) {
        ++generation_;
        window_.picture = std::move(picture);
    } else {
        setPicture((*this)[target], std::move(picture));
    }
}

void Form::playSound(std::string_view path, std::string_view number) {
    const auto file = findMedia(path);
    // Whatever the path names goes to the platform, which says why it cannot
    // be played; with error_code, as a loop of symbolic links makes the
    // other form throw.
    std::error_code ec;
    const bool playable = file && std::filesystem::is_regular_file(*file, ec);
    if (recorder_) recorder_->record(SoundRecord{std::string(number), std::string(path), playable});
    platform_.playSound(file);
}

std::optional<long> Form::startProgram(std::string_view name) {
    auto pid = platform_.startProgram(std::string(name));
    if (recorder_) recorder_->record(StartRecord{std::string(name), pid.has_value()});
    return pid;
}

void Form::switchDisplay(int width, int height) {
    if (recorder_) recorder_->record(DisplayRecord{width, height});
    platform_.switchDisplay(width, height);
}

}  // namespace frame
