#include "module/startup.h"

#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/settings.h"

namespace mirl {

void StartAndPeriodicSave() {
  // Until the interface module has told us the simulator folder, try again every frame.
  if (!SettingsAvailable()) BuildSettingsPath();
  if (!State.StartupDone && SettingsAvailable()) {
    LoadSettings();
    State.StartupDone = 1;
  }
  const double now = SimulationTime();
  if (State.AutosaveTime == 0.0) State.AutosaveTime = now;
  // A clock that jumps back (a reloaded flight) only delays the next save.
  if (State.AutosaveTime + kAutosavePeriod_s < now) {
    PeriodicSave();
    State.AutosaveTime = now;
  }
}

} // namespace mirl
