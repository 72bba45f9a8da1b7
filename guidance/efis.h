// The EFIS control panel's derived selections.
#pragma once

namespace mirl::guidance {

// Derive the map style from the display mode, and the range in miles from the range knob.
void ApplyNdMode();
void ApplyNdRange();

} // namespace mirl::guidance
