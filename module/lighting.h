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
// An element update that follows the panel lighting: the element helper runs first, in the same
// update, so a change of IntegLight earlier in the frame (the battery override at the Page Keys' service
// 6, the settings loaded at the KB's service 10) shows in this frame's picture.
template <mirl::UpdateCallback Update>
double WithLighting(mirl::ElementRow* element) {
  LightingFollowsIntegLight(element);
  return Update(element);
}

} // namespace mirl
