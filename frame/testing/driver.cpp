#include "frame/testing/driver.h"

#include <stdexcept>

namespace frame::testing {

Driver::Driver(const ProgramFactory& make, bool load) : platform_(std::make_unique<FakePlatform>()) {
    program_ = make(*platform_);
    form().setRecorder(&recorder_);
    if (load) form().load();
}

Point Driver::pointOn(std::string_view name) {
    Control& target = form()[name];
    const Rect r = form().absoluteRect(target);
    const int stepX = std::max(1, r.width / 24), stepY = std::max(1, r.height / 24);
    // Centre first, then a grid over the box.
    const Point centre{r.left + r.width / 2, r.top + r.height / 2};
    if (form().hitTest(centre.x, centre.y) == &target) return centre;
    for (int y = r.top + stepY / 2; y < r.top + r.height; y += stepY)
        for (int x = r.left + stepX / 2; x < r.left + r.width; x += stepX)
            if (form().hitTest(x, y) == &target) return {x, y};
    return centre;
}

Point Driver::backgroundPoint() {
    const auto& w = form().window();
    for (int y = 7; y < w.height; y += 45)
        for (int x = 7; x < w.width; x += 45)
            if (!form().hitTest(x, y)) return {x, y};
    throw std::logic_error("no background left uncovered");
}

void Driver::clickAt(Point p) {
    form().mouseMove(p.x, p.y);
    form().mouseDown(p.x, p.y);
    form().mouseUp(p.x, p.y);
}

void Driver::click(std::string_view control) {
    // Each click of a test is a single click, however close in time.
    form().forgetClick();
    clickAt(pointOn(control));
}

void Driver::dblclick(std::string_view control) {
    const Point p = pointOn(control);
    form().forgetClick();
    clickAt(p);
    clickAt(p);
}

void Driver::clickBackground() {
    form().forgetClick();
    clickAt(backgroundPoint());
}

void Driver::move(std::string_view control) {
    const Point p = pointOn(control);
    form().mouseMove(p.x, p.y);
}

void Driver::moveBackground() {
    const Point p = backgroundPoint();
    form().mouseMove(p.x, p.y);
}

void Driver::drag(std::string_view source, const std::vector<std::string>& path, std::optional<std::string> drop) {
    const Point start = pointOn(source);
    form().mouseMove(start.x, start.y);
    form().mouseDown(start.x, start.y);
    for (const auto& over : path) {
        const Point p = pointOn(over);
        form().mouseMove(p.x, p.y);
    }
    const Point end = drop ? pointOn(*drop) : backgroundPoint();
    form().mouseMove(end.x, end.y);
    form().mouseUp(end.x, end.y);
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

std::string Driver::lastSound() const { return recorder_.sounds.empty() ? std::string{} : recorder_.sounds.back().number; }

std::vector<std::string> Driver::picturesSince(std::size_t mark, std::string_view target) const {
    std::vector<std::string> out;
    for (std::size_t i = mark; i < recorder_.pictures.size(); ++i)
        if (recorder_.pictures[i].target == target) out.push_back(recorder_.pictures[i].path);
    return out;
}

std::string Driver::lastPicture(std::string_view target) const {
    const auto found = picturesSince(0, target);
    return found.empty() ? std::string{} : found.back();
}

}  // namespace frame::testing
