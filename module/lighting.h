// Integral panel lighting: elements follow `IntegLight` by switching their luminous flag.
#pragma once

#include "host/gauge_interface.h"

namespace mirl {

// Lit while IntegLight is set, unlit otherwise; the host's redraw mark is cleared on each change.
void LightingFollowsIntegLight(host::GaugeElement* element);
// The same for a gauge's root element.
void LightingFollowsIntegLight(host::GaugeDefinition* gauge);
// Lit while IntegLight is set or while `lamp_lit` (the element shows its lit picture), unlit otherwise:
// a lamp that is on glows whatever the panel lighting.
void LightingFollowsIntegLightOrLamp(host::GaugeElement* element, bool lamp_lit);
// The root element and every element whose table row carries FlagFollowsLighting: what a gauge
// whose row says "lighting" does at service 6.
void LightFlaggedElements(host::GaugeDefinition* gauge);

} // namespace mirl
