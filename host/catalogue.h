// The one place where host variable and host event numbers appear. Each is named once, with its
// unit, in variables.def and events.def; everything else refers to them by these names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/units.h"

namespace host {

enum class VarKind : int32_t { Real, Integer, Text };

enum class Var : int32_t {
#define HOST_VARIABLE(number, name, unit, kind, initial, initial_text, meaning) name = number,
#include "host/variables.def"
#undef HOST_VARIABLE
};

enum class Event : int32_t {
#define HOST_EVENT(number, name, value_unit, meaning) name = number,
#include "host/events.def"
#undef HOST_EVENT
};

struct VarInfo {
  Var var;
  const char* name;
  const char* unit;
  VarKind kind;
  double initial;
  const char* initial_text;
  const char* meaning;
};

struct EventInfo {
  Event event;
  const char* name;
  const char* value_unit;
  const char* meaning;
};

inline constexpr VarInfo kVariables[] = {
#define HOST_VARIABLE(number, name, unit, kind, initial, initial_text, meaning) \
  {Var::name, #name, unit, VarKind::kind, static_cast<double>(initial), initial_text, meaning},
#include "host/variables.def"
#undef HOST_VARIABLE
};

inline constexpr EventInfo kEvents[] = {
#define HOST_EVENT(number, name, value_unit, meaning) {Event::name, #name, value_unit, meaning},
#include "host/events.def"
#undef HOST_EVENT
};

inline constexpr std::size_t kVariableCount = std::size(kVariables);
inline constexpr std::size_t kEventCount = std::size(kEvents);

namespace detail {
constexpr bool VariablesAscending() {
  for (std::size_t i = 1; i < kVariableCount; ++i) {
    if (static_cast<int32_t>(kVariables[i].var) <= static_cast<int32_t>(kVariables[i - 1].var)) return false;
  }
  return true;
}
constexpr bool EventsAscending() {
  for (std::size_t i = 1; i < kEventCount; ++i) {
    if (static_cast<int32_t>(kEvents[i].event) <= static_cast<int32_t>(kEvents[i - 1].event)) return false;
  }
  return true;
}
} // namespace detail

// Sorted and unique, so no number is named twice.
static_assert(detail::VariablesAscending(), "variables.def must list each number once, ascending");
static_assert(detail::EventsAscending(), "events.def must list each number once, ascending");
static_assert(static_cast<int32_t>(kEvents[0].event) >= 65536, "host events start at 65536");

// Each variable's row in kVariables, known at compile time: VarRow::X is the row of Var::X.
enum class VarRow : int16_t {
#define HOST_VARIABLE(number, name, unit, kind, initial, initial_text, meaning) name,
#include "host/variables.def"
#undef HOST_VARIABLE
};

// Numbers are small, so a number finds its row through one table entry, never by a search: these
// tables hold the row of every number up to the highest, -1 where the catalogue has none.
inline constexpr int32_t kHighestVariableNumber = static_cast<int32_t>(kVariables[kVariableCount - 1].var);
inline constexpr int32_t kFirstEventNumber = static_cast<int32_t>(kEvents[0].event);
inline constexpr int32_t kHighestEventNumber = static_cast<int32_t>(kEvents[kEventCount - 1].event);
static_assert(kHighestVariableNumber < 8192 && kHighestEventNumber - kFirstEventNumber < 8192,
              "numbers this far apart need another way from a number to its row");

namespace detail {
template <std::size_t N, typename Entry, std::size_t M, typename NumberOf>
constexpr std::array<int16_t, N> RowsByNumber(const Entry (&entries)[M], int32_t first, NumberOf number_of) {
  std::array<int16_t, N> rows{};
  for (int16_t& r : rows) r = -1;
  for (std::size_t i = 0; i < M; ++i) rows[static_cast<std::size_t>(number_of(entries[i]) - first)] = static_cast<int16_t>(i);
  return rows;
}
inline constexpr auto kVariableRows = RowsByNumber<static_cast<std::size_t>(kHighestVariableNumber) + 1>(
    kVariables, 0, [](const VarInfo& v) { return static_cast<int32_t>(v.var); });
inline constexpr auto kEventRows = RowsByNumber<static_cast<std::size_t>(kHighestEventNumber - kFirstEventNumber) + 1>(
    kEvents, kFirstEventNumber, [](const EventInfo& e) { return static_cast<int32_t>(e.event); });
} // namespace detail

// Row of a variable in kVariables, or -1 for a number the catalogue does not know.
constexpr int VariableIndex(int32_t number) {
  return number < 0 || number > kHighestVariableNumber ? -1 : detail::kVariableRows[static_cast<std::size_t>(number)];
}
constexpr int VariableIndex(Var var) { return VariableIndex(static_cast<int32_t>(var)); }

constexpr int EventIndex(int32_t number) {
  return number < kFirstEventNumber || number > kHighestEventNumber
             ? -1
             : detail::kEventRows[static_cast<std::size_t>(number - kFirstEventNumber)];
}

constexpr const VarInfo* FindVariable(int32_t number) {
  const int i = VariableIndex(number);
  return i < 0 ? nullptr : &kVariables[i];
}
constexpr const EventInfo* FindEvent(int32_t number) {
  const int i = EventIndex(number);
  return i < 0 ? nullptr : &kEvents[i];
}

// Look-ups by name, for scenarios and tools.
constexpr const VarInfo* FindVariable(std::string_view name) {
  for (const auto& v : kVariables) if (name == v.name) return &v;
  return nullptr;
}
constexpr const EventInfo* FindEvent(std::string_view name) {
  for (const auto& e : kEvents) if (name == e.name) return &e;
  return nullptr;
}

constexpr int32_t Number(Var var) { return static_cast<int32_t>(var); }
constexpr int32_t Number(Event event) { return static_cast<int32_t>(event); }

} // namespace host
