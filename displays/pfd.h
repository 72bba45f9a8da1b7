// The primary flight display's own state: private to the PFD, listed in the developer read-out.
#pragma once

#include <cstdint>

namespace mirl::displays {

// The start-up animation has ended; the attitude is live from then on.
extern int32_t PfdStarted;
// The speed (altitude) target symbol lies inside the visible part of its tape, so its readout
// above the tape is not needed.
extern int32_t SpeedTargetInView;
extern int32_t AltitudeTargetInView;
// Simulation time at which the thrust-mode box was started, seconds; 0 = no box.
extern double FmaBoxStart;

} // namespace mirl::displays
