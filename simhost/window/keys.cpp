/*
 * Translates SDL scancodes into the key names of the host's keyboard device by searching one
 * constant table. The window's event loop asks for a name on both the press and the release of a
 * key, and the same scancode gives the same name each time, so the two calls to the host match up.
 * There is no state, and a key without a row is reported as null, which the event loop takes as a
 * key to leave alone.
 */
#include "simhost/window/keys.h"

#include <array>

namespace simhost::window {
namespace {

struct KeyRow {
  // A scancode stands for a place on the keyboard, not for the character typed. On a French layout
  // the key in the Q position types A but is still found here as Q, which suits DirectInput, whose
  // codes also go by position.
  SDL_Scancode key;
  // Must be spelled exactly as the host spells it, since it is handed over as plain text.
  const char* name;
};

// Rows follow the ascending order of the DirectInput codes, which makes a gap easy to spot; the
// search itself does not depend on the order. Each scancode has one row. Several names differ from
// SDL's: Backspace is BACK, Left Alt is LMENU and Page Down is NEXT. The keypad has its own names,
// so keypad 1 is NUMPAD1 and not 1. Tab has no row, and the event loop uses it to change windows
// before it asks for a name.
constexpr KeyRow kKeys[] = {
    {.key = SDL_SCANCODE_ESCAPE, .name = "ESCAPE"},
    {.key = SDL_SCANCODE_1, .name = "1"},
    {.key = SDL_SCANCODE_2, .name = "2"},
    {.key = SDL_SCANCODE_3, .name = "3"},
    {.key = SDL_SCANCODE_4, .name = "4"},
    {.key = SDL_SCANCODE_5, .name = "5"},
    {.key = SDL_SCANCODE_6, .name = "6"},
    {.key = SDL_SCANCODE_7, .name = "7"},
    {.key = SDL_SCANCODE_8, .name = "8"},
    {.key = SDL_SCANCODE_9, .name = "9"},
    {.key = SDL_SCANCODE_0, .name = "0"},
    {.key = SDL_SCANCODE_MINUS, .name = "MINUS"},
    {.key = SDL_SCANCODE_EQUALS, .name = "EQUALS"},
    {.key = SDL_SCANCODE_BACKSPACE, .name = "BACK"},
    {.key = SDL_SCANCODE_Q, .name = "Q"},
    {.key = SDL_SCANCODE_W, .name = "W"},
    {.key = SDL_SCANCODE_E, .name = "E"},
    {.key = SDL_SCANCODE_R, .name = "R"},
    {.key = SDL_SCANCODE_T, .name = "T"},
    {.key = SDL_SCANCODE_Y, .name = "Y"},
    {.key = SDL_SCANCODE_U, .name = "U"},
    {.key = SDL_SCANCODE_I, .name = "I"},
    {.key = SDL_SCANCODE_O, .name = "O"},
    {.key = SDL_SCANCODE_P, .name = "P"},
    {.key = SDL_SCANCODE_LEFTBRACKET, .name = "LBRACKET"},
    {.key = SDL_SCANCODE_RIGHTBRACKET, .name = "RBRACKET"},
    {.key = SDL_SCANCODE_RETURN, .name = "RETURN"},
    {.key = SDL_SCANCODE_LCTRL, .name = "LCONTROL"},
    {.key = SDL_SCANCODE_A, .name = "A"},
    {.key = SDL_SCANCODE_S, .name = "S"},
    {.key = SDL_SCANCODE_D, .name = "D"},
    {.key = SDL_SCANCODE_F, .name = "F"},
    {.key = SDL_SCANCODE_G, .name = "G"},
    {.key = SDL_SCANCODE_H, .name = "H"},
    {.key = SDL_SCANCODE_J, .name = "J"},
    {.key = SDL_SCANCODE_K, .name = "K"},
    {.key = SDL_SCANCODE_L, .name = "L"},
    {.key = SDL_SCANCODE_SEMICOLON, .name = "SEMICOLON"},
    {.key = SDL_SCANCODE_APOSTROPHE, .name = "APOSTROPHE"},
    {.key = SDL_SCANCODE_GRAVE, .name = "GRAVE"},
    {.key = SDL_SCANCODE_LSHIFT, .name = "LSHIFT"},
    {.key = SDL_SCANCODE_BACKSLASH, .name = "BACKSLASH"},
    {.key = SDL_SCANCODE_Z, .name = "Z"},
    {.key = SDL_SCANCODE_X, .name = "X"},
    {.key = SDL_SCANCODE_C, .name = "C"},
    {.key = SDL_SCANCODE_V, .name = "V"},
    {.key = SDL_SCANCODE_B, .name = "B"},
    {.key = SDL_SCANCODE_N, .name = "N"},
    {.key = SDL_SCANCODE_M, .name = "M"},
    {.key = SDL_SCANCODE_COMMA, .name = "COMMA"},
    {.key = SDL_SCANCODE_PERIOD, .name = "PERIOD"},
    {.key = SDL_SCANCODE_SLASH, .name = "SLASH"},
    {.key = SDL_SCANCODE_RSHIFT, .name = "RSHIFT"},
    {.key = SDL_SCANCODE_KP_MULTIPLY, .name = "MULTIPLY"},
    {.key = SDL_SCANCODE_LALT, .name = "LMENU"},
    {.key = SDL_SCANCODE_SPACE, .name = "SPACE"},
    {.key = SDL_SCANCODE_F1, .name = "F1"},
    {.key = SDL_SCANCODE_F2, .name = "F2"},
    {.key = SDL_SCANCODE_F3, .name = "F3"},
    {.key = SDL_SCANCODE_F4, .name = "F4"},
    {.key = SDL_SCANCODE_F5, .name = "F5"},
    {.key = SDL_SCANCODE_F6, .name = "F6"},
    {.key = SDL_SCANCODE_F7, .name = "F7"},
    {.key = SDL_SCANCODE_F8, .name = "F8"},
    {.key = SDL_SCANCODE_F9, .name = "F9"},
    {.key = SDL_SCANCODE_F10, .name = "F10"},
    {.key = SDL_SCANCODE_KP_7, .name = "NUMPAD7"},
    {.key = SDL_SCANCODE_KP_8, .name = "NUMPAD8"},
    {.key = SDL_SCANCODE_KP_9, .name = "NUMPAD9"},
    {.key = SDL_SCANCODE_KP_MINUS, .name = "SUBTRACT"},
    {.key = SDL_SCANCODE_KP_4, .name = "NUMPAD4"},
    {.key = SDL_SCANCODE_KP_5, .name = "NUMPAD5"},
    {.key = SDL_SCANCODE_KP_6, .name = "NUMPAD6"},
    {.key = SDL_SCANCODE_KP_PLUS, .name = "ADD"},
    {.key = SDL_SCANCODE_KP_1, .name = "NUMPAD1"},
    {.key = SDL_SCANCODE_KP_2, .name = "NUMPAD2"},
    {.key = SDL_SCANCODE_KP_3, .name = "NUMPAD3"},
    {.key = SDL_SCANCODE_KP_0, .name = "NUMPAD0"},
    {.key = SDL_SCANCODE_KP_PERIOD, .name = "DECIMAL"},
    {.key = SDL_SCANCODE_F11, .name = "F11"},
    {.key = SDL_SCANCODE_F12, .name = "F12"},
    {.key = SDL_SCANCODE_KP_ENTER, .name = "NUMPADENTER"},
    {.key = SDL_SCANCODE_RCTRL, .name = "RCONTROL"},
    {.key = SDL_SCANCODE_KP_DIVIDE, .name = "DIVIDE"},
    {.key = SDL_SCANCODE_RALT, .name = "RMENU"},
    {.key = SDL_SCANCODE_HOME, .name = "HOME"},
    {.key = SDL_SCANCODE_UP, .name = "UP"},
    {.key = SDL_SCANCODE_PAGEUP, .name = "PRIOR"},
    {.key = SDL_SCANCODE_LEFT, .name = "LEFT"},
    {.key = SDL_SCANCODE_RIGHT, .name = "RIGHT"},
    {.key = SDL_SCANCODE_END, .name = "END"},
    {.key = SDL_SCANCODE_DOWN, .name = "DOWN"},
    {.key = SDL_SCANCODE_PAGEDOWN, .name = "NEXT"},
    {.key = SDL_SCANCODE_INSERT, .name = "INSERT"},
    {.key = SDL_SCANCODE_DELETE, .name = "DELETE"},
};

} // namespace

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed.
const char* HostKeyName(SDL_Scancode key) {
  for (const KeyRow& row : kKeys) {
    if (row.key == key) return row.name;
  }
  // Caps Lock, Num Lock and Print Screen end up here, for example.
  return nullptr;
}

} // namespace simhost::window
