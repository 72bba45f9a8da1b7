/*
 * Stands in for the device context: the map draws through a table of functions, and the ones here
 * turn each call into a line of text instead of pixels. Pens and fonts are made-up handles that
 * are compared and named, while stock objects are the platform's own. The lines gather in one list
 * shared by the whole program, which `Take()` hands over and empties, so a test calls it before
 * drawing as well as after. `Only()` then picks out one sort of call, keeping the order.
 */
#include "tests/displays/nd_recorder.h"

#include <cstdio>
#include <utility>

namespace nd_test {
namespace {

using namespace platform;

std::vector<std::string> recorded;
// The current point, where the next line starts. `Take()` does not reset it.
POINT position{};

// Distinct handles the recorder knows by name; the stock objects come from the platform itself.
GdiObject* Fake(uintptr_t n) { return reinterpret_cast<GdiObject*>(n); }

// An unknown handle becomes "object ?", so an unexpected selection shows up in the comparison.
std::string Name(HGDIOBJ o) {
  const DrawingObjects& k = kRecordedObjects;
  if (o == k.green) return "pen green";
  if (o == k.magenta) return "pen magenta";
  if (o == k.white_dotted) return "pen white dotted";
  if (o == k.yellow) return "pen yellow";
  if (o == k.grey) return "pen grey";
  if (o == k.label_font) return "font label";
  if (o == k.navaid_font) return "font navaid";
  if (o == GetStockObject(WHITE_PEN)) return "pen white";
  if (o == GetStockObject(BLACK_PEN)) return "pen black";
  if (o == GetStockObject(BLACK_BRUSH)) return "brush black";
  if (o == GetStockObject(HOLLOW_BRUSH)) return "brush hollow";
  return "object ?";
}

// Each format passed in takes exactly four integers; 96 bytes hold the longest of them.
std::string Format(const char* f, int a, int b, int c, int d) {
  char text[96];
  std::snprintf(text, sizeof text, f, a, b, c, d);
  return text;
}

HGDIOBJ Select(HDC, HGDIOBJ o) {
  recorded.push_back(Name(o));
  return nullptr;
}
// Leaves no line of its own: the move shows as the start of the next line.
BOOL MoveTo(HDC, int32_t x, int32_t y, POINT*) {
  position = {x, y};
  return 1;
}
BOOL LineTo(HDC, int32_t x, int32_t y) {
  recorded.push_back(Format("line %d,%d -> %d,%d", position.x, position.y, x, y));
  // As in GDI, the end becomes the current point, so successive calls chain into a polyline.
  position = {x, y};
  return 1;
}
BOOL Rect(HDC, int32_t l, int32_t t, int32_t r, int32_t b) {
  recorded.push_back(Format("rectangle %d,%d,%d,%d", l, t, r, b));
  return 1;
}
BOOL Ell(HDC, int32_t l, int32_t t, int32_t r, int32_t b) {
  recorded.push_back(Format("ellipse %d,%d,%d,%d", l, t, r, b));
  return 1;
}
int32_t Text(HDC, const char* text, int32_t count, RECT* r, UINT format) {
  // Reads by the count, not up to a terminator; a negative count gives an empty text.
  const std::string s(text, static_cast<std::size_t>(count < 0 ? 0 : count));
  // Text that is not centred both ways gets " format?" added, which makes an exact comparison
  // fail.
  recorded.push_back("text '" + s + "' " + Format("%d,%d,%d,%d", r->left, r->top, r->right, r->bottom) +
                     (format == (DT_CENTER | DT_VCENTER) ? "" : " format?"));
  return 1;
}
COLORREF TextColour(HDC, COLORREF c) {
  char text[32];
  // A COLORREF holds blue, green, red from the top byte down, so "3287FF" is red FF, green 87,
  // blue 32.
  std::snprintf(text, sizeof text, "colour %06X", c);
  recorded.push_back(text);
  return 0;
}
int32_t BackgroundMode(HDC, int32_t mode) {
  recorded.push_back(mode == TRANSPARENT ? "background transparent" : "background opaque");
  return 0;
}

} // namespace

// Stock objects are fetched from the platform itself, so `Name` can recognise them by asking for
// the same ones.
const DrawingCalls kRecordingCalls = {
    .select_object = Select,
    .stock_object = GetStockObject,
    .move_to = MoveTo,
    .line_to = LineTo,
    .rectangle = Rect,
    .ellipse = Ell,
    .draw_text = Text,
    .text_colour = TextColour,
    .background_mode = BackgroundMode,
};

const DrawingObjects kRecordedObjects = {
    .green = Fake(0x1001),
    .magenta = Fake(0x1002),
    .white_dotted = Fake(0x1003),
    .yellow = Fake(0x1004),
    .grey = Fake(0x1005),
    .label_font = Fake(0x1006),
    .navaid_font = Fake(0x1007),
};

std::vector<std::string> Take() { return std::exchange(recorded, {}); }

std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& c : calls) {
    // Searching backwards from position 0 can match only at the start, so a word inside a label is
    // not taken for a call.
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}

} // namespace nd_test
