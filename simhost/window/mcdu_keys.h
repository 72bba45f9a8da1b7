// Typed keys that press the MCDU's keys while the window shows it, for convenience: the digits 1-6
// press the left line keys L1-L6 and, with Shift, the right ones R1-R6; the first letter of a
// function key's legend presses it (P PROG, I INIT, F F-PLAN, D DATA, M MCDU MENU); Page Up and Page
// Down turn the pages, the arrow keys move the selection. Keys held with Ctrl or Alt press nothing,
// so the module's own shortcuts (Ctrl+Shift+Up, Ctrl+Page Up ...) stay the module's.
#pragma once

#include <SDL2/SDL_keyboard.h>

namespace simhost::window {

// The MCDU mouse area the key presses, or null.
const char* McduAreaForKey(SDL_Scancode key, uint16_t modifiers);

} // namespace simhost::window
