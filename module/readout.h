// Texts of string elements, formatted only when what they show has changed. Formatting is the
// costliest thing most string updates do, and most texts stand still from one frame to the next.
//
//   SHOW(e, "%03d", TruncateToInt(speed));
//
// The module remembers, for each element, the format and the inputs its text was last formatted
// from; when a SHOW brings the same format and inputs, the text already in the element stands. The
// memory belongs to the element, not to the SHOW: several SHOWs may write one element (a value in
// one branch, dashes in the other) and one SHOW may serve several elements, and each element still
// shows what the last SHOW to it asked for. Every write to an element's text goes through SHOW or
// ShowText, so the text and the memory never disagree. The format is a literal (or a text that
// never changes): it is known by its address.
//
// A text printf cannot write in one call goes through a writer, called only on a change:
//
//   SHOW_WRITTEN(e, WithoutFirstCharacter, "%3.2f", mach);   // 0.78 shows as .78
//
// The writer fills (text, size) from the inputs that follow it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "module/gauge_table.h"

namespace mirl {

inline constexpr std::size_t kReadoutInputBytes = 96;
// Elements the memory holds; beyond them texts are formatted on every update, still correctly.
inline constexpr std::size_t kReadoutElements = 2048;

struct ReadoutMemory {
  const mirl::ElementRow* element = nullptr;   // null: a free slot
  const void* format = nullptr;                // the format or writer; null: format next time
  std::size_t size = 0;
  unsigned char inputs[kReadoutInputBytes];
};

// vsnprintf's text, cut to `size` bytes: integers (%d, %i), characters and texts with their flags,
// widths and precisions written directly, every other format by vsnprintf itself. A text is never
// left without its terminator.
void FormatText(char* text, std::size_t size, const char* format, va_list args);

// Formats straight into the element's text buffer, cut to its size, and forgets what the element
// was formatted from.
__attribute__((format(printf, 2, 3))) void ShowText(mirl::ElementRow* element, const char* format, ...);

// The element's memory; null when every slot is taken by other elements.
ReadoutMemory* MemoryOf(const mirl::ElementRow* element);

namespace readout_detail {

__attribute__((visibility("hidden"))) extern ReadoutMemory memories[kReadoutElements];

// Elements are static table rows, so their addresses spread evenly once the low bits, which the
// row size fixes, are mixed in.
inline std::size_t SlotOf(const mirl::ElementRow* element) {
  const auto a = reinterpret_cast<uintptr_t>(element);
  return static_cast<std::size_t>((a >> 4) * 0x9E3779B97F4A7C15ull >> 40) % kReadoutElements;
}

// MemoryOf without a call when the element sits in its own slot, as nearly every element does.
inline ReadoutMemory* QuickMemoryOf(const mirl::ElementRow* element) {
  ReadoutMemory& home = memories[SlotOf(element)];
  return home.element == element ? &home : MemoryOf(element);
}

// Appends one input's bytes; texts by their characters. False when they do not fit, so the text
// is always formatted then.
inline bool Append(unsigned char* buffer, std::size_t& size, const void* bytes, std::size_t count) {
  if (count > kReadoutInputBytes - size) return false;
  std::memcpy(buffer + size, bytes, count);
  size += count;
  return true;
}

inline constexpr unsigned char kNullMark = 0, kTextMark = 1;

// A text by its characters, after a mark, so that no text packs like a null one, which formats
// otherwise.
inline bool PackText(unsigned char* buffer, std::size_t& size, const char* text, std::size_t limit) {
  if (text == nullptr) return Append(buffer, size, &kNullMark, 1);
  const std::size_t length = strnlen(text, limit < kReadoutInputBytes ? limit : kReadoutInputBytes);
  return Append(buffer, size, &kTextMark, 1) && Append(buffer, size, text, length) && Append(buffer, size, "", 1);
}

template <typename T>
bool Pack(unsigned char* buffer, std::size_t& size, const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    // A text buffer is never null, and is read no further than its end.
    if constexpr (std::is_array_v<T>) return PackText(buffer, size, value, sizeof value);
    else return PackText(buffer, size, value, kReadoutInputBytes);
  } else {
    // A long double's padding bytes are not part of its value, so its bytes cannot tell a change.
    static_assert(!std::is_same_v<D, long double>, "SHOW takes double, not long double");
    static_assert(std::is_arithmetic_v<D> || std::is_enum_v<D>, "SHOW takes numbers and texts");
    return Append(buffer, size, &value, sizeof value);
  }
}

// Whether the remembered bytes from `at` on begin with what Pack would write for one input, moving
// `at` past them: an update that changes nothing compares in place and packs nothing.
inline bool SameBytes(const unsigned char*& at, const unsigned char* end, const void* bytes, std::size_t count) {
  if (static_cast<std::size_t>(end - at) < count || std::memcmp(at, bytes, count) != 0) return false;
  at += count;
  return true;
}

inline bool SameText(const unsigned char*& at, const unsigned char* end, const char* text, std::size_t limit) {
  if (at == end) return false;
  if (text == nullptr) return *at++ == kNullMark;
  if (*at++ != kTextMark) return false;
  if (limit > kReadoutInputBytes) limit = kReadoutInputBytes;
  // A remembered text has no terminator before its own, so the first difference ends the match.
  for (std::size_t i = 0; i < limit && text[i] != '\0'; ++i, ++at) {
    if (at == end || *at != static_cast<unsigned char>(text[i])) return false;
  }
  return at != end && *at++ == '\0';
}

template <typename T>
bool Same(const unsigned char*& at, const unsigned char* end, const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    if constexpr (std::is_array_v<T>) return SameText(at, end, value, sizeof value);
    else return SameText(at, end, value, kReadoutInputBytes);
  } else {
    return SameBytes(at, end, &value, sizeof value);
  }
}

// Formats without touching the memory: SHOW has already brought it up to date.
__attribute__((format(printf, 2, 3))) void Format(mirl::ElementRow* element, const char* format, ...);

// What one SHOW saw last: the element it wrote and that element's memory, so that a SHOW writing
// the same element as last time finds the memory without looking it up.
struct Site {
  const mirl::ElementRow* element = nullptr;
  ReadoutMemory* memory = nullptr;
};

// One object per writer, whose address stands for the writer in the memory.
template <auto Writer>
inline constexpr char kWriterTag = 0;

template <typename Writer, typename... Args>
void Write(mirl::ElementRow* element, Writer writer, const Args&... args) {
  if (element == nullptr) return;
  writer(element->detail.string.text, sizeof element->detail.string.text, args...);
}

} // namespace readout_detail

// Formats like printf and leaves out the first character of the result: a Mach number in a window
// with room for its decimals only.
__attribute__((format(printf, 3, 4))) void WithoutFirstCharacter(char* text, std::size_t size, const char* format, ...);

namespace readout_detail {

// Remembers this format (or writer) and these inputs as the element's, after a change.
template <typename... Args>
[[gnu::noinline]] bool Remember(ReadoutMemory* memory, const void* format, const Args&... args) {
  if (memory == nullptr) return true;
  std::size_t size = 0;
  // Inputs too long to remember leave no format, so that the next update formats again.
  memory->format = (Pack(memory->inputs, size, args) && ...) ? format : nullptr;
  memory->size = size;
  return true;
}

} // namespace readout_detail

// True when `element` must be formatted: it was last formatted from another format or other inputs
// (or never, or by ShowText). Remembers this format (or writer) and these inputs as the element's.
// The comparison is inlined into every SHOW: it is all that an update whose inputs stand does.
template <typename... Args>
[[gnu::always_inline]] inline bool ReadoutChanged(readout_detail::Site& site, const mirl::ElementRow* element,
                                                  const void* format, const Args&... args) {
  if (element == nullptr) return false;
  if (site.element != element || site.memory == nullptr || site.memory->element != element) {
    site.element = element;
    site.memory = readout_detail::QuickMemoryOf(element);
  }
  ReadoutMemory* memory = site.memory;
  if (memory != nullptr && memory->format == format) {
    const unsigned char* at = memory->inputs;
    const unsigned char* const end = at + memory->size;
    if ((readout_detail::Same(at, end, args) && ...) && at == end) return false;
  }
  return readout_detail::Remember(memory, format, args...);
}

} // namespace mirl

#define SHOW(element, format, ...)                                                                  \
  do {                                                                                              \
    static ::mirl::readout_detail::Site show_site_;                                                 \
    if (::mirl::ReadoutChanged(show_site_, (element), (format) __VA_OPT__(, ) __VA_ARGS__))         \
      ::mirl::readout_detail::Format((element), (format) __VA_OPT__(, ) __VA_ARGS__);               \
  } while (false)

#define SHOW_WRITTEN(element, writer, ...)                                                                 \
  do {                                                                                                     \
    static ::mirl::readout_detail::Site show_site_;                                                        \
    if (::mirl::ReadoutChanged(show_site_, (element), &::mirl::readout_detail::kWriterTag<writer>, __VA_ARGS__)) \
      ::mirl::readout_detail::Write((element), writer, __VA_ARGS__);                                       \
  } while (false)
