// The ECAM control panel (Page Keys) and the master warning and caution lights (Warnings): where each
// key, light and knob sits. The gauge tables, the panel art and the tests read these.
#pragma once

#include <cstdint>

#include "module/bitmaps.h"
#include "module/cockpit_state.h"

namespace mirl::ecam::panel {

struct Box {
  int32_t x, y, w, h;
};

// Page Keys, 222 x 102.
inline constexpr Box kIntegLightArea = {22, 25, 21, 21};
inline constexpr int32_t kIntegLightKnobX = 26, kIntegLightKnobY = 27;
inline constexpr Box kToConfigKey = {83, 12, 26, 16};
inline constexpr Box kEmerCancKey = {164, 12, 26, 16};
inline constexpr Box kEngKey = {56, 32, 26, 16};
inline constexpr Box kPressKey = {110, 32, 26, 16};
inline constexpr Box kElecKey = {137, 32, 26, 16};
inline constexpr Box kHydKey = {164, 32, 26, 16};
inline constexpr Box kFuelKey = {191, 32, 26, 16};
inline constexpr Box kDoorKey = {110, 52, 26, 16};
inline constexpr Box kWheelKey = {137, 52, 26, 16};
inline constexpr Box kFctlKey = {164, 52, 26, 16};
inline constexpr Box kAllKey = {191, 52, 26, 16};
inline constexpr Box kClrKey = {56, 72, 26, 16};
// Drawn on the panel, without a mouse area.
inline constexpr Box kBleedKey = {83, 32, 26, 16};
inline constexpr Box kCondKey = {83, 52, 26, 16};
inline constexpr Box kApuKey = {56, 52, 26, 16};
inline constexpr Box kBlankKeys[2] = {{191, 12, 26, 16}, {191, 72, 26, 16}};

// A system page key's light: lit while its page is shown.
struct KeyLight {
  const char* name;
  Box key;
  int32_t bitmap;
  SystemPage page;
};
inline constexpr KeyLight kKeyLights[] = {
    {"ENG light", kEngKey, bitmap::EngKeyLight, SystemPage::Engine},
    {"PRESS light", kPressKey, bitmap::PressKeyLight, SystemPage::CabinPressure},
    {"ELEC light", kElecKey, bitmap::ElecKeyLight, SystemPage::Electrical},
    {"HYD light", kHydKey, bitmap::HydKeyLight, SystemPage::Hydraulics},
    {"FUEL light", kFuelKey, bitmap::FuelKeyLight, SystemPage::Fuel},
    {"DOOR light", kDoorKey, bitmap::DoorKeyLight, SystemPage::Doors},
    {"WHEEL light", kWheelKey, bitmap::WheelKeyLight, SystemPage::Wheels},
    {"F/CTL light", kFctlKey, bitmap::FctlKeyLight, SystemPage::FlightControls},
};

// Warnings, 31 x 65.
inline constexpr int32_t kMasterWarningX = 0, kMasterWarningY = 0;
inline constexpr int32_t kMasterCautionX = 0, kMasterCautionY = 36;

} // namespace mirl::ecam::panel
