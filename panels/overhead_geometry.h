// Where the overhead panels' switches, pushbuttons and readouts sit, in design pixels of each gauge's
// background (origin top left). The gauge tables place their elements and mouse areas from here, the
// art draws each face around the same places, and the tests click them.
#pragma once

#include <cstdint>

#include "panels/panel_geometry.h"

namespace mirl::overhead {

using panels::Area;
using panels::Spot;

// A control the pilot clicks: where its picture is drawn and where it takes the click.
struct Control {
  Spot picture;
  Area area;
};

// A pushbutton whose mouse area is its own 16 x 16 picture.
constexpr Control Button(int32_t x, int32_t y) { return {.picture = {x, y}, .area = {x, y, 16, 16}}; }

// Readouts of the ADIRS and AC Elec panels: amber seven-segment digits on a highlight grey.
inline constexpr const char* kReadoutFont = "Quartz";
inline constexpr int32_t kReadoutWeight = 400;
inline constexpr uint32_t kReadoutColour = 0x3287FF;    // amber, 0x00BBGGRR
inline constexpr uint32_t kReadoutHighlight = 0x5A5A5A; // 0x00BBGGRR
inline constexpr int32_t kReadoutHeight = 13;

namespace lights {
inline constexpr Control kStrobe{.picture = {19, 23}, .area = {15, 10, 30, 40}};
inline constexpr Control kBeacon{.picture = {52, 23}, .area = {48, 10, 30, 40}};
inline constexpr Control kWing{.picture = {87, 23}, .area = {83, 10, 30, 40}};
inline constexpr Control kNavLogo{.picture = {121, 23}, .area = {117, 10, 30, 40}};
inline constexpr Control kRunwayTurnoff{.picture = {19, 62}, .area = {15, 48, 30, 40}};
// One mouse area over both landing light switches.
inline constexpr Spot kLandLeft{44, 58};
inline constexpr Spot kLandRight{90, 58};
inline constexpr Area kLand{44, 58, 68, 20};
inline constexpr Control kNose{.picture = {121, 62}, .area = {117, 48, 30, 40}};
inline constexpr Control kPanel{.picture = {212, 23}, .area = {205, 10, 30, 40}};
inline constexpr Spot kDome{278, 23};
inline constexpr Control kSeatBelts{.picture = {212, 61}, .area = {205, 48, 30, 40}};
inline constexpr Control kNoSmoking{.picture = {278, 61}, .area = {271, 48, 30, 40}};
} // namespace lights

namespace engine_starters {
inline constexpr Control kEngine1Master{.picture = {10, 0}, .area = {10, 0, 32, 46}};
inline constexpr Control kEngine2Master{.picture = {116, 0}, .area = {116, 0, 32, 46}};
inline constexpr Spot kModeSelector{67, 18};
inline constexpr Area kModeSelectorLeft{54, 15, 25, 31};
inline constexpr Area kModeSelectorRight{79, 15, 25, 31};
} // namespace engine_starters

namespace heat {
inline constexpr Control kWingAntiIce = Button(11, 24);
inline constexpr Control kEngine1AntiIce = Button(69, 24);
inline constexpr Control kEngine2AntiIce = Button(98, 24);
inline constexpr Control kProbeHeat = Button(134, 24);
// Cabin pressure buttons: drawn, never lit, not clickable.
inline constexpr Spot kManVs{184, 24};
inline constexpr Spot kModeSel{235, 24};
inline constexpr Spot kDitching{332, 24};
} // namespace heat

namespace ac_elec {
inline constexpr Control kBattery1 = Button(203, 25);
inline constexpr Control kBattery2 = Button(250, 25);
inline constexpr Control kGenerator1 = Button(110, 93);
inline constexpr Control kGenerator2 = Button(352, 93);
inline constexpr Spot kBattery1Volts{161, 26};
inline constexpr Spot kBattery2Volts{280, 26};
inline constexpr int32_t kVoltsWidth = 28;
inline constexpr int32_t kVoltsCharacters = 4;
} // namespace ac_elec

namespace fuel_hyd {
inline constexpr Control kLeftPump1 = Button(74, 158);
inline constexpr Control kLeftPump2 = Button(104, 158);
inline constexpr Control kCentrePump1 = Button(215, 158);
inline constexpr Control kCentrePump2 = Button(285, 158);
inline constexpr Control kRightPump1 = Button(369, 158);
inline constexpr Control kRightPump2 = Button(399, 158);
inline constexpr Control kCrossFeed = Button(250, 123);
} // namespace fuel_hyd

namespace adirs {
inline constexpr Spot kLatitude{31, 14};
inline constexpr Spot kLongitude{129, 14};
inline constexpr int32_t kPositionWidth = 70;
inline constexpr int32_t kPositionCharacters = 10;
// The ELAC 1 pushbutton's mouse area sits one pixel up and left of its picture.
inline constexpr Control kElac1{.picture = {134, 282}, .area = {133, 281, 16, 16}};
} // namespace adirs

} // namespace mirl::overhead
