/*
 * Turns the steps of a test into calls on the program's form and reads the results from the
 * recorder. A mouse step that names a control first goes through pointOn, which searches for a
 * spot where the form's own hit test finds that control, and mouse input outside clientArea is
 * dropped before the form sees it. The log readers only copy from the recorder: a mark is a length
 * of one of its lists, so the entries from that index on are the ones added since.
 */
#include "frame/testing/driver.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "frame/menu_state.h"
#include "frame/utf8.h"

namespace frame::testing {

Driver::Driver(const ProgramFactory& make, bool load) : platform_(std::make_unique<FakePlatform>()) {
    program_ = make(*platform_);
    // Attached before load, so that what the program plays and shows in its Load is in the log
    // too.
    form().setRecorder(&recorder_);
    if (load) form().load();
}

Rect Driver::clientArea() const {
    const WindowDesign& w = program_->form().window();
    // The latest display switch overrides the design: 640 x 480 pixels become 9600 x 7200 twips. A
    // record with a zero or negative side is passed over, and the window's own size counts again.
    if (!recorder_.displays.empty()) {
        const DisplayRecord& asked = recorder_.displays.back();
        if (asked.width > 0 && asked.height > 0)
            return {0, 0, asked.width * kTwipsPerPixel, asked.height * kTwipsPerPixel};
    }
    if (w.maximised) return {0, 0, screen.width * kTwipsPerPixel, screen.height * kTwipsPerPixel};
    return {0, 0, w.width, w.height};
}

Point Driver::pointOn(std::string_view name) {
    Control& target = form()[name];
    const Rect r = form().absoluteRect(target);
    const Rect area = clientArea();
    auto takes = [&](int x, int y) { return area.contains(x, y) && form().hitTest(x, y) == &target; };
    // A control of 2400 x 480 twips is probed every 100 by 20, from half a step inside its corner.
    // Below 24 twips the division gives 0, and the minimum of 1 keeps the loops moving.
    const int stepX = std::max(1, r.width / 24), stepY = std::max(1, r.height / 24);
    // Centre first, then a grid over the box.
    const Point centre{r.left + r.width / 2, r.top + r.height / 2};
    if (takes(centre.x, centre.y)) return centre;
    for (int y = r.top + stepY / 2; y < r.top + r.height; y += stepY)
        for (int x = r.left + stepX / 2; x < r.left + r.width; x += stepX)
            if (takes(x, y)) return {x, y};
    // No probed point takes the mouse, so a click goes to whatever covers the centre, or nowhere
    // when that lies off the window.
    return centre;
}

Point Driver::backgroundPoint() {
    const Rect area = clientArea();
    for (int y = 7; y < area.height; y += 45)
        for (int x = 7; x < area.width; x += 45)
            if (!form().hitTest(x, y)) return {x, y};
    throw std::logic_error("no background left uncovered");
}

void Driver::pressAndRelease(Point p) {
    if (!clientArea().contains(p.x, p.y)) return;  // beside the window
    form().mouseMove(p.x, p.y);
    form().mouseDown(p.x, p.y);
    form().mouseUp(p.x, p.y);
}

// Each click of a test is a single click, however close in time.
void Driver::clickAt(Point p) {
    form().forgetClick();
    pressAndRelease(p);
}

void Driver::click(std::string_view control) { clickAt(pointOn(control)); }

void Driver::dblclick(std::string_view control) { dblclickAt(pointOn(control)); }

void Driver::dblclickAt(Point p, long long gapMs) {
    // Only before the first press: an earlier click can't pair with it, while the two presses here
    // still can.
    form().forgetClick();
    pressAndRelease(p);
    advance(gapMs);
    pressAndRelease(p);
}

void Driver::clickBackground() { clickAt(backgroundPoint()); }

void Driver::move(std::string_view control) {
    const Point p = pointOn(control);
    if (clientArea().contains(p.x, p.y)) form().mouseMove(p.x, p.y);
}

void Driver::moveBackground() {
    const Point p = backgroundPoint();
    form().mouseMove(p.x, p.y);
}

void Driver::drag(std::string_view source, const std::vector<std::string>& path, std::optional<std::string> drop) {
    const Point start = pointOn(source);
    if (!clientArea().contains(start.x, start.y)) return;
    form().mouseMove(start.x, start.y);
    form().mouseDown(start.x, start.y);
    for (const auto& over : path) {
        // Looked up only now, since the handlers run by the earlier moves may have shifted or
        // hidden controls.
        const Point p = pointOn(over);
        form().mouseMove(p.x, p.y);
    }
    const Point end = drop ? pointOn(*drop) : backgroundPoint();
    form().mouseMove(end.x, end.y);
    form().mouseUp(end.x, end.y);
}

void Driver::type(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at = utf8::next(text, at)) {
        const char32_t c = utf8::decode(text, at);
        // Enter arrives as 13, not as the 10 of the line feed; other characters go as their code
        // point, so "é" is 233.
        form().keyPress(c == U'\n' ? 13 : c == U'\b' ? 8 : static_cast<int>(c));
    }
}

bool Driver::shortcut(std::string_view key) {
    const bool taken = form().shortcut(key);
    // The key without its modifiers: "F3" is code 114, a letter its capital.
    const std::string_view bare = key.substr(key.rfind('+') == std::string_view::npos ? 0 : key.rfind('+') + 1);
    // Stays 0 for a key with no code here, such as "F13", and then no release is sent. "Ctrl+Q" is
    // cut to "Q" and gives 81.
    int code = 0;
    if (bare.size() == 1) {
        code = std::toupper(static_cast<unsigned char>(bare[0]));
    } else if (bare.size() > 1 && bare[0] == 'F') {
        int n = 0;
        if (std::from_chars(bare.data() + 1, bare.data() + bare.size(), n).ec == std::errc{} && n >= 1 && n <= 12)
            code = 111 + n;
    }
    if (code) form().keyUp(code);
    return taken;
}

bool Driver::menu(std::string_view entry) {
    return MenuState(form()).walkTo(form()[entry]) == MenuState::Chosen::Acted;
}

std::vector<std::string> Driver::soundNumbers() const {
    std::vector<std::string> out;
    for (const auto& s : recorder_.sounds) out.push_back(s.number);
    return out;
}

std::vector<std::string> Driver::picturePaths() const {
    std::vector<std::string> out;
    for (const auto& p : recorder_.pictures) out.push_back(p.path);
    return out;
}

std::vector<std::string> Driver::started() const {
    std::vector<std::string> out;
    for (const auto& s : recorder_.starts) out.push_back(s.name);
    return out;
}

std::vector<std::string> Driver::soundsSince(std::size_t mark) const {
    std::vector<std::string> out;
    for (std::size_t i = mark; i < recorder_.sounds.size(); ++i) out.push_back(recorder_.sounds[i].number);
    return out;
}

std::string Driver::lastSound() const {
    if (recorder_.sounds.empty()) return {};
    const SoundRecord& last = recorder_.sounds.back();
    return last.number.empty() ? last.path : last.number;
}

std::vector<std::string> Driver::picturesSince(std::size_t mark, std::string_view target) const {
    std::vector<std::string> out;
    // The mark counts the pictures of all targets, so the filter comes after it.
    for (std::size_t i = mark; i < recorder_.pictures.size(); ++i)
        if (recorder_.pictures[i].target == target) out.push_back(recorder_.pictures[i].path);
    return out;
}

std::string Driver::lastPicture(std::string_view target) const {
    const auto found = picturesSince(0, target);
    return found.empty() ? std::string{} : found.back();
}

std::vector<std::string> Driver::clicksSince(std::size_t mark) const {
    std::vector<std::string> out;
    for (std::size_t i = mark; i < recorder_.clicks.size(); ++i)
        out.push_back(recorder_.clicks[i].control + (recorder_.clicks[i].twice ? ".DblClick" : ".Click"));
    return out;
}

}  // namespace frame::testing
