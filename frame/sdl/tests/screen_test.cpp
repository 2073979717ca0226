// The window's input mapping, on SDL's off-screen video driver.
#include <gtest/gtest.h>

#include <functional>

#include "frame/sdl/colours.h"
#include "frame/sdl/screen.h"

namespace frame::sdl {
namespace {

constexpr const char* kLongTip = "Brasaad / Bihannaad";

Design window() {
    Design d;
    d.controls.push_back(label("Cover").at(1350, 1350, 2250, 900).hidden());  // above the target when shown
    d.controls.push_back(label("Target").withCaption("Kuitaad").at(1500, 1500, 1500, 450).tip("Echuiñ"));
    d.controls.push_back(textBox("Box").at(1500, 3000, 3000, 450));
    // Long tips in open space, at the right edge, at the bottom and in the
    // corner of the 640 × 460 play area below the bar.
    d.controls.push_back(label("Open").at(4800, 3900, 1500, 450).tip(kLongTip));
    d.controls.push_back(label("Right").at(9000, 3000, 600, 600).tip(kLongTip));
    d.controls.push_back(label("Bottom").at(0, 6300, 900, 600).tip(kLongTip));
    d.controls.push_back(label("Corner").at(9000, 6300, 600, 600).tip(kLongTip));
    d.controls.push_back(menu("mnuFile", "&Fichenn"));
    d.controls.push_back(menu("mnuNew", "&Nevez").in("mnuFile").key("F3"));
    return d;
}

struct ScreenFixture : ::testing::Test {
    PictureStore pictures;
    Speaker speaker;
    FontBook fonts;
    SdlPlatform platform{pictures, speaker};
    Form form{window(), platform};
    std::vector<std::string> events;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        form.on("Target", Event::Click, [this](EventArgs&) { events.push_back("click"); });
        form.on("Box", Event::KeyPress, [this](EventArgs& a) { events.push_back("key " + std::to_string(a.keyAscii)); });
        form.on("mnuNew", Event::Click, [this](EventArgs&) { events.push_back("menu"); });
        form.load();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    static SDL_Event button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        return e;
    }
    static SDL_Event text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    void click(Screen& s, int x, int y) {
        s.handle(button(SDL_MOUSEBUTTONDOWN, x, y));
        s.handle(button(SDL_MOUSEBUTTONUP, x, y));
    }
    // Rests the pointer at (x, y) until its tip falls due.
    static void hover(Screen& s, int x, int y) {
        s.handle(motion(x, y));
        if (const auto due = s.wakeAt()) s.tick(*due);
    }
    // The tip on screen after a redraw: the box of pixels in the tip's
    // background colour, empty when there is none.
    static SDL_Rect paintedTip(Screen& s) {
        s.present();
        SDL_Surface* w = SDL_GetWindowSurface(s.window());
        const art::Argb c = colourOf(0x80000018);
        const Uint32 rgb = w->format->Rmask | w->format->Gmask | w->format->Bmask;
        const Uint32 want = SDL_MapRGB(w->format, (c >> 16) & 255, (c >> 8) & 255, c & 255) & rgb;
        int left = w->w, top = w->h, right = -1, bottom = -1;
        for (int y = 0; y < w->h; ++y)
            for (int x = 0; x < w->w; ++x)
                if ((static_cast<const Uint32*>(w->pixels)[y * w->pitch / 4 + x] & rgb) == want) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
        return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    }
};

TEST_F(ScreenFixture, ClicksLandBelowTheMenuBarInTwips) {
    Screen screen(form, pictures, fonts, platform);
    ASSERT_TRUE(screen.ok());
    screen.show();
    // The label's top-left pixel is (100, 100) in the play area, below the 20-pixel bar.
    click(screen, 101, 101);
    EXPECT_TRUE(events.empty());
    click(screen, 101, 121);
    EXPECT_EQ(events, std::vector<std::string>{"click"});
}

// SDL counts the clicks of a double click by its own rule (presses up to
// 32 pixels apart) and clock; the form's rule, on the form's clock, alone
// decides: the count an SDL press carries changes nothing.
TEST_F(ScreenFixture, DoubleClicksFollowTheFormsRuleNotTheCountSdlGives) {
    struct Case {
        const char* name;
        int dx;             // pixels right of the first press
        long long after;    // ms on the form's clock
        Uint8 sdlClicks;    // what SDL says of the second press
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"5 px apart, a double click to SDL", 5, 100, 2, {"click", "click"}},
        {"4 px apart", 4, 100, 2, {"click", "double"}},
        {"at once, a single click to SDL", 0, 300, 1, {"click", "double"}},
        {"501 ms on the form's clock", 0, 501, 2, {"click", "click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(form, pictures, fonts, platform);
        form.on("Target", Event::DblClick, [this](EventArgs&) { events.push_back("double"); });
        events.clear();
        form.advanceTo(form.now() + 1000);
        click(screen, 110, 125);
        form.advanceTo(form.now() + c.after);
        SDL_Event press = button(SDL_MOUSEBUTTONDOWN, 110 + c.dx, 125);
        press.button.clicks = c.sdlClicks;
        screen.handle(press);
        screen.handle(button(SDL_MOUSEBUTTONUP, 110 + c.dx, 125));
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(ScreenFixture, TypingReachesTheProgramThenTheFocusedBox) {
    Screen screen(form, pictures, fonts, platform);
    click(screen, 110, 225);  // focus the text box
    screen.handle(text("añ"));
    screen.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    screen.handle(key(SDL_KEYUP, SDLK_BACKSPACE));
    screen.handle(text("é"));
    EXPECT_EQ(events, (std::vector<std::string>{"key 97", "key 241", "key 8", "key 233"}));
    EXPECT_EQ(form["Box"].text, "aé");
}

TEST_F(ScreenFixture, ShortcutKeysAndAltKeysReachTheMenuWithoutTyping) {
    Screen screen(form, pictures, fonts, platform);
    click(screen, 110, 225);
    screen.handle(key(SDL_KEYDOWN, SDLK_F3));
    screen.handle(key(SDL_KEYUP, SDLK_F3));
    SDL_Event alt = key(SDL_KEYDOWN, SDLK_f);
    alt.key.keysym.mod = KMOD_LALT;
    screen.handle(alt);
    screen.handle(text("f"));  // the letter that came with Alt is not typed
    screen.handle(key(SDL_KEYUP, SDLK_f));
    screen.handle(key(SDL_KEYDOWN, SDLK_n));
    screen.handle(text("n"));
    screen.handle(key(SDL_KEYUP, SDLK_n));
    screen.handle(text("x"));  // typing goes on once the menu is done
    EXPECT_EQ(events, (std::vector<std::string>{"menu", "menu", "key 120"}));
    EXPECT_EQ(form["Box"].text, "x");
}

TEST_F(ScreenFixture, ATipFallsDueOnceAfterTheHoverAndNotForAHiddenControl) {
    Screen screen(form, pictures, fonts, platform);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 110;
    move.motion.y = 125;
    const Uint64 hovered = SDL_GetTicks64();
    screen.handle(move);
    const auto due = screen.wakeAt();
    ASSERT_TRUE(due);
    EXPECT_GE(*due, hovered + 500);
    screen.tick(*due);
    EXPECT_FALSE(screen.wakeAt());  // shown: nothing more to wake for

    move.motion.x = 400;  // away, and back onto the label, which is then hidden
    screen.handle(move);
    move.motion.x = 110;
    screen.handle(move);
    ASSERT_TRUE(screen.wakeAt());
    form["Target"].visible = false;
    screen.tick(*screen.wakeAt());
    EXPECT_FALSE(screen.wakeAt());
}

// A tip is drawn whole inside the window: below and right of the pointer
// where there is room, to its left at the right edge, above it at the bottom.
TEST_F(ScreenFixture, TipsStayWholeInsideTheWindow) {
    struct Case {
        const char* where;
        int x, y;  // window pixels
        bool left, above;
    };
    const Case cases[] = {
        {"open space", 330, 290, false, false},
        {"right edge", 635, 230, true, false},
        {"bottom", 5, 475, false, true},
        {"corner", 635, 475, true, true},
    };
    int openWidth = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Screen screen(form, pictures, fonts, platform);
        screen.show();
        hover(screen, c.x, c.y);
        const SDL_Rect tip = paintedTip(screen);
        ASSERT_GT(tip.w, 0);
        if (openWidth == 0) openWidth = tip.w;
        EXPECT_EQ(tip.w, openWidth);  // not cut
        EXPECT_GE(tip.x, 0);
        EXPECT_LE(tip.x + tip.w, 640);
        EXPECT_GE(tip.y, MenuBar::kBarHeight);
        EXPECT_LE(tip.y + tip.h, 480);
        EXPECT_EQ(tip.x + tip.w <= c.x, c.left);
        EXPECT_EQ(tip.y + tip.h <= c.y, c.above);
    }
}

TEST_F(ScreenFixture, AfterAClickOrAKeyATipWaitsForThePointerToMove) {
    Screen screen(form, pictures, fonts, platform);
    screen.show();
    hover(screen, 110, 125);
    ASSERT_GT(paintedTip(screen).w, 0);

    // Held down, moved about, let go: no tip however long it rests.
    screen.handle(button(SDL_MOUSEBUTTONDOWN, 110, 125));
    EXPECT_EQ(paintedTip(screen).w, 0);
    screen.tick(SDL_GetTicks64() + 5000);
    screen.handle(motion(112, 126));
    screen.tick(SDL_GetTicks64() + 5000);
    EXPECT_FALSE(screen.wakeAt());
    EXPECT_EQ(paintedTip(screen).w, 0);
    screen.handle(button(SDL_MOUSEBUTTONUP, 112, 126));
    screen.tick(SDL_GetTicks64() + 5000);
    EXPECT_FALSE(screen.wakeAt());
    EXPECT_EQ(paintedTip(screen).w, 0);
    EXPECT_EQ(events, std::vector<std::string>{"click"});

    // Moved again: the tip comes back after the usual rest.
    const Uint64 moved = SDL_GetTicks64();
    screen.handle(motion(113, 126));
    const auto due = screen.wakeAt();
    ASSERT_TRUE(due);
    EXPECT_GE(*due, moved + 500);
    screen.tick(*due);
    EXPECT_GT(paintedTip(screen).w, 0);

    screen.handle(key(SDL_KEYDOWN, SDLK_a));
    screen.handle(key(SDL_KEYUP, SDLK_a));
    screen.tick(SDL_GetTicks64() + 5000);
    EXPECT_EQ(paintedTip(screen).w, 0);
}

// Checked at every redraw, not only when the pointer moves.
TEST_F(ScreenFixture, ATipGoesAtOnceWhenItsControlIsNoLongerUnderThePointer) {
    const std::pair<const char*, std::function<void(Form&)>> edits[] = {
        {"hidden", [](Form& f) { f["Target"].visible = false; }},
        {"moved away", [](Form& f) { f["Target"].left = 6000; }},
        {"covered", [](Form& f) { f["Cover"].visible = true; }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        Form fresh(window(), platform);
        fresh.load();
        Screen screen(fresh, pictures, fonts, platform);
        screen.show();
        hover(screen, 110, 125);
        ASSERT_GT(paintedTip(screen).w, 0);
        edit(fresh);
        EXPECT_EQ(paintedTip(screen).w, 0);
        screen.tick(SDL_GetTicks64() + 5000);
        EXPECT_FALSE(screen.wakeAt());
        EXPECT_EQ(paintedTip(screen).w, 0);
    }
}

TEST(DisplaySwitch, ThePlayAreaScalesAlikeBothWaysCentredOnTheScreen) {
    struct Case {
        SDL_Point area, screen;
        SDL_Rect box;
    };
    const Case cases[] = {
        {{640, 480}, {1920, 1080}, {240, 0, 1440, 1080}},  // bands at the sides
        {{640, 480}, {1024, 768}, {0, 0, 1024, 768}},      // the same shape: no bands
        {{640, 480}, {1280, 1024}, {0, 32, 1280, 960}},    // bands above and below
        {{640, 480}, {1366, 768}, {171, 0, 1024, 768}},    // an odd band shares out
        {{800, 600}, {640, 480}, {0, 0, 640, 480}},        // smaller than asked
    };
    for (const Case& c : cases) {
        const SDL_Rect box = fittedBox(c.area, c.screen);
        EXPECT_TRUE(SDL_RectEquals(&box, &c.box)) << c.area.x << "x" << c.area.y << " on " << c.screen.x << "x" << c.screen.y
                                                  << ": " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    }
}

TEST(DisplaySwitch, ScreenPixelsMapBackToThePlayAreaPixelShownThere) {
    const SDL_Point area{640, 480};
    const SDL_Rect box{240, 0, 1440, 1080};
    // Every play-area pixel, from the middle of where it is shown, and back.
    for (int x = 0; x < area.x; ++x) {
        const int shown = box.x + static_cast<int>((x + 0.5) * box.w / area.x);
        ASSERT_EQ(fromScreen({shown, 0}, area, box).x, x);
    }
    for (int y = 0; y < area.y; ++y) {
        const int shown = box.y + static_cast<int>((y + 0.5) * box.h / area.y);
        ASSERT_EQ(fromScreen({0, shown}, area, box).y, y);
    }
    struct Edge {
        SDL_Point at, in;
    };
    const Edge edges[] = {
        {{240, 0}, {0, 0}}, {{1679, 1079}, {639, 479}},  // the corners of the area
        {{239, 500}, {-1, 222}}, {{0, 0}, {-107, 0}}, {{1680, 0}, {640, 0}},  // the bands lie outside it
    };
    for (const Edge& e : edges) {
        const SDL_Point in = fromScreen(e.at, area, box);
        EXPECT_EQ(in.x, e.in.x) << e.at.x << "," << e.at.y;
        EXPECT_EQ(in.y, e.in.y) << e.at.x << "," << e.at.y;
    }
}

// On the test display (1024 × 768) a square play area shows as a 768-pixel
// square between black bands; clicks reach what is shown under them.
TEST_F(ScreenFixture, ADisplaySwitchShowsThePlayAreaUnstretchedBetweenBandsAndMapsClicksAlike) {
    Screen screen(form, pictures, fonts, platform);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    ASSERT_EQ(display.w * 3, display.h * 4);
    form["Cover"].visible = true;  // 150 × 60 at (90, 90), in yellow
    form["Cover"].backColor = 0xFFFF;
    form.switchDisplay(320, 320);
    screen.applyDisplayRequest();
    screen.present();
    SDL_Surface* w = SDL_GetWindowSurface(screen.window());
    ASSERT_EQ(w->w, display.w);
    const double scale = display.h / 320.0;
    const int left = (display.w - display.h) / 2;
    const auto rgb = [w](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(w->pixels)[y * w->pitch / 4 + x], w->format, &r, &g, &b);
        return art::rgb(r, g, b);
    };
    for (int y = 0; y < w->h; y += 7) {
        EXPECT_EQ(rgb(left - 1, y), art::rgb(0, 0, 0));
        EXPECT_EQ(rgb(display.w - left, y), art::rgb(0, 0, 0));
        EXPECT_NE(rgb(left, y), art::rgb(0, 0, 0));
    }
    // The yellow box keeps its shape, and its edges blend into what lies
    // around it rather than stepping.
    int x0 = w->w, y0 = w->h, x1 = -1, y1 = -1, blended = 0;
    const art::Argb yellow = art::rgb(255, 255, 0), back = colourOf(0x8000000F);
    for (int y = 0; y < w->h; ++y)
        for (int x = left; x < w->w - left; ++x) {
            const art::Argb c = rgb(x, y);
            if (c == yellow) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            blended += c != yellow && c != back && y == static_cast<int>(150 * scale);
        }
    EXPECT_NEAR(x0, left + 90 * scale, 2);
    EXPECT_NEAR(y0, 90 * scale, 2);
    EXPECT_NEAR(x1 - x0 + 1, 150 * scale, 3);
    EXPECT_NEAR(y1 - y0 + 1, 60 * scale, 3);
    EXPECT_GE(blended, 2);

    // The label under the box's middle takes the click; beside the area, in
    // the band at the same height, nothing does.
    form["Cover"].visible = false;
    click(screen, left + static_cast<int>(150 * scale), static_cast<int>(115 * scale));
    EXPECT_EQ(events, std::vector<std::string>{"click"});
    click(screen, left - 2, static_cast<int>(115 * scale));
    EXPECT_EQ(events, std::vector<std::string>{"click"});
}

// A bordered window's menu bar: a title with a drop-down and two top-level
// entries that act themselves, "&Ehan" and "&?".
Design menuWindow() {
    Design d;
    d.window.bordered = true;
    d.controls.push_back(textBox("Box").at(1500, 3000, 3000, 450));
    d.controls.push_back(menu("F_Fichennaoueg", "&Fichennaoueg"));
    d.controls.push_back(menu("N_Newez", "&Newez").in("F_Fichennaoueg"));
    d.controls.push_back(menu("F_Fiskal", "&Ehan"));
    d.controls.push_back(menu("T_Trugarez", "&?"));
    return d;
}

struct MenuScreenFixture : ScreenFixture {
    Form bordered{menuWindow(), platform};

    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* entry : {"N_Newez", "F_Fiskal", "T_Trugarez"})
            bordered.on(entry, Event::Click, [this, entry](EventArgs&) { events.push_back(entry); });
        bordered.on("Box", Event::KeyPress, [this](EventArgs& a) { events.push_back("key " + std::to_string(a.keyAscii)); });
        bordered.load();
    }

    // The middles of the captions drawn along the bar, left to right: runs of
    // columns holding text pixels, told apart by the blank room between titles.
    static std::vector<int> drawnTitles(SDL_Surface* s) {
        const auto pixel = [s](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
        const Uint32 face = pixel(s->w - 2, 5);
        std::vector<int> middles;
        int start = -1, blank = 0;
        for (int x = 0; x < s->w; ++x) {
            bool ink = false;
            for (int y = 3; y < MenuBar::kBarHeight - 3; ++y) ink = ink || pixel(x, y) != face;
            if (ink && start < 0) start = x;
            blank = ink ? 0 : blank + 1;
            if (start >= 0 && blank == 8) {
                middles.push_back((start + x - 8) / 2);
                start = -1;
            }
        }
        return middles;
    }
};

TEST_F(MenuScreenFixture, TopLevelEntriesActOnAClickAtTheirDrawnPlaceAndOnTheirAccessKey) {
    Screen screen(bordered, pictures, fonts, platform);
    ASSERT_TRUE(screen.ok());
    screen.show();
    const auto titles = drawnTitles(SDL_GetWindowSurface(screen.window()));
    ASSERT_EQ(titles.size(), 3u);
    click(screen, titles[2], 10);  // "?"
    click(screen, titles[1], 10);  // "Ehan"
    click(screen, titles[0], 10);  // opens "Fichennaoueg" and acts on nothing
    EXPECT_EQ(events, (std::vector<std::string>{"T_Trugarez", "F_Fiskal"}));

    // Alt+Shift+/ types "?" on this keyboard: the key's character is the access key.
    events.clear();
    click(screen, titles[0], 10);  // closes the open title
    SDL_Event question = key(SDL_KEYDOWN, SDLK_SLASH);
    question.key.keysym.mod = KMOD_LALT | KMOD_LSHIFT;
    screen.handle(question);
    screen.handle(text("?"));
    screen.handle(key(SDL_KEYUP, SDLK_SLASH));
    SDL_Event ehan = key(SDL_KEYDOWN, SDLK_e);
    ehan.key.keysym.mod = KMOD_LALT;
    screen.handle(ehan);
    screen.handle(text("e"));
    screen.handle(key(SDL_KEYUP, SDLK_e));
    EXPECT_EQ(events, (std::vector<std::string>{"T_Trugarez", "F_Fiskal"}));
    EXPECT_EQ(bordered["Box"].text, "");  // nothing of it was typed
}

}  // namespace
}  // namespace frame::sdl
