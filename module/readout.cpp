#include "module/readout.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace mirl {
namespace {

// An element finds its slot within this many of the slots after its own, or has none: a full
// memory costs a bounded look, not a walk through every slot on every update.
constexpr std::size_t kProbes = 32;

void FormatInto(host::GaugeElement* element, const char* format, va_list args) {
  char* text = element->detail.string.text;
  if (std::vsnprintf(text, sizeof element->detail.string.text, format, args) < 0) text[0] = '\0';
}

} // namespace

namespace readout_detail {
ReadoutMemory memories[kReadoutElements];
} // namespace readout_detail

using readout_detail::memories;
using readout_detail::SlotOf;

ReadoutMemory* MemoryOf(const host::GaugeElement* element) {
  if (element == nullptr) return nullptr;
  const std::size_t first = SlotOf(element);
  for (std::size_t probe = 0; probe < kProbes; ++probe) {
    ReadoutMemory& m = memories[(first + probe) % kReadoutElements];
    if (m.element == element) return &m;
    if (m.element == nullptr) {
      m.element = element;
      m.format = nullptr;
      return &m;
    }
  }
  return nullptr;
}

void ShowText(host::GaugeElement* element, const char* format, ...) {
  if (element == nullptr) return;
  if (ReadoutMemory* m = MemoryOf(element)) m->format = nullptr;
  va_list args;
  va_start(args, format);
  FormatInto(element, format, args);
  va_end(args);
}

void WithoutFirstCharacter(char* text, std::size_t size, const char* format, ...) {
  if (text == nullptr || size == 0) return;
  va_list args;
  va_start(args, format);
  const int written = std::vsnprintf(text, size, format, args);
  va_end(args);
  if (written < 0) text[0] = '\0';
  if (text[0] != '\0') std::memmove(text, text + 1, std::strlen(text)); // the terminator moves too
}

namespace readout_detail {

void Format(host::GaugeElement* element, const char* format, ...) {
  if (element == nullptr) return;
  va_list args;
  va_start(args, format);
  FormatInto(element, format, args);
  va_end(args);
}

} // namespace readout_detail
} // namespace mirl
