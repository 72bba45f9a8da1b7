// Where the MCDU's screen lines and keys sit on its face, in design pixels of the face bitmap, and how
// the lines are drawn. The gauge's element and mouse-area tables, the face's art and the tests all read
// these, so a key is drawn where it is clicked and a line where its text is written.
#pragma once

#include <cstdint>

#include "module/bitmaps.h"
#include "module/palette.h"

namespace mirl::fms::mcdu {

inline constexpr int32_t kWidthMm = 249;
inline constexpr int32_t kFaceWidth = bitmap::SizeOf(bitmap::McduFace).width;
inline constexpr int32_t kFaceHeight = bitmap::SizeOf(bitmap::McduFace).height;

inline constexpr int kLines = 6;     // large data lines, each with its small label line above it
inline constexpr int kLineKeys = 12; // L1-L6 are key indexes 0-5, R1-R6 are 6-11

// The text lines.
inline constexpr int32_t kTextX = 35;
inline constexpr int32_t kTextWidth = 180;
inline constexpr int32_t kLabelY[kLines] = {12, 41, 70, 99, 128, 157};
inline constexpr int32_t kDataY[kLines] = {25, 54, 83, 112, 141, 170};
inline constexpr int32_t kLabelHeight = 12;
inline constexpr int32_t kDataHeight = 16;
inline constexpr int32_t kLabelChars = 30;
inline constexpr int32_t kDataChars = 18;
inline constexpr const char* kFont = "Lucida Console";
inline constexpr int32_t kLabelWeight = 400;
inline constexpr int32_t kDataWeight = 700;
inline constexpr uint32_t kLabelColour = colour::White;
inline constexpr uint32_t kHighlightColour = 0x5A5A5A;

// The colours of the data lines.
inline constexpr uint32_t kOrdinary = colour::Green; // every data line starts green
inline constexpr uint32_t kSelected = colour::Blue;  // selected line, option on, value the crew entered
inline constexpr uint32_t kMissing = colour::Red;    // "NO FLT PLAN", "NOT LOADED", "NOT DEFINED"
inline constexpr uint32_t kPrompt = colour::White;   // prompts that lead to another page

struct KeyBox {
  int32_t x, y, w, h;
};

// Line keys: the left column faces the start of each data line, the right column its end.
inline constexpr int32_t kLeftKeyX = 5;
inline constexpr int32_t kRightKeyX = 220;
inline constexpr int32_t kLineKeyY[kLines] = {27, 55, 84, 113, 142, 170};
inline constexpr int32_t kLineKeyWidth = 24;
inline constexpr int32_t kLineKeyHeight = 14;

constexpr KeyBox LineKey(int key_index) {
  const bool right = key_index >= kLines;
  return {.x = right ? kRightKeyX : kLeftKeyX, .y = kLineKeyY[key_index % kLines], .w = kLineKeyWidth,
          .h = kLineKeyHeight};
}

// Function keys, in two rows below the screen.
inline constexpr int32_t kFunctionKeyWidth = 33;
inline constexpr int32_t kFunctionKeyHeight = 20;
inline constexpr int32_t kUpperRowY = 191;
inline constexpr int32_t kLowerRowY = 213;

constexpr KeyBox FunctionKey(int32_t x, int32_t y) {
  return {.x = x, .y = y, .w = kFunctionKeyWidth, .h = kFunctionKeyHeight};
}

inline constexpr KeyBox kProgKey = FunctionKey(55, kUpperRowY);
inline constexpr KeyBox kInitKey = FunctionKey(91, kUpperRowY);
inline constexpr KeyBox kPrevPageKey = FunctionKey(126, kUpperRowY);
inline constexpr KeyBox kUpArrowKey = FunctionKey(162, kUpperRowY);
inline constexpr KeyBox kFlightPlanKey = FunctionKey(19, kLowerRowY);
inline constexpr KeyBox kDataKey = FunctionKey(91, kLowerRowY);
inline constexpr KeyBox kNextPageKey = FunctionKey(126, kLowerRowY);
inline constexpr KeyBox kDownArrowKey = FunctionKey(162, kLowerRowY);
inline constexpr KeyBox kMenuKey = FunctionKey(197, kLowerRowY);
// Keys of the face that do nothing: they have no mouse area.
inline constexpr KeyBox kClearKey = FunctionKey(197, kUpperRowY);
inline constexpr KeyBox kRadNavKey = FunctionKey(55, kLowerRowY);

// The glass the lines are written on, between the two columns of line keys.
inline constexpr KeyBox kScreen{.x = 31, .y = 8, .w = 187, .h = 180};

} // namespace mirl::fms::mcdu
