// The E/WD's message list and memo slots: the shared ECAM data that many gauges write and the E/WD draws.
#pragma once

#include "module/shared_types.h"

namespace mirl {

// Inserts the text (cut to 17 characters) at its level, unless the same text is already listed.
// Active entries stay ordered by level, highest first, older first among equals; when all ten
// are taken by messages at or above the level, the message is dropped.
void addMessage(const char* text, MessageLevel level);
void addMessage(const char* text, int32_t level);
// Removes the first entry with this text, whatever its level, and closes the gap.
void removeMessage(const char* text);
// Copies the text (cut to 10 characters) into memo slot 0-4; an empty text clears it.
void setMemoSlot(int slot, const char* text);

} // namespace mirl
