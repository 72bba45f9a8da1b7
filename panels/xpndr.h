// The transponder panel's mode, which the settings file restores at start.
#pragma once

#include <cstdint>

namespace mirl::panels {

extern int32_t XpndrMode; // 0 OFF, 1 STBY, 2 XPDR

} // namespace mirl::panels
