// The little words of every panel: a flag toggled, a host switch on, a lamp's picture lit or dark.
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/catalogue.h"
#include "module/host_access.h"

namespace mirl {

// What a toggle makes of a flag: 0 becomes 1, anything else 0.
constexpr int32_t Toggled(int32_t flag) { return flag == 0 ? 1 : 0; }
// The same for a two-choice selection of the cockpit state: the first choice (0) becomes the second,
// anything else (the second, or a value the settings file brought in) the first.
template <typename E>
  requires std::is_enum_v<E>
constexpr E Toggled(E selection) {
  return static_cast<E>(Toggled(static_cast<int32_t>(selection)));
}

// A host variable read as a switch: anything but 0 is on.
inline bool On(host::Var var) { return Integer(var) != 0; }

// An icon's picture for a two-picture lamp: 0 dark, 1 lit.
inline constexpr double kLampDark = 0.0, kLampLit = 1.0;
inline double Lamp(bool lit) { return lit ? kLampLit : kLampDark; }
inline double Lamp(host::Var var) { return Lamp(On(var)); }
// The same for a lamp element's own update, from its source that names the variable (FilledSource).
inline bool On(const mirl::ElementRow* e, host::Var var) { return Integer(e, var) != 0; }
inline double Lamp(const mirl::ElementRow* e, host::Var var) { return Lamp(On(e, var)); }
inline double Lamp(int32_t flag) { return Lamp(flag != 0); }

} // namespace mirl
