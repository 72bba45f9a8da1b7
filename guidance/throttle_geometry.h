// How the Throttle gauge's moving parts stand on its 196 x 176 face: where the thrust levers ride and
// how far a lever travels per unit, and the ranges of the pitch trim scales and trim wheels, which the
// element table declares and the art draws its strips for.
#pragma once

#include <cstdint>

namespace mirl::throttle {

struct Spot {
  int32_t x, y; // an element's top left at value 0
};

// The levers stand at idle (value 0) here and rise 80 px per unit of lever: full forward thrust (1)
// is 80 px up; reverse (negative) goes down.
inline constexpr Spot kEngine1Lever{58, 88};
inline constexpr Spot kEngine2Lever{104, 88};
inline constexpr double kLeverPxPerUnit = -80.0;

// The pitch trim scales: strips seen through their windows, moving with -(elevator trim) x 50 across
// +13.1 (strip top at the window top) to -13.1 (strip bottom at the window bottom).
inline constexpr Spot kLeftTrimScale{26, 14};
inline constexpr Spot kRightTrimScale{154, 14};
inline constexpr double kTrimScalePerRadian = -50.0;
inline constexpr double kTrimScaleFirst = 13.1;
inline constexpr double kTrimScaleSecond = -13.1;

// The trim wheels, the same way with -(elevator trim) x 80 across +21 to -21.
inline constexpr Spot kLeftTrimWheel{0, 0};
inline constexpr Spot kRightTrimWheel{178, 0};
inline constexpr double kTrimWheelPerRadian = -80.0;
inline constexpr double kTrimWheelFirst = 21.0;
inline constexpr double kTrimWheelSecond = -21.0;

} // namespace mirl::throttle
