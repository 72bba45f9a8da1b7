// A read-out row of one piece of cockpit state: its name, type, address, element count and stride,
// derived from the variable's type, so that no row states a type its variable does not have.
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/module_exports.h"
#include "module/shared_types.h"

namespace mirl {

// Enums read out as the integers they hold.
template <typename E>
using ReadOut = typename std::conditional_t<std::is_enum_v<E>, std::underlying_type<E>, std::type_identity<E>>::type;

template <typename T>
constexpr host::StateProbe Probe(const char* name, T& value) {
  using E = ReadOut<std::remove_all_extents_t<T>>;
  constexpr int32_t count = std::is_array_v<T> ? static_cast<int32_t>(sizeof(T) / sizeof(E)) : 1;
  if constexpr (std::is_same_v<E, double>)
    return {name, host::StateType::Double, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<E, int16_t>)
    return {name, host::StateType::Int16, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<E, int32_t>)
    return {name, host::StateType::Int, &value, count, sizeof(E)};
  else if constexpr (std::is_same_v<T, char[kMemoSlotCount][kMemoTextSize]>)
    return {name, host::StateType::Text, &value, kMemoSlotCount, kMemoTextSize};
  else if constexpr (std::is_same_v<T, char[sizeof(T)]>)
    return {name, host::StateType::Text, &value, 1, sizeof(T)};
  else if constexpr (std::is_same_v<E, MessageTable>)
    return {name, host::StateType::MessageList, &value, kMessageCount, sizeof(MessageEntry)};
  else
    return {name, host::StateType::Record, &value, count, sizeof(E)};
}

} // namespace mirl
