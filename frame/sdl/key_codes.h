// Keys as the programs know them: the toolkit's key codes for KeyUp and the
// names of shortcut keys ("F3", "Ctrl+Q").
#pragma once

#include <string>

#include <SDL.h>

namespace frame::sdl {

// 0 when the key has no code.
int keyCodeOf(SDL_Keycode key);
// Empty when the key with these modifiers is no shortcut key.
std::string shortcutOf(SDL_Keycode key, Uint16 modifiers);

}  // namespace frame::sdl
