// The host autopilot's level change. A new altitude target, or the altitude hold released, while the
// autopilot flies in the air without its altitude hold starts a climb or descent to that target: the
// way the module's managed altitude, or a selected altitude with the hold off, asks the aircraft to
// change level. The flight model flies it (simhost/flight_model.h) and ends it on the ground, with
// the autopilot off, with the altitude hold on or on the glide slope.
//
// Events read: SetAltitudeTarget, AltitudeHoldToggle (after its effect on the hold).
#include "host/catalogue.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {

void StepAutopilot(Host&, double) {}

bool AutopilotEvent(Host& h, int32_t event, int32_t) {
  const bool new_target = event == host::Number(host::Event::SetAltitudeTarget);
  const bool hold_released =
      event == host::Number(host::Event::AltitudeHoldToggle) && h.Get(host::Var::AutopilotAltitudeHold_bool) == 0.0;
  if (!new_target && !hold_released) return false;
  h.Flight().level_change = true;
  h.Flight().altitude_captured = false;
  return true;
}

} // namespace simhost
