// Integral panel lighting: elements follow `IntegLight` by switching their luminous flag.
#pragma once

#include "host/gauge_interface.h"

namespace mirl {

// Lit while IntegLight is set, unlit otherwise; the host's redraw mark is cleared on each change.
void LightingFollowsIntegLight(host::GaugeElement* element);
// The same for a gauge's root element.
void LightingFollowsIntegLight(host::GaugeDefinition* gauge);

} // namespace mirl
