/*
 * Draws a panel window's gauges with cairo, finds the gauge under a point, and names and writes
 * pictures of the window. RenderWindow takes its size from WindowSize, has DrawWindow fill the
 * image and hands it to the caller, who can pass it on to WritePng. WindowSize and GaugeAt share
 * the arithmetic of DesignSize and GaugeScale, so a point is mapped back by the scale that sized
 * the gauge. The host is read through a const reference throughout, while the bitmaps are passed
 * as mutable.
 */
#include "simhost/render/panel_render.h"

#include <libdeflate.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "simhost/render/fonts.h"

namespace simhost::render {
namespace {

constexpr int kMaxWindowSide = 8192;
constexpr double kPanelGrey = 0.23; // the cockpit's panel paint behind the gauges
// Service gauges are this narrow: a bare image that only makes the host call them. The window
// names each under its image, so that the boxes say what they are.
constexpr int32_t kServiceGaugeWidthMm = 10;
constexpr double kCaptionSize = 11.0, kCaptionGap = 3.0, kCaptionGrey = 0.78;

// Centres the name under the gauge's place by its advance width. Cairo positions text by its
// baseline, so the font's ascent is added to put the top of the line kCaptionGap below the place.
// The save and restore keep the font and colour from reaching the next gauge.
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

// The result borrows from the host: values points at the host's own object and the surface
// callback holds the host by reference, so it must not outlive the host. The gauge's name is
// copied into the callback. Without published tables, records keeps its default.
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

// A stated size counts when both sides are positive; otherwise the window extends to the furthest
// right and bottom edges of its gauges. Gauges the host cannot find are skipped, but Placed is not
// asked, so a gauge that DrawWindow leaves out still takes up room. The final clamp gives a window
// without gauges one pixel.
Size WindowSize(const PanelWindow& window, const Host& host, Bitmaps& bitmaps) {
  Size s{window.width_mm, window.height_mm};
  if (s.Empty()) {
    // Clears a half-stated size: a width of 500 with a height of 0 would otherwise survive as a
    // minimum in the max below.
    s = {};
    const BitmapSizeFn size_of = [&](int32_t id) { return bitmaps.SizeOf(id); };
    for (const GaugePlacement& p : window.gauges) {
      const mirl::GaugeRow* g = host.FindGauge(p.name);
      if (g == nullptr) continue;
      const Size design = DesignSize(*g, size_of, p.w, p.h);
      const Size placed = PlacedSize(design, GaugeScale(design, p.w, p.h));
      // In wide integers: a place near the end of int plus a size would overflow it.
      const auto reach = [](int at, int side) {
        // A side of 300 at 100 reaches 400; a side of 30 at -50 ends at -20 and is held to 0.
        return static_cast<int>(
            std::clamp(static_cast<long long>(at) + side, 0LL, static_cast<long long>(kMaxWindowSide)));
      };
      s.width = std::max(s.width, reach(p.x, placed.width));
      s.height = std::max(s.height, reach(p.y, placed.height));
    }
  }
  return {std::clamp(s.width, 1, kMaxWindowSide), std::clamp(s.height, 1, kMaxWindowSide)};
}

// Paints in list order, so a later gauge covers an earlier one where they overlap; GaugeAt depends
// on this order.
void DrawWindow(cairo_t* cr, const PanelWindow& window, const Host& host, Bitmaps& bitmaps,
                const RenderOptions& options) {
  cairo_save(cr);
  // The panel's paint is lit like every unlit element.
  const double light = std::isfinite(options.light_level) ? std::clamp(options.light_level, 0.0, 1.0) : 1.0;
  // Full light gives 0.23, 0.25 and 0.27, a slightly blue grey; a level of 0.5 halves each. A
  // level that is not finite counts as full light.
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

// The caller owns the returned surface and must destroy it. Destroying the context drops only the
// context's own reference, and the flush lets the pixels be read directly afterwards.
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

// Searches from the last gauge to the first, so that the one painted on top wins, and skips the
// same gauges as DrawWindow. The point returned is in design pixels.
std::optional<GaugePoint> GaugeAt(const PanelWindow& window, const Host& host, Bitmaps& bitmaps, double x, double y) {
  // A NaN would fail every comparison of the bounds test, pass as a hit and then be cast to int,
  // which is undefined.
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  const BitmapSizeFn size_of = [&](int32_t id) { return bitmaps.SizeOf(id); };
  for (auto p = window.gauges.rbegin(); p != window.gauges.rend(); ++p) {
    if (!host.Placed(p->name)) continue;
    const mirl::GaugeRow* g = host.FindGauge(p->name);
    if (g == nullptr) continue;
    const Size design = DesignSize(*g, size_of, p->w, p->h);
    const Scale scale = GaugeScale(design, p->w, p->h);
    // A gauge at 100 with a 200 wide design placed 300 wide has scale 1.5, so x = 250 gives 100.
    // DesignSize never returns an empty size, which keeps both scales above zero.
    const double gx = (x - p->x) / scale.x, gy = (y - p->y) / scale.y;
    // The left and top edges belong to the gauge, the right and bottom ones do not, so the floored
    // results stay within 0 to width - 1 and 0 to height - 1.
    if (gx < 0 || gy < 0 || gx >= design.width || gy >= design.height) continue;
    return GaugePoint{p->name, static_cast<int>(std::floor(gx)), static_cast<int>(std::floor(gy))};
  }
  return std::nullopt;
}

namespace {

// Lowers letters and turns each run of other characters into one dash, written only when another
// letter or digit follows, so no name starts with a dash or doubles one. Section "PFD Left", title
// "Main (1)" and time 12.5 give "pfd-left-main-1-t12_5.png".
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
// rows at the fastest level of a fast compressor come out a fifth larger than libpng's default
// (every filter tried on every row, zlib's level 6) at a tenth of the work.
constexpr int kPngCompressionLevel = 1;
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kPngEightBitRgb[] = {8, 2, 0, 0, 0}; // depth, colour type, compression, filter, interlace
constexpr unsigned char kPngNoFilter = 0;

// Highest byte first, as PNG requires, whatever the machine's byte order: 768 becomes 0, 0, 3, 0.
void Put32(std::vector<unsigned char>& out, uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The length counts the data alone, while the check covers the type and the data. The type's array
// length of 5 admits a four-letter literal with its terminator, which is not written.
void PutChunk(std::vector<unsigned char>& out, const char (&type)[5], const unsigned char* data, std::size_t size) {
  Put32(out, static_cast<uint32_t>(size));
  const auto* name = reinterpret_cast<const unsigned char*>(type);
  out.insert(out.end(), name, name + 4);
  uint32_t crc = libdeflate_crc32(0, name, 4);
  if (size > 0) { // the check of nothing would be the check's starting value
    out.insert(out.end(), data, data + size);
    crc = libdeflate_crc32(crc, data, size);
  }
  Put32(out, crc);
}

// An opaque picture (cairo's RGB24: one native word a pixel, red in bits 16 to 23) as a PNG of
// 8-bit RGB: the signature, the header, one data chunk of every row unfiltered, the end.
std::vector<unsigned char> EncodeRgb(const unsigned char* data, int width, int height, int stride) {
  // Each row starts with its filter byte, so a width of 100 takes 301 bytes. The widening comes
  // before the multiplication, which keeps it out of int.
  const std::size_t row = 1 + 3 * static_cast<std::size_t>(width);
  std::vector<unsigned char> rows(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const unsigned char* from = data + static_cast<std::ptrdiff_t>(y) * stride;
    unsigned char* to = rows.data() + row * static_cast<std::size_t>(y);
    *to++ = kPngNoFilter;
    for (int x = 0; x < width; ++x, from += 4, to += 3) {
      uint32_t pixel;
      // Read as a native word, so the shifts pick the same colours on either byte order:
      // 0x00336699 gives 0x33, 0x66, 0x99.
      std::memcpy(&pixel, from, sizeof pixel);
      to[0] = static_cast<unsigned char>(pixel >> 16);
      to[1] = static_cast<unsigned char>(pixel >> 8);
      to[2] = static_cast<unsigned char>(pixel);
    }
  }
  std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(kPngCompressionLevel), libdeflate_free_compressor);
  if (!compressor) throw std::bad_alloc();
  // The bound is the largest size the compressor can need for this input, so the output always
  // fits; the resize then cuts the buffer to the bytes really written.
  std::vector<unsigned char> packed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
  packed.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), packed.data(), packed.size()));

  std::vector<unsigned char> png(kPngSignature, kPngSignature + sizeof kPngSignature);
  std::vector<unsigned char> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), kPngEightBitRgb, kPngEightBitRgb + sizeof kPngEightBitRgb);
  PutChunk(png, "IHDR", header.data(), header.size());
  PutChunk(png, "IDAT", packed.data(), packed.size());
  PutChunk(png, "IEND", nullptr, 0);
  return png;
}

} // namespace

void WritePng(cairo_surface_t* picture, const std::filesystem::path& file) {
  const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
  // Other formats, and surfaces that report no size, go to cairo's own writer, whose status
  // becomes the exception's text.
  if (cairo_image_surface_get_format(picture) != CAIRO_FORMAT_RGB24 || width <= 0 || height <= 0) {
    const cairo_status_t status = cairo_surface_write_to_png(picture, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
      throw Error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    return;
  }
  cairo_surface_flush(picture);
  const std::vector<unsigned char> png =
      EncodeRgb(cairo_image_surface_get_data(picture), width, height, cairo_image_surface_get_stride(picture));
  // Opened after the encoding, since "wb" empties an existing file: running out of memory while
  // encoding leaves the old picture in place.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) throw Error("cannot write " + file.string() + ": " + std::strerror(errno));
  // Flushed here so that a full disk shows up while errno still belongs to the write.
  bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size() && std::fflush(out) == 0;
  int error = written ? 0 : errno;
  // The file is closed whether or not the write succeeded, but a failure to close replaces the
  // error only if there was none before, so the first cause is reported.
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored); // no half picture under the name
    throw Error("cannot write " + file.string() + ": " + std::strerror(error));
  }
}

} // namespace simhost::render
