// The little words of every panel: a flag toggled, a host switch on, a lamp's picture lit or dark.
#pragma once

#include <cstdint>

#include "host/catalogue.h"
#include "module/host_access.h"

namespace mirl {

// What a toggle makes of a flag: 0 becomes 1, anything else 0.
constexpr int32_t Toggled(int32_t flag) { return flag == 0 ? 1 : 0; }

// A host variable read as a switch: anything but 0 is on.
inline bool On(host::Var var) { return Integer(var) != 0; }

// An icon's picture for a two-picture lamp: 0 dark, 1 lit.
inline constexpr double kLampDark = 0.0, kLampLit = 1.0;
inline double Lamp(bool lit) { return lit ? kLampLit : kLampDark; }
inline double Lamp(host::Var var) { return Lamp(On(var)); }
inline double Lamp(int32_t flag) { return Lamp(flag != 0); }

} // namespace mirl
