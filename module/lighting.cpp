#include "module/lighting.h"

#include "module/cockpit_state.h"

namespace mirl {

namespace {

void SetLuminous(mirl::ElementRow* element, bool lit) {
  if (element == nullptr) return;
  const bool luminous = (element->flags & host::ImageUseBright) != 0;
  if (lit && !luminous) {
    element->flags &= ~host::ImageOnScreen;
    element->flags |= host::ImageUseBright;
  } else if (!lit && luminous) {
    element->flags &= ~host::ImageOnScreen;
    element->flags &= ~host::ImageUseBright;
  }
}

} // namespace

void LightingFollowsIntegLight(mirl::ElementRow* element) { SetLuminous(element, State.IntegLight != 0); }

void LightingFollowsIntegLightOrLamp(mirl::ElementRow* element, bool lamp_lit) {
  SetLuminous(element, State.IntegLight != 0 || lamp_lit);
}

void LightingFollowsIntegLight(mirl::GaugeRow* gauge) {
  if (gauge == nullptr || gauge->elements == nullptr || gauge->element_count <= 0) return;
  LightingFollowsIntegLight(&gauge->elements[0]);
}

void LightFlaggedElements(mirl::GaugeRow* gauge) {
  if (gauge == nullptr || gauge->elements == nullptr || gauge->element_count <= 0) return;
  LightingFollowsIntegLight(&gauge->elements[0]);
  // SetLuminous on each flagged element, in one test per element: it runs for every element of
  // the lit gauges every frame, and an element changes only when its light differs.
  const uint32_t lit = State.IntegLight != 0 ? host::ImageUseBright : 0u;
  constexpr uint32_t kMark = mirl::FlagFollowsLighting | host::ImageUseBright;
  const uint32_t differs = mirl::FlagFollowsLighting | (lit ^ host::ImageUseBright);
  for (mirl::ElementRow *e = gauge->elements + 1, *end = gauge->elements + gauge->element_count; e != end; ++e) {
    if ((e->flags & kMark) == differs) e->flags = (e->flags & ~(host::ImageOnScreen | host::ImageUseBright)) | lit;
  }
}

} // namespace mirl
