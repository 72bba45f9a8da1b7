// The one-time start and the periodic save, both run by the KB gauge before each frame is drawn.
#pragma once

namespace mirl {

inline constexpr double kAutosavePeriod_s = 10.0;

void StartAndPeriodicSave();

} // namespace mirl
