#include "simhost/render/fonts.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>

namespace simhost::render {
namespace {

// The faces a cockpit font is drawn with, in order: each character comes from the first face that
// has its glyph (and, where `only` is given, is one of those characters).
struct Face {
  const char* family = nullptr;
  std::string_view only = {};
};
constexpr std::size_t kFacesPerFont = 3;
struct FontRow {
  const char* cockpit;
  std::array<Face, kFacesPerFont> faces;
};

// A seven-segment display's own characters; its letters are makeshift ("rE4Et"), so letters come
// from the fourteen-segment face of the same family, whose cells and slant match.
constexpr std::string_view kSevenSegmentCharacters = "0123456789-.: ";
constexpr const char* kPlainMono = "DejaVu Sans Mono";
constexpr const char* kPlain = "DejaVu Sans";

constexpr FontRow kFonts[] = {
    {.cockpit = "Quartz",
     .faces = {{{.family = "DSEG7 Classic", .only = kSevenSegmentCharacters},
                {.family = "DSEG14 Classic"},
                {.family = kPlainMono}}}},
    {.cockpit = "Lucida Console", .faces = {{{.family = kPlainMono}, {.family = kPlain}}}},
    {.cockpit = "Zedoz Ireru", .faces = {{{.family = kPlainMono}, {.family = kPlain}}}},
    {.cockpit = "Courier New", .faces = {{{.family = "Liberation Mono"}, {.family = kPlainMono}, {.family = kPlain}}}},
    {.cockpit = "Tahoma", .faces = {{{.family = kPlain}, {.family = kPlainMono}}}},
};
constexpr FontRow kFallback = {.cockpit = "", .faces = {{{.family = kPlainMono}, {.family = kPlain}}}};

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

const FontRow& RowOf(std::string_view cockpit_font) {
  for (const FontRow& f : kFonts) {
    if (SameName(cockpit_font, f.cockpit)) return f;
  }
  return kFallback;
}

// A context to ask fonts about glyphs, made once.
cairo_t* Probe() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}

struct GlyphBook {
  std::map<std::string, bool, std::less<>> known; // family, NUL, character
  std::vector<std::string> missing;
};
GlyphBook& Book() {
  static GlyphBook book;
  return book;
}

} // namespace

const char* InstalledFamily(std::string_view cockpit_font) { return RowOf(cockpit_font).faces[0].family; }

bool HasGlyph(const char* family, std::string_view character) {
  if (family == nullptr || character.empty()) return false;
  std::string key(family);
  key.push_back('\0');
  key.append(character);
  GlyphBook& book = Book();
  if (const auto found = book.known.find(key); found != book.known.end()) return found->second;
  cairo_t* cr = Probe();
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  const std::string text(character);
  bool has = false;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.c_str(), static_cast<int>(text.size()), &glyphs, &count,
                                       nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
    // Glyph 0 is the font's "missing" box.
    has = count > 0;
    for (int i = 0; i < count; ++i) has = has && glyphs[i].index != 0;
    cairo_glyph_free(glyphs);
  }
  book.known.emplace(std::move(key), has);
  return has;
}

const char* FamilyFor(std::string_view cockpit_font, std::string_view character) {
  const FontRow& row = RowOf(cockpit_font);
  // Blanks and controls draw nothing in any face.
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) <= ' ') return row.faces[0].family;
  for (const Face& f : row.faces) {
    if (f.family == nullptr) break;
    if (!f.only.empty() && f.only.find(character) == std::string_view::npos) continue;
    if (HasGlyph(f.family, character)) return f.family;
  }
  GlyphBook& book = Book();
  std::string note = std::string(cockpit_font) + " \"" + std::string(character) + "\"";
  if (std::find(book.missing.begin(), book.missing.end(), note) == book.missing.end()) book.missing.push_back(note);
  return row.faces[0].family;
}

std::vector<std::string> MissingGlyphs() { return Book().missing; }
void ForgetMissingGlyphs() { Book().missing.clear(); }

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
