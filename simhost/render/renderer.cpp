/*
 * Draws one gauge onto a cairo context from its element rows, the values that move them and the
 * records that say what is shown now. DrawGauge sets up a space of design pixels, then takes the
 * elements in table order, so a later one covers an earlier one, and hands each to the drawing
 * function for its kind. The placement's scale lives in the cairo matrix, which lets those
 * functions work in design pixels. NeedleAngle and MovingOffset turn a value into an angle or a
 * shift, and shifts are limited before cairo sees them. Each element is drawn inside its own save
 * and restore.
 */
#include "simhost/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

#include "simhost/finite.h"
#include "simhost/render/fonts.h"
#include "simhost/render/layout.h"

namespace simhost::render {
namespace {

// Offsets beyond this many design pixels only push a picture out of sight; limiting them keeps
// cairo's fixed-point coordinates in range whatever the values.
constexpr double kMaxOffsetPx = 100000.0;
// An icon index beyond this is no picture the module carries.
constexpr double kMaxIconIndex = 65536.0;
// These stand in when a string row gives no size: five cells without height or width make a box 10
// high and 5 * 10 * 0.6 = 30 wide.
constexpr double kDefaultTextHeight = 10.0;
constexpr double kDefaultCellWidthPerHeight = 0.6;
// cairo's simple font selection knows only normal and bold, so a numeric weight is cut in two
// here.
constexpr int kBoldWeight = 600;
constexpr double kPlaceholderSide = 12.0;
// Shares of full light, which is 1.0; at 0.25 an element is covered with black of opacity 0.75.
constexpr double kDuskLevel = 0.6, kNightLevel = 0.25;

// Finite comes first because a NaN fails the comparisons in std::clamp and would come out
// unchanged.
double Limited(double v) { return std::clamp(Finite(v), -kMaxOffsetPx, kMaxOffsetPx); }
double Radians(double deg) { return deg * std::numbers::pi / 180.0; }

// Red is in the lowest byte and the top byte is ignored: 0x0000FF gives (1, 0, 0), pure red.
void SetColour(cairo_t* cr, uint32_t bbggrr, double alpha = 1.0) {
  cairo_set_source_rgba(cr, (bbggrr & 0xFF) / 255.0, ((bbggrr >> 8) & 0xFF) / 255.0, ((bbggrr >> 16) & 0xFF) / 255.0,
                        alpha);
}

// Given as a double so that halving an odd size, as DrawSprite does, keeps the half pixel.
double Width(cairo_surface_t* s) { return cairo_image_surface_get_width(s); }
double Height(cairo_surface_t* s) { return cairo_image_surface_get_height(s); }

// A picture drawn at a whole multiple of its size, upright, onto whole pixels is drawn pixel for
// pixel (each of its pixels a square of the multiple): smoothing would only soften its lines.
// Anything turned, or at another scale, is filtered as usual.
bool WholePixels(const cairo_matrix_t& picture_to_device) {
  // The small tolerance accepts scales and offsets that miss a whole number only by floating-point
  // rounding.
  const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-9; };
  const cairo_matrix_t& m = picture_to_device;
  // The two scales may differ, so 2 by 3 passes, while a shrunken or mirrored picture does not.
  // The offset is tested in device pixels: 10.5 design pixels at scale 2 is 21 and counts as
  // whole.
  return m.xy == 0.0 && m.yx == 0.0 && m.xx >= 1.0 && m.yy >= 1.0 && whole(m.xx) && whole(m.yy) && whole(m.x0) &&
         whole(m.y0);
}

// The filter belongs to the source pattern, and setting a source surface makes a new pattern, so
// the filter has to be chosen after that call. The test uses the current matrix moved by x and y,
// which is where the picture's own pixels will land.
void SetPictureSource(cairo_t* cr, cairo_surface_t* picture, double x, double y) {
  cairo_set_source_surface(cr, picture, x, y);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_matrix_translate(&m, x, y);
  if (WholePixels(m)) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
}

void Paint(cairo_t* cr, cairo_surface_t* picture, double x, double y) {
  SetPictureSource(cr, picture, x, y);
  cairo_paint(cr);
}

// A picture the module should carry but does not: a box that cannot be missed.
void Placeholder(cairo_t* cr, double x, double y, double w, double h) {
  // The half-pixel inset puts the one-pixel outline on whole pixels at scale 1. Filling with the
  // path preserved lets a single stroke draw both the outline and the diagonals.
  cairo_save(cr);
  cairo_rectangle(cr, x + 0.5, y + 0.5, std::max(w - 1.0, 1.0), std::max(h - 1.0, 1.0));
  cairo_set_source_rgba(cr, 1.0, 0.0, 1.0, 0.25);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x, y + h);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A gauge without its background: a dark face with its name, so the panel shows where it is.
void GaugePlaceholder(cairo_t* cr, const mirl::GaugeRow& g, Size design) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, design.width, design.height);
  cairo_set_source_rgb(cr, 0.16, 0.18, 0.21);
  cairo_fill(cr);
  cairo_rectangle(cr, 0.5, 0.5, design.width - 1.0, design.height - 1.0);
  cairo_set_source_rgb(cr, 1.0, 0.0, 1.0);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // At most 64 bytes of the name are read, so one without a terminator in that range is cut there.
  const std::string name = g.name != nullptr ? ToUtf8(std::string_view(g.name, strnlen(g.name, 64))) : "?";
  cairo_select_font_face(cr, InstalledFamily("Tahoma"), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // A sixth of the gauge's height within 6 to 14: a gauge 60 high gets size 10, one 300 high gets
  // 14.
  cairo_set_font_size(cr, std::clamp(design.height / 6.0, 6.0, 14.0));
  cairo_text_extents_t te;
  cairo_text_extents(cr, name.c_str(), &te);
  cairo_move_to(cr, (design.width - te.x_advance) / 2.0, (design.height + te.height) / 2.0);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
  cairo_show_text(cr, name.c_str());
  cairo_restore(cr);
}

// What the element functions share while one gauge is drawn. It only borrows its references, so it
// must not outlive the DrawGauge call. The scale is already in the cairo matrix; DrawStatic needs
// it separately to turn displayed pixels back into design pixels.
struct Context {
  cairo_t* cr;
  Bitmaps& bitmaps;
  const GaugeInput& in;
  Scale scale;
};

// Sources are tried in order: a picture supplied for this index when the row has the flag for it,
// then the row's bitmap, then a placeholder. The first element stands for the whole gauge and gets
// the large placeholder; another element with bitmap 0 draws nothing.
void DrawStatic(Context& c, const mirl::ElementRow& e, int index, bool root, Size design) {
  if ((e.flags & host::ImageCreateDibSection) && c.in.surface) {
    // cairo reads the pixel memory directly, so a buffer shorter than width times height is
    // refused here. The cast comes before the multiplication so the product is formed in size_t.
    if (const SurfacePicture* p = c.in.surface(index); p != nullptr && p->width > 0 && p->height > 0 &&
                                                     p->pixels.size() >= static_cast<std::size_t>(p->width) * p->height) {
      // The surface wraps the pixels without copying them, so they must stay alive and unchanged
      // until it is destroyed below. The const_cast only satisfies cairo's signature: the surface
      // is used as a source and not drawn on.
      cairo_surface_t* s = cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(p->pixels.data())), CAIRO_FORMAT_RGB24, p->width,
          p->height, p->width * static_cast<int>(sizeof(uint32_t)));
      // The picture covers the element's bitmap; it was made at the displayed size of one placement,
      // and another placement of the same gauge may show it larger or smaller.
      const Size bitmap = c.bitmaps.SizeOf(e.bitmap);
      // Without a bitmap the picture keeps its displayed size: 200 pixels at scale 2 become 100
      // design pixels. With a bitmap 100 wide, the same picture is scaled by 100 / 200 to cover
      // it.
      const double w = bitmap.Empty() ? p->width / c.scale.x : bitmap.width;
      const double h = bitmap.Empty() ? p->height / c.scale.y : bitmap.height;
      cairo_save(c.cr);
      cairo_translate(c.cr, e.x, e.y);
      cairo_scale(c.cr, w / p->width, h / p->height);
      // The clip keeps smoothing from spreading the edge pixels beyond the picture.
      cairo_rectangle(c.cr, 0, 0, p->width, p->height);
      cairo_clip(c.cr);
      Paint(c.cr, s, 0, 0);
      cairo_restore(c.cr);
      cairo_surface_destroy(s);
      return;
    }
  }
  if (cairo_surface_t* b = c.bitmaps.Find(e.bitmap)) {
    Paint(c.cr, b, e.x, e.y);
  } else if (root) {
    GaugePlaceholder(c.cr, *c.in.definition, design);
  } else if (e.bitmap != 0) {
    Placeholder(c.cr, e.x, e.y, kPlaceholderSide, kPlaceholderSide);
  }
}

// The value selects a bitmap counted from the row's own id, with the fraction dropped: bitmap 100
// and value 2.9 draw bitmap 102. The range is checked before the cast because converting a double
// that does not fit an int32_t is undefined. An id without a bitmap draws nothing, not even a
// placeholder.
void DrawIcon(Context& c, const mirl::ElementRow& e, double value) {
  if (!std::isfinite(value) || std::fabs(value) > kMaxIconIndex) return;
  const auto index = static_cast<int32_t>(std::trunc(value));
  if (cairo_surface_t* b = c.bitmaps.Find(e.bitmap + index)) Paint(c.cr, b, e.x, e.y);
}

// The row's position is the point on the gauge about which the needle turns, and the pivot is the
// same point inside the needle's picture. Moving there, rotating, then painting at minus the pivot
// makes the two coincide at any angle. A positive angle turns clockwise, since y grows downward.
void DrawNeedle(Context& c, const mirl::ElementRow& e, double value) {
  const mirl::NeedleGeometry& n = e.detail.needle;
  cairo_surface_t* b = c.bitmaps.Find(e.bitmap);
  if (b == nullptr) {
    Placeholder(c.cr, e.x - kPlaceholderSide / 2, e.y - kPlaceholderSide / 2, kPlaceholderSide, kPlaceholderSide);
    return;
  }
  cairo_save(c.cr);
  cairo_translate(c.cr, e.x, e.y);
  // Whole turns are dropped, so 725 degrees is drawn as 5.
  cairo_rotate(c.cr, Radians(std::fmod(NeedleAngle(n, value), 360.0)));
  Paint(c.cr, b, -n.pivot_x, -n.pivot_y);
  cairo_restore(c.cr);
}

// The first value moves the picture across and the second down: 10 at 2 pixels per unit lands 20
// right of the row's position. The product is limited, not the value, so a large factor is covered
// too.
void DrawSlider(Context& c, const mirl::ElementRow& e, const ElementValues& v) {
  cairo_surface_t* b = c.bitmaps.Find(e.bitmap);
  const double x = e.x + Limited(v[0] * e.detail.slider.px_per_unit_x);
  const double y = e.y + Limited(v[1] * e.detail.slider.px_per_unit_y);
  if (b == nullptr) {
    Placeholder(c.cr, x, y, kPlaceholderSide, kPlaceholderSide);
    return;
  }
  Paint(c.cr, b, x, y);
}

// The picture of an element seen through a window bitmap, both found; otherwise a placeholder of
// the window's size (or a small one) stands where the element is, and the answer is false.
bool SeenThroughWindow(Context& c, const mirl::ElementRow& e, int32_t window_bitmap, cairo_surface_t*& picture,
                       cairo_surface_t*& window) {
  picture = c.bitmaps.Find(e.bitmap);
  window = c.bitmaps.Find(window_bitmap);
  if (picture != nullptr && window != nullptr) return true;
  const double w = window ? Width(window) : kPlaceholderSide, h = window ? Height(window) : kPlaceholderSide;
  Placeholder(c.cr, e.x, e.y, w, h);
  return false;
}

// The window stays at the row's position and its alpha serves as the mask, while the image slides
// behind it as the source. The image therefore shows only where the window bitmap is opaque.
void DrawMoving(Context& c, const mirl::ElementRow& e, const ElementValues& v) {
  const mirl::MovingImageGeometry& m = e.detail.moving;
  cairo_surface_t *image = nullptr, *window = nullptr;
  if (!SeenThroughWindow(c, e, m.window_bitmap, image, window)) return;
  const double dx = MovingOffset(v[0], m.min_x, m.max_x, m.px_per_unit_x, Width(image), Width(window));
  const double dy = MovingOffset(v[1], m.min_y, m.max_y, m.px_per_unit_y, Height(image), Height(window));
  SetPictureSource(c.cr, image, e.x + dx, e.y + dy);
  cairo_mask_surface(c.cr, window, e.x, e.y);
}

void DrawSprite(Context& c, const mirl::ElementRow& e, const ElementValues& v) {
  const mirl::SpriteGeometry& s = e.detail.sprite;
  cairo_surface_t *texture = nullptr, *window = nullptr;
  if (!SeenThroughWindow(c, e, s.window_bitmap, texture, window)) return;
  const double rotation = std::fmod(Finite(v[2] * s.factor_rotation), 360.0);
  // Texture pixels to gauge pixels: centred on the display point, shifted in its own frame, turned
  // counterclockwise (a negative angle on a screen whose y grows downward).
  cairo_matrix_t place;
  // The step added last acts first on a texture point: its middle goes to the origin, is shifted,
  // turned, then moved to the display point. With no shift, pixel (100, 50) of a 200 by 100
  // texture lands exactly on the centre. That centre is in gauge pixels and is not relative to the
  // row's position.
  cairo_matrix_init_translate(&place, s.centre_x, s.centre_y);
  cairo_matrix_rotate(&place, -Radians(rotation));
  cairo_matrix_translate(&place, Limited(v[0] * s.factor_x), Limited(v[1] * s.factor_y));
  cairo_matrix_translate(&place, -Width(texture) / 2.0, -Height(texture) / 2.0);
  // Upright and on whole pixels at a whole scale, the texture is drawn pixel for pixel too.
  cairo_matrix_t device;
  cairo_get_matrix(c.cr, &device);
  cairo_matrix_t texture_to_device;
  cairo_matrix_multiply(&texture_to_device, &place, &device);
  // This has to be settled before the inversion below, after which the matrix no longer leads from
  // texture to gauge.
  const bool crisp = WholePixels(texture_to_device);
  // A cairo pattern matrix leads from drawing space to the pattern, the reverse of the placement
  // built above. A placement that cannot be inverted draws nothing.
  if (cairo_matrix_invert(&place) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_t* source = cairo_pattern_create_for_surface(texture);
  cairo_pattern_set_matrix(source, &place);
  if (crisp) cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
  cairo_set_source(c.cr, source);
  cairo_mask_surface(c.cr, window, e.x, e.y);
  cairo_pattern_destroy(source);
}

// A string row with what its published record shows now: the text, colours and highlight.
mirl::ElementRow WithPublishedText(const mirl::ElementRow& e, const host::ElementHeader* record) {
  // The changes go into a copy, leaving the gauge's own table as it is. Without a string record
  // the row is returned unchanged; with one, the font, alignment and box still come from the row.
  mirl::ElementRow shown = e;
  if (record == nullptr || record->element_type != host::ElementType::String) return shown;
  const auto* r = reinterpret_cast<const host::StringElement*>(record);
  mirl::StringGeometry& s = shown.detail.string;
  // The length is bounded by the record's stated maximum and by the row's buffer less one byte for
  // the terminator. A null string gives empty text.
  const std::size_t length =
      r->string == nullptr ? 0 : strnlen(r->string, std::min<std::size_t>(r->max_string_length, sizeof s.text - 1));
  if (r->string != nullptr) std::memcpy(s.text, r->string, length);
  s.text[length] = '\0';
  s.text_colour = r->fg_color;
  s.highlight_colour = r->hilite_color;
  // The end of the selection is exclusive: 2 to 5 highlights characters 2, 3 and 4. A negative
  // start, or an end not after the start, highlights nothing.
  s.highlight_first = r->sel_str < 0 ? 0 : r->sel_str;
  s.highlight_count = r->sel_str < 0 || r->sel_end <= r->sel_str ? 0 : r->sel_end - r->sel_str;
  return shown;
}

// Shown when the record and every ancestor are shown; the guard stops a looped tree.
bool ShownRecord(const host::ElementHeader* h, int32_t limit) {
  // The link to the previous element is followed as the parent. If the limit runs out before a
  // hidden record is met, the answer is shown.
  for (int32_t depth = 0; h != nullptr && depth <= limit; ++depth) {
    if (h->image_flags & host::ImageHidden) return false;
    h = h->previous_element;
  }
  return true;
}

// Text sits on a grid of equal cells, one character to a cell, each centred in its own, so
// characters keep their places when neighbours change. The box clips whatever reaches outside it.
void DrawString(Context& c, const mirl::ElementRow& e) {
  const mirl::StringGeometry& s = e.detail.string;
  const std::string_view bytes(s.text, strnlen(s.text, sizeof s.text));
  std::vector<std::string> chars = Characters(bytes);
  // Without a character count the grid fits the text, with at least one cell so the division below
  // cannot be by zero. Characters beyond the grid are dropped from the end.
  const int cells = s.char_count > 0 ? s.char_count : std::max<int>(static_cast<int>(chars.size()), 1);
  if (chars.size() > static_cast<std::size_t>(cells)) chars.resize(static_cast<std::size_t>(cells));
  const double h = s.height > 0 ? s.height : kDefaultTextHeight;
  const double w = s.width > 0 ? s.width : cells * h * kDefaultCellWidthPerHeight;
  const double cell = w / cells;
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_rectangle(cr, e.x, e.y, w, h);
  cairo_clip(cr);
  if (s.opaque) {
    SetColour(cr, s.background_colour);
    cairo_paint(cr);
  }
  const int count = static_cast<int>(chars.size());
  // Alignment moves the text by cells: four characters in a grid of seven start at cell 3 when
  // right-aligned and at 1.5 when centred.
  const double first_cell = s.align == mirl::TextAlign::Right    ? cells - count
                            : s.align == mirl::TextAlign::Centre ? (cells - count) / 2.0
                                                                 : 0.0;
  const long hl_first = s.highlight_first, hl_end = static_cast<long>(s.highlight_first) + s.highlight_count;
  if (s.highlight_count > 0) {
    SetColour(cr, s.highlight_colour);
    // Only cells holding a character are highlighted, even if the range runs past the text.
    for (int i = 0; i < count; ++i) {
      if (i >= hl_first && i < hl_end) cairo_rectangle(cr, e.x + (first_cell + i) * cell, e.y, cell, h);
    }
    cairo_fill(cr);
  }
  const char* font = s.font != nullptr ? s.font : "";
  const std::string_view cockpit_font(font, strnlen(font, 64));
  const char* family = InstalledFamily(cockpit_font);
  const cairo_font_weight_t weight = s.weight >= kBoldWeight ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
  // The glyphs fill the box's height; a glyph wider than its cell is narrowed to fit.
  cairo_set_font_size(cr, h);
  // The font is measured at size h, then resized so ascent plus descent equals the box height: for
  // h = 20 measuring 25, the size becomes 16. It is measured again because the baseline needs the
  // final metrics.
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double tall = fe.ascent + fe.descent;
  const double size = tall > 0 ? h * h / tall : h;
  cairo_set_font_size(cr, size);
  cairo_font_extents(cr, &fe);
  double widest = 0.0;
  for (const std::string& ch : chars) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, ch.c_str(), &te);
    widest = std::max(widest, te.x_advance);
  }
  // One factor, from the widest character, serves the whole text so its letters stay uniform: an
  // advance of 12 in a cell of 9 gives 0.75.
  const double squeeze = widest > cell && widest > 0 ? cell / widest : 1.0;
  // Centres ascent and descent in the box: with h = 20, ascent 16 and descent 4, the baseline is
  // 16 below the top.
  const double baseline = e.y + (h + fe.ascent - fe.descent) / 2.0;
  SetColour(cr, s.text_colour);
  for (int i = 0; i < count; ++i) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, chars[static_cast<std::size_t>(i)].c_str(), &te);
    const double centre = e.x + (first_cell + i + 0.5) * cell;
    // Saved for each character, so neither a lent face nor the squeeze carries over to the next.
    cairo_save(cr);
    // A face without the character lends it from the next face of the font, same size.
    if (const char* face = FamilyFor(cockpit_font, chars[static_cast<std::size_t>(i)]); face != family) {
      cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, weight);
      cairo_text_extents(cr, chars[static_cast<std::size_t>(i)].c_str(), &te);
    }
    cairo_translate(cr, centre, baseline);
    // Scaling after the move narrows the glyph about the middle of its cell; half the advance is
    // then in squeezed units.
    cairo_scale(cr, squeeze, 1.0);
    cairo_move_to(cr, -te.x_advance / 2.0, 0.0);
    cairo_show_text(cr, chars[static_cast<std::size_t>(i)].c_str());
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

} // namespace

// Takes a named level or a number from 0 to 1, and leaves the level untouched when it returns
// false.
bool ParseLightLevel(const std::string& text, double& level) {
  if (text == "day") return level = 1.0, true;
  if (text == "dusk") return level = kDuskLevel, true;
  if (text == "night") return level = kNightLevel, true;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Empty text needs its own test because strtod stops at its terminator, which looks like a
  // complete number. Trailing characters, as in "0.5x", are refused.
  if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0.0 || v > 1.0) return false;
  level = v;
  return true;
}

// Interpolates linearly between scale points, which must be sorted by value, rising or falling.
// With points (0, 0 degrees) and (100, 180 degrees), 25 gives 45. Values outside the scale stop at
// the end angles, a value that is not finite rests at the first point, and without points the
// value itself is the angle.
double NeedleAngle(const mirl::NeedleGeometry& n, double value) {
  const int count = std::clamp<int>(n.point_count, 0, mirl::kMaxNeedlePoints);
  if (count == 0) return Finite(value);
  const mirl::ScalePoint* p = n.points;
  if (count == 1 || !std::isfinite(value)) return Finite(p[0].angle_deg);
  const bool ascending = p[count - 1].value >= p[0].value;
  const auto before = [&](double a, double b) { return ascending ? a <= b : a >= b; };
  if (before(value, p[0].value)) return p[0].angle_deg;
  if (before(p[count - 1].value, value)) return p[count - 1].angle_deg;
  // Two points may share a value to make a step. With (0, 0), (10, 90), (10, 120) and (20, 180), a
  // value of 10 gives 90, and anything just above it starts from 120.
  for (int i = 1; i < count; ++i) {
    if (before(value, p[i].value)) {
      const double span = p[i].value - p[i - 1].value;
      const double t = span == 0.0 ? 1.0 : (value - p[i - 1].value) / span;
      return p[i - 1].angle_deg + t * (p[i].angle_deg - p[i - 1].angle_deg);
    }
  }
  return p[count - 1].angle_deg;
}

// The image stands at 0 when the value equals the first limit, and the value is held between the
// limits whichever is larger. Equal limits give 0, which also avoids dividing by zero below.
double MovingOffset(double value, double first, double second, double px_per_unit, double image_length,
                    double window_length) {
  if (!std::isfinite(first) || !std::isfinite(second) || first == second) return 0.0;
  const double low = std::min(first, second), high = std::max(first, second);
  const double v = std::isfinite(value) ? std::clamp(value, low, high) : first;
  // With limits 0 and 100 and 2 pixels per unit, a value of 30 moves the image by -60.
  if (px_per_unit != 0.0 && std::isfinite(px_per_unit)) return Limited(-(v - first) * px_per_unit);
  // Without a scale, the range spans the part of the image that does not fit the window: image
  // 300, window 100 and value 25 of 0 to 100 give -50, and 100 gives -200, the image's far end.
  const double t = (v - first) / (second - first);
  return Limited(-t * (image_length - window_length));
}

void DrawGauge(cairo_t* cr, const GaugeInput& in, Bitmaps& bitmaps, const RenderOptions& options) {
  if (cr == nullptr || in.definition == nullptr || in.definition->elements == nullptr) return;
  const mirl::GaugeRow& g = *in.definition;
  const BitmapSizeFn size_of = [&](int32_t id) { return bitmaps.SizeOf(id); };
  // The design size must be known first, as the scale is worked out from it and the placement's
  // size.
  const Size design = DesignSize(g, size_of, in.w, in.h);
  const Scale scale = GaugeScale(design, in.w, in.h);
  const double light = std::clamp(Finite(options.light_level), 0.0, 1.0);
  Context c{cr, bitmaps, in, scale};

  cairo_save(cr);
  cairo_translate(cr, in.x, in.y);
  cairo_scale(cr, scale.x, scale.y);
  cairo_rectangle(cr, 0, 0, design.width, design.height);
  cairo_clip(cr);
  for (int32_t i = 0; i < g.element_count; ++i) {
    const host::ElementHeader* record = in.records != nullptr ? in.records[i] : nullptr;
    // A published record decides visibility by its current flags and those of its ancestors; the
    // table's own answer counts only when there is no record.
    if (record != nullptr ? !ShownRecord(record, g.element_count) : !Shown(g, i)) continue;
    const mirl::ElementRow& e = g.elements[i];
    // Values stay zero when none are supplied or the list is shorter than the table.
    ElementValues v{};
    if (in.values != nullptr && static_cast<std::size_t>(i) < in.values->size()) v = (*in.values)[static_cast<std::size_t>(i)];
    const uint32_t flags = record != nullptr ? record->image_flags : e.flags;
    // An element flagged bright keeps its full colour at any light level.
    const bool dim = !(flags & host::ImageUseBright) && light < 1.0;
    cairo_save(cr);
    // The group gives the element a transparent surface of its own; without it the black below
    // would also darken what earlier elements drew.
    if (dim) cairo_push_group(cr);
    switch (e.kind) {
      case mirl::ElementKind::StaticImage: DrawStatic(c, e, i, i == 0, design); break;
      case mirl::ElementKind::Icon: DrawIcon(c, e, v[0]); break;
      case mirl::ElementKind::Needle: DrawNeedle(c, e, v[0]); break;
      case mirl::ElementKind::Slider: DrawSlider(c, e, v); break;
      case mirl::ElementKind::MovingImage: DrawMoving(c, e, v); break;
      case mirl::ElementKind::Sprite: DrawSprite(c, e, v); break;
      case mirl::ElementKind::String: {
        const mirl::ElementRow shown = WithPublishedText(e, record);
        DrawString(c, shown);
        break;
      }
    }
    if (dim) {
      // Darken only what the element drew: black over it, in proportion to the missing light.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      // At light 0.25 the black has opacity 0.75, so a colour component of 200 becomes 50. The
      // group's transparency is unchanged.
      cairo_set_source_rgba(cr, 0, 0, 0, 1.0 - light);
      cairo_paint(cr);
      cairo_pop_group_to_source(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      cairo_paint(cr);
    }
    // Also drops the sources and matrix changes an element leaves behind, so the next one starts
    // from the gauge's own state.
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

} // namespace simhost::render
