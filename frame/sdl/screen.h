// The program's window on screen: its placement from the window design, the
// software drawing of what changed, the menu bar, tool tips, the drag
// outline and the pointer, and the mapping of SDL input to the form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <SDL.h>

#include "frame/form.h"
#include "frame/sdl/damage.h"
#include "frame/sdl/menu_bar.h"
#include "frame/sdl/scene.h"
#include "frame/sdl/sdl_platform.h"
#include "frame/sdl/startup_notice.h"

namespace frame::sdl {

class Screen {
public:
    Screen(Form& form, PictureStore& pictures, FontBook& fonts, SdlPlatform& platform);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    // Shows the window, in front with the focus when the program that
    // started this one handed over a startup id.
    void show(const StartupHandOver& startup = {});
    // The display's clock at the user's last click or key press here.
    std::optional<std::uint32_t> lastUserTime() const;
    // Redraws what changed since the last call and puts it on screen.
    void present();
    void handle(const SDL_Event& event);
    // Applies a display switch the program asked for.
    void applyDisplayRequest();
    // When the screen next needs the loop to wake (a tool tip falling due).
    std::optional<Uint64> wakeAt() const;
    void tick(Uint64 now);

private:
    SDL_Rect windowBox() const;
    void resetScale();
    SDL_Rect playBox() const;  // where the scaled play area lies in the window
    SDL_Point toContent(int x, int y) const;  // window pixels to content pixels
    void pointerMoved(int x, int y);
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void keyDown(const SDL_KeyboardEvent& key);
    void textInput(const char* text);
    void hideTip();
    void dropStaleTip();
    SDL_Point contentSize() const;  // the play area in content pixels
    void updateCursor(const Control* over);
    SDL_Rect overlays();  // tool tip and drag outline, in target pixels
    SDL_Rect tipBox();    // in content pixels
    void drawOverlays(SDL_Surface* target);
    SDL_Rect outlineBox() const;

    Form& form_;
    SdlPlatform& platform_;
    FontBook& fonts_;
    Scene scene_;
    Damage damage_;
    MenuBar menu_;
    SDL_Window* window_ = nullptr;
    SurfacePtr logical_;  // the play area drawn at the switched size, when scaled
    SDL_Cursor* cross_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool crossShown_ = false;

    std::string menuSignature_;
    bool menuWasOpen_ = false;
    std::string title_;
    SDL_Rect shownOverlays_{0, 0, 0, 0};

    SDL_Point pointer_{-1, -1};        // content pixels
    SDL_Point grab_{0, 0};             // pointer minus the dragged control's corner
    // The control whose tip is due or shown: the one the pointer last moved
    // onto, until a click, a key, or the control going from under the pointer.
    const Control* tipControl_ = nullptr;
    Uint64 hoverSince_ = 0;
    bool tipShown_ = false;
    bool buttonHeld_ = false;
    const Control* heldButton_ = nullptr;   // a command button the button went down on
    const Control* shownPushed_ = nullptr;
    bool swallowText_ = false;
    bool altText_ = false;  // the text to come was typed with Alt
};

// Where a tip of `size` goes for the pointer at `pointer`: below it, to its
// left or above it where the play area of `area` ends, and whole inside the
// area wherever it fits.
SDL_Rect placeTip(SDL_Point pointer, SDL_Point size, SDL_Point area);

// Where a play area of `area` pixels lies on a screen of `screen` pixels:
// scaled alike both ways as large as it fits, centred.
SDL_Rect fittedBox(SDL_Point area, SDL_Point screen);
// The play area's pixel shown at screen pixel `at`, for the area placed at
// `box`; outside the box it lies outside the area.
SDL_Point fromScreen(SDL_Point at, SDL_Point area, const SDL_Rect& box);

}  // namespace frame::sdl
