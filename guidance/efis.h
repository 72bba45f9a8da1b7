// The EFIS control panel (Baro, MCP, FD): its derived selections and the words its tables share.
#pragma once

#include <cstdint>

#include "module/cockpit_state.h"
#include "module/gauge_table.h"
#include "module/nd_selections.h"

namespace mirl::guidance {

// The navigation display's selections, shared with the displays.
using mirl::kNdRangeFirst;
using mirl::kNdRangeLast;
using mirl::NdMapStyle;
using mirl::NdMode;
using mirl::AltimeterUnit;

// Derive the map style from the display mode, and the range in miles from the range knob. A range that
// grew asks the navigation database for a new search around the aircraft.
void ApplyNdMode();
void ApplyNdRange();

// The words the three EFIS gauges' tables and handlers share.
namespace efis_table {
inline constexpr int32_t kRoot = 0;
inline constexpr auto kIcon = mirl::ElementKind::Icon;
inline constexpr auto kChild = mirl::MouseAreaKind::Child;
inline constexpr int32_t kHandled = 1;
} // namespace efis_table

} // namespace mirl::guidance
