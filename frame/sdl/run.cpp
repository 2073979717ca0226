#include "frame/sdl/run.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frame/sdl/display_open.h"
#include "frame/sdl/draw_basics.h"
#include "frame/sdl/fonts.h"
#include "frame/sdl/pictures/picture_store.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/screen.h"
#include "frame/sdl/sdl_platform.h"
#include "frame/sdl/sound/speaker.h"
#include "frame/sdl/started_programs.h"
#include "frame/sdl/startup_notice.h"
#include "frame/sdl/window_notices.h"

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

// What the program says on stderr while it starts (pictures or fonts not
// found), held until the display answers: without one, that is all a
// program has to say, and it says it alone.
class HeldErrors {
public:
    HeldErrors() : said_(std::cerr.rdbuf(held_.rdbuf())) {}
    ~HeldErrors() { release(); }
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;

    void release() {
        if (!said_) return;
        std::cerr.rdbuf(said_);
        said_ = nullptr;
        std::cerr << held_.str();
    }
    void drop() {
        held_.str("");
        release();
    }

private:
    std::ostringstream held_;
    std::streambuf* said_;
};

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


// Shows the window (in front, when this program was started by another),
// with the second press of the double click that started it, if it comes
// here, held; and lets the programs that this one starts come up in front
// of it in turn.
void showWindow(Screen& screen, SdlPlatform& platform, const StartupHandOver& startup, Form& form, const Clock& clock) {
    platform.setUserTimeSource([&screen] { return screen.lastUserTime(); });
    screen.show(startup);
    if (const auto ago = startup.sinceClick(screen.window())) {
        form.advanceTo(clock.now(), true);
        form.startedByClick(*ago);
    }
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
    HeldErrors startErrors;
    form.load();
    if (form.ended()) return 0;

    // Nothing else touches the fonts and pictures until the thread is done.
    std::thread preparation([&] { prepareFirstScreen(form, fonts, pictures); });
    std::string noDisplay;
    const bool displayed = openDisplay(noDisplay);
    preparation.join();
    if (!displayed) {
        startErrors.drop();
        std::cerr << "no display: " << noDisplay << '\n';
        return 1;
    }
    startErrors.release();

    Screen screen(form, pictures, fonts, platform);
    if (!screen.ok()) {
        std::cerr << "the window could not be opened: " << SDL_GetError() << '\n';
        return 1;
    }
    screen.applyDisplayRequest();
    listenToWindowNotices(screen.window());
    StartedPrograms started(platform, screen.window());
    showWindow(screen, platform, startup, form, clock);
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
                // Destroyed by another client: nothing is left to show, and
                // SDL, which still takes the window for shown, would wait for
                // ever to see it unmapped as it closes it. Ends as a close does.
                if (destroys(event, screen.window())) std::_Exit(0);
                form.advanceTo(clock.now(), true);
                if (started.gone(event)) {
                    // The second press of a double click that closed the
                    // program goes nowhere.
                    form.startedProgramGone();
                    continue;
                }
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
    ignoreVanishedWindows();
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
