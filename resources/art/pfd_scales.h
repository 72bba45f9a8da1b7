// How the PFD's moving elements turn a value into a place in their bitmaps. A moving image's first
// range bound puts the bitmap's top (or left) edge at the window's, the second bound its bottom (or
// right) edge at the window's, and the host moves it linearly in between; so the range and the two
// sizes fix where each value must be drawn.
#pragma once

#include <cstdint>

#include "resources/art/bitmap_table.h"

namespace mirl::art {

struct MovingScale {
  double first;  // value that puts the bitmap's top (left) edge at the window's
  double second; // value that puts its bottom (right) edge at the window's
  double bitmap; // bitmap height (width for the heading scale)
  double window; // window height (width)
};

// The bitmap row (column) that the window's middle shows when the element's value is `value`.
constexpr double AtWindowCentre(const MovingScale& s, double value) {
  return s.window / 2.0 + (s.bitmap - s.window) * (value - s.first) / (s.second - s.first);
}

// The declared ranges of the PFD's moving elements.
inline constexpr MovingScale kSpeedTapeScale{.first = 600, .second = 0, .bitmap = Height(bitmap::PfdSpeedTape),
                                             .window = Height(bitmap::PfdSpeedTapeWindow)};
inline constexpr MovingScale kSpeedSymbolScale{.first = 0, .second = 86.14, .bitmap = Height(bitmap::PfdMaxSpeedStrip),
                                               .window = Height(bitmap::PfdMaxSpeedStripWindow)};
inline constexpr MovingScale kTrendUpScale{.first = 0, .second = 43.07, .bitmap = Height(bitmap::PfdSpeedTrendUp),
                                           .window = Height(bitmap::PfdSpeedTrendUpWindow)};
inline constexpr MovingScale kTrendDownScale{.first = -43.07, .second = 0,
                                             .bitmap = Height(bitmap::PfdSpeedTrendDown),
                                             .window = Height(bitmap::PfdSpeedTrendDownWindow)};
inline constexpr MovingScale kAltitudeTapeScale{.first = 42900, .second = 0,
                                                .bitmap = Height(bitmap::PfdAltitudeTape),
                                                .window = Height(bitmap::PfdAltitudeTapeWindow)};
inline constexpr MovingScale kAltitudeSymbolScale{.first = 0, .second = 1092,
                                                  .bitmap = Height(bitmap::PfdAltitudeTargetSelected),
                                                  .window = Height(bitmap::PfdAltitudeTargetSelectedWindow)};
inline constexpr MovingScale kDrumScale{.first = 99, .second = 0, .bitmap = Height(bitmap::PfdAltitudeDrum),
                                        .window = Height(bitmap::PfdAltitudeDrumWindow)};
inline constexpr MovingScale kHeadingTapeScale{.first = 0, .second = 360, .bitmap = Width(bitmap::PfdHeadingTape),
                                               .window = Width(bitmap::PfdHeadingTapeWindow)};
inline constexpr MovingScale kHeadingSymbolScale{.first = 0, .second = 48.5,
                                                 .bitmap = Width(bitmap::PfdHeadingTargetSelected),
                                                 .window = Width(bitmap::PfdHeadingTargetSelectedWindow)};

// The value a symbol strip takes when its symbol stands at the window's middle (the reference line).
inline constexpr double kSpeedSymbolAtReference = 43.07;
inline constexpr double kAltitudeSymbolAtReference = 546;
inline constexpr double kHeadingSymbolAtReference = 24.25;

// The sphere's texture is centred on the display's attitude centre; 2 px per degree of pitch.
inline constexpr double kPitchPxPerDegree = 2.0;

} // namespace mirl::art
