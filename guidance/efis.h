// The EFIS control panel's derived selections.
#pragma once

#include <cstdint>

namespace mirl::guidance {

// Positions of the navigation display mode knob (NDmode) and the map style each draws (NDmapStyle).
enum class NdMode : int32_t { Ls = 0, Vor = 1, Nav = 2, Arc = 3, Plan = 4 };
enum class NdMapStyle : int32_t { Rose = 0, Arc = 1, Plan = 2 };
// The range knob (NDrange) runs from 10 NM to 320 NM.
inline constexpr int32_t kNdRangeFirst = 1;
inline constexpr int32_t kNdRangeLast = 6;
// MainAltiMode.
enum class AltimeterUnit : int32_t { Hectopascal = 0, InchOfMercury = 1 };

// Derive the map style from the display mode, and the range in miles from the range knob. A range that
// grew asks the navigation database for a new search around the aircraft.
void ApplyNdMode();
void ApplyNdRange();

} // namespace mirl::guidance
