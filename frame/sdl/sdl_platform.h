// The real machine for a program: sound on SDL's audio queue, pictures
// decoded by the frame's own readers, and the display switch, which never
// touches the user's display settings: the window fills the screen and
// shows the play area scaled to the requested size.
#pragma once

#include <optional>

#include "frame/sdl/pictures/picture_store.h"
#include "frame/sdl/sound/speaker.h"
#include "frame/system_platform.h"

namespace frame::sdl {

class SdlPlatform : public SystemPlatform {
public:
    SdlPlatform(PictureStore& pictures, Speaker& speaker) : pictures_(pictures), speaker_(speaker) {}

    void playSound(const std::optional<std::filesystem::path>& file) override { speaker_.play(file); }
    std::optional<PixelSize> loadPicture(const std::filesystem::path& file) override {
        return pictures_.load(file.string());
    }
    void switchDisplay(int width, int height) override {
        if (width > 0 && height > 0) request_ = PixelSize{width, height};
        changed_ = true;
    }

    // The size asked for by the last switch, if any.
    std::optional<PixelSize> displayRequest() const { return request_; }
    // True once after each switch.
    bool takeDisplayChange() { return std::exchange(changed_, false); }

private:
    PictureStore& pictures_;
    Speaker& speaker_;
    std::optional<PixelSize> request_;
    bool changed_ = false;
};

}  // namespace frame::sdl
