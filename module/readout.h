// Texts of string elements, formatted only when what they show has changed. Formatting is the
// costliest thing most string updates do, and most texts stand still from one frame to the next.
//
//   SHOW(e, "%03d", TruncateToInt(speed));
//
// Each SHOW keeps the element and the inputs it formatted last; when both are the same the text
// already in the element stands. Every write to an element's text should go through SHOW (or
// ShowText), so the text and the memory never disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "host/gauge_interface.h"

namespace mirl {

inline constexpr std::size_t kReadoutInputBytes = 96;

struct ReadoutMemory {
  const host::GaugeElement* element = nullptr;
  const char* format = nullptr;
  std::size_t size = 0;
  unsigned char inputs[kReadoutInputBytes];
};

// Formats straight into the element's text buffer, cut to its size.
__attribute__((format(printf, 2, 3))) void ShowText(host::GaugeElement* element, const char* format, ...);

namespace readout_detail {

// Appends one input's bytes; texts by their characters. False when they do not fit, so the text
// is always formatted then.
inline bool Append(unsigned char* buffer, std::size_t& size, const void* bytes, std::size_t count) {
  if (count > kReadoutInputBytes - size) return false;
  std::memcpy(buffer + size, bytes, count);
  size += count;
  return true;
}

template <typename T>
bool Pack(unsigned char* buffer, std::size_t& size, const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_array_v<T> && (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)) {
    // A text buffer: never null, and read no further than its end.
    const std::size_t length = strnlen(value, sizeof value < kReadoutInputBytes ? sizeof value : kReadoutInputBytes);
    return Append(buffer, size, value, length) && Append(buffer, size, "", 1);
  } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
    if (value == nullptr) return Append(buffer, size, "", 1);
    const std::size_t length = strnlen(value, kReadoutInputBytes);
    return Append(buffer, size, value, length) && Append(buffer, size, "", 1);
  } else {
    static_assert(std::is_arithmetic_v<D> || std::is_enum_v<D>, "SHOW takes numbers and texts");
    return Append(buffer, size, &value, sizeof value);
  }
}

} // namespace readout_detail

// True when `element` must be formatted: another element, format or inputs than last time.
template <typename... Args>
bool ReadoutChanged(ReadoutMemory& memory, const host::GaugeElement* element, const char* format,
                    const Args&... args) {
  unsigned char now[kReadoutInputBytes];
  std::size_t size = 0;
  const bool fits = (readout_detail::Pack(now, size, args) && ...);
  const bool same = fits && memory.element == element && memory.format == format && memory.size == size &&
                    std::memcmp(memory.inputs, now, size) == 0;
  if (same) return false;
  memory.element = fits ? element : nullptr;
  memory.format = format;
  memory.size = size;
  std::memcpy(memory.inputs, now, size);
  return true;
}

} // namespace mirl

// Each use keeps its own memory, so one update callback serving several elements still formats
// each only on a change of element or input.
#define SHOW(element, format, ...)                                                                  \
  do {                                                                                              \
    static ::mirl::ReadoutMemory show_memory_;                                                      \
    if (::mirl::ReadoutChanged(show_memory_, (element), (format) __VA_OPT__(, ) __VA_ARGS__))       \
      ::mirl::ShowText((element), (format) __VA_OPT__(, ) __VA_ARGS__);                             \
  } while (false)
