#include "module/lighting.h"

#include "module/cockpit_state.h"

namespace mirl {

namespace {

void SetLuminous(host::GaugeElement* element, bool lit) {
  if (element == nullptr) return;
  const bool luminous = (element->flags & host::FlagLuminous) != 0;
  if (lit && !luminous) {
    element->flags &= ~host::FlagRedraw;
    element->flags |= host::FlagLuminous;
  } else if (!lit && luminous) {
    element->flags &= ~host::FlagRedraw;
    element->flags &= ~host::FlagLuminous;
  }
}

} // namespace

void LightingFollowsIntegLight(host::GaugeElement* element) { SetLuminous(element, State.IntegLight != 0); }

void LightingFollowsIntegLightOrLamp(host::GaugeElement* element, bool lamp_lit) {
  SetLuminous(element, State.IntegLight != 0 || lamp_lit);
}

void LightingFollowsIntegLight(host::GaugeDefinition* gauge) {
  if (gauge == nullptr || gauge->elements == nullptr || gauge->element_count <= 0) return;
  LightingFollowsIntegLight(&gauge->elements[0]);
}

} // namespace mirl
