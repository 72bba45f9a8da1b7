// Where the radio management, transponder and audio panels draw and take their clicks, in design
// pixels of their 222 x 103 backgrounds. The gauge tables, the art and the tests read them here.
#pragma once

#include <cstdint>

#include "module/palette.h"
#include "panels/panel_geometry.h"

namespace mirl::pedestal {

using panels::Area;
using panels::Spot;

// The seven-segment displays of the three panels: amber digits on near-black glass.
inline constexpr const char* kDisplayFont = "Quartz";
inline constexpr int32_t kDisplayWeight = 400;
inline constexpr uint32_t kDisplayColour = colour::Amber;
inline constexpr uint32_t kDisplayGlass = 0x080808;
inline constexpr int32_t kDisplayWidth = 72, kDisplayHeight = 14;

inline constexpr int32_t kPanelWidthMm = 222;

namespace radio {

inline constexpr Spot kActiveDisplay{19, 11};
inline constexpr Spot kStandbyDisplay{131, 11};
inline constexpr int32_t kDisplayChars = 7;

// The selector keys: picture and mouse area share the spot, 26 x 16.
inline constexpr int32_t kKeyW = 26, kKeyH = 16;
inline constexpr Spot kCom1Key{11, 52};
inline constexpr Spot kCom2Key{73, 52};
inline constexpr Spot kNav1Key{11, 34};
inline constexpr Spot kNav2Key{42, 34};
inline constexpr Spot kAdfKey{73, 34};
inline constexpr Spot kSelKey{48, 53};
inline constexpr int32_t kSelKeySize = 15;
inline constexpr Spot kRadioSwitch{192, 79};
inline constexpr int32_t kRadioSwitchW = 11, kRadioSwitchH = 21;

constexpr Area KeyArea(Spot s) { return {s.x, s.y, kKeyW, kKeyH}; }

// The dual knob: the outer ring's halves above, the inner knob's below.
inline constexpr Area kOuterKnobLeft{150, 38, 20, 13};
inline constexpr Area kOuterKnobRight{170, 38, 20, 13};
inline constexpr Area kInnerKnobLeft{150, 51, 20, 14};
inline constexpr Area kInnerKnobRight{170, 51, 20, 14};
inline constexpr Area kTransferKey{97, 9, 28, 20};
inline constexpr Area kSelArea{kSelKey.x, kSelKey.y, kSelKeySize, kSelKeySize};
inline constexpr Area kRadioSwitchArea{kRadioSwitch.x, kRadioSwitch.y, kRadioSwitchW, kRadioSwitchH};
} // namespace radio

namespace xpndr {

inline constexpr Spot kCodeDisplay{83, 4};
inline constexpr int32_t kCodeChars = 4;
inline constexpr Spot kModeKnob{33, 26};
inline constexpr Spot kIdentLight{181, 32};

inline constexpr Area kModeKnobLeft{20, 23, 25, 31};
inline constexpr Area kModeKnobRight{45, 23, 25, 31};
inline constexpr Area kIdentKey{175, 43, 21, 21};

// The keypad: eight 16 x 16 keys in three rows; the last key clears.
inline constexpr int32_t kKeySize = 16;
struct Key {
  const char* name;
  int32_t digit; // -1 for the clear key
  Spot at;
};
inline constexpr int32_t kClear = -1;
inline constexpr Key kKeys[] = {
    {"key 1", 1, {89, 32}}, {"key 2", 2, {111, 32}}, {"key 3", 3, {133, 32}},
    {"key 4", 4, {89, 52}}, {"key 5", 5, {111, 52}}, {"key 6", 6, {133, 52}},
    {"key 7", 7, {89, 72}}, {"key 0", 0, {111, 72}}, {"clear key", kClear, {133, 72}},
};
constexpr Area KeyArea(Spot s) { return {s.x, s.y, kKeySize, kKeySize}; }
} // namespace xpndr

namespace audio {

// The reception knobs: picture and mouse area share the spot, 19 x 19.
inline constexpr int32_t kKnobSize = 19;
inline constexpr Spot kCom1Knob{18, 80};
inline constexpr Spot kCom2Knob{48, 80};
inline constexpr Spot kNav1Knob{78, 80};
inline constexpr Spot kNav2Knob{108, 80};
inline constexpr Spot kAdfKnob{138, 80};
inline constexpr Spot kMarkerKnob{168, 80};
constexpr Area KnobArea(Spot s) { return {s.x, s.y, kKnobSize, kKnobSize}; }

inline constexpr int32_t kKeyW = 26, kKeyH = 16;
inline constexpr Spot kVoiceKey{59, 50};
inline constexpr Spot kResetKey{88, 50};
constexpr Area KeyArea(Spot s) { return {s.x, s.y, kKeyW, kKeyH}; }
} // namespace audio

} // namespace mirl::pedestal
