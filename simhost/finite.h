// Host values as finite numbers: whatever a scenario, a panel or the module wrote, the host's systems
// and pictures never compute with a NaN or an infinity; such a value reads as 0.
#pragma once

#include <cmath>

#include "host/catalogue.h"
#include "simhost/host.h"

namespace simhost {

inline double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

inline double ReadFinite(const Host& h, host::Var var) { return Finite(h.Get(var)); }

} // namespace simhost
