/*
 * Matches an element's ImageUseBright flag to State.IntegLight, or to a lit lamp as well; each
 * public function ends in SetLuminous.
 */
#include "module/lighting.h"

#include "module/cockpit_state.h"

namespace mirl {

namespace {

void SetLuminous(mirl::ElementRow* element, bool lit) {
  if (element == nullptr) return;
  const bool luminous = (element->flags & host::ImageUseBright) != 0;
  // Clearing ImageOnScreen asks for the picture to be taken again, so it happens only when the
  // brightness really changes.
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
  // Without this check an empty gauge would have no elements[0] to light.
  if (gauge == nullptr || gauge->elements == nullptr || gauge->element_count <= 0) return;
  LightingFollowsIntegLight(&gauge->elements[0]);
}

} // namespace mirl
