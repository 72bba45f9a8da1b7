#include "simhost/render/gdi_text.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "simhost/render/fonts.h"

namespace simhost::render {
namespace {

constexpr int32_t kBoldWeight = 600;
constexpr double kDefaultCellHeight = 16.0; // the system font's
// Device contexts drawn on at once: the displays' map layers, each with its own context and font.
constexpr std::size_t kCachedSurfaces = 8;

void SetColour(cairo_t* cr, platform::COLORREF c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// The font a context is set to, and its extents once sized.
struct FontState {
  bool set = false;
  char face[platform::kFaceNameChars] = {};
  int32_t height = 0, weight = 0;
  cairo_font_extents_t extents{};
};

// Sets the request's font on the context unless it already has it.
const cairo_font_extents_t& UseFont(cairo_t* cr, FontState& f, const platform::TextRequest& r) {
  if (f.set && f.height == r.font_height && f.weight == r.font_weight &&
      std::strncmp(f.face, r.face, sizeof f.face) == 0)
    return f.extents;
  const std::string face(r.face, strnlen(r.face, sizeof r.face));
  cairo_select_font_face(cr, InstalledFamily(face), CAIRO_FONT_SLANT_NORMAL,
                         r.font_weight >= kBoldWeight ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A positive height is the cell (ascent plus descent), a negative one the character (em) height.
  const double cell = r.font_height > 0 ? r.font_height : r.font_height < 0 ? 0.0 : kDefaultCellHeight;
  cairo_set_font_size(cr, r.font_height < 0 ? -static_cast<double>(r.font_height) : cell);
  cairo_font_extents(cr, &f.extents);
  if (r.font_height >= 0 && f.extents.ascent + f.extents.descent > 0) {
    cairo_set_font_size(cr, cell * cell / (f.extents.ascent + f.extents.descent));
    cairo_font_extents(cr, &f.extents);
  }
  f.set = true;
  std::memcpy(f.face, r.face, sizeof f.face);
  f.height = r.font_height;
  f.weight = r.font_weight;
  return f.extents;
}

// Calls `draw` with each line of the text: the whole text with DT_SINGLELINE, else split at CR LF,
// LF and CR. Returns the number of lines.
template <typename Draw>
int ForEachLine(const platform::TextRequest& r, Draw draw) {
  const std::string_view text(r.text, static_cast<std::size_t>(r.length));
  if (r.format & platform::DT_SINGLELINE) {
    draw(text);
    return 1;
  }
  int lines = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    draw(text.substr(start, i - start));
    ++lines;
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

// Lays out and draws the request on a context over its pixels; returns the text's height.
int32_t Draw(cairo_t* cr, FontState& font, const platform::TextRequest& r) {
  // As on a new context: no clip and no current point, which text extents are measured from.
  cairo_new_path(cr);
  cairo_reset_clip(cr);
  const platform::RECT& clip = r.clip;
  cairo_rectangle(cr, clip.left, clip.top, std::max(0, clip.right - clip.left), std::max(0, clip.bottom - clip.top));
  cairo_clip(cr);
  const cairo_font_extents_t& fe = UseFont(cr, font, r);
  const double line_height = fe.ascent + fe.descent;
  // Nothing of a text outside the surface can show: it is laid out by its height alone.
  if (clip.right <= clip.left || clip.bottom <= clip.top)
    return static_cast<int32_t>(line_height * static_cast<double>(ForEachLine(r, [](std::string_view) {})) + 0.5);

  const platform::RECT& box = r.rect;
  double top = box.top;
  // Vertical placement applies to a single line only, as with DrawTextA.
  if (r.format & platform::DT_SINGLELINE) {
    if (r.format & platform::DT_VCENTER) top = box.top + (box.bottom - box.top - line_height) / 2.0;
    else if (r.format & platform::DT_BOTTOM) top = box.bottom - line_height;
  }
  double y = top;
  // Kept between calls, so that a label's text is converted without an allocation.
  thread_local std::string utf8;
  const int lines = ForEachLine(r, [&](std::string_view line) {
    utf8.clear();
    AppendUtf8(utf8, line);
    // The stand-in faces have every printable ASCII character; others are looked up, so that a
    // character none of them has is noted.
    const std::string_view face_name(r.face, strnlen(r.face, sizeof r.face));
    for (const char ch : line) {
      if (static_cast<unsigned char>(ch) < 0x80) continue;
      for (const std::string& c : Characters(line)) FamilyFor(face_name, c);
      break;
    }
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    double x = box.left;
    if (r.format & platform::DT_CENTER) x = box.left + (box.right - box.left - te.x_advance) / 2.0;
    else if (r.format & platform::DT_RIGHT) x = box.right - te.x_advance;
    if (r.background_mode == platform::OPAQUE) {
      SetColour(cr, r.background_colour);
      cairo_rectangle(cr, x, y, te.x_advance, line_height);
      cairo_fill(cr);
    }
    SetColour(cr, r.text_colour);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, utf8.c_str());
    y += line_height;
  });
  return static_cast<int32_t>(line_height * static_cast<double>(lines) + 0.5);
}

bool Usable(const platform::TextRequest* r) {
  return r != nullptr && r->pixels != nullptr && r->width > 0 && r->height > 0 && r->stride >= r->width &&
         r->text != nullptr && r->length > 0;
}

cairo_surface_t* SurfaceOver(const platform::TextRequest& r) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(r.pixels), CAIRO_FORMAT_RGB24, r.width,
                                             r.height, r.stride * static_cast<int>(sizeof(uint32_t)));
}

// A cairo surface and context over one device context's pixels, made on its first text and kept:
// a label costs its layout and glyphs, not a new surface, context and font.
struct CachedSurface {
  const uint32_t* pixels = nullptr;
  int32_t width = 0, height = 0, stride = 0;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  FontState font;
  uint64_t last_use = 0;

  void Release() {
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
    *this = {};
  }
};

struct SurfaceCache {
  std::array<CachedSurface, kCachedSurfaces> slots;
  uint64_t clock = 0;
  ~SurfaceCache() {
    for (CachedSurface& s : slots) s.Release();
  }

  // The slot over these pixels, made anew in the least recently used slot if there is none. A
  // buffer is known by its address and shape: a device context deleted and another made over the
  // same memory and shape is drawn on through the same cairo surface, which holds nothing of its own.
  CachedSurface* For(const platform::TextRequest& r) {
    CachedSurface* oldest = &slots[0];
    for (CachedSurface& s : slots) {
      if (s.cr != nullptr && s.pixels == r.pixels && s.width == r.width && s.height == r.height && s.stride == r.stride) {
        s.last_use = ++clock;
        return &s;
      }
      if (s.last_use < oldest->last_use) oldest = &s;
    }
    oldest->Release();
    cairo_surface_t* surface = SurfaceOver(r);
    cairo_t* cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      cairo_destroy(cr);
      cairo_surface_destroy(surface);
      return nullptr;
    }
    oldest->pixels = r.pixels;
    oldest->width = r.width;
    oldest->height = r.height;
    oldest->stride = r.stride;
    oldest->surface = surface;
    oldest->cr = cr;
    oldest->last_use = ++clock;
    return oldest;
  }
};

} // namespace

void InstallTextRasteriser() { platform::SetTextRasteriser(RasteriseText, nullptr); }

int32_t RasteriseText(void*, const platform::TextRequest* r) {
  if (!Usable(r)) return 0;
  thread_local SurfaceCache cache;
  CachedSurface* s = cache.For(*r);
  if (s == nullptr) return RasteriseTextAlone(r);
  // The pixels may have been drawn on since cairo last looked.
  cairo_surface_mark_dirty(s->surface);
  const int32_t height = Draw(s->cr, s->font, *r);
  cairo_surface_flush(s->surface);
  return height;
}

int32_t RasteriseTextAlone(const platform::TextRequest* r) {
  if (!Usable(r)) return 0;
  cairo_surface_t* surface = SurfaceOver(*r);
  cairo_t* cr = cairo_create(surface);
  FontState font;
  const int32_t height = Draw(cr, font, *r);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return height;
}

} // namespace simhost::render
