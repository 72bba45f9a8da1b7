#include "simhost/render/gdi_text.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/render/fonts.h"

namespace simhost::render {
namespace {

constexpr int32_t kBoldWeight = 600;
constexpr double kDefaultCellHeight = 16.0; // the system font's

void SetColour(cairo_t* cr, platform::COLORREF c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n' || text[i] == '\r') lines.emplace_back();
    else lines.back() += text[i];
  }
  return lines;
}

} // namespace

void InstallTextRasteriser() { platform::SetTextRasteriser(RasteriseText, nullptr); }

int32_t RasteriseText(void*, const platform::TextRequest* r) {
  if (r == nullptr || r->pixels == nullptr || r->width <= 0 || r->height <= 0 || r->stride < r->width ||
      r->text == nullptr || r->length <= 0)
    return 0;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(r->pixels),
                                                                 CAIRO_FORMAT_RGB24, r->width, r->height,
                                                                 r->stride * static_cast<int>(sizeof(uint32_t)));
  cairo_t* cr = cairo_create(surface);
  const platform::RECT& clip = r->clip;
  cairo_rectangle(cr, clip.left, clip.top, std::max(0, clip.right - clip.left), std::max(0, clip.bottom - clip.top));
  cairo_clip(cr);

  const std::string face(r->face, strnlen(r->face, sizeof r->face));
  cairo_select_font_face(cr, InstalledFamily(face), CAIRO_FONT_SLANT_NORMAL,
                         r->font_weight >= kBoldWeight ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  // A positive height is the cell (ascent plus descent), a negative one the character (em) height.
  const double cell = r->font_height > 0 ? r->font_height : r->font_height < 0 ? 0.0 : kDefaultCellHeight;
  cairo_set_font_size(cr, r->font_height < 0 ? -static_cast<double>(r->font_height) : cell);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  if (r->font_height >= 0 && fe.ascent + fe.descent > 0) {
    cairo_set_font_size(cr, cell * cell / (fe.ascent + fe.descent));
    cairo_font_extents(cr, &fe);
  }
  const double line_height = fe.ascent + fe.descent;

  const std::vector<std::string> lines =
      (r->format & platform::DT_SINGLELINE) ? std::vector<std::string>{std::string(r->text, static_cast<std::size_t>(r->length))}
                                            : Lines(std::string_view(r->text, static_cast<std::size_t>(r->length)));
  const platform::RECT& box = r->rect;
  double top = box.top;
  // Vertical placement applies to a single line only, as with DrawTextA.
  if (r->format & platform::DT_SINGLELINE) {
    if (r->format & platform::DT_VCENTER) top = box.top + (box.bottom - box.top - line_height) / 2.0;
    else if (r->format & platform::DT_BOTTOM) top = box.bottom - line_height;
  }
  double y = top;
  for (const std::string& line : lines) {
    const std::string utf8 = ToUtf8(line);
    cairo_text_extents_t te;
    cairo_text_extents(cr, utf8.c_str(), &te);
    double x = box.left;
    if (r->format & platform::DT_CENTER) x = box.left + (box.right - box.left - te.x_advance) / 2.0;
    else if (r->format & platform::DT_RIGHT) x = box.right - te.x_advance;
    if (r->background_mode == platform::OPAQUE) {
      SetColour(cr, r->background_colour);
      cairo_rectangle(cr, x, y, te.x_advance, line_height);
      cairo_fill(cr);
    }
    SetColour(cr, r->text_colour);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, utf8.c_str());
    y += line_height;
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return static_cast<int32_t>(line_height * static_cast<double>(lines.size()) + 0.5);
}

} // namespace simhost::render
