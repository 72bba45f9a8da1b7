// Where the FCU's windows, labels, lamps, knobs and marks sit on its face, in design pixels: the
// element and mouse-area tables place them from here, the art draws the face around them, and the
// tests check them.
#pragma once

#include <cstdint>

namespace mirl::guidance::fcu_geometry {

struct Place {
  int32_t x, y;
};
struct Box {
  int32_t x, y, w, h;
};

// The seven-segment windows: top left, width, and how many characters they hold.
struct WindowPlace {
  int32_t x, y, width, characters;
};
inline constexpr WindowPlace kSpeedWindow{.x = 10, .y = 11, .width = 30, .characters = 3};
inline constexpr WindowPlace kHeadingWindow{.x = 80, .y = 11, .width = 30, .characters = 3};
inline constexpr WindowPlace kAltitudeWindow{.x = 232, .y = 11, .width = 50, .characters = 5};
inline constexpr WindowPlace kVerticalSpeedWindow{.x = 314, .y = 11, .width = 50, .characters = 5};

// Labels and managed dots beside the windows.
inline constexpr Place kSpdMachLabel{.x = 9, .y = 5};
inline constexpr Place kHdgCourseLabel{.x = 78, .y = 5};
inline constexpr Place kHdgVsTrkFpaLabel{.x = 169, .y = 15};
inline constexpr Place kAltVsLabel{.x = 256, .y = 5};
inline constexpr Place kSpeedDot{.x = 42, .y = 18};
inline constexpr Place kHeadingDot{.x = 112, .y = 18};
inline constexpr Place kAltitudeDot{.x = 284, .y = 18};

// Lamp pushbuttons, each over its mouse area.
inline constexpr Place kAp1Lamp{.x = 154, .y = 52};
inline constexpr Place kAp2Lamp{.x = 197, .y = 52};
inline constexpr Place kAthrLamp{.x = 175, .y = 76};
inline constexpr Place kLocLamp{.x = 74, .y = 76};
inline constexpr Place kLvlLamp{.x = 110, .y = 76};
inline constexpr Place kApprLamp{.x = 332, .y = 76};

// Knobs; their centres are the centres of their push and pull areas.
inline constexpr Place kAltitudeStepRing{.x = 248, .y = 38};
inline constexpr Place kSpeedKnob{.x = 21, .y = 44};
inline constexpr Place kHeadingKnob{.x = 74, .y = 43};
inline constexpr Place kAltitudeKnob{.x = 255, .y = 45};
inline constexpr Place kVsKnob{.x = 332, .y = 39};

// Plain buttons and marks of the face.
inline constexpr Box kSpdMachButton{.x = 2, .y = 38, .w = 13, .h = 13};
inline constexpr Box kHdgVsTrkFpaButton{.x = 182, .y = 38, .w = 13, .h = 13};
inline constexpr Box kMark100{.x = 240, .y = 30, .w = 19, .h = 8};
inline constexpr Box kMark1000{.x = 268, .y = 30, .w = 16, .h = 8};

} // namespace mirl::guidance::fcu_geometry
