// Where everything on the standby instruments, the clock and the chronometer sits: the element
// positions, the calibrations of the needles, the display windows and the mouse areas. The gauge
// tables, the art that draws their faces and the tests all read them from here.
#pragma once

#include <cstdint>

#include "module/needle_aim.h"

namespace mirl::standby {

// A box in a face's design pixels.
struct Rect {
  int32_t x, y, w, h;
};

// The round instruments (Airspeed, Stdby Altimeter, Clock) turn their needles about the face's
// middle, under a dial inset by this much.
inline constexpr Pivot kDialCentre{.x = 34, .y = 34};
inline constexpr int32_t kDialX = 6, kDialY = 6;

// The display windows of the standby instruments: seven-segment digits on dark glass.
inline constexpr const char* kDigitFont = "Quartz";
inline constexpr int32_t kDigitWeight = 400;
inline constexpr uint32_t kDigitColour = 0xD2D2D2;       // 0x00BBGGRR
inline constexpr uint32_t kDigitBackground = 0x080808;   // 0x00BBGGRR
inline constexpr uint32_t kClockHighlight = 0x5A5A5A;    // 0x00BBGGRR

// Airspeed. Both needles share one calibration.
inline constexpr double kAirspeedLowest_kt = 60.0;
inline constexpr double kAirspeedHighest_kt = 400.0;
inline constexpr AimPoint kAirspeedCalibration[] = {
    {.value = 60, .x = 38, .y = 9},   {.value = 140, .x = 60, .y = 34}, {.value = 200, .x = 25, .y = 59},
    {.value = 250, .x = 12, .y = 50}, {.value = 300, .x = 7, .y = 34},  {.value = 350, .x = 11, .y = 19},
    {.value = 400, .x = 24, .y = 9},
};
// The white needle (also the altimeter's) and the red and white maximum speed pointer, each turning
// about this point of its own bitmap.
inline constexpr int32_t kStandbyNeedlePivotX = 9, kStandbyNeedlePivotY = 5;
inline constexpr int32_t kMaxSpeedPointerPivotX = 3, kMaxSpeedPointerPivotY = 5;

// Stdby Altimeter: one turn of the needle per 1000 ft, 0 up and 500 down.
inline constexpr double kAltimeterFeetPerTurn = 1000.0;
inline constexpr AimPoint kAltimeterCalibration[] = {
    {.value = 0, .x = 34, .y = 7},
    {.value = 500, .x = 34, .y = 62},
    {.value = 1000, .x = 34, .y = 7},
};
inline constexpr Rect kAltitudeDigits{.x = 12, .y = 24, .w = 40, .h = 10};
inline constexpr int32_t kAltitudeDigitCount = 5;
inline constexpr Rect kSettingDigits{.x = 25, .y = 49, .w = 18, .h = 8};
inline constexpr int32_t kSettingDigitCount = 4;
inline constexpr Rect kSettingDownArea{.x = 4, .y = 53, .w = 6, .h = 11};
inline constexpr Rect kSettingUpArea{.x = 10, .y = 53, .w = 6, .h = 11};
inline constexpr Rect kAlignArea{.x = 0, .y = 0, .w = 18, .h = 18};
// The two-position switch of the altimeter's unit and of the clock's window, with its area.
inline constexpr Rect kSwitchArea{.x = 51, .y = 53, .w = 18, .h = 16};

// Standby Attitude: the sphere is centred on this point of the face and moves 1 px per degree of
// pitch, held within this many degrees so that its edge never shows.
inline constexpr Pivot kAttitudeCentre{.x = 41, .y = 41};
inline constexpr double kAttitudePitchLimit_deg = 43.0;
inline constexpr double kAttitudePxPerDegree = 1.0;

// DDRMI.
inline constexpr int32_t kDdrmiFrameX = 9, kDdrmiFrameY = 23;
inline constexpr Pivot kDdrmiCentre{.x = 49, .y = 72};
inline constexpr int32_t kCompassCardPivot = 36; // both axes of the card's own bitmap
inline constexpr int32_t kIndexMarksX = 13, kIndexMarksY = 36;
inline constexpr int32_t kNeedle1PivotX = 30, kNeedle1PivotY = 5;
inline constexpr int32_t kNeedle2PivotX = 30, kNeedle2PivotY = 4;
inline constexpr Rect kDme1Window{.x = 11, .y = 22, .w = 36, .h = 13};
inline constexpr Rect kDme2Window{.x = 52, .y = 22, .w = 36, .h = 13};
inline constexpr int32_t kDmeDigitCount = 5;
inline constexpr int32_t kLeftSelectorX = 7, kLeftSelectorY = 94;
inline constexpr int32_t kRightSelectorX = 72, kRightSelectorY = 94;
inline constexpr Rect kLeftSelectorArea{.x = 0, .y = 90, .w = 33, .h = 33};
inline constexpr Rect kRightSelectorArea{.x = 66, .y = 90, .w = 33, .h = 33};
// Bearings are 0 with the station ahead; the needles take 0 as pointing right.
inline constexpr double kBearingToNeedle_deg = -90.0;

// Clock: the seconds hand turns 6 degrees a second, 0 up and 15 right, round to 60 up again.
inline constexpr AimPoint kSecondsCalibration[] = {
    {.value = 0, .x = 34, .y = 10},  {.value = 15, .x = 58, .y = 34}, {.value = 30, .x = 34, .y = 58},
    {.value = 45, .x = 10, .y = 34}, {.value = 60, .x = 34, .y = 10},
};
inline constexpr double kSecondsPerTurn = 60.0;
inline constexpr int32_t kSecondsHandPivotX = 2, kSecondsHandPivotY = 1;
inline constexpr Rect kClockWindow{.x = 16, .y = 28, .w = 37, .h = 13};
inline constexpr int32_t kClockDigitCount = 5;
inline constexpr Rect kStopwatchArea{.x = 2, .y = 2, .w = 18, .h = 16};
inline constexpr Rect kClockKnobLeftArea{.x = 0, .y = 51, .w = 11, .h = 18};
inline constexpr Rect kClockKnobRightArea{.x = 11, .y = 51, .w = 11, .h = 18};

// Chrono: the CHRONO pushbutton; the SIDE STICK PRIORITY button below it is art only.
inline constexpr Rect kChronoButtonArea{.x = 18, .y = 7, .w = 28, .h = 26};

} // namespace mirl::standby
