// The one-time start and the periodic save, both run by the KB gauge before each frame is drawn.
#pragma once

namespace mirl {

inline constexpr double kAutosavePeriod_s = 10.0;

void StartAndPeriodicSave();

// Reads every setting once, at start: each cockpit state row with a settings key, in its load
// order, then the chronometer's resume and the doors.
void LoadSettings();

} // namespace mirl
