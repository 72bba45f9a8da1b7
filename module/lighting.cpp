#include "module/lighting.h"

#include "module/cockpit_state.h"

namespace mirl {

void LightingFollowsIntegLight(host::GaugeElement* element) {
  if (element == nullptr) return;
  const bool luminous = (element->flags & host::FlagLuminous) != 0;
  if (State.IntegLight && !luminous) {
    element->flags &= ~host::FlagRedraw;
    element->flags |= host::FlagLuminous;
  } else if (!State.IntegLight && luminous) {
    element->flags &= ~host::FlagRedraw;
    element->flags &= ~host::FlagLuminous;
  }
}

void LightingFollowsIntegLight(host::GaugeDefinition* gauge) {
  if (gauge == nullptr || gauge->elements == nullptr || gauge->element_count <= 0) return;
  LightingFollowsIntegLight(&gauge->elements[0]);
}

void LightFlaggedElements(host::GaugeDefinition* gauge) {
  if (gauge == nullptr || gauge->elements == nullptr || gauge->element_count <= 0) return;
  LightingFollowsIntegLight(&gauge->elements[0]);
  for (int32_t i = 1; i < gauge->element_count; ++i) {
    if (gauge->elements[i].flags & host::FlagFollowsLighting) LightingFollowsIntegLight(&gauge->elements[i]);
  }
}

} // namespace mirl
