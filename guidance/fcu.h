// The look of the flight control unit's windows (what its selections hold is in module/cockpit_state.h).
#pragma once

#include <cstdint>

#include "module/palette.h"

namespace mirl::guidance {

// The seven-segment windows of the glareshield (FCU and Baro): amber digits on dark glass.
inline constexpr const char* kWindowFont = "Quartz";
inline constexpr int32_t kWindowWeight = 700;
inline constexpr uint32_t kWindowTextColour = colour::Amber;
inline constexpr uint32_t kWindowBackgroundColour = 0x14195F; // dark glass, 0x00BBGGRR
inline constexpr int32_t kWindowHeight = 16;

} // namespace mirl::guidance
