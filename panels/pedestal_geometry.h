// Where the pedestal and centre-panel controls draw and take their clicks, and the scales their
// levers move by, in design pixels of each gauge's background. The gauge tables, the art and the
// tests read them here.
#pragma once

#include <cstdint>

#include "host/units.h"
#include "panels/radio_geometry.h"

namespace mirl::pedestal {

// Host positions of the levers and the gear, 0 up or stowed to the last position before the full
// travel (the full travel itself for the last flap notch).
inline constexpr double kHandleFull = host::units::kLastPosition;
inline constexpr double kFlapTravel = host::units::kFullTravel;

namespace landing_gear {
inline constexpr int32_t kWidthMm = 71;
inline constexpr int32_t kHelpId = 43900;

// A leg's host position: 0 up, the last position down and locked, anything between in transit.
inline constexpr double kLegUp = 0.0, kLegDownLocked = host::units::kLastPosition;

// Left main, nose, right main, as the lights stand left to right.
inline constexpr int kLegs = 3;
inline constexpr Spot kDownLight[kLegs] = {{13, 29}, {30, 29}, {47, 29}};
inline constexpr Spot kUnlockedLight[kLegs] = {{12, 23}, {29, 23}, {46, 23}};

// The autobrake pushbuttons LO, MED, MAX: the armed light below the DECEL light inside each button.
inline constexpr int kButtons = 3;
inline constexpr Spot kArmedLight[kButtons] = {{9, 65}, {26, 65}, {47, 65}};
inline constexpr Spot kDecelLight[kButtons] = {{9, 59}, {26, 59}, {47, 59}};
inline constexpr Area kButton[kButtons] = {{7, 57, 16, 16}, {24, 57, 16, 16}, {45, 57, 16, 16}};
inline constexpr const char* kButtonLegend[kButtons] = {"LO", "MED", "MAX"};
} // namespace landing_gear

namespace gear_lever {
inline constexpr int32_t kWidthMm = 55;
inline constexpr int32_t kHelpId = 43824;
inline constexpr Spot kLever{15, 8};
inline constexpr Area kArea{0, 0, 55, 95};
} // namespace gear_lever

namespace parking_brake {
inline constexpr int32_t kWidthMm = 63;
inline constexpr int32_t kHelpId = 43857;
// The handle turns about this point of the face, which is (kHandlePivot) in its own picture.
inline constexpr Spot kPivot{18, 29};
inline constexpr Spot kHandlePivot{18, 9};
// Released (0) the handle points right, at (34, 29); set (the full brake) straight down, at (18, 45).
inline constexpr double kReleased = 0.0, kSet = host::units::kFullBrake;
inline constexpr double kReleasedAngleDeg = 0.0, kSetAngleDeg = 90.0;
inline constexpr Spot kOffMark{34, 29};
inline constexpr Spot kOnMark{18, 45};
inline constexpr Area kArea{0, 10, 49, 36};
} // namespace parking_brake

// The two lever gauges share their face size and their up and down halves.
inline constexpr Area kLeverUpArea{20, 0, 52, 40};
inline constexpr Area kLeverDownArea{20, 72, 52, 30};

namespace spoilers {
inline constexpr int32_t kWidthMm = 89;
inline constexpr int32_t kHelpId = 43874;
inline constexpr Spot kHandle{32, 10};
inline constexpr double kPxPerUnit = 0.002564; // 42 px from RET to FULL
// While armed the handle is drawn at this value: 10 px above RET.
inline constexpr double kArmedValue = -3900.15600624025;
// The lever's positions: RET, the first extension, two more steps, FULL.
inline constexpr double kFirstStep = 8283.0;
inline constexpr double kStep = 2700.0;
inline constexpr double kPositions[] = {0.0, kFirstStep, kFirstStep + kStep, kFirstStep + 2 * kStep, kHandleFull};
// The lever's marks on the face, by the handle value they stand for.
struct Mark {
  const char* legend;
  double value;
};
inline constexpr Mark kMarks[] = {{"ARMED", kArmedValue}, {"RET", 0.0}, {"1/2", kFirstStep}, {"FULL", kHandleFull}};
} // namespace spoilers

namespace flaps {
inline constexpr int32_t kWidthMm = 89;
inline constexpr int32_t kHelpId = 43812;
inline constexpr Spot kHandle{31, 20};
inline constexpr double kPxPerUnit = 0.003479; // 57 px from 0 to FULL
// The five detents drawn on the face, by the handle value the picture is drawn at.
inline constexpr int kDetents = 5;
inline constexpr const char* kDetentLegend[kDetents] = {"0", "1", "2", "3", "FULL"};
inline constexpr double kDetentValue[kDetents] = {0.0, kFlapTravel / 4, kFlapTravel / 2, kFlapTravel * 3 / 4,
                                                  kFlapTravel};
} // namespace flaps

namespace rudder_trim {
inline constexpr int32_t kWidthMm = 63;
inline constexpr int32_t kHelpId = 43896;
inline constexpr Spot kDisplay{3, 3};
inline constexpr int32_t kDisplayW = 57, kDisplayH = 14, kDisplayChars = 4;
inline constexpr uint32_t kDisplayHighlight = 0x5A5A5A;
inline constexpr Spot kKnob{9, 26};
inline constexpr Area kKnobLeft{0, 19, 21, 37};
inline constexpr Area kKnobRight{21, 19, 21, 37};
inline constexpr Area kReset{45, 37, 15, 15};
} // namespace rudder_trim

} // namespace mirl::pedestal
