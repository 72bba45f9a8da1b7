// What the flight control unit's selections in the cockpit state hold, and the look of its windows.
#pragma once

#include <cstdint>

#include "module/palette.h"

namespace mirl::guidance {

// What the flags hold; a value the settings file brought in counts as set when it is not 0.
enum class HdgTrackSelection : int32_t { Heading = 0, Course = 1 };
enum class SpdMachSelection : int32_t { Knots = 0, Mach = 1 };
enum class AltitudeStep : int32_t { Hundred = 0, Thousand = 1 };

// The seven-segment windows of the glareshield (FCU and Baro): amber digits on dark glass.
inline constexpr const char* kWindowFont = "Quartz";
inline constexpr int32_t kWindowWeight = 700;
inline constexpr uint32_t kWindowTextColour = colour::Amber;
inline constexpr uint32_t kWindowBackgroundColour = 0x14195F; // dark glass, 0x00BBGGRR
inline constexpr int32_t kWindowHeight = 16;

} // namespace mirl::guidance
