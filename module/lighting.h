// Integral panel lighting: elements follow `IntegLight` by switching their luminous flag.
#pragma once

#include "module/gauge_table.h"

namespace mirl {

// Lit while IntegLight is set, unlit otherwise; the host's redraw mark is cleared on each change.
void LightingFollowsIntegLight(mirl::ElementRow* element);
// The same for a gauge's root element.
void LightingFollowsIntegLight(mirl::GaugeRow* gauge);
// Lit while IntegLight is set or while `lamp_lit` (the element shows its lit picture), unlit otherwise:
// a lamp that is on glows whatever the panel lighting.
void LightingFollowsIntegLightOrLamp(mirl::ElementRow* element, bool lamp_lit);
// The root element and every element whose table row carries FlagFollowsLighting: what a gauge
// whose row says "lighting" does at service 6.
void LightFlaggedElements(mirl::GaugeRow* gauge);

} // namespace mirl
