// The map's labels from coverage kept of the host's own text (nd_labels.h).
#include "displays/nd_labels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mirl::displays::nd {
namespace {

using platform::COLORREF;
using platform::HDC;
using platform::HFONT;
using platform::RECT;

constexpr platform::UINT kLabelFormat = platform::DT_CENTER | platform::DT_VCENTER;
// The scratch surface: a label's rectangle at the top, the same rectangle below it for the check, a
// few pixels further right. Each stands clear of the surface's left edge, near which some systems
// place text differently; labels that come as close to the map's left edge take the DrawTextA path.
constexpr int32_t kMaxLabelWidth = 256, kMaxLabelHeight = 64;
constexpr int32_t kMargin = 8, kCheckShift = 3;
constexpr int32_t kScratchWidth = kMaxLabelWidth + 2 * kMargin + kCheckShift;
constexpr int32_t kScratchHeight = 2 * (kMaxLabelHeight + 2 * kMargin);
constexpr int32_t kCheckTop = kMaxLabelHeight + 3 * kMargin;
constexpr int32_t kMaxLabelText = 15;
constexpr int32_t kColumnStep = 8;
// Enough for the labels of the densest map (5000 navaids with names and frequencies) several times
// over; when either fills, everything is forgotten and labels are made again as they come.
constexpr std::size_t kSlots = std::size_t{1} << 14; // a power of two
constexpr std::size_t kMaxKept = kSlots / 4 * 3;
constexpr std::size_t kCoverageBytes = std::size_t{1} << 21;
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr uint32_t kColourBits = 0xFFFFFFu, kOpaque = 0xFF000000u;

enum class Kept : uint8_t { Empty, Coverage, Refused };

struct Entry {
  HFONT font;
  int16_t width, height; // of the label's rectangle
  uint8_t length;
  Kept kept;
  uint64_t text[2]; // the text's bytes, then zeros, its length in the last byte
  // The box of the label's lit pixels inside its rectangle, and where its coverage starts.
  int16_t left, top, columns, rows;
  uint32_t offset;
  // The colour the label was last put on the map in, and its coverage in that colour (source × m
  // for each pixel, beside the coverage), made again when the colour changes.
  uint32_t source;
};

} // namespace

struct LabelCache {
  HDC scratch = nullptr;
  HFONT scratch_font = nullptr;
  HDC target = nullptr;
  HFONT font = nullptr;
  COLORREF colour = 0;
  bool colour_known = false;
  uint32_t* pixels = nullptr;
  int32_t width = 0, height = 0, stride = 0;
  std::size_t used = 0, coverage_used = 0;
  LabelStats stats;
  Entry slots[kSlots];
  uint8_t coverage[kCoverageBytes];
  uint32_t shaded[kCoverageBytes];
  uint32_t background[kMaxLabelWidth * kMaxLabelHeight];
};

namespace {

LabelCache TheCache;

// x * a / 255 for each byte of x, rounded as the host's compositing rounds it: t = x * a + 128,
// then (t + t / 256) / 256, two bytes at a time. Exact for every x and a.
inline uint32_t Scale(uint32_t x, uint32_t a) {
  constexpr uint32_t kPair = 0x00FF00FFu, kHalf = 0x00800080u;
  uint32_t low = (x & kPair) * a + kHalf;
  low = ((low + ((low >> 8) & kPair)) >> 8) & kPair;
  uint32_t high = ((x >> 8) & kPair) * a + kHalf;
  high = ((high + ((high >> 8) & kPair)) >> 8) & kPair;
  return low | high << 8;
}

// An opaque source through coverage m over a pixel d is, byte by byte, source × m + d × (255 - m),
// each product rounded as above. The two never add up past 255 (each is at most its share of it),
// so the sum needs no clamping.

uint32_t PixelOf(COLORREF c) { return kOpaque | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu); }

// The entry's coverage in the source colour, made unless it is in that colour already.
void Shade(LabelCache& cache, Entry& e, uint32_t source) {
  if (e.source == source) return;
  const std::size_t n = static_cast<std::size_t>(e.columns) * static_cast<std::size_t>(e.rows);
  for (std::size_t i = 0; i < n; ++i) cache.shaded[e.offset + i] = Scale(source, cache.coverage[e.offset + i]);
  e.source = source;
}

// One row of a label: columns c ... last - 1 of its coverage m and shaded share over the row's
// pixels. Returns where it stopped; the columns left, fewer than its step, are the caller's.
inline int64_t RowByPixel(uint32_t* row, const uint8_t* m, const uint32_t* shaded, int64_t c, int64_t last) {
  for (; c < last; ++c) {
    const uint32_t a = m[c];
    if (a != 0) row[c] = shaded[c] + Scale(row[c], 255 - a);
  }
  return c;
}

#if defined(__i386__) || defined(__x86_64__)
// The same four or eight pixels at a step, in sixteen-bit lanes, where the processor has the
// instructions (chosen when the module loads): t = x * a + 128, then (t + t / 256) / 256 as
// ((t * 257) >> 16).
[[gnu::target("sse2")]] inline __m128i ScaleLanes(__m128i x, __m128i a) {
  return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}

[[gnu::target("sse2")]] inline void OverFour(uint32_t* pixels, uint32_t four, const uint32_t* shaded) {
  const __m128i zero = _mm_setzero_si128(), all = _mm_set1_epi16(0xFF);
  const __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
  const __m128i pairs = _mm_unpacklo_epi16(m, m);
  const __m128i m01 = _mm_unpacklo_epi32(pairs, pairs), m23 = _mm_unpackhi_epi32(pairs, pairs);
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  const __m128i kept = _mm_packus_epi16(ScaleLanes(_mm_unpacklo_epi8(d, zero), _mm_xor_si128(m01, all)),
                                        ScaleLanes(_mm_unpackhi_epi8(d, zero), _mm_xor_si128(m23, all)));
  const __m128i share = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shaded));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_add_epi8(kept, share));
}

[[gnu::target("sse2")]] inline int64_t RowByFour(uint32_t* row, const uint8_t* m, const uint32_t* shaded, int64_t c,
                                                 int64_t last) {
  for (; c + 4 <= last; c += 4) {
    uint32_t four;
    std::memcpy(&four, m + c, sizeof four);
    if (four != 0) OverFour(row + c, four, shaded + c);
  }
  return c;
}

[[gnu::target("avx2")]] inline __m256i ScaleLanes(__m256i x, __m256i a) {
  return _mm256_mulhi_epu16(_mm256_adds_epu16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(0x80)),
                            _mm256_set1_epi16(0x101));
}

[[gnu::target("avx2")]] inline void OverEight(uint32_t* pixels, const uint8_t* m, const uint32_t* shaded) {
  const __m128i coverage = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m));
  // Each coverage byte into the four bytes of its pixel.
  const __m128i first = _mm_shuffle_epi8(coverage, _mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3));
  const __m128i second = _mm_shuffle_epi8(coverage, _mm_setr_epi8(4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7));
  const __m256i all = _mm256_set1_epi16(0xFF);
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
  const __m256i kept_first =
      ScaleLanes(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(d)), _mm256_xor_si256(_mm256_cvtepu8_epi16(first), all));
  const __m256i kept_second = ScaleLanes(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(d, 1)),
                                         _mm256_xor_si256(_mm256_cvtepu8_epi16(second), all));
  // Packing works within each half of the register: pixels 0 1 4 5 2 3 6 7, put back in order.
  constexpr int kInOrder = 0 | 2 << 2 | 1 << 4 | 3 << 6;
  const __m256i kept = _mm256_permute4x64_epi64(_mm256_packus_epi16(kept_first, kept_second), kInOrder);
  const __m256i share = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shaded));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), _mm256_add_epi8(kept, share));
}

[[gnu::target("avx2")]] inline int64_t RowByEight(uint32_t* row, const uint8_t* m, const uint32_t* shaded, int64_t c,
                                                  int64_t last) {
  for (; c + 8 <= last; c += 8) {
    uint64_t eight;
    std::memcpy(&eight, m + c, sizeof eight);
    if (eight != 0) OverEight(row + c, m + c, shaded + c);
  }
  return RowByFour(row, m, shaded, c, last);
}
#endif

// Where the entry's coverage, with its rectangle's top left at (x, y), lies inside width x height.
struct Clipped {
  int64_t left, top, first_row, last_row, first_column, last_column;
  bool Empty() const { return first_row >= last_row || first_column >= last_column; }
};
inline Clipped Clip(const Entry& e, int32_t width, int32_t height, int64_t x, int64_t y) {
  const int64_t left = x + e.left, top = y + e.top;
  return {.left = left,
          .top = top,
          .first_row = std::max<int64_t>(0, -top),
          .last_row = std::min<int64_t>(e.rows, height - top),
          .first_column = std::max<int64_t>(0, -left),
          .last_column = std::min<int64_t>(e.columns, width - left)};
}

// Puts the entry's coverage in its shaded colour on the pixels, with its rectangle's top left at
// (x, y), as far as it lies inside width x height: by the widest steps the processor has (chosen
// when the module loads), whole rows in one function.
template <typename Row>
[[gnu::always_inline]] inline void CompositeRows(const LabelCache& cache, const Entry& e, uint32_t* pixels,
                                                 int32_t width, int32_t height, int32_t stride, int64_t x, int64_t y,
                                                 Row wide_row) {
  const Clipped k = Clip(e, width, height, x, y);
  if (k.Empty()) return;
  for (int64_t r = k.first_row; r < k.last_row; ++r) {
    const uint8_t* m = cache.coverage + e.offset + r * e.columns;
    const uint32_t* shaded = cache.shaded + e.offset + r * e.columns;
    uint32_t* row = pixels + (k.top + r) * stride + k.left;
    RowByPixel(row, m, shaded, wide_row(row, m, shaded, k.first_column, k.last_column), k.last_column);
  }
}

using CompositeFn = void (*)(const LabelCache& cache, const Entry& e, uint32_t* pixels, int32_t width, int32_t height,
                             int32_t stride, int64_t x, int64_t y);

inline int64_t NoWideRow(uint32_t*, const uint8_t*, const uint32_t*, int64_t c, int64_t) { return c; }

void CompositeByPixel(const LabelCache& cache, const Entry& e, uint32_t* pixels, int32_t width, int32_t height,
                      int32_t stride, int64_t x, int64_t y) {
  CompositeRows(cache, e, pixels, width, height, stride, x, y, NoWideRow);
}

#if defined(__i386__) || defined(__x86_64__)
[[gnu::target("sse2")]] void CompositeByFour(const LabelCache& cache, const Entry& e, uint32_t* pixels, int32_t width,
                                             int32_t height, int32_t stride, int64_t x, int64_t y) {
  CompositeRows(cache, e, pixels, width, height, stride, x, y, RowByFour);
}

[[gnu::target("avx2")]] void CompositeByEight(const LabelCache& cache, const Entry& e, uint32_t* pixels, int32_t width,
                                              int32_t height, int32_t stride, int64_t x, int64_t y) {
  CompositeRows(cache, e, pixels, width, height, stride, x, y, RowByEight);
}
#endif

CompositeFn Widest() {
#if defined(__i386__) || defined(__x86_64__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return CompositeByEight;
  if (__builtin_cpu_supports("sse2")) return CompositeByFour;
#endif
  return CompositeByPixel;
}
const CompositeFn Composite = Widest();

// A label's text as two words: its bytes, zeros after them, and its length in the last byte.
// False for a text with a zero byte, which DrawTextA would draw as it is and no key can tell.
bool KeyOf(const char* text, int32_t length, uint64_t (&key)[2]) {
  unsigned char bytes[sizeof key] = {};
  for (int32_t i = 0; i < length; ++i) {
    if (text[i] == '\0') return false;
    bytes[i] = static_cast<unsigned char>(text[i]);
  }
  bytes[sizeof bytes - 1] = static_cast<unsigned char>(length);
  std::memcpy(key, bytes, sizeof key);
  return true;
}

uint64_t Hash(HFONT font, int32_t width, int32_t height, const uint64_t (&key)[2]) {
  uint64_t h = reinterpret_cast<uintptr_t>(font) * 0x9E3779B97F4A7C15ull;
  const auto mix = [&](uint64_t v) {
    h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  };
  mix(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
  mix(key[0]);
  mix(key[1]);
  return h;
}

bool Same(const Entry& e, HFONT font, int32_t width, int32_t height, const uint64_t (&key)[2]) {
  return e.text[0] == key[0] && e.text[1] == key[1] && e.font == font && e.width == width && e.height == height;
}

void Clear(LabelCache& cache) {
  for (Entry& e : cache.slots) e.kept = Kept::Empty;
  cache.used = 0;
  cache.coverage_used = 0;
  cache.stats.kept = cache.stats.refused = 0;
}

bool MakeScratch(LabelCache& cache) {
  if (cache.scratch != nullptr) return true;
  cache.scratch = platform::CreateSurfaceDC(kScratchWidth, kScratchHeight);
  if (cache.scratch == nullptr) return false;
  platform::SetBkMode(cache.scratch, platform::TRANSPARENT);
  cache.scratch_font = nullptr;
  return true;
}

// A background whose every pixel differs from its neighbours, to check the compositing on.
uint32_t Pattern(int32_t x, int32_t y) {
  return (static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u * 65537u) >> 3;
}

// Draws the label on the scratch surface white on black and keeps its coverage, if its colours
// allow; then checks it against DrawTextA in its colour over a patterned background.
void Make(LabelCache& cache, Entry& e, COLORREF colour, const char* text) {
  e.kept = Kept::Refused;
  ++cache.stats.made;
  if (!MakeScratch(cache)) return;
  HDC dc = cache.scratch;
  if (cache.scratch_font != e.font) {
    if (platform::SelectObject(dc, e.font) == nullptr) return;
    cache.scratch_font = e.font;
  }
  const int32_t w = e.width, h = e.height;
  int32_t sw = 0, sh = 0, stride = 0;
  uint32_t* pixels = platform::SurfacePixels(dc, &sw, &sh, &stride);
  if (pixels == nullptr || sw < kScratchWidth || sh < kScratchHeight) return;
  const auto at = [&](uint32_t* p, int32_t left, int32_t top) {
    return p + static_cast<std::ptrdiff_t>(top) * stride + left;
  };
  uint32_t* cell = at(pixels, kMargin, kMargin);
  for (int32_t y = 0; y < h; ++y) std::fill_n(cell + static_cast<std::ptrdiff_t>(y) * stride, w, 0u);
  platform::SetTextColor(dc, kWhite);
  RECT rect{kMargin, kMargin, kMargin + w, kMargin + h};
  platform::DrawTextA(dc, text, e.length, &rect, kLabelFormat);
  pixels = platform::SurfacePixels(dc, nullptr, nullptr, nullptr);
  if (pixels == nullptr) return;
  cell = at(pixels, kMargin, kMargin);

  // The lit box; every pixel grey.
  int32_t left = w, top = h, right = 0, bottom = 0;
  for (int32_t y = 0; y < h; ++y) {
    const uint32_t* row = cell + static_cast<std::ptrdiff_t>(y) * stride;
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = row[x] & kColourBits, m = p & 0xFFu;
      if (p != m * 0x010101u) return;
      if (m == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) left = top = right = bottom = 0;
  // Whole steps of eight columns, the last ones blank: a row goes on the map eight pixels a step.
  const int32_t columns = (right - left + kColumnStep - 1) / kColumnStep * kColumnStep;
  const std::size_t bytes = static_cast<std::size_t>(columns) * static_cast<std::size_t>(bottom - top);
  if (cache.coverage_used + bytes > kCoverageBytes) return;
  e.left = static_cast<int16_t>(left);
  e.top = static_cast<int16_t>(top);
  e.columns = static_cast<int16_t>(columns);
  e.rows = static_cast<int16_t>(bottom - top);
  e.offset = static_cast<uint32_t>(cache.coverage_used);
  e.source = 0; // no pixel's colour: shaded on first use
  uint8_t* out = cache.coverage + cache.coverage_used;
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < left + columns; ++x)
      *out++ = x < right ? static_cast<uint8_t>(cell[static_cast<std::ptrdiff_t>(y) * stride + x]) : 0;
  }

  // The check: the same label in its colour over a pattern, elsewhere, by DrawTextA and by the
  // coverage.
  uint32_t* below = at(pixels, kMargin + kCheckShift, kCheckTop);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = Pattern(x, y);
      below[static_cast<std::ptrdiff_t>(y) * stride + x] = p;
      cache.background[y * kMaxLabelWidth + x] = p;
    }
  }
  platform::SetTextColor(dc, colour);
  RECT lower{kMargin + kCheckShift, kCheckTop, kMargin + kCheckShift + w, kCheckTop + h};
  platform::DrawTextA(dc, text, e.length, &lower, kLabelFormat);
  pixels = platform::SurfacePixels(dc, nullptr, nullptr, nullptr);
  if (pixels == nullptr) return;
  below = at(pixels, kMargin + kCheckShift, kCheckTop);
  Shade(cache, e, PixelOf(colour));
  Composite(cache, e, cache.background, w, h, kMaxLabelWidth, 0, 0);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      if (((below[static_cast<std::ptrdiff_t>(y) * stride + x] ^ cache.background[y * kMaxLabelWidth + x]) &
           kColourBits) != 0)
        return;
    }
  }
  cache.coverage_used += bytes;
  e.kept = Kept::Coverage;
}

} // namespace

LabelCache& MapLabels() { return TheCache; }

void ForgetLabels(LabelCache& cache) {
  if (cache.scratch != nullptr) platform::DeleteDC(cache.scratch);
  cache.scratch = nullptr;
  cache.scratch_font = nullptr;
  cache.target = nullptr;
  cache.pixels = nullptr;
  Clear(cache);
}

void LabelTarget(LabelCache& cache, HDC dc) {
  cache.target = nullptr;
  cache.font = nullptr;
  cache.colour_known = false;
  cache.pixels = dc == nullptr ? nullptr : platform::SurfacePixels(dc, &cache.width, &cache.height, &cache.stride);
  if (cache.pixels != nullptr) cache.target = dc;
}

void NoteLabelFont(LabelCache& cache, HFONT font) { cache.font = font; }

void NoteLabelColour(LabelCache& cache, COLORREF colour) {
  cache.colour = colour & kColourBits;
  cache.colour_known = true;
}

bool DrawLabel(LabelCache& cache, HDC dc, const char* text, int32_t length, const RECT& rect) {
  const HFONT font = cache.font;
  const COLORREF colour = cache.colour;
  if (dc == nullptr || dc != cache.target || font == nullptr || !cache.colour_known || text == nullptr) return false;
  if (length <= 0) return length == 0;
  const int64_t w = static_cast<int64_t>(rect.right) - rect.left, h = static_cast<int64_t>(rect.bottom) - rect.top;
  if (length > kMaxLabelText || w <= 0 || h <= 0 || w > kMaxLabelWidth || h > kMaxLabelHeight) return false;
  // The text stays inside its rectangle: one wholly off the surface shows nothing.
  if (rect.right <= 0 || rect.bottom <= 0 || rect.left >= cache.width || rect.top >= cache.height) return true;
  // Text starting near or beyond the surface's left edge some systems place differently: there the
  // system's own drawing is kept.
  if (rect.left < kMargin) return false;
  uint64_t key[2];
  if (!KeyOf(text, length, key)) return false;

  const auto width = static_cast<int32_t>(w), height = static_cast<int32_t>(h);
  const uint64_t hash = Hash(font, width, height, key);
  std::size_t i = hash & (kSlots - 1);
  while (cache.slots[i].kept != Kept::Empty && !Same(cache.slots[i], font, width, height, key))
    i = (i + 1) & (kSlots - 1);
  Entry* e = &cache.slots[i];
  if (e->kept == Kept::Empty) {
    if (cache.used >= kMaxKept ||
        cache.coverage_used + static_cast<std::size_t>((w + kColumnStep) * h) > kCoverageBytes) {
      Clear(cache);
      i = hash & (kSlots - 1);
      e = &cache.slots[i];
    }
    e->font = font;
    e->width = static_cast<int16_t>(width);
    e->height = static_cast<int16_t>(height);
    e->length = static_cast<uint8_t>(length);
    e->text[0] = key[0];
    e->text[1] = key[1];
    ++cache.used;
    Make(cache, *e, colour, text);
    (e->kept == Kept::Coverage ? cache.stats.kept : cache.stats.refused)++;
  }
  if (e->kept != Kept::Coverage) return false;
  // The system may still be drawing what came before into the same pixels.
  platform::GdiFlush();
  Shade(cache, *e, PixelOf(colour));
  Composite(cache, *e, cache.pixels, cache.width, cache.height, cache.stride, rect.left, rect.top);
  return true;
}

LabelStats Stats(const LabelCache& cache) { return cache.stats; }

} // namespace mirl::displays::nd
