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

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Length of a well-formed UTF-8 sequence starting at `i`, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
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
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      out.emplace_back(1, static_cast<char>(c));
      ++i;
    } else if (const std::size_t n = Utf8Length(bytes, i); n > 0) {
      out.emplace_back(bytes.substr(i, n));
      i += n;
    } else {
      std::string one; // a single byte of the Windows code page; its upper half matches Latin-1 here
      AppendUtf8(one, c);
      out.push_back(std::move(one));
      ++i;
    }
  }
  return out;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  for (const std::string& c : Characters(bytes)) out += c;
  return out;
}

} // namespace simhost::render
