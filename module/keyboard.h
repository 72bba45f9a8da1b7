// The keyboard shortcuts, read from the keyboard device that the simulator's main window owns.
#pragma once

#include <cstdint>

namespace mirl {

void KeyboardSetUp(uintptr_t main_window);
void KeyboardPoll();

} // namespace mirl
