#include "module/host_access.h"

#include <array>

#include "module/cockpit_state.h"
#include "module/numeric.h"

extern "C" {
// The host writes its service table into the first entry's pointer.
__attribute__((visibility("default"))) host::ImportEntry ImportTable[] = {
    {.module_id = host::kServicesModuleId, .services = nullptr},
    {.module_id = 0, .services = nullptr},
};
}

namespace mirl {
namespace {

constexpr std::array<host::HostVariable, host::kVariableCount> NumberedRecords() {
  std::array<host::HostVariable, host::kVariableCount> r{};
  for (std::size_t i = 0; i < host::kVariableCount; ++i) r[i].number = host::Number(host::kVariables[i].var);
  return r;
}

// One record per catalogue variable, in catalogue order.
constinit std::array<host::HostVariable, host::kVariableCount> records = NumberedRecords();

} // namespace

host::HostServices* Services() { return ImportTable[0].services; }

host::HostVariable& Lookup(host::Var var) {
  host::HostVariable& r = records[host::VariableIndex(var)];
  if (host::HostServices* s = Services(); s && s->lookup_variable) s->lookup_variable(&r);
  return r;
}

double Real(host::Var var) {
  const host::HostVariable& r = Lookup(var);
  switch (host::kVariables[host::VariableIndex(var)].kind) {
    case host::VarKind::Integer: return r.value.integer;
    case host::VarKind::Text: return 0.0;
    case host::VarKind::Real: break;
  }
  return r.value.real;
}

int32_t Integer(host::Var var) {
  const host::HostVariable& r = Lookup(var);
  switch (host::kVariables[host::VariableIndex(var)].kind) {
    case host::VarKind::Real: return TruncateToInt(r.value.real);
    case host::VarKind::Text: return 0;
    case host::VarKind::Integer: break;
  }
  return r.value.integer;
}

const char* Text(host::Var var) {
  const host::HostVariable& r = Lookup(var);
  if (host::kVariables[host::VariableIndex(var)].kind != host::VarKind::Text || r.value.text == nullptr) return "";
  return r.value.text;
}

void Send(host::Event event, int32_t value) {
  if (host::HostServices* s = Services(); s && s->trigger_event) s->trigger_event(host::Number(event), value);
}

double SimulationTime() {
  State.SimulationTime = Real(host::Var::SimulationTime_s);
  return State.SimulationTime;
}

bool OnGround() {
  State.OnGround = Integer(host::Var::OnGround_bool);
  return State.OnGround != 0;
}

} // namespace mirl
