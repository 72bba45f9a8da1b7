#include "simhost/render/panel_render.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <png.h>

#include "simhost/render/fonts.h"

namespace simhost::render {
namespace {

constexpr int kMaxWindowSide = 8192;
constexpr double kPanelGrey = 0.23; // the cockpit's panel paint behind the gauges
// Service gauges are this narrow: a bare image that only makes the host call them. The window
// names each under its image, so that the boxes say what they are.
constexpr int32_t kServiceGaugeWidthMm = 10;
constexpr double kCaptionSize = 11.0, kCaptionGap = 3.0, kCaptionGrey = 0.78;

void Caption(cairo_t* cr, const GaugePlacement& p, double light) {
  cairo_save(cr);
  cairo_select_font_face(cr, InstalledFamily("Tahoma"), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, kCaptionSize);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const std::string name = ToUtf8(p.name);
  cairo_text_extents_t te;
  cairo_text_extents(cr, name.c_str(), &te);
  cairo_set_source_rgb(cr, kCaptionGrey * light, kCaptionGrey * light, kCaptionGrey * light);
  cairo_move_to(cr, p.x + (p.w - te.x_advance) / 2.0, p.y + p.h + kCaptionGap + fe.ascent);
  cairo_show_text(cr, name.c_str());
  cairo_restore(cr);
}

GaugeInput InputFor(const GaugePlacement& p, const Host& host, const mirl::GaugeRow* definition) {
  GaugeInput in;
  in.definition = definition;
  in.values = &host.ElementValues(p.name);
  if (const mirl::PublishedTables* t = host.TablesOf(host.FindHeader(p.name))) in.records = t->elements;
  in.surface = [&host, name = p.name](int element) { return host.SurfaceOf(name, element); };
  in.x = p.x;
  in.y = p.y;
  in.w = p.w;
  in.h = p.h;
  return in;
}

} // namespace

Size WindowSize(const PanelWindow& window, const Host& host, Bitmaps& bitmaps) {
  Size s{window.width_mm, window.height_mm};
  if (s.Empty()) {
    s = {};
    const BitmapSizeFn size_of = [&](int32_t id) { return bitmaps.SizeOf(id); };
    for (const GaugePlacement& p : window.gauges) {
      const mirl::GaugeRow* g = host.FindGauge(p.name);
      if (g == nullptr) continue;
      const Size design = DesignSize(*g, size_of, p.w, p.h);
      const Size placed = PlacedSize(design, GaugeScale(design, p.w, p.h));
      // In wide integers: a place near the end of int plus a size would overflow it.
      const auto reach = [](int at, int side) {
        return static_cast<int>(
            std::clamp(static_cast<long long>(at) + side, 0LL, static_cast<long long>(kMaxWindowSide)));
      };
      s.width = std::max(s.width, reach(p.x, placed.width));
      s.height = std::max(s.height, reach(p.y, placed.height));
    }
  }
  return {std::clamp(s.width, 1, kMaxWindowSide), std::clamp(s.height, 1, kMaxWindowSide)};
}

void DrawWindow(cairo_t* cr, const PanelWindow& window, const Host& host, Bitmaps& bitmaps,
                const RenderOptions& options) {
  cairo_save(cr);
  // The panel's paint is lit like every unlit element.
  const double light = std::isfinite(options.light_level) ? std::clamp(options.light_level, 0.0, 1.0) : 1.0;
  cairo_set_source_rgb(cr, kPanelGrey * light, (kPanelGrey + 0.02) * light, (kPanelGrey + 0.04) * light);
  cairo_paint(cr);
  for (const GaugePlacement& p : window.gauges) {
    if (!host.Placed(p.name)) continue;
    const mirl::GaugeRow* g = host.FindGauge(p.name);
    if (g == nullptr) continue;
    DrawGauge(cr, InputFor(p, host, g), bitmaps, options);
    if (g->width_mm <= kServiceGaugeWidthMm) Caption(cr, p, light);
  }
  cairo_restore(cr);
}

cairo_surface_t* RenderWindow(const PanelWindow& window, const Host& host, Bitmaps& bitmaps,
                              const RenderOptions& options) {
  const Size size = WindowSize(window, host, bitmaps);
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
  cairo_t* cr = cairo_create(picture);
  DrawWindow(cr, window, host, bitmaps, options);
  cairo_destroy(cr);
  cairo_surface_flush(picture);
  return picture;
}

std::optional<GaugePoint> GaugeAt(const PanelWindow& window, const Host& host, Bitmaps& bitmaps, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  const BitmapSizeFn size_of = [&](int32_t id) { return bitmaps.SizeOf(id); };
  for (auto p = window.gauges.rbegin(); p != window.gauges.rend(); ++p) {
    if (!host.Placed(p->name)) continue;
    const mirl::GaugeRow* g = host.FindGauge(p->name);
    if (g == nullptr) continue;
    const Size design = DesignSize(*g, size_of, p->w, p->h);
    const Scale scale = GaugeScale(design, p->w, p->h);
    const double gx = (x - p->x) / scale.x, gy = (y - p->y) / scale.y;
    if (gx < 0 || gy < 0 || gx >= design.width || gy >= design.height) continue;
    return GaugePoint{p->name, static_cast<int>(std::floor(gx)), static_cast<int>(std::floor(gy))};
  }
  return std::nullopt;
}

namespace {

std::string PictureName(const PanelWindow& window, const std::string* gauge, double time_s) {
  std::string name;
  const auto add = [&](const std::string& words) {
    bool dash = !name.empty();
    for (const char ch : words) {
      const auto c = static_cast<unsigned char>(ch);
      if (std::isalnum(c)) {
        if (dash && !name.empty()) name += '-';
        name += static_cast<char>(std::tolower(c));
        dash = false;
      } else {
        dash = true;
      }
    }
  };
  add(window.section);
  add(window.title);
  if (gauge != nullptr) add(*gauge);
  char time[32];
  std::snprintf(time, sizeof time, "-t%g", std::isfinite(time_s) ? time_s : 0.0);
  for (char& ch : time) {
    if (ch == '.') ch = '_';
  }
  return (name.empty() ? std::string("window") : name) + time + ".png";
}

} // namespace

std::string PictureName(const PanelWindow& window, double time_s) { return PictureName(window, nullptr, time_s); }

std::string GaugePictureName(const PanelWindow& window, const std::string& gauge, double time_s) {
  return PictureName(window, &gauge, time_s);
}

namespace {

// Pictures of a panel are broad fields of one paint with thin lines and text on them: unfiltered
// rows at a fast compression level come out a tenth larger than the library's default (every
// filter tried on every row, level 6) at a fifth of the work.
constexpr int kPngCompressionLevel = 3;
constexpr std::size_t kPngReasonSize = 256;

[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
  auto* reason = static_cast<char*>(png_get_error_ptr(png));
  std::snprintf(reason, kPngReasonSize, "%s", message);
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// The rows of an opaque picture (cairo's RGB24: one native word a pixel, red in bits 16 to 23) as
// 8-bit RGB. Plain C within: libpng reports a failure by a long jump out of its calls, which no
// C++ object may lie across. `row` holds one row of 3 bytes a pixel; `reason` kPngReasonSize
// characters, for what libpng says of a failure.
bool EncodeRgb(std::FILE* file, const unsigned char* data, int width, int height, int stride, unsigned char* row,
               char* reason) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, reason, PngFailed, PngWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kPngCompressionLevel);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const unsigned char* from = data + static_cast<std::ptrdiff_t>(y) * stride;
    unsigned char* to = row;
    for (int x = 0; x < width; ++x, from += 4, to += 3) {
      uint32_t pixel;
      std::memcpy(&pixel, from, sizeof pixel);
      to[0] = static_cast<unsigned char>(pixel >> 16);
      to[1] = static_cast<unsigned char>(pixel >> 8);
      to[2] = static_cast<unsigned char>(pixel);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

} // namespace

void WritePng(cairo_surface_t* picture, const std::filesystem::path& file) {
  const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
  if (cairo_image_surface_get_format(picture) != CAIRO_FORMAT_RGB24 || width <= 0 || height <= 0) {
    const cairo_status_t status = cairo_surface_write_to_png(picture, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
      throw Error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    return;
  }
  cairo_surface_flush(picture);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw Error("cannot write " + file.string() + ": " + std::strerror(errno));
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  char reason[kPngReasonSize] = "";
  const bool encoded = EncodeRgb(out, cairo_image_surface_get_data(picture), width, height,
                                 cairo_image_surface_get_stride(picture), row.data(), reason);
  bool written = encoded && std::fflush(out) == 0 && !std::ferror(out);
  int error = written ? 0 : errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored); // no half picture under the name
    throw Error("cannot write " + file.string() + ": " +
                (!encoded && reason[0] != '\0' ? std::string(reason) : std::string(std::strerror(error))));
  }
}

} // namespace simhost::render
