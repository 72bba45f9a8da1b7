// A browser's key, by its KeyboardEvent.code ("KeyP", "Digit3", "NumpadAdd", "PageDown"), as the
// window's scancode, so typed keys take the window's own path to the keyboard device and the MCDU
// (simhost/window/keys.h, simhost/window/mcdu_keys.h). The code names the key's place on the
// keyboard, whatever the layout prints on it, as a scancode does.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <string_view>

namespace simhost::serve {

// SDL_SCANCODE_UNKNOWN for a code the cockpit has no key for.
SDL_Scancode ScancodeForCode(std::string_view code);

} // namespace simhost::serve
