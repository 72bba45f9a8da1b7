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
__attribute__((visibility("default"))) extern host::ImportTable ImportTable;
}

namespace mirl {

// A host value as the cockpit reads it, decoded by the form the host reports for it: a real, a
// whole number (the integer, flag, enumeration and BCD forms, widened) or a text (the pointer forms).
struct Reading {
  enum class Kind { Real, Whole, Text } kind;
  double real;      // Real and Whole
  const char* text; // Text; null when the host gave none
};
inline Reading Decode(host::VarType type, const host::VarValue& v) {
  using T = host::VarType;
  constexpr double kFixed8 = 256.0, kFixed16 = 65536.0, kFixed32 = 4294967296.0;
  const auto whole = [](double x) { return Reading{Reading::Kind::Whole, x, nullptr}; };
  switch (type) {
    case T::Float64: return {Reading::Kind::Real, v.n, nullptr};
    case T::Bool8:
    case T::UInt8:
    case T::Flags8:
    case T::Enum8: return whole(v.d & 0xFFu);
    case T::SInt8: return whole(static_cast<int8_t>(v.d & 0xFFu));
    case T::Bool16:
    case T::Angle16:
    case T::UInt16:
    case T::Flags16:
    case T::Enum16:
    case T::Bcd16:
    case T::Bco16:
    case T::Var16: return whole(v.d & 0xFFFFu);
    case T::SInt16: return whole(static_cast<int16_t>(v.d & 0xFFFFu));
    case T::UFixed16: return {Reading::Kind::Real, (v.d & 0xFFFFu) / kFixed8, nullptr};
    case T::SFixed16: return {Reading::Kind::Real, static_cast<int16_t>(v.d & 0xFFFFu) / kFixed8, nullptr};
    case T::UInt32:
    case T::Flags32:
    case T::Angle32:
    case T::Flags: return whole(v.f);
    case T::Bool32:
    case T::SInt32:
    case T::Enum32:
    case T::Var32:
    case T::Bool:
    case T::Enum: return whole(v.e);
    case T::UFixed32: return {Reading::Kind::Real, v.f / kFixed16, nullptr};
    case T::SFixed32: return {Reading::Kind::Real, v.e / kFixed16, nullptr};
    case T::Angle48:
    case T::SInt48:
    case T::UFixed48:
    case T::SFixed48:
    case T::SFixed64: return {Reading::Kind::Real, static_cast<double>(v.wide) / kFixed32, nullptr};
    case T::UInt64: return whole(static_cast<double>(static_cast<uint64_t>(v.wide)));
    case T::SInt64: return whole(static_cast<double>(v.wide));
    case T::Pointer: return {Reading::Kind::Text, 0.0, static_cast<const char*>(v.p)};
    case T::None:
    case T::Void:
    case T::PointerUInt32:
    case T::PointerSInt32:
    case T::PointerFloat64: break;
  }
  return whole(0.0); // a form without a value, or one the host should not give
}

namespace host_access_detail {
// One record per catalogue variable, in catalogue order, and the service table that initialised it
// (null: not yet).
__attribute__((visibility("hidden"))) extern std::array<host::ModuleVar, host::kVariableCount> records;
__attribute__((visibility("hidden"))) extern std::array<const host::ServiceTable*, host::kVariableCount> initialised_by;
// What a variable outside the catalogue reads: nothing the host fills.
__attribute__((visibility("hidden"))) extern host::ModuleVar unknown;

// A value as a real reading: whole numbers widened, reals kept finite (FiniteReading), texts as 0.
inline double RealOf(host::VarType type, const host::VarValue& v, double if_not_a_number) {
  if (type == host::VarType::Float64) return FiniteReading(v.n, if_not_a_number);
  const Reading r = Decode(type, v);
  return r.kind == Reading::Kind::Text ? 0.0 : FiniteReading(r.real, if_not_a_number);
}
// As a whole number: reals truncated toward zero, texts as 0.
inline int32_t IntegerOf(host::VarType type, const host::VarValue& v) {
  if (type == host::VarType::SInt32) return v.e; // the common case, without the decoding
  const Reading r = Decode(type, v);
  return r.kind == Reading::Kind::Text ? 0 : TruncateToInt(r.real);
}
} // namespace host_access_detail

// The host's service table, or null before the host has filled the import table.
inline host::ServiceTable* Services() { return ImportTable.panels.services; }

// The variable's record after a fresh look-up. Every catalogue variable has exactly one record, which
// the host initialises once, before its first look-up.
inline host::ModuleVar& Lookup(host::Var var) {
  const int row = host::VariableIndex(var);
  if (row < 0) {
    host_access_detail::unknown = {.id = host::Number(var), .var_type = host::VarType::Float64};
    return host_access_detail::unknown;
  }
  host::ModuleVar& r = host_access_detail::records[static_cast<std::size_t>(row)];
  host::ServiceTable* s = Services();
  if (s == nullptr) return r;
  if (const host::ServiceTable*& by = host_access_detail::initialised_by[static_cast<std::size_t>(row)]; by != s) {
    if (s->initialize_var != nullptr) s->initialize_var(&r);
    by = s;
  }
  if (s->lookup_var != nullptr) s->lookup_var(&r);
  return r;
}

// Whole numbers are widened. Every real reading passes FiniteReading: whatever the host holds,
// the cockpit computes with a finite number (NaN as 0, infinities and absurd sizes at the end they
// point to), so nothing the module draws, shows or sends is NaN or infinite because the host was.
// A variable whose meaning has its own value for "no reading" (a DME distance's negative) names it as
// `if_not_a_number`, which a NaN from the host then reads as.
inline double Real(host::Var var, double if_not_a_number) {
  const host::ModuleVar& r = Lookup(var);
  return host_access_detail::RealOf(r.var_type, r.var_value, if_not_a_number);
}
inline double Real(host::Var var) { return Real(var, 0.0); }

// Real variables are truncated toward zero.
inline int32_t Integer(host::Var var) {
  const host::ModuleVar& r = Lookup(var);
  return host_access_detail::IntegerOf(r.var_type, r.var_value);
}

// Never null: a variable that the host gives in another form than a text reads as "".
inline const char* Text(host::Var var) {
  const host::ModuleVar& r = Lookup(var);
  const Reading reading = Decode(r.var_type, r.var_value);
  return reading.kind == Reading::Kind::Text && reading.text != nullptr ? reading.text : "";
}

// The same reads for an element's own update, from the source of its table row that names the
// variable: the host fills that source just before it runs the update, so the read needs no call.
// Without such a source (or without an element) they look the variable up.
namespace host_access_detail {
inline const mirl::ElementSource* FilledFor(const mirl::ElementRow* e, host::Var var) {
  if (e == nullptr) return nullptr;
  // Most elements have one source, the first.
  if (e->sources[0].variable == host::Number(var)) return &e->sources[0];
  for (const mirl::ElementSource& s : e->sources) {
    if (s.variable == host::Number(var)) return &s;
  }
  return nullptr;
}
} // namespace host_access_detail

inline double Real(const mirl::ElementRow* e, host::Var var, double if_not_a_number = 0.0) {
  const mirl::ElementSource* v = host_access_detail::FilledFor(e, var);
  if (v == nullptr) return Real(var, if_not_a_number);
  return host_access_detail::RealOf(v->type, v->value, if_not_a_number);
}

inline int32_t Integer(const mirl::ElementRow* e, host::Var var) {
  const mirl::ElementSource* v = host_access_detail::FilledFor(e, var);
  if (v == nullptr) return Integer(var);
  return host_access_detail::IntegerOf(v->type, v->value);
}

// An element source that the host fills from `var` before it runs `update`, whose result the
// element shows: the update reads the variable through Real(e, var) or Integer(e, var).
constexpr mirl::ElementSource FilledSource(host::Var var, mirl::UpdateCallback update) {
  return {.variable = host::Number(var), .type = host::VarType::None, .value = {.n = 0.0}, .update = update};
}

void Send(host::Event event, int32_t value = 0);

// Simulation clock and ground flag, read before each use.
double SimulationTime();
bool OnGround();
// The same for an element's own update, from its source (FilledSource) that names the variable.
double SimulationTime(const mirl::ElementRow* e);
bool OnGround(const mirl::ElementRow* e);

} // namespace mirl
