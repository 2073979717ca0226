/*
 * Maps SDL keycodes to numeric key codes and to shortcut names, using ranges where SDL numbers the
 * keys consecutively and single cases elsewhere.
 */
#include "frame/sdl/key_codes.h"

namespace frame::sdl {

int keyCodeOf(SDL_Keycode key) {
    // SDL's letter keycodes are the lower-case characters, while the result is the capital: SDLK_c
    // gives 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    switch (key) {
        // SDL numbers keypad 0 after keypad 9, so it falls outside the range above.
        case SDLK_KP_0: return 96;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL: case SDLK_RCTRL: return 17;
        case SDLK_LALT: case SDLK_RALT: return 18;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        default: return 0;
    }
}

std::string shortcutOf(SDL_Keycode key, Uint16 modifiers) {
    std::string name;
    if (key >= SDLK_F1 && key <= SDLK_F12)
        name = "F" + std::to_string(1 + (key - SDLK_F1));
    else if ((modifiers & KMOD_CTRL) && key >= SDLK_a && key <= SDLK_z)
        name = std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    else
        return {};
    // Prefixes go on from the inside out, so Ctrl comes first: F3 with both becomes "Shift+F3",
    // then "Ctrl+Shift+F3".
    if (modifiers & KMOD_SHIFT) name = "Shift+" + name;
    if (modifiers & KMOD_CTRL) name = "Ctrl+" + name;
    return name;
}

}  // namespace frame::sdl
