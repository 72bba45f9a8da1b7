// Integral panel lighting: elements follow `IntegLight` by switching their luminous flag.
#pragma once

#include "host/gauge_interface.h"

namespace mirl {

// Lit while IntegLight is set, unlit otherwise; the host's redraw mark is cleared on each change.
void LightingFollowsIntegLight(host::GaugeElement* element);
// The same for a gauge's root element.
void LightingFollowsIntegLight(host::GaugeDefinition* gauge);
// The root element and every element whose table row carries FlagFollowsLighting: what a gauge
// whose row says "lighting" does at service 6.
void LightFlaggedElements(host::GaugeDefinition* gauge);

} // namespace mirl
