// How the PFD's moving elements turn a value into a place in their bitmaps. A moving image's first
// range bound puts the bitmap's top (or left) edge at the window's, the second bound its bottom (or
// right) edge at the window's, and the host moves it linearly in between; so the range and the two
// sizes fix where each value must be drawn.
#pragma once

#include <cstdint>

#include "displays/pfd_geometry.h"
#include "tools/art/bitmap_table.h"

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

namespace geometry = displays::pfd::geometry;

// The declared ranges of the PFD's moving elements.
inline constexpr MovingScale kSpeedTapeScale{.first = geometry::kSpeedTape.first,
                                             .second = geometry::kSpeedTape.second,
                                             .bitmap = Height(bitmap::PfdSpeedTape),
                                             .window = Height(bitmap::PfdSpeedTapeWindow)};
inline constexpr MovingScale kSpeedSymbolScale{.first = geometry::kSpeedSymbols.first,
                                               .second = geometry::kSpeedSymbols.second,
                                               .bitmap = Height(bitmap::PfdMaxSpeedStrip),
                                               .window = Height(bitmap::PfdMaxSpeedStripWindow)};
inline constexpr MovingScale kTrendUpScale{.first = geometry::kSpeedTrendUp.first,
                                           .second = geometry::kSpeedTrendUp.second,
                                           .bitmap = Height(bitmap::PfdSpeedTrendUp),
                                           .window = Height(bitmap::PfdSpeedTrendUpWindow)};
inline constexpr MovingScale kTrendDownScale{.first = geometry::kSpeedTrendDown.first,
                                             .second = geometry::kSpeedTrendDown.second,
                                             .bitmap = Height(bitmap::PfdSpeedTrendDown),
                                             .window = Height(bitmap::PfdSpeedTrendDownWindow)};
inline constexpr MovingScale kAltitudeTapeScale{.first = geometry::kAltitudeTape.first,
                                                .second = geometry::kAltitudeTape.second,
                                                .bitmap = Height(bitmap::PfdAltitudeTape),
                                                .window = Height(bitmap::PfdAltitudeTapeWindow)};
inline constexpr MovingScale kAltitudeSymbolScale{.first = geometry::kAltitudeSymbols.first,
                                                  .second = geometry::kAltitudeSymbols.second,
                                                  .bitmap = Height(bitmap::PfdAltitudeTargetSelected),
                                                  .window = Height(bitmap::PfdAltitudeTargetSelectedWindow)};
inline constexpr MovingScale kDrumScale{.first = geometry::kAltitudeDrum.first,
                                        .second = geometry::kAltitudeDrum.second,
                                        .bitmap = Height(bitmap::PfdAltitudeDrum),
                                        .window = Height(bitmap::PfdAltitudeDrumWindow)};
inline constexpr MovingScale kHeadingTapeScale{.first = geometry::kHeadingTape.first,
                                               .second = geometry::kHeadingTape.second,
                                               .bitmap = Width(bitmap::PfdHeadingTape),
                                               .window = Width(bitmap::PfdHeadingTapeWindow)};
inline constexpr MovingScale kHeadingSymbolScale{.first = geometry::kHeadingSymbols.first,
                                                 .second = geometry::kHeadingSymbols.second,
                                                 .bitmap = Width(bitmap::PfdHeadingTargetSelected),
                                                 .window = Width(bitmap::PfdHeadingTargetSelectedWindow)};

// The value a symbol strip takes when its symbol stands at the window's middle (the reference line).
inline constexpr double kSpeedSymbolAtReference = geometry::kSpeedSymbols.Middle();
inline constexpr double kAltitudeSymbolAtReference = geometry::kAltitudeSymbols.Middle();
inline constexpr double kHeadingSymbolAtReference = geometry::kHeadingSymbols.Middle();

// The sphere's texture is centred on the display's attitude centre; 2 px per degree of pitch.
inline constexpr double kPitchPxPerDegree = 2.0;

} // namespace mirl::art
