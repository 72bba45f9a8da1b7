// The fifteen keyboard shortcuts, read from the keyboard device of the simulator's main window. Each
// presses a cockpit control by calling the handler of that control's mouse area, so a shortcut does
// exactly what a click does: the same sound, the same settings key.
#pragma once

#include <cstdint>

namespace mirl {

// Service 14: opens the keyboard for the window the host hands over, once.
void KeyboardSetUp(uintptr_t main_window);
// Every call of the KB callback: reads the keys and presses the control of a new combination.
void KeyboardPoll();
// Service 12: gives the device back.
void KeyboardRelease();

// Runs the click handler of the named mouse area of the named gauge, as a left click on it would;
// false when the module has no such gauge or area.
bool PressControl(const char* gauge, const char* area);

} // namespace mirl
