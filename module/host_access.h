// How cockpit code talks to the host: variables through one static record each, events by name.
//
// A read costs one call into the host and nothing more: the record of each variable sits in a table
// by catalogue row, and the row, the variable's kind and the record's address are all known at
// compile time where the variable is named (`Real(Var::IndicatedAirspeed_kt)`), so no read searches.
#pragma once

#include <array>
#include <cstdint>

#include "host/catalogue.h"
#include "module/gauge_table.h"
#include "module/numeric.h"

extern "C" {
// The host writes its service table into the first entry's pointer.
__attribute__((visibility("default"))) extern host::ImportEntry ImportTable[];
}

namespace mirl {

namespace host_access_detail {
// One record per catalogue variable, in catalogue order.
__attribute__((visibility("hidden"))) extern std::array<host::HostVariable, host::kVariableCount> records;
// What a variable outside the catalogue reads: nothing the host fills.
__attribute__((visibility("hidden"))) extern host::HostVariable unknown;

inline host::VarKind KindOf(int row) { return row < 0 ? host::VarKind::Real : host::kVariables[row].kind; }

// A value as the variable's kind reads it: integers widened, reals kept finite (FiniteReading),
// texts as 0; for an integer reading, reals truncated toward zero.
inline double RealOf(const host::HostValue& v, host::Var var, double if_not_a_number) {
  switch (KindOf(host::VariableIndex(var))) {
    case host::VarKind::Integer: return v.integer;
    case host::VarKind::Text: return 0.0;
    case host::VarKind::Real: break;
  }
  return FiniteReading(v.real, if_not_a_number);
}
inline int32_t IntegerOf(const host::HostValue& v, host::Var var) {
  switch (KindOf(host::VariableIndex(var))) {
    case host::VarKind::Real: return TruncateToInt(v.real);
    case host::VarKind::Text: return 0;
    case host::VarKind::Integer: break;
  }
  return v.integer;
}
} // namespace host_access_detail

// The host's service table, or null before the host has filled the import table.
inline host::HostServices* Services() { return ImportTable[0].services; }

// The variable's record after a fresh look-up. Every catalogue variable has exactly one record.
inline host::HostVariable& Lookup(host::Var var) {
  const int row = host::VariableIndex(var);
  if (row < 0) {
    host_access_detail::unknown = {host::Number(var), {.real = 0.0}};
    return host_access_detail::unknown;
  }
  host::HostVariable& r = host_access_detail::records[static_cast<std::size_t>(row)];
  if (host::HostServices* s = Services(); s && s->lookup_variable) s->lookup_variable(&r);
  return r;
}

// Integer variables are widened. Every real reading passes FiniteReading: whatever the host holds,
// the cockpit computes with a finite number (NaN as 0, infinities and absurd sizes at the end they
// point to), so nothing the module draws, shows or sends is NaN or infinite because the host was.
// A variable whose meaning has its own value for "no reading" (a DME distance's negative) names it as
// `if_not_a_number`, which a NaN from the host then reads as.
inline double Real(host::Var var, double if_not_a_number) {
  return host_access_detail::RealOf(Lookup(var).value, var, if_not_a_number);
}
inline double Real(host::Var var) { return Real(var, 0.0); }

// Real variables are truncated toward zero.
inline int32_t Integer(host::Var var) { return host_access_detail::IntegerOf(Lookup(var).value, var); }

// Never null.
inline const char* Text(host::Var var) {
  const host::HostVariable& r = Lookup(var);
  if (host_access_detail::KindOf(host::VariableIndex(var)) != host::VarKind::Text || r.value.text == nullptr) return "";
  return r.value.text;
}

// The same reads for an element's own update, from the source of its table row that names the
// variable: the host fills that source just before it runs the update, so the read needs no call.
// Without such a source (or without an element) they look the variable up.
namespace host_access_detail {
inline const host::HostValue* FilledFor(const mirl::ElementRow* e, host::Var var) {
  if (e == nullptr) return nullptr;
  // Most elements have one source, the first.
  if (e->sources[0].variable == host::Number(var)) return &e->sources[0].value;
  for (const mirl::ElementSource& s : e->sources) {
    if (s.variable == host::Number(var)) return &s.value;
  }
  return nullptr;
}
} // namespace host_access_detail

inline double Real(const mirl::ElementRow* e, host::Var var, double if_not_a_number = 0.0) {
  const host::HostValue* v = host_access_detail::FilledFor(e, var);
  if (v == nullptr) return Real(var, if_not_a_number);
  return host_access_detail::RealOf(*v, var, if_not_a_number);
}

inline int32_t Integer(const mirl::ElementRow* e, host::Var var) {
  const host::HostValue* v = host_access_detail::FilledFor(e, var);
  if (v == nullptr) return Integer(var);
  return host_access_detail::IntegerOf(*v, var);
}

// An element source that the host fills from `var` before it runs `update`, whose result the
// element shows: the update reads the variable through Real(e, var) or Integer(e, var).
constexpr mirl::ElementSource FilledSource(host::Var var, mirl::UpdateCallback update) {
  return {.variable = host::Number(var), .value = {.real = 0.0}, .update = update};
}

void Send(host::Event event, int32_t value = 0);

// Simulation clock and ground flag, read before each use.
double SimulationTime();
bool OnGround();
// The same for an element's own update, from its source (FilledSource) that names the variable.
double SimulationTime(const mirl::ElementRow* e);
bool OnGround(const mirl::ElementRow* e);

} // namespace mirl
