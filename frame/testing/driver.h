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
    void dblclick(std::string_view control);
    void clickAt(Point p);
    void clickBackground();
    void move(std::string_view control);
    void moveBackground();
    // Presses on the source, crosses each control of the path and releases
    // over `drop`, or over the background when `drop` is nullopt.
    void drag(std::string_view source, const std::vector<std::string>& path, std::optional<std::string> drop);
    void key(int keyAscii) { form().keyPress(keyAscii); }
    void keyUp(int keyCode) { form().keyUp(keyCode); }
    void menu(std::string_view entry) { form().menuClick(entry); }
    void advance(long long ms) { form().advanceTo(form().now() + ms); }
    void random(std::vector<float> values) { form().random().script(std::move(values)); }

    const Recorder& log() const { return recorder_; }
    std::vector<std::string> soundNumbers() const;
    std::vector<std::string> picturePaths() const;
    std::vector<std::string> started() const;
    // Marks in the sound log, so a test reads only what one step played.
    std::size_t soundMark() const { return recorder_.sounds.size(); }
    std::vector<std::string> soundsSince(std::size_t mark) const;
    // The sound number heard last (one channel: the last play cuts the others),
    // empty when nothing played.
    std::string lastSound() const;
    std::size_t pictureMark() const { return recorder_.pictures.size(); }
    // Files loaded into `target` since `mark`, in order.
    std::vector<std::string> picturesSince(std::size_t mark, std::string_view target) const;
    // The last file loaded into `target`, empty when none was.
    std::string lastPicture(std::string_view target) const;
    bool ended() { return form().ended(); }

    // A point of the window where `control` itself takes the mouse; its
    // centre when another control covers all of it.
    Point pointOn(std::string_view control);
    Point backgroundPoint();

private:
    std::unique_ptr<FakePlatform> platform_;
    std::unique_ptr<Program> program_;
    Recorder recorder_;
};

}  // namespace frame::testing
