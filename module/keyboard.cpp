/*
 * Gives the KB gauge's callback two keyboard hooks that do nothing.
 */
#include "module/keyboard.h"

namespace mirl {

void KeyboardSetUp(uintptr_t) {}

void KeyboardPoll() {}

} // namespace mirl
