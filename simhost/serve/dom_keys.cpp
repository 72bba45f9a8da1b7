/*
 * Turns the key code a browser reports into the scancode the rest of the cockpit works with. A
 * constant table pairs the two, and one lookup walks it from the top until a code matches. The
 * pairs are fixed at compile time and the lookup keeps no state, so calls need no order and do not
 * affect one another. A code without a pair yields SDL_SCANCODE_UNKNOWN, on which Core::Key in
 * server.cpp drops the key without an answer to the page.
 */
#include "simhost/serve/dom_keys.h"

namespace simhost::serve {
namespace {

// One pair of the table. Both members are literal types, so the whole table can be constexpr, and
// the views point at string literals that live as long as the program. The entries name their
// members, and C++ wants those names in the order declared here: code first, then key.
struct DomKey {
  std::string_view code; // KeyboardEvent.code
  // Keys that exist twice on a keyboard keep their sides apart: "Enter" and "NumpadEnter" lead to
  // different scancodes, and so do "ShiftLeft" and "ShiftRight".
  SDL_Scancode key;
};

// In the order of the host's key table (simhost/window/keys.cpp).
constexpr DomKey kDomKeys[] = {
    {.code = "Escape", .key = SDL_SCANCODE_ESCAPE},
    {.code = "Digit1", .key = SDL_SCANCODE_1},
    {.code = "Digit2", .key = SDL_SCANCODE_2},
    {.code = "Digit3", .key = SDL_SCANCODE_3},
    {.code = "Digit4", .key = SDL_SCANCODE_4},
    {.code = "Digit5", .key = SDL_SCANCODE_5},
    {.code = "Digit6", .key = SDL_SCANCODE_6},
    {.code = "Digit7", .key = SDL_SCANCODE_7},
    {.code = "Digit8", .key = SDL_SCANCODE_8},
    {.code = "Digit9", .key = SDL_SCANCODE_9},
    {.code = "Digit0", .key = SDL_SCANCODE_0},
    {.code = "Minus", .key = SDL_SCANCODE_MINUS},
    {.code = "Equal", .key = SDL_SCANCODE_EQUALS},
    {.code = "Backspace", .key = SDL_SCANCODE_BACKSPACE},
    {.code = "KeyQ", .key = SDL_SCANCODE_Q},
    {.code = "KeyW", .key = SDL_SCANCODE_W},
    {.code = "KeyE", .key = SDL_SCANCODE_E},
    {.code = "KeyR", .key = SDL_SCANCODE_R},
    {.code = "KeyT", .key = SDL_SCANCODE_T},
    {.code = "KeyY", .key = SDL_SCANCODE_Y},
    {.code = "KeyU", .key = SDL_SCANCODE_U},
    {.code = "KeyI", .key = SDL_SCANCODE_I},
    {.code = "KeyO", .key = SDL_SCANCODE_O},
    {.code = "KeyP", .key = SDL_SCANCODE_P},
    {.code = "BracketLeft", .key = SDL_SCANCODE_LEFTBRACKET},
    {.code = "BracketRight", .key = SDL_SCANCODE_RIGHTBRACKET},
    {.code = "Enter", .key = SDL_SCANCODE_RETURN},
    {.code = "ControlLeft", .key = SDL_SCANCODE_LCTRL},
    {.code = "KeyA", .key = SDL_SCANCODE_A},
    {.code = "KeyS", .key = SDL_SCANCODE_S},
    {.code = "KeyD", .key = SDL_SCANCODE_D},
    {.code = "KeyF", .key = SDL_SCANCODE_F},
    {.code = "KeyG", .key = SDL_SCANCODE_G},
    {.code = "KeyH", .key = SDL_SCANCODE_H},
    {.code = "KeyJ", .key = SDL_SCANCODE_J},
    {.code = "KeyK", .key = SDL_SCANCODE_K},
    {.code = "KeyL", .key = SDL_SCANCODE_L},
    {.code = "Semicolon", .key = SDL_SCANCODE_SEMICOLON},
    {.code = "Quote", .key = SDL_SCANCODE_APOSTROPHE},
    {.code = "Backquote", .key = SDL_SCANCODE_GRAVE},
    {.code = "ShiftLeft", .key = SDL_SCANCODE_LSHIFT},
    {.code = "Backslash", .key = SDL_SCANCODE_BACKSLASH},
    {.code = "KeyZ", .key = SDL_SCANCODE_Z},
    {.code = "KeyX", .key = SDL_SCANCODE_X},
    {.code = "KeyC", .key = SDL_SCANCODE_C},
    {.code = "KeyV", .key = SDL_SCANCODE_V},
    {.code = "KeyB", .key = SDL_SCANCODE_B},
    {.code = "KeyN", .key = SDL_SCANCODE_N},
    {.code = "KeyM", .key = SDL_SCANCODE_M},
    {.code = "Comma", .key = SDL_SCANCODE_COMMA},
    {.code = "Period", .key = SDL_SCANCODE_PERIOD},
    {.code = "Slash", .key = SDL_SCANCODE_SLASH},
    {.code = "ShiftRight", .key = SDL_SCANCODE_RSHIFT},
    {.code = "NumpadMultiply", .key = SDL_SCANCODE_KP_MULTIPLY},
    {.code = "AltLeft", .key = SDL_SCANCODE_LALT},
    {.code = "Space", .key = SDL_SCANCODE_SPACE},
    {.code = "F1", .key = SDL_SCANCODE_F1},
    {.code = "F2", .key = SDL_SCANCODE_F2},
    {.code = "F3", .key = SDL_SCANCODE_F3},
    {.code = "F4", .key = SDL_SCANCODE_F4},
    {.code = "F5", .key = SDL_SCANCODE_F5},
    {.code = "F6", .key = SDL_SCANCODE_F6},
    {.code = "F7", .key = SDL_SCANCODE_F7},
    {.code = "F8", .key = SDL_SCANCODE_F8},
    {.code = "F9", .key = SDL_SCANCODE_F9},
    {.code = "F10", .key = SDL_SCANCODE_F10},
    {.code = "Numpad7", .key = SDL_SCANCODE_KP_7},
    {.code = "Numpad8", .key = SDL_SCANCODE_KP_8},
    {.code = "Numpad9", .key = SDL_SCANCODE_KP_9},
    {.code = "NumpadSubtract", .key = SDL_SCANCODE_KP_MINUS},
    {.code = "Numpad4", .key = SDL_SCANCODE_KP_4},
    {.code = "Numpad5", .key = SDL_SCANCODE_KP_5},
    {.code = "Numpad6", .key = SDL_SCANCODE_KP_6},
    {.code = "NumpadAdd", .key = SDL_SCANCODE_KP_PLUS},
    {.code = "Numpad1", .key = SDL_SCANCODE_KP_1},
    {.code = "Numpad2", .key = SDL_SCANCODE_KP_2},
    {.code = "Numpad3", .key = SDL_SCANCODE_KP_3},
    {.code = "Numpad0", .key = SDL_SCANCODE_KP_0},
    {.code = "NumpadDecimal", .key = SDL_SCANCODE_KP_PERIOD},
    {.code = "F11", .key = SDL_SCANCODE_F11},
    {.code = "F12", .key = SDL_SCANCODE_F12},
    {.code = "NumpadEnter", .key = SDL_SCANCODE_KP_ENTER},
    {.code = "ControlRight", .key = SDL_SCANCODE_RCTRL},
    {.code = "NumpadDivide", .key = SDL_SCANCODE_KP_DIVIDE},
    {.code = "AltRight", .key = SDL_SCANCODE_RALT},
    {.code = "Home", .key = SDL_SCANCODE_HOME},
    {.code = "ArrowUp", .key = SDL_SCANCODE_UP},
    {.code = "PageUp", .key = SDL_SCANCODE_PAGEUP},
    {.code = "ArrowLeft", .key = SDL_SCANCODE_LEFT},
    {.code = "ArrowRight", .key = SDL_SCANCODE_RIGHT},
    {.code = "End", .key = SDL_SCANCODE_END},
    {.code = "ArrowDown", .key = SDL_SCANCODE_DOWN},
    {.code = "PageDown", .key = SDL_SCANCODE_PAGEDOWN},
    {.code = "Insert", .key = SDL_SCANCODE_INSERT},
    {.code = "Delete", .key = SDL_SCANCODE_DELETE},
};

} // namespace

// A plain scan is enough, as it runs once for a key message. A new key needs only a new entry
// here, but it has an effect only if window::McduAreaForKey or window::HostKeyName knows its
// scancode too.
SDL_Scancode ScancodeForCode(std::string_view code) {
  for (const DomKey& k : kDomKeys) {
    // The comparison takes the whole text and its case: "F1" does not match the entry "F11", and
    // "keyp" finds nothing.
    if (k.code == code) return k.key;
  }
  // Reached for keys the table leaves out, such as "CapsLock" or "MetaLeft". Core::Key tests for
  // this value before it looks for an MCDU area or a host key name.
  return SDL_SCANCODE_UNKNOWN;
}

} // namespace simhost::serve
