#include "module/cockpit_state.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace mirl {

CockpitState State;

namespace {
// Records and text arrays start empty; their row's initial value is 0.
template <typename T, typename V>
void SetInitial(T& field, V initial) {
  if constexpr (std::is_array_v<T>) std::memset(&field, 0, sizeof field);
  else if constexpr (std::is_class_v<T>) field = T{};
  else field = static_cast<T>(initial); // enums too
}
// A row of an enum type names its initial value as an enumerator, so the table reads as what the
// cockpit starts in rather than as an integer.
template <typename T, typename V>
constexpr bool kInitialNamesAChoice = !std::is_enum_v<T> || std::is_same_v<T, V>;
#define STATE(name, type, initial, owner, key, order)                                                      \
  static_assert(kInitialNamesAChoice<type, decltype(initial)>, #name ": an enum row starts at an enumerator");
#define STATE_ARRAY(name, type, extent, owner)
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
} // namespace

void ResetCockpitState() {
  // Padding too, so that a cockpit reset by this call is byte for byte the one the module loads with.
  std::memset(&State, 0, sizeof State);
#define STATE(name, type, initial, owner, key, order) SetInitial(State.name, initial);
#define STATE_ARRAY(name, type, extent, owner) std::fill(std::begin(State.name), std::end(State.name), type{});
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
  // A panel without an E/WD still tells retracted flaps from extended ones: the default table
  // stands until the E/WD builds its own from its parameter text.
  for (int i = 0; i < kFlapThresholdCount; ++i) State.FlapThreshold[i] = DefaultFlapThreshold(i);
}

namespace {
// The module's state starts from its initial values as soon as the library is loaded.
const bool stateReset = (ResetCockpitState(), true);
} // namespace

} // namespace mirl
