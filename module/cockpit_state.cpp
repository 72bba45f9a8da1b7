#include "module/cockpit_state.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "host/gauge_interface.h"
#include "host/module_exports.h"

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

namespace {

// Enums read out as the integers they hold.
template <typename E>
using ReadOut = typename std::conditional_t<std::is_enum_v<E>, std::underlying_type<E>, std::type_identity<E>>::type;

template <typename T>
constexpr host::StateProbe Probe(const char* name, T& value) {
  using E = ReadOut<std::remove_all_extents_t<T>>;
  constexpr int32_t count = std::is_array_v<T> ? static_cast<int32_t>(sizeof(T) / sizeof(E)) : 1;
  if constexpr (std::is_same_v<E, double>) return {name, host::StateType::Double, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<E, int16_t>) return {name, host::StateType::Int16, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<E, int32_t>) return {name, host::StateType::Int, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<T, char[kMemoSlotCount][kMemoTextSize]>)
    return {name, host::StateType::Text, &value, kMemoSlotCount, kMemoTextSize};
  else if constexpr (std::is_same_v<T, char[sizeof(T)]>)
    return {name, host::StateType::Text, &value, 1, sizeof(T)};
  else if constexpr (std::is_same_v<E, MessageTable>)
    return {name, host::StateType::MessageList, &value, kMessageCount, sizeof(MessageEntry)};
  else return {name, host::StateType::Record, &value, count, sizeof(E)};
}

const auto probes = std::to_array<host::StateProbe>({
#define STATE(name, type, initial, owner, key, order) Probe(#name, State.name),
#define STATE_ARRAY(name, type, extent, owner) Probe(#name, State.name),
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
});

} // namespace
} // namespace mirl

extern "C" __attribute__((visibility("default"))) const host::StateProbe* MirlStateProbes(int32_t* count) {
  if (count) *count = static_cast<int32_t>(mirl::probes.size());
  return mirl::probes.data();
}
