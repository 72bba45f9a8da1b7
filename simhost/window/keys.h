// The keyboard as the host's keyboard device names its keys: the DirectInput key names without their
// "DIK_" prefix ("ADD" for numeric-pad +, "LSHIFT", "PRIOR" for Page Up, "A", "1").
#pragma once

#include <SDL2/SDL_scancode.h>

namespace simhost::window {

// The host's name of the key, or null for a key the keyboard device does not know.
const char* HostKeyName(SDL_Scancode key);

} // namespace simhost::window
