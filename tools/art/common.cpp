// Recipes shared by many ids: the placeholder, clear windows, the black service image.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "tools/art/recipes.h"

namespace mirl::art {
namespace {

// Below this the id number would not be legible; the placeholder is then fill and border only.
constexpr double kSmallestLegibleDigits = 5.0;
// Monospaced digits are about this wide for each pixel of font size.
constexpr double kDigitWidthPerSize = 0.62;

} // namespace

// Art still to come: dark grey, a thin border and the id, so a drawn panel shows what is missing.
void DrawPlaceholder(cairo_t* cr, const Picture& p) {
  FillRect(cr, 0, 0, p.width, p.height, colour::PlaceholderFill);
  OutlineRect(cr, 0, 0, p.width, p.height, colour::PlaceholderEdge);
  char text[16];
  const int digits = std::snprintf(text, sizeof text, "%d", static_cast<int>(p.id));
  constexpr double kLargest = 18.0;
  const double size = std::min({(p.width - 4.0) / (kDigitWidthPerSize * digits), p.height * 0.6, kLargest});
  const TextStyle style{HostFont::LucidaConsole, size, true, colour::PlaceholderEdge};
  if (size >= kSmallestLegibleDigits) {
    DrawText(cr, p.width / 2.0, p.height / 2.0, text, style, Anchor::Centre);
    return;
  }
  // Narrow but tall: the id in two lines of half its digits.
  const int first_line = (digits + 1) / 2;
  const double half_size = std::min({(p.width - 4.0) / (kDigitWidthPerSize * first_line), p.height * 0.3, kLargest});
  if (half_size < kSmallestLegibleDigits) return;
  const std::string_view all(text, static_cast<std::size_t>(digits));
  const TextStyle half{HostFont::LucidaConsole, half_size, true, colour::PlaceholderEdge};
  DrawText(cr, p.width / 2.0, p.height / 2.0 - half_size * 0.6, all.substr(0, first_line), half, Anchor::Centre);
  DrawText(cr, p.width / 2.0, p.height / 2.0 + half_size * 0.6, all.substr(first_line), half, Anchor::Centre);
}

// A window a moving image or sprite is seen through: the image shows where the window is opaque, so
// it is opaque all over and its picture itself is never drawn.
void DrawWindow(cairo_t* cr, const Picture& p) { FillRect(cr, 0, 0, p.width, p.height, colour::White); }

void DrawBlack(cairo_t* cr, const Picture& p) { FillRect(cr, 0, 0, p.width, p.height, colour::Black); }

void DrawLampPushbutton(cairo_t* cr, const Picture& p) {
  Pushbutton(cr, p.width, p.height, p.label ? p.label : "", p.index == 1, colour::Green);
}

} // namespace mirl::art
