// The EFIS control panel's derived selections.
#pragma once

#include <cstdint>

#include "module/cockpit_state.h"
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

} // namespace mirl::guidance
