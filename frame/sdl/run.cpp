#include "frame/sdl/run.h"

#include <exception>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_ttf.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "frame/sdl/display_open.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/fonts.h"
#include "frame/sdl/picture_store.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/screen.h"
#include "frame/sdl/sdl_platform.h"
#include "frame/sdl/speaker.h"
#include "frame/sdl/startup_notice.h"

namespace frame::sdl {

namespace {

// The form's clock: SDL ticks counted from the moment the program is built,
// when its design-enabled timers start counting.
class Clock {
public:
    Clock() : origin_(SDL_GetTicks64()) {}
    long long now() const { return static_cast<long long>(SDL_GetTicks64() - origin_); }
    Uint64 ticksAt(long long formTime) const { return origin_ + static_cast<Uint64>(formTime); }

private:
    Uint64 origin_;
};

// Sleeps until the next input event, the next due timer, the screen's next
// wake-up (a tool tip) or the closing of a silent audio device, whichever
// comes first; an idle program uses no processor time at all.
bool waitForEvent(Form& form, Screen& screen, const Speaker& speaker, const Clock& clock, SDL_Event& event) {
    std::optional<Uint64> wake = screen.wakeAt();
    const auto sooner = [&wake](std::optional<Uint64> at) {
        if (at) wake = wake ? std::min(*wake, *at) : *at;
    };
    if (const auto due = form.nextDue()) sooner(clock.ticksAt(*due));
    sooner(speaker.closeAt());
    if (!wake) return SDL_WaitEvent(&event) == 1;
    const Uint64 now = SDL_GetTicks64();
    const int timeout = *wake > now ? static_cast<int>(std::min<Uint64>(*wake - now, 1u << 30)) : 0;
    return SDL_WaitEventTimeout(&event, timeout) == 1;
}

// SDL wakes its waiting loop with a message sent to the window over a
// connection of its own. One still on its way when the window closes (the
// quit click itself sends one) comes back as BadWindow when SDL shuts that
// connection, and Xlib's default handler would then end a program that quit
// cleanly with status 1.
XErrorHandler xlibHandler = nullptr;
int ignoreLateWakeups(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return xlibHandler(display, error);
}

// Opens the fonts and paints the design pictures of the first screen, which
// takes about as long as connecting to the display, so both run at once.
void prepareFirstScreen(Form& form, FontBook& fonts, PictureStore& pictures) {
    const WindowDesign& w = form.window();
    if (w.picture.from == Picture::From::Design) pictures.design(w.picture.source, w.picture.widthPx, w.picture.heightPx);
    for (const Control& c : form.controls()) {
        if (!form.shown(c) || c.kind() == Kind::Timer || c.kind() == Kind::Line) continue;
        if (c.kind() != Kind::Image) {
            fonts.font(fontChoiceOf(c));
        } else if (c.picture.from == Picture::From::Design) {
            const auto [width, height] = paintedSize(c.picture, pixelsOf(form.absoluteRect(c)), c.stretch);
            pictures.design(c.picture.source, width, height);
        }
    }
}


// The end of a program started here, heard on a thread of its own, wakes
// the loop as an event of its own type; only while the loop runs, for SDL's
// queue is gone after it.
class ChildEnds {
public:
    ChildEnds() : state_(std::make_shared<State>()) {}
    ~ChildEnds() {
        const std::lock_guard lock(state_->mutex);
        state_->open = false;
    }
    ChildEnds(const ChildEnds&) = delete;
    ChildEnds& operator=(const ChildEnds&) = delete;

    SystemPlatform::EndListener listener() const {
        return [state = state_](long) {
            const std::lock_guard lock(state->mutex);
            if (!state->open) return;
            SDL_Event event{};
            event.type = state->type;
            SDL_PushEvent(&event);
        };
    }
    bool heard(const SDL_Event& event) const { return event.type == state_->type; }

private:
    struct State {
        std::mutex mutex;
        bool open = true;
        Uint32 type = SDL_RegisterEvents(1);
    };
    std::shared_ptr<State> state_;
};

// Shows the window (in front, when this program was started by another) and
// lets the programs that this one starts come up in front of it in turn, and
// give the focus back to it when they end.
void showWindow(Screen& screen, SdlPlatform& platform, const StartupHandOver& startup, const ChildEnds& childEnds) {
    platform.setUserTimeSource([&screen] { return screen.lastUserTime(); });
    platform.setEndListener(childEnds.listener());
    screen.show(startup);
}

int runProgram(const ProgramFactory& make, const StartupHandOver& startup) {
    PictureStore pictures;
    Speaker speaker;
    FontBook fonts;
    SdlPlatform platform(pictures, speaker);
    const Clock clock;
    auto program = make(platform);
    pictures.setPainters([&program](std::string_view name) { return program->painter(name); });
    Form& form = program->form();
    pictures.setShownFiles([&form] { return filesShown(form); });

    form.advanceTo(clock.now(), true);
    speaker.hold();
    form.load();
    if (form.ended()) return 0;

    // Nothing else touches the fonts and pictures until the thread is done.
    std::thread preparation([&] { prepareFirstScreen(form, fonts, pictures); });
    std::string noDisplay;
    const bool displayed = openDisplay(noDisplay);
    preparation.join();
    if (!displayed) {
        std::cerr << "no display: " << noDisplay << '\n';
        return 1;
    }

    Screen screen(form, pictures, fonts, platform);
    if (!screen.ok()) {
        std::cerr << "the window could not be opened: " << SDL_GetError() << '\n';
        return 1;
    }
    screen.applyDisplayRequest();
    const ChildEnds childEnds;
    showWindow(screen, platform, startup, childEnds);
    speaker.release();

    while (!form.ended()) {
        SDL_Event event;
        const bool got = waitForEvent(form, screen, speaker, clock, event);
        form.advanceTo(clock.now(), true);
        screen.tick(SDL_GetTicks64());
        speaker.closeIfQuiet(SDL_GetTicks64());
        if (got) {
            do {
                if (event.type == SDL_QUIT) return 0;
                if (childEnds.heard(event)) {
                    takeFocusBack(screen.window());
                    continue;
                }
                form.advanceTo(clock.now(), true);
                screen.handle(event);
            } while (!form.ended() && SDL_PollEvent(&event));
        }
        if (form.ended()) break;
        screen.applyDisplayRequest();
        screen.present();
    }
    return 0;
}

}  // namespace

int run(const ProgramFactory& make) {
    const StartupHandOver startup = StartupHandOver::fromEnvironment();
    // The window surface must stay a plain shared-memory image: left to
    // itself SDL backs it with a GL texture, which loads the whole GL stack.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    xlibHandler = XSetErrorHandler(ignoreLateWakeups);
    if (SDL_Init(0) != 0) {
        std::cerr << "SDL could not start: " << SDL_GetError() << '\n';
        return 1;
    }
    if (TTF_Init() != 0) std::cerr << "text cannot be drawn: " << TTF_GetError() << '\n';
    int status = 1;
    try {
        status = runProgram(make, startup);
    } catch (const std::exception& error) {
        std::cerr << "the program stopped on an error: " << error.what() << '\n';
    }
    TTF_Quit();
    SDL_Quit();
    return status;
}

}  // namespace frame::sdl
