// Where the E/WD draws: every position, box, dial scale and colour that its element table, its art
// and its tests share, in design pixels of the 215 x 192 background.
#pragma once

#include <cstdint>

#include "host/units.h"
#include "module/palette.h"

namespace mirl::ecam::ewd {

struct Point {
  int32_t x, y;
};

struct TextBox {
  int32_t x, y, w, h;
  int32_t chars;
};

inline constexpr int32_t kWidth = 215, kHeight = 192;
// The display's one mouse area carries only its help text.
inline constexpr int32_t kHelpId = 43806;

// The display's own colours beside the common palette.
inline constexpr uint32_t kLightBlue = 0xFF961E;
inline constexpr uint32_t kHighlight = 0x5A5A5A;
inline constexpr const char* kFont = "Lucida Console";
inline constexpr int32_t kFontWeight = 400;

// Left column: five message lines; right column: the five memo slots.
inline constexpr int kLines = 5;
inline constexpr int32_t kLineY[kLines] = {138, 148, 158, 168, 178};
inline constexpr int32_t kMessageX = 10, kMessageW = 120, kMessageChars = 17;
inline constexpr int32_t kMemoX = 138, kMemoW = 70, kMemoChars = 10;
inline constexpr int32_t kLineH = 10;
constexpr TextBox MessageLine(int n) {
  return {.x = kMessageX, .y = kLineY[n], .w = kMessageW, .h = kLineH, .chars = kMessageChars};
}
constexpr TextBox MemoLine(int n) { return {.x = kMemoX, .y = kLineY[n], .w = kMemoW, .h = kLineH, .chars = kMemoChars}; }

// One engine column's places; engine 1 on the left, engine 2 on the right.
struct EngineColumn {
  Point n1_dial, egt_dial;     // dial frames, 41 x 39
  Point reverser;              // REV indication inside the N1 dial
  Point n1_pivot;              // N1 needle, thrust lever and throttle axis marks turn here
  Point n1_zero, n1_half, n1_full; // where the needle points at 0, 50 and 100 % N1
  Point egt_pivot;
  Point egt_zero, egt_mid;     // where the needle points at 0 and 800
  TextBox n1_value, egt_value, n2_value, fuel_flow;
};

// clang-format off
inline constexpr EngineColumn kEngine[2] = {
    {.n1_dial = {12, 8}, .egt_dial = {12, 54}, .reverser = {23, 24}, .n1_pivot = {32, 28},
     .n1_zero = {18, 42}, .n1_half = {18, 14}, .n1_full = {46, 14}, .egt_pivot = {33, 74},
     .egt_zero = {18, 88}, .egt_mid = {18, 60},
     .n1_value = {.x = 22, .y = 35, .w = 23, .h = 11, .chars = 3},
     .egt_value = {.x = 23, .y = 81, .w = 21, .h = 11, .chars = 3},
     .n2_value = {.x = 18, .y = 95, .w = 23, .h = 11, .chars = 3},
     .fuel_flow = {.x = 11, .y = 113, .w = 30, .h = 11, .chars = 4}},
    {.n1_dial = {74, 8}, .egt_dial = {74, 54}, .reverser = {85, 24}, .n1_pivot = {94, 28},
     .n1_zero = {80, 42}, .n1_half = {80, 14}, .n1_full = {107, 14}, .egt_pivot = {94, 74},
     .egt_zero = {80, 88}, .egt_mid = {80, 60},
     .n1_value = {.x = 84, .y = 35, .w = 23, .h = 11, .chars = 3},
     .egt_value = {.x = 84, .y = 81, .w = 21, .h = 11, .chars = 3},
     .n2_value = {.x = 85, .y = 95, .w = 23, .h = 11, .chars = 3},
     .fuel_flow = {.x = 85, .y = 113, .w = 30, .h = 11, .chars = 4}},
};
// clang-format on

// Dial scale values at the scale points.
inline constexpr double kN1Zero = 0.0, kN1Half = 50.0, kN1Full = 100.0;
inline constexpr double kEgtZero = 0.0, kEgtMid = 800.0;
// The EGT dial reads the host's value as it comes, in degrees Rankine, where a running engine is at
// 1200 and more: so beyond 800 it goes on round the top of the dial, to its red line at 950 degrees
// Celsius (2200 degrees Rankine) at the end of the arc, instead of holding every running engine at 800.
inline constexpr double kEgtFull = 2200.0;

// The centre readouts.
inline constexpr TextBox kFuelOnBoard = {.x = 162, .y = 57, .w = 39, .h = 11, .chars = 6};
inline constexpr TextBox kThrustDetent = {.x = 137, .y = 26, .w = 28, .h = 10, .chars = 4};
inline constexpr TextBox kN1Limit = {.x = 172, .y = 26, .w = 28, .h = 10, .chars = 4};

// The flap indicator: configuration and handle pictures over each other, the S F symbol above.
inline constexpr Point kFlapIndicator = {144, 97};
inline constexpr Point kFlapSymbol = {146, 88};
inline constexpr int kFlapPictures = 6;
// The handle picture for each exact handle position (host units); any other shows picture 0.
inline constexpr double kFlapHandleNotch[kFlapPictures] = {0.0,
                                                           host::units::kFullTravel / 5,
                                                           host::units::kFullTravel * 2 / 5,
                                                           host::units::kFullTravel * 3 / 5,
                                                           host::units::kFullTravel * 4 / 5,
                                                           host::units::kFullTravel};

// The credits of the title screen: line 1 in yellow, the rest in green (line 4 empty).
inline constexpr const char* kTitleLines[kLines] = {"- CORVEL GAUGE -", "ENGINE & WARNING", "DISPLAY  MIRL.GAU", "",
                                                    "SELF TEST OK"};
inline constexpr double kTitleSeconds = 3.0;

} // namespace mirl::ecam::ewd
