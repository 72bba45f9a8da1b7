/*
 * Edits the shared State in place: a message list kept packed from index 0 and sorted by level,
 * and memo slots addressed by number. Adding and removing both cut the text to the stored size
 * first, so a long text passed again still finds its own entry.
 */
#include "module/message_list.h"

#include <cstring>

#include "module/cockpit_state.h"
#include "module/text.h"

namespace mirl {
namespace {

// Memo slots are written on every frame, so texts are copied, not formatted.
void Copy(char* to, std::size_t size, const char* text) { CopyText(to, size, text); }

bool Listed(const char (&cut)[kMessageTextSize]) {
  for (const MessageEntry& e : State.MessageList.entries) {
    if (std::strcmp(e.text, cut) == 0) return true;
  }
  return false;
}

} // namespace

void addMessage(const char* text, int32_t level) {
  if (text == nullptr || *text == '\0') return;
  // Compared as stored, so that a long text is not listed twice.
  char cut[kMessageTextSize];
  Copy(cut, sizeof cut, text);
  if (Listed(cut)) return;
  MessageEntry* entries = State.MessageList.entries;
  for (int i = 0; i < kMessageCount; ++i) {
    // Equal levels are passed over, so a newcomer lands behind older ones: with levels 3, 2, 1, a
    // new 2 goes to index 2 and the 1 moves to index 3.
    if (entries[i].active && level <= entries[i].level) continue;
    if (entries[i].active) std::memmove(&entries[i + 1], &entries[i], sizeof(MessageEntry) * (kMessageCount - 1 - i));
    std::memcpy(entries[i].text, cut, sizeof cut);
    entries[i].level = level;
    entries[i].active = 1;
    return;
  }
}

void addMessage(const char* text, MessageLevel level) { addMessage(text, static_cast<int32_t>(level)); }

void removeMessage(const char* text) {
  if (text == nullptr || *text == '\0') return;
  char cut[kMessageTextSize];
  Copy(cut, sizeof cut, text);
  MessageEntry* entries = State.MessageList.entries;
  for (int i = 0; i < kMessageCount; ++i) {
    if (std::strcmp(entries[i].text, cut) != 0) continue;
    std::memmove(&entries[i], &entries[i + 1], sizeof(MessageEntry) * (kMessageCount - 1 - i));
    // After the shift a full list would hold its last message twice, so the tail is blanked.
    entries[kMessageCount - 1] = MessageEntry{};
    return;
  }
}

void setMemoSlot(int slot, const char* text) {
  if (slot < 0 || slot >= kMemoSlotCount) return;
  Copy(State.MemoSlots[slot], kMemoTextSize, text);
}

} // namespace mirl
