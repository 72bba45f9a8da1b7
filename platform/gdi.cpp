#include "platform/gdi.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/lines.h"

namespace platform {

enum class ObjectKind { Pen, Brush, Font };

struct GdiObject {
  ObjectKind kind;
  bool stock = false;
  bool deleted = false; // DeleteObject was called; freed once no device context selects it
  int32_t selections = 0;
  int32_t style = PS_SOLID; // pens: PS_*; brushes: 0 solid, 1 hollow
  COLORREF colour = 0;
  char face[kFaceNameChars] = {};
  int32_t height = 0;
  int32_t weight = FW_NORMAL;
};

struct DeviceContext {
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;
  GdiObject* pen = nullptr;
  GdiObject* brush = nullptr;
  GdiObject* font = nullptr;
  POINT position{0, 0};
  int32_t pattern_phase = 0; // where a styled pen's pattern stands along the current run of lines
  int32_t background_mode = OPAQUE;
  COLORREF background = RGB(255, 255, 255);
  COLORREF text = RGB(0, 0, 0);
};

namespace {

constexpr int32_t kBrushSolid = 0;
constexpr int32_t kBrushHollow = 1;
// Big enough for any display, small enough that width x height never overflows.
constexpr int32_t kMaxSurfaceSide = 8192;
constexpr int32_t kMaxTextLength = 4096;
constexpr int32_t kSystemFontHeight = 16;

GdiObject StockWhiteBrush{.kind = ObjectKind::Brush, .stock = true, .style = kBrushSolid, .colour = RGB(255, 255, 255)};
GdiObject StockBlackBrush{.kind = ObjectKind::Brush, .stock = true, .style = kBrushSolid, .colour = RGB(0, 0, 0)};
GdiObject StockNullBrush{.kind = ObjectKind::Brush, .stock = true, .style = kBrushHollow};
GdiObject StockWhitePen{.kind = ObjectKind::Pen, .stock = true, .style = PS_SOLID, .colour = RGB(255, 255, 255)};
GdiObject StockBlackPen{.kind = ObjectKind::Pen, .stock = true, .style = PS_SOLID, .colour = RGB(0, 0, 0)};
GdiObject StockNullPen{.kind = ObjectKind::Pen, .stock = true, .style = PS_NULL};
GdiObject StockSystemFont{.kind = ObjectKind::Font, .stock = true, .face = "System", .height = kSystemFontHeight,
                          .weight = FW_BOLD};

struct Registry {
  std::mutex lock;
  std::unordered_set<GdiObject*> objects;
  std::unordered_set<DeviceContext*> contexts;
  std::atomic<TextRasteriser> rasteriser{nullptr};
  std::atomic<void*> rasteriser_context{nullptr};
};

Registry& Objects() {
  static Registry registry;
  return registry;
}

// Counts the handles that stopped being valid (deleted device contexts and objects); changed under
// the registry's lock, read without it. Constant-initialised: reading it needs no guard.
constinit std::atomic<uint64_t> Retired{0};

// The device context this thread last found live, and how many handles had been retired then. A
// surface is drawn on by one thread, call after call: while no handle anywhere has been retired
// since, it is still live, and its calls need neither the lock nor the registry.
struct LastLive {
  DeviceContext* dc = nullptr;
  uint64_t retired = 0;
};
// Initial-exec: the library is loaded with the program that draws, and the check costs no call.
thread_local LastLive last_live __attribute__((tls_model("initial-exec")));

void Retire(Registry&) { Retired.fetch_add(1, std::memory_order_release); }

bool IsStock(const GdiObject* o) {
  return o == &StockWhiteBrush || o == &StockBlackBrush || o == &StockNullBrush || o == &StockWhitePen ||
         o == &StockBlackPen || o == &StockNullPen || o == &StockSystemFont;
}

// A handle the module may still use: a stock object, or one it created and has not deleted.
bool Usable(Registry& r, GdiObject* o) {
  if (o == nullptr) return false;
  if (IsStock(o)) return true;
  return r.objects.contains(o) && !o->deleted;
}

bool Live(Registry& r, DeviceContext* dc) { return dc != nullptr && r.contexts.contains(dc); }

// Whether a drawing call may use the device context: at once when it is the one this thread last
// found live and nothing was retired since, else by the registry under its lock.
bool Drawable(DeviceContext* dc) {
  if (dc != nullptr && dc == last_live.dc && last_live.retired == Retired.load(std::memory_order_acquire)) return true;
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  if (!Live(r, dc)) return false;
  last_live = {.dc = dc, .retired = Retired.load(std::memory_order_relaxed)};
  return true;
}

GdiObject* Register(Registry& r, GdiObject object) {
  auto* o = new GdiObject(object);
  r.objects.insert(o);
  return o;
}

void Deselect(Registry& r, GdiObject* o) {
  if (o == nullptr || o->stock) return;
  --o->selections;
  if (o->deleted && o->selections <= 0) {
    r.objects.erase(o);
    delete o;
    Retire(r);
  }
}

uint32_t PixelOf(COLORREF c) {
  const uint32_t red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
  return red << 16 | green << 8 | blue;
}

COLORREF ColourOf(uint32_t p) {
  return RGB(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
}

uint32_t* Row(DeviceContext& dc, int64_t y) {
  return dc.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(dc.width);
}

// The pixels of row y from x_first to x_last inclusive, as far as they lie on the surface.
void Span(DeviceContext& dc, int64_t y, int64_t x_first, int64_t x_last, uint32_t pixel) {
  if (y < 0 || y >= dc.height) return;
  x_first = std::max<int64_t>(x_first, 0);
  x_last = std::min<int64_t>(x_last, dc.width - 1);
  if (x_first > x_last) return;
  std::fill_n(Row(dc, y) + x_first, x_last - x_first + 1, pixel);
}

// On and off run lengths of the cosmetic pen styles, in pixels.
struct Pattern {
  int32_t on, off;
};
Pattern PatternOf(int32_t style) {
  switch (style) {
    case PS_DOT: return {3, 3};
    case PS_DASH: return {18, 6};
    default: return {1, 0};
  }
}

// Where a solid pen leaves the pattern of a styled one drawn on from the same point: the period of
// one pixel, times the 64 the styled pens keep.
constexpr int64_t kSolidPhases = 64;

// Wide enough for the products of two coordinate spans, which can pass 2^64 between far-off ends.
__extension__ typedef __int128 Wide;

// Pixel i of the line from (x0, y0) with major length n along the major axis: the minor coordinate
// is rounded from the exact line, so the pixels are the same however the line is clipped. Where the
// line passes exactly halfway between two pixels, GDI takes the one away from the start in some
// directions and the one towards it in the others (its Bresenham error term has a bias in octants
// 3, 5, 6 and 8, counted anticlockwise from +x with y down); `tie` is major_len for away,
// major_len - 1 for towards. Returns the quotient of (2 i minor_len + tie) / (2 major_len) and its
// remainder.
struct Minor {
  int64_t offset, remainder;
};
Minor MinorAt(int64_t i, int64_t major_len, int64_t minor_len, int64_t tie) {
  const Wide numerator = Wide{2} * i * minor_len + tie, denominator = Wide{2} * major_len;
  // Most lines are short: their products fit a machine word, whose division is far cheaper.
  constexpr Wide kWord = Wide{1} << 62;
  if (numerator < kWord && denominator < kWord) {
    const auto n = static_cast<int64_t>(numerator), d = static_cast<int64_t>(denominator);
    return {n / d, n % d};
  }
  return {static_cast<int64_t>(numerator / denominator), static_cast<int64_t>(numerator % denominator)};
}

// ceil(a / b) for a >= 0 and b > 0, held below 2^62 (beyond any step count).
int64_t CeilQuotient(Wide a, Wide b) {
  constexpr Wide kWord = Wide{1} << 62;
  if (a < kWord && b < kWord) {
    const auto n = static_cast<int64_t>(a), d = static_cast<int64_t>(b);
    return n / d + (n % d != 0 ? 1 : 0);
  }
  const Wide q = a / b + (a % b != 0 ? 1 : 0);
  return q < kWord ? static_cast<int64_t>(q) : static_cast<int64_t>(kWord);
}

void DrawLine(DeviceContext& dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const GdiObject* pen = dc.pen;
  const int64_t dx = static_cast<int64_t>(x1) - x0, dy = static_cast<int64_t>(y1) - y0;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int64_t n = std::max(adx, ady); // pixels drawn: the end point is left out
  if (pen == nullptr || pen->style == PS_NULL || n == 0) {
    dc.pattern_phase = static_cast<int32_t>((dc.pattern_phase + n) % 1024);
    return;
  }
  const bool x_major = adx >= ady;
  const int64_t tie = TiesAwayFromStart(dx, dy) ? n : n - 1;
  const bool inside =
      x0 >= 0 && y0 >= 0 && x1 >= 0 && y1 >= 0 && x0 < dc.width && x1 < dc.width && y0 < dc.height && y1 < dc.height;
  if (inside && pen->style == PS_SOLID) {
    // The common case, a solid line with both ends on the surface: nothing to cut.
    SolidLineInside({.pixels = dc.pixels.data(), .width = dc.width, .height = dc.height, .stride = dc.width},
                    PixelOf(pen->colour), x0, y0, x1, y1);
    dc.pattern_phase = static_cast<int32_t>((dc.pattern_phase + n) % kSolidPhases);
    return;
  }
  const int64_t major0 = x_major ? x0 : y0, minor0 = x_major ? y0 : x0;
  const int64_t major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t major_limit = x_major ? dc.width : dc.height, minor_limit = x_major ? dc.height : dc.width;
  const int64_t minor_len = x_major ? ady : adx;

  // A line with both ends on the surface has every pixel on it, from its first step on.
  int64_t lo = 0, hi = n - 1;
  if (!inside) {
    // Steps whose major coordinate lies on the surface.
    if (major_step > 0) {
      lo = std::max(lo, -major0);
      hi = std::min(hi, major_limit - 1 - major0);
    } else {
      lo = std::max(lo, major0 - (major_limit - 1));
      hi = std::min(hi, major0);
    }
    if (lo > hi) return;
    // The minor coordinate only ever moves one way, so its bounds cut the step range at two points,
    // each found from the rounding rule by one division: with q(i) the minor offset of step i, the
    // minor coordinate stays on the surface while A <= q(i) <= B.
    const int64_t a = minor_step > 0 ? -minor0 : minor0 - (minor_limit - 1);
    const int64_t b = minor_step > 0 ? minor_limit - 1 - minor0 : minor0;
    if (b < 0) return;
    if (minor_len == 0) {
      if (a > 0) return;
    } else {
      // q(i) >= A from i = ceil((2nA - t) / 2m) on; q(i) <= B up to i = ceil((2n(B + 1) - t) / 2m) - 1.
      const Wide rise = Wide{2} * minor_len;
      if (a > 0) lo = std::max(lo, CeilQuotient(Wide{2} * n * a - tie, rise));
      hi = std::min(hi, CeilQuotient(Wide{2} * n * (Wide{b} + 1) - tie, rise) - 1);
    }
  }
  if (lo > hi) return;

  const Pattern pattern = PatternOf(pen->style);
  const int64_t period = pattern.on + pattern.off;
  const uint32_t ink = PixelOf(pen->colour), paper = PixelOf(dc.background);
  // Stepped from the first pixel drawn: one step along the major axis per pixel, and one along the
  // minor axis whenever the remainder of the rounding passes the denominator, which it can do at
  // most once a step, the minor length being at most the major one. Every pixel from lo to hi lies
  // on the surface (the bounds above), so the index never leaves the buffer while it is written.
  const Minor start = inside ? Minor{0, tie} : MinorAt(lo, n, minor_len, tie);
  const int64_t x_first = x_major ? major0 + major_step * lo : minor0 + minor_step * start.offset;
  const int64_t y_first = x_major ? minor0 + minor_step * start.offset : major0 + major_step * lo;
  const int64_t width = dc.width;
  const int64_t major_stride = x_major ? major_step : major_step * width;
  const int64_t minor_stride = x_major ? minor_step * width : minor_step;
  const int64_t rise = 2 * minor_len, run = 2 * n;
  int64_t remainder = start.remainder;
  int64_t at = y_first * width + x_first;
  uint32_t* pixels = dc.pixels.data();
  if (pattern.off == 0 && minor_len == 0 && x_major) {
    // Across a row: a run of pixels.
    std::fill_n(pixels + (major_step > 0 ? at : at - (hi - lo)), hi - lo + 1, ink);
  } else if (pattern.off == 0) {
    for (int64_t i = lo; i <= hi; ++i) {
      pixels[at] = ink;
      at += major_stride;
      if ((remainder += rise) >= run) {
        remainder -= run;
        at += minor_stride;
      }
    }
  } else {
    const bool opaque = dc.background_mode == OPAQUE;
    int64_t phase = (dc.pattern_phase + lo) % period;
    for (int64_t i = lo; i <= hi; ++i) {
      if (phase < pattern.on) pixels[at] = ink;
      else if (opaque) pixels[at] = paper;
      if (++phase == period) phase = 0;
      at += major_stride;
      if ((remainder += rise) >= run) {
        remainder -= run;
        at += minor_stride;
      }
    }
  }
  dc.pattern_phase = static_cast<int32_t>((dc.pattern_phase + n) % (period * 64));
}

void Normalise(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

bool HasPen(const DeviceContext& dc) { return dc.pen != nullptr && dc.pen->style != PS_NULL; }
bool HasBrush(const DeviceContext& dc) { return dc.brush != nullptr && dc.brush->style != kBrushHollow; }

// The columns of row y inside the ellipse inscribed in [left, right) x [top, bottom), by pixel centres.
struct RowSpan {
  int64_t first, last; // empty when first > last
};
RowSpan EllipseRow(double cx, double cy, double a, double b, int64_t y) {
  const double py = (static_cast<double>(y) + 0.5 - cy) / b;
  if (py < -1.0 || py > 1.0) return {1, 0};
  const double half = a * std::sqrt(std::max(0.0, 1.0 - py * py));
  return {static_cast<int64_t>(std::ceil(cx - half - 0.5)), static_cast<int64_t>(std::floor(cx + half - 0.5))};
}

// Boxes wider or taller than this keep the per-row rule below: walking their outline would cost
// their size, which a value from outside could make as large as it likes.
constexpr int64_t kMaxWalkedEllipse = 4 * kMaxSurfaceSide;

// The ellipse by rows, from pixel centres: a pixel is on the outline unless its four neighbours are
// all inside.
void EllipseByRows(DeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const double cx = (static_cast<double>(left) + right) / 2.0, cy = (static_cast<double>(top) + bottom) / 2.0;
  const double a = (static_cast<double>(right) - left) / 2.0, b = (static_cast<double>(bottom) - top) / 2.0;
  const bool pen = HasPen(dc), brush = HasBrush(dc);
  const uint32_t ink = pen ? PixelOf(dc.pen->colour) : 0, fill = brush ? PixelOf(dc.brush->colour) : 0;
  const int64_t y_first = std::max<int64_t>(top, 0),
                y_last = std::min<int64_t>(static_cast<int64_t>(bottom) - 1, dc.height - 1);
  for (int64_t y = y_first; y <= y_last; ++y) {
    const RowSpan row = EllipseRow(cx, cy, a, b, y);
    if (row.first > row.last) continue;
    if (!pen) {
      Span(dc, y, row.first, row.last, fill);
      continue;
    }
    const RowSpan above = EllipseRow(cx, cy, a, b, y - 1), below = EllipseRow(cx, cy, a, b, y + 1);
    const bool rows_around = above.first <= above.last && below.first <= below.last;
    const int64_t in_first = std::max({row.first + 1, above.first, below.first});
    const int64_t in_last = std::min({row.last - 1, above.last, below.last});
    if (!rows_around || in_first > in_last) {
      Span(dc, y, row.first, row.last, ink);
      continue;
    }
    Span(dc, y, row.first, in_first - 1, ink);
    Span(dc, y, in_last + 1, row.last, ink);
    if (brush) Span(dc, y, in_first, in_last, fill);
  }
}

void Dot(DeviceContext& dc, int64_t x, int64_t y, uint32_t pixel) {
  if (x >= 0 && y >= 0 && x < dc.width && y < dc.height) Row(dc, y)[x] = pixel;
}

// The ellipse in the w x h pixels from (left, top), as GDI draws it: the outline is the midpoint
// walk of one quarter (the error of each step towards the ideal curve decides whether it moves in
// x, in y or in both), mirrored into the other three, one pixel per point; the inside is filled row
// by row between the outline's points.
void EllipseWalk(DeviceContext& dc, int64_t left, int64_t top, int64_t w, int64_t h) {
  const bool pen = HasPen(dc), brush = HasBrush(dc);
  if (!pen && !brush) return;
  // Without a pen the outline's pixels take the brush.
  const uint32_t ink = pen ? PixelOf(dc.pen->colour) : PixelOf(dc.brush->colour);
  const uint32_t fill = brush ? PixelOf(dc.brush->colour) : 0;
  const int64_t a = w - 1, b = h - 1; // the outline's extent from its first pixel to its last
  const Wide a2 = Wide{a} * a, b2 = Wide{b} * b;
  const Wide step_x = 8 * b2, step_y = 8 * a2;
  // Error terms of the implicit curve b^2 x^2 + a^2 y^2 = a^2 b^2 / 4 around the quarter's start,
  // scaled by 4 (and shifted by half a pixel in y when the height is even).
  Wide dx = 4 * b2 * (1 - a), dy = 4 * a2 * (1 + b % 2), err = dx + dy + a2 * (b % 2);
  int64_t x = a, y = h / 2;
  // The rows of the lower right quarter; each row's innermost point ends where the next row starts.
  const auto finish_row = [&](int64_t row_y, int64_t inner_x) {
    if (!brush) return;
    const int64_t mirror_x = a - inner_x; // the same point in the left half
    if (mirror_x + 1 > inner_x - 1) return;
    Span(dc, top + row_y, left + mirror_x + 1, left + inner_x - 1, fill);
    Span(dc, top + (b - row_y), left + mirror_x + 1, left + inner_x - 1, fill);
  };
  while (x >= w / 2) {
    Dot(dc, left + x, top + y, ink);
    Dot(dc, left + (a - x), top + y, ink);
    Dot(dc, left + x, top + (b - y), ink);
    Dot(dc, left + (a - x), top + (b - y), ink);
    const Wide e2 = 2 * err;
    const int64_t row = y, inner = x;
    if (e2 >= dx) {
      --x;
      dx += step_x;
      err += dx;
    }
    if (e2 <= dy) {
      finish_row(row, inner);
      ++y;
      dy += step_y;
      err += dy;
    } else if (x < w / 2) {
      finish_row(row, inner);
    }
  }
}
} // namespace

HPEN CreatePen(int32_t style, int32_t width, COLORREF colour) {
  if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL) return nullptr;
  (void)width; // every pen draws one pixel wide: the map asks for nothing else
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  return Register(r, {.kind = ObjectKind::Pen, .style = style, .colour = colour & 0xFFFFFFu});
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  return Register(r, {.kind = ObjectKind::Brush, .style = kBrushSolid, .colour = colour & 0xFFFFFFu});
}

HFONT CreateFontA(int32_t height, int32_t, int32_t, int32_t, int32_t weight, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, const char* face) {
  GdiObject font{.kind = ObjectKind::Font, .height = height, .weight = weight <= 0 ? FW_NORMAL : weight};
  if (face != nullptr) {
    // Windows keeps at most LF_FACESIZE - 1 characters of the face name.
    std::size_t n = strnlen(face, kFaceNameChars - 1);
    std::memcpy(font.face, face, n);
    font.face[n] = '\0';
  }
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  return Register(r, font);
}

HGDIOBJ GetStockObject(int32_t which) {
  switch (which) {
    case WHITE_BRUSH: return &StockWhiteBrush;
    case BLACK_BRUSH: return &StockBlackBrush;
    case NULL_BRUSH: return &StockNullBrush;
    case WHITE_PEN: return &StockWhitePen;
    case BLACK_PEN: return &StockBlackPen;
    case NULL_PEN: return &StockNullPen;
    default: return nullptr;
  }
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  // What is already selected (and so still allocated) changes nothing.
  if (object != nullptr && Drawable(dc) && (object == dc->pen || object == dc->brush || object == dc->font) &&
      !object->deleted)
    return object;
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  if (!Live(r, dc) || !Usable(r, object)) return nullptr;
  GdiObject** slot = object->kind == ObjectKind::Pen ? &dc->pen : object->kind == ObjectKind::Brush ? &dc->brush : &dc->font;
  GdiObject* previous = *slot;
  if (previous == object) return previous;
  *slot = object;
  if (!object->stock) ++object->selections;
  // The previous object's handle goes back to the caller, so it stays alive unless it was deleted.
  const bool freed = previous != nullptr && previous->deleted && previous->selections <= 1;
  Deselect(r, previous);
  return freed ? nullptr : previous;
}

BOOL DeleteObject(HGDIOBJ object) {
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  if (object == nullptr) return 0;
  if (IsStock(object)) return 1;
  if (!r.objects.contains(object) || object->deleted) return 0;
  object->deleted = true;
  Retire(r);
  if (object->selections <= 0) {
    r.objects.erase(object);
    delete object;
  }
  return 1;
}

BOOL MoveToEx(HDC dc, int32_t x, int32_t y, POINT* previous) {
  if (!Drawable(dc)) return 0;
  if (previous != nullptr) *previous = dc->position;
  dc->position = {x, y};
  dc->pattern_phase = 0;
  return 1;
}

BOOL LineTo(HDC dc, int32_t x, int32_t y) {
  if (!Drawable(dc)) return 0;
  DrawLine(*dc, dc->position.x, dc->position.y, x, y);
  dc->position = {x, y};
  return 1;
}

BOOL Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!Drawable(dc)) return 0;
  Normalise(left, top, right, bottom);
  if (right == left || bottom == top) return 1;
  const bool pen = HasPen(*dc);
  if (HasBrush(*dc)) {
    // Inside the outline; without a pen Windows fills a box one pixel smaller to the right and bottom.
    const int64_t inset = pen ? 1 : 0;
    const uint32_t fill = PixelOf(dc->brush->colour);
    const int64_t y_first = std::max<int64_t>(static_cast<int64_t>(top) + inset, 0);
    const int64_t y_last = std::min<int64_t>(static_cast<int64_t>(bottom) - 2, dc->height - 1);
    const int64_t x_first = std::max<int64_t>(static_cast<int64_t>(left) + inset, 0);
    const int64_t x_last = std::min<int64_t>(static_cast<int64_t>(right) - 2, dc->width - 1);
    if (y_first <= y_last && x_first <= x_last) {
      // One row filled, the others copied from it, in pieces the size of a row: a clear of the
      // whole surface costs about its bytes over the width of the widest moves.
      Span(*dc, y_first, x_first, x_last, fill);
      const uint32_t* first = Row(*dc, y_first) + x_first;
      const std::size_t bytes = static_cast<std::size_t>(x_last - x_first + 1) * sizeof(uint32_t);
      for (int64_t y = y_first + 1; y <= y_last; ++y) std::memcpy(Row(*dc, y) + x_first, first, bytes);
    }
  }
  if (pen) {
    const POINT keep = dc->position;
    const int32_t phase = dc->pattern_phase;
    dc->pattern_phase = 0;
    DrawLine(*dc, left, top, right - 1, top);
    DrawLine(*dc, right - 1, top, right - 1, bottom - 1);
    DrawLine(*dc, right - 1, bottom - 1, left, bottom - 1);
    DrawLine(*dc, left, bottom - 1, left, top);
    if (right - left == 1 || bottom - top == 1) { // a one-pixel box has no run the lines above reach
      for (int64_t y = top; y < bottom; ++y) Span(*dc, y, left, static_cast<int64_t>(right) - 1, PixelOf(dc->pen->colour));
    }
    dc->position = keep;
    dc->pattern_phase = phase;
  }
  return 1;
}

BOOL Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!Drawable(dc)) return 0;
  Normalise(left, top, right, bottom);
  if (right == left || bottom == top) return 1;
  const int64_t w = static_cast<int64_t>(right) - left, h = static_cast<int64_t>(bottom) - top;
  if (w > kMaxWalkedEllipse || h > kMaxWalkedEllipse) {
    EllipseByRows(*dc, left, top, right, bottom);
    return 1;
  }
  if (w <= 2 || h <= 2) { // too thin for a curve: GDI draws the box (nothing for a single pixel)
    if (w == 1 && h == 1) return 1;
    const bool pen = HasPen(*dc);
    const uint32_t colour = pen ? PixelOf(dc->pen->colour) : HasBrush(*dc) ? PixelOf(dc->brush->colour) : 0;
    if (!pen && !HasBrush(*dc)) return 1;
    for (int64_t y = top; y < bottom; ++y) Span(*dc, y, left, static_cast<int64_t>(right) - 1, colour);
    return 1;
  }
  EllipseWalk(*dc, left, top, w, h);
  return 1;
}

int32_t DrawTextA(HDC dc, const char* text, int32_t count, RECT* rect, UINT format) {
  TextRequest request{};
  TextRasteriser rasteriser = nullptr;
  void* context = nullptr;
  {
    if (!Drawable(dc) || text == nullptr || rect == nullptr || count < -1) return 0;
    const int32_t length = count == -1 ? static_cast<int32_t>(strnlen(text, kMaxTextLength))
                                       : std::min(count, kMaxTextLength);
    Registry& r = Objects();
    rasteriser = r.rasteriser.load(std::memory_order_acquire);
    context = r.rasteriser_context.load(std::memory_order_acquire);
    const GdiObject* font = dc->font != nullptr ? dc->font : &StockSystemFont;
    request.pixels = dc->pixels.data();
    request.width = dc->width;
    request.height = dc->height;
    request.stride = dc->width;
    request.text = text;
    request.length = length;
    request.rect = *rect;
    Normalise(request.rect.left, request.rect.top, request.rect.right, request.rect.bottom);
    const RECT whole{0, 0, dc->width, dc->height};
    request.clip = (format & DT_NOCLIP) ? whole
                                        : RECT{std::max(request.rect.left, 0), std::max(request.rect.top, 0),
                                               std::min(request.rect.right, dc->width), std::min(request.rect.bottom, dc->height)};
    request.format = format;
    std::memcpy(request.face, font->face, sizeof request.face);
    request.face[kFaceNameChars - 1] = '\0';
    request.font_height = font->height;
    request.font_weight = font->weight;
    request.text_colour = dc->text;
    request.background_colour = dc->background;
    request.background_mode = dc->background_mode;
  }
  if (rasteriser == nullptr || request.length == 0) return 0;
  return std::max(0, rasteriser(context, &request));
}

int32_t SetBkMode(HDC dc, int32_t mode) {
  if (!Drawable(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->background_mode, mode);
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  if (!Drawable(dc)) return 0;
  return std::exchange(dc->text, colour & 0xFFFFFFu);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  if (!Drawable(dc)) return 0;
  return std::exchange(dc->background, colour & 0xFFFFFFu);
}

COLORREF GetPixel(HDC dc, int32_t x, int32_t y) {
  constexpr COLORREF kInvalid = 0xFFFFFFFFu;
  if (!Drawable(dc) || x < 0 || y < 0 || x >= dc->width || y >= dc->height) return kInvalid;
  return ColourOf(dc->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(dc->width) + static_cast<std::size_t>(x)]);
}

BOOL GdiFlush() { return 1; }

HDC CreateSurfaceDC(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  auto* dc = new DeviceContext;
  dc->width = width;
  dc->height = height;
  dc->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  dc->pen = &StockBlackPen;
  dc->brush = &StockWhiteBrush;
  dc->font = &StockSystemFont;
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  r.contexts.insert(dc);
  return dc;
}

BOOL DeleteDC(HDC dc) {
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  if (!Live(r, dc)) return 0;
  Deselect(r, dc->pen);
  Deselect(r, dc->brush);
  Deselect(r, dc->font);
  r.contexts.erase(dc);
  delete dc;
  Retire(r);
  return 1;
}

uint32_t* SurfacePixels(HDC dc, int32_t* width, int32_t* height, int32_t* stride) {
  if (!Drawable(dc)) return nullptr;
  if (width != nullptr) *width = dc->width;
  if (height != nullptr) *height = dc->height;
  if (stride != nullptr) *stride = dc->width;
  return dc->pixels.data();
}

void SetTextRasteriser(TextRasteriser rasteriser, void* context) {
  Registry& r = Objects();
  std::lock_guard guard(r.lock);
  r.rasteriser_context.store(context, std::memory_order_release);
  r.rasteriser.store(rasteriser, std::memory_order_release);
}

} // namespace platform
