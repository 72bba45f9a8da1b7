// The flight control unit's own selections, which the settings file restores at start.
#pragma once

#include <cstdint>

namespace mirl::guidance {

extern int32_t HdgTrackMode;   // 0 heading selection, 1 course selection
extern int32_t SpdMachMode;    // 0 knots, 1 Mach
extern int32_t AltiVar;        // altitude knob step: 0 = 100 ft, 1 = 1000 ft
extern int32_t HeadingManaged; // 1 = heading managed

} // namespace mirl::guidance
