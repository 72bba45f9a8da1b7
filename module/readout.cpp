#include "module/readout.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace mirl {
namespace {

// An element finds its slot within this many of the slots after its own, or has none: a full
// memory costs a bounded look, not a walk through every slot on every update.
constexpr std::size_t kProbes = 32;

void FormatInto(mirl::ElementRow* element, const char* format, va_list args) {
  FormatText(element->detail.string.text, sizeof element->detail.string.text, format, args);
}

// One conversion of a format: %[flags][width][.precision] and its letter.
struct Conversion {
  bool left = false, plus = false, space = false, zero = false;
  int width = 0;
  int precision = -1; // none
  char letter = '\0';
};

// Reads the conversion after a '%' at `p`; false for anything FormatText leaves to vsnprintf:
// another letter, a length modifier, '#', a width or precision taken from the arguments, or one
// longer than any text holds.
bool ReadConversion(const char*& p, Conversion& c) {
  for (;; ++p) {
    if (*p == '-')
      c.left = true;
    else if (*p == '+')
      c.plus = true;
    else if (*p == ' ')
      c.space = true;
    else if (*p == '0')
      c.zero = true;
    else
      break;
  }
  constexpr int kLongest = 1000;
  for (; *p >= '0' && *p <= '9'; ++p)
    if ((c.width = c.width * 10 + (*p - '0')) > kLongest) return false;
  if (*p == '.') {
    c.precision = 0;
    for (++p; *p >= '0' && *p <= '9'; ++p)
      if ((c.precision = c.precision * 10 + (*p - '0')) > kLongest) return false;
  }
  c.letter = *p;
  switch (c.letter) {
    case 'd':
    case 'i': return true;
    case 'c': return c.precision < 0 && !c.zero && !c.plus && !c.space;
    case 's': return !c.zero && !c.plus && !c.space;
    case '%': return !c.left && !c.plus && !c.space && !c.zero && c.width == 0 && c.precision < 0;
    default: return false;
  }
}

// Appends to a text of `size` bytes the way vsnprintf fills it: what does not fit is dropped.
class Output {
 public:
  Output(char* text, std::size_t size) : text_(text), room_(size - 1) {}
  void Put(char c) {
    if (n_ < room_) text_[n_] = c;
    ++n_;
  }
  void Put(const char* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Put(from[i]);
  }
  void Pad(char c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
  void End() { text_[n_ < room_ ? n_ : room_] = '\0'; }

 private:
  char* text_;
  std::size_t room_, n_ = 0;
};

void PutInteger(Output& out, const Conversion& c, int value) {
  char digits[12];
  int n = 0;
  const bool negative = value < 0;
  uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  // A precision of 0 writes no digit for 0.
  while (magnitude != 0 || (n == 0 && c.precision != 0)) {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  const char sign = negative ? '-' : c.plus ? '+' : c.space ? ' ' : '\0';
  const int zeros = c.precision > n ? c.precision - n : 0;
  const int length = (sign != '\0' ? 1 : 0) + zeros + n;
  const int pad = c.width > length ? c.width - length : 0;
  // The 0 flag pads with zeros after the sign, unless a precision is given or the text is left-aligned.
  const bool zero_pad = c.zero && !c.left && c.precision < 0;
  if (!c.left && !zero_pad) out.Pad(' ', pad);
  if (sign != '\0') out.Put(sign);
  if (zero_pad) out.Pad('0', pad);
  out.Pad('0', zeros);
  while (n > 0) out.Put(digits[--n]);
  if (c.left) out.Pad(' ', pad);
}

void PutText(Output& out, const Conversion& c, const char* text, std::size_t length) {
  const int pad = c.width > static_cast<int>(length) ? c.width - static_cast<int>(length) : 0;
  if (!c.left) out.Pad(' ', pad);
  out.Put(text, length);
  if (c.left) out.Pad(' ', pad);
}

} // namespace

void FormatText(char* text, std::size_t size, const char* format, va_list args) {
  if (text == nullptr || size == 0) return;
  const auto fall_back = [&](va_list from) {
    if (std::vsnprintf(text, size, format, from) < 0) text[0] = '\0';
  };
  // Decided from the format alone, before any argument is taken.
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    Conversion c;
    if (!ReadConversion(p, c)) return fall_back(args);
  }
  va_list again;
  va_copy(again, args);
  Output out(text, size);
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    ++p;
    Conversion c;
    ReadConversion(p, c);
    switch (c.letter) {
      case 'd':
      case 'i': PutInteger(out, c, va_arg(args, int)); break;
      case 'c': {
        const char one = static_cast<char>(static_cast<unsigned char>(va_arg(args, int)));
        PutText(out, c, &one, 1);
        break;
      }
      case 's': {
        const char* s = va_arg(args, const char*);
        if (s == nullptr) { // the C library's own words for it
          fall_back(again);
          va_end(again);
          return;
        }
        PutText(out, c, s, c.precision < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(c.precision)));
        break;
      }
      default: out.Put('%'); break;
    }
  }
  out.End();
  va_end(again);
}

namespace readout_detail {
ReadoutMemory memories[kReadoutElements];
} // namespace readout_detail

using readout_detail::memories;
using readout_detail::SlotOf;

ReadoutMemory* MemoryOf(const mirl::ElementRow* element) {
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

void ShowText(mirl::ElementRow* element, const char* format, ...) {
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
  FormatText(text, size, format, args);
  va_end(args);
  if (text[0] != '\0') std::memmove(text, text + 1, std::strlen(text)); // the terminator moves too
}

namespace readout_detail {

void Format(mirl::ElementRow* element, const char* format, ...) {
  if (element == nullptr) return;
  va_list args;
  va_start(args, format);
  FormatInto(element, format, args);
  va_end(args);
}

} // namespace readout_detail
} // namespace mirl
