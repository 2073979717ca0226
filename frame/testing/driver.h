// The headless test driver: builds a program's window on a fake platform,
// runs its Load, then plays the user's part on a virtual clock and reads
// back everything the program shows and asks for.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/program.h"
#include "frame/testing/fake_platform.h"

namespace frame::testing {

struct Point {
    int x = 0;
    int y = 0;
};

class Driver {
public:
    explicit Driver(const ProgramFactory& make, bool load = true);
    template <class P>
    static Driver of(bool load = true) { return Driver(factoryOf<P>(), load); }

    Program& program() { return *program_; }
    Form& form() { return program_->form(); }
    FakePlatform& platform() { return *platform_; }
    Control& operator[](std::string_view name) { return form()[name]; }
    const std::string& caption(std::string_view name) { return form()[name].caption; }
    bool visible(std::string_view name) { return form()[name].visible; }

    void load() { form().load(); }
    void click(std::string_view control);
    // Two clicks at one point, `gapMs` apart: the second press lands on
    // whatever the first click left there.
    void dblclick(std::string_view control);
    void dblclickAt(Point p, long long gapMs = 0);
    // A single click, however soon after the last one.
    void clickAt(Point p);
    void clickBackground();
    void move(std::string_view control);
    void moveBackground();
    // Presses on the source, crosses each control of the path and releases
    // over `drop`, or over the background when `drop` is nullopt.
    void drag(std::string_view source, const std::vector<std::string>& path, std::optional<std::string> drop);
    void key(int keyAscii) { form().keyPress(keyAscii); }
    void keyUp(int keyCode) { form().keyUp(keyCode); }
    // Types each character of a UTF-8 text as its key: into the focused text
    // box, or to the window. "\n" is the Enter key, "\b" Backspace.
    void type(std::string_view text);
    // A shortcut key such as "F3" or "Ctrl+Q", pressed and released: the menu
    // entry that has it acts (true), and the release reaches the program.
    bool shortcut(std::string_view key);
    // Chooses a menu entry as a user does on the menu bar: its title, its
    // submenus, then the entry. True when it acted; an entry hidden or
    // disabled, or under a hidden or disabled menu, or one that only opens a
    // submenu, does nothing.
    bool menu(std::string_view entry);
    void advance(long long ms) { form().advanceTo(form().now() + ms); }
    void random(std::vector<float> values) { form().random().script(std::move(values)); }

    const Recorder& log() const { return recorder_; }
    std::vector<std::string> soundNumbers() const;
    std::vector<std::string> picturePaths() const;
    std::vector<std::string> started() const;
    // Marks in the sound log, so a test reads only what one step played.
    std::size_t soundMark() const { return recorder_.sounds.size(); }
    std::vector<std::string> soundsSince(std::size_t mark) const;
    // The sound heard last (one channel: the last play cuts the others): its
    // number, or its path when it was played without one; empty when nothing
    // played.
    std::string lastSound() const;
    std::size_t pictureMark() const { return recorder_.pictures.size(); }
    // Files loaded into `target` since `mark`, in order.
    std::vector<std::string> picturesSince(std::size_t mark, std::string_view target) const;
    // The last file loaded into `target`, empty when none was.
    std::string lastPicture(std::string_view target) const;
    std::size_t clickMark() const { return recorder_.clicks.size(); }
    // The Clicks and DblClicks that ran a handler since `mark`, in order, as
    // "Control.Click" or "Control.DblClick".
    std::vector<std::string> clicksSince(std::size_t mark) const;
    bool ended() { return form().ended(); }

    // A point of the window where `control` itself takes the mouse; its
    // centre when another control covers all of it or it lies off the window.
    Point pointOn(std::string_view control);
    Point backgroundPoint();
    // The window's area on screen, in twips from its corner: the design's
    // size, the screen's when the window is maximised, the play area asked
    // for after a display switch. Clicks and moves outside it reach nothing.
    Rect clientArea() const;
    // The screen that a maximised window fills (the end-to-end tests' display).
    PixelSize screen{1024, 768};

private:
    void pressAndRelease(Point p);

    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<Program> program_;
    Recorder recorder_;
};

}  // namespace frame::testing
