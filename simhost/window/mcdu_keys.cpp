/*
 * Maps a typed key and its modifiers to the name of an MCDU mouse area through a constant table.
 * The caller clicks the area that is returned, so a typed key and a mouse click end in the same
 * place.
 */
#include "simhost/window/mcdu_keys.h"

namespace simhost::window {
namespace {

struct McduKey {
  SDL_Scancode key;
  // Has to match exactly: 1 gives L1 and Shift+1 gives R1, while Shift+P matches no row.
  bool shift;
  const char* area; // the MCDU's mouse area, by its name
};

constexpr McduKey kMcduKeys[] = {
    {.key = SDL_SCANCODE_1, .shift = false, .area = "L1"},
    {.key = SDL_SCANCODE_2, .shift = false, .area = "L2"},
    {.key = SDL_SCANCODE_3, .shift = false, .area = "L3"},
    {.key = SDL_SCANCODE_4, .shift = false, .area = "L4"},
    {.key = SDL_SCANCODE_5, .shift = false, .area = "L5"},
    {.key = SDL_SCANCODE_6, .shift = false, .area = "L6"},
    {.key = SDL_SCANCODE_1, .shift = true, .area = "R1"},
    {.key = SDL_SCANCODE_2, .shift = true, .area = "R2"},
    {.key = SDL_SCANCODE_3, .shift = true, .area = "R3"},
    {.key = SDL_SCANCODE_4, .shift = true, .area = "R4"},
    {.key = SDL_SCANCODE_5, .shift = true, .area = "R5"},
    {.key = SDL_SCANCODE_6, .shift = true, .area = "R6"},
    {.key = SDL_SCANCODE_P, .shift = false, .area = "PROG"},
    {.key = SDL_SCANCODE_I, .shift = false, .area = "INIT"},
    {.key = SDL_SCANCODE_PAGEUP, .shift = false, .area = "PREV PAGE"},
    {.key = SDL_SCANCODE_UP, .shift = false, .area = "up arrow"},
    {.key = SDL_SCANCODE_F, .shift = false, .area = "F-PLAN"},
    {.key = SDL_SCANCODE_D, .shift = false, .area = "DATA"},
    {.key = SDL_SCANCODE_PAGEDOWN, .shift = false, .area = "NEXT PAGE"},
    {.key = SDL_SCANCODE_DOWN, .shift = false, .area = "down arrow"},
    {.key = SDL_SCANCODE_M, .shift = false, .area = "MCDU MENU"},
};

} // namespace

const char* McduAreaForKey(SDL_Scancode key, uint16_t modifiers) {
  // The Windows key is ruled out as well. Caps Lock and Num Lock are not tested, so they do not
  // change the result.
  if ((modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return nullptr;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  for (const McduKey& k : kMcduKeys) {
    // Each pair of key and shift has one row, so the first match is the only one.
    if (k.key == key && k.shift == shift) return k.area;
  }
  return nullptr;
}

} // namespace simhost::window
