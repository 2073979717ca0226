// The display's side of startup notification (frame/startup_id.h), on X11:
// the id the starter handed over goes on the window before it is shown; once
// shown, the window claims the focus with the time of the click that started
// it and tells the desktop that the start is complete. Window managers that
// guard the focus (openbox, metacity) then bring it up in front of its
// starter. Without an id the window claims the focus as of the moment it is
// shown, as a window started from a shell; on another video driver the
// window manager decides alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <SDL.h>

namespace frame::sdl {

class StartupHandOver {
public:
    StartupHandOver() = default;
    // Takes the id out of the environment, so that it serves this program
    // only; the environment must not change once threads run, so call this
    // first.
    static StartupHandOver fromEnvironment();

    void beforeShow(SDL_Window* window) const;
    void afterShow(SDL_Window* window) const;

    // How long ago, in ms of the display's clock, the click that started
    // this program was; nothing when no click did.
    std::optional<std::uint32_t> sinceClick(SDL_Window* window) const;

private:
    explicit StartupHandOver(std::string id) : id_(std::move(id)) {}

    std::string id_;
};

// The display's clock at the last click or key press on the window, as SDL
// records it there for the window manager; nothing before the first one.
std::optional<std::uint32_t> lastUserTime(SDL_Window* window);

}  // namespace frame::sdl
