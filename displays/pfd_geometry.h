// The PFD's moving elements as the element table declares them, the art draws them and the tests
// check them: each range once. A moving image's first bound puts its bitmap's top (left) edge at its
// window's top (left) edge, the second bound its bottom (right) edge at the window's, so a range and
// the two pictures' sizes fix where each value is drawn.
#pragma once

namespace mirl::displays::pfd::geometry {

struct Range {
  double first, second;
  constexpr double Middle() const { return (first + second) / 2.0; }
};

// Speed: the tape from 600 kt at its top to 0 at its bottom (1.3 px per knot); the symbol strips
// travel 0 ... 86.14 with the reference line at their middle; the trend arrows half of that.
inline constexpr Range kSpeedTape{.first = 600.0, .second = 0.0};
inline constexpr Range kSpeedSymbols{.first = 0.0, .second = 86.14};
inline constexpr Range kSpeedTrendUp{.first = 0.0, .second = kSpeedSymbols.Middle()};
inline constexpr Range kSpeedTrendDown{.first = -kSpeedSymbols.Middle(), .second = 0.0};

// Altitude: the tape from 42900 ft at its top (0.1 px per foot), the target and ground strips
// 0 ... 1092, the drum of the last two digits from 99 down to 0.
inline constexpr Range kAltitudeTape{.first = 42900.0, .second = 0.0};
inline constexpr Range kAltitudeSymbols{.first = 0.0, .second = 1092.0};
inline constexpr Range kAltitudeDrum{.first = 99.0, .second = 0.0};

// Heading: the tape a whole turn across (2 px per degree), the symbols 0 ... 48.5 with the aircraft
// heading at their middle.
inline constexpr Range kHeadingTape{.first = 0.0, .second = 360.0};
inline constexpr Range kHeadingSymbols{.first = 0.0, .second = 48.5};

} // namespace mirl::displays::pfd::geometry
