/*
 * Maps cockpit font names to installed families and turns mixed-encoding text into UTF-8. The
 * three text functions share EachCharacter, which walks the bytes once and passes on one character
 * at a time, so they split and convert alike. They differ only in whether the characters are
 * gathered in a list or joined in a string.
 */
#include "simhost/render/fonts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace simhost::render {
namespace {

struct FontRow {
  const char* cockpit;
  const char* installed;
};

constexpr FontRow kFonts[] = {
    {.cockpit = "Quartz", .installed = "DSEG7 Classic"},
    {.cockpit = "Lucida Console", .installed = "DejaVu Sans Mono"},
    {.cockpit = "Zedoz Ireru", .installed = "DejaVu Sans Mono"},
    {.cockpit = "Courier New", .installed = "Liberation Mono"},
    {.cockpit = "Tahoma", .installed = "DejaVu Sans"},
};
constexpr const char* kFallbackFamily = "DejaVu Sans Mono";

// Lengths must match too, since both ends are given to std::equal. The casts keep bytes above 0x7F
// from reaching tolower as negative values, which is undefined.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Length of a well-formed UTF-8 sequence starting at `i`, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  // 0x80 to 0xBF are continuation bytes and cannot lead; 0xC0 and 0xC1 could only begin overlong
  // forms of ASCII. These give 0, and the caller then treats the byte as a single character.
  std::size_t n = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// Calls `take` with each character of the text as UTF-8.
template <typename Take>
void EachCharacter(std::string_view bytes, Take take) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      take(bytes.substr(i, 1));
      ++i;
    } else if (const std::size_t n = Utf8Length(bytes, i); n > 0) {
      take(bytes.substr(i, n));
      i += n;
    } else {
      // A single byte of the Windows code page; its upper half matches Latin-1 here.
      char one[2];
      // Splits the byte into the two-byte UTF-8 form: 0xB0 has top bits 2 and low bits 0x30,
      // giving 0xC2 0xB0.
      one[0] = static_cast<char>(0xC0 | (c >> 6));
      one[1] = static_cast<char>(0x80 | (c & 0x3F));
      // This view points at a local buffer, so `take` must copy the character, as both callers do.
      take(std::string_view(one, 2));
      ++i;
    }
  }
}

} // namespace

const char* InstalledFamily(std::string_view cockpit_font) {
  for (const FontRow& f : kFonts) {
    if (SameName(cockpit_font, f.cockpit)) return f.installed;
  }
  return kFallbackFamily;
}

std::vector<std::string> Characters(std::string_view bytes) {
  std::vector<std::string> out;
  EachCharacter(bytes, [&](std::string_view c) { out.emplace_back(c); });
  return out;
}

void AppendUtf8(std::string& out, std::string_view bytes) {
  EachCharacter(bytes, [&](std::string_view c) { out.append(c); });
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  AppendUtf8(out, bytes);
  return out;
}

} // namespace simhost::render
