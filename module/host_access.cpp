/*
 * Holds the import table the host fills and the variable records that the header's inline reads
 * work on. The clock and ground reads also store their result in the shared State, so other code
 * sees the value last read there.
 */
#include "module/host_access.h"

#include "module/cockpit_state.h"

extern "C" {
__attribute__((visibility("default"))) host::ImportTable ImportTable = {
    .panels = {.module_id = host::kServicesModuleId, .services = nullptr},
    .end = {.module_id = 0, .services = nullptr},
};
}

namespace mirl {
namespace host_access_detail {
namespace {

// Sets ids alone, in catalogue order, because Lookup picks a record by its catalogue row.
constexpr std::array<host::ModuleVar, host::kVariableCount> NumberedRecords() {
  std::array<host::ModuleVar, host::kVariableCount> r{};
  for (std::size_t i = 0; i < host::kVariableCount; ++i) r[i].id = host::Number(host::kVariables[i].var);
  return r;
}

} // namespace

constinit std::array<host::ModuleVar, host::kVariableCount> records = NumberedRecords();
// Keeps the table's address instead of a flag, so Lookup initialises a record again when the
// service table changes.
constinit std::array<const host::ServiceTable*, host::kVariableCount> initialised_by{};
constinit host::ModuleVar unknown{};

} // namespace host_access_detail

// Without a service table or its trigger function the event is dropped; a value of -1 travels as
// 4294967295.
void Send(host::Event event, int32_t value) {
  // The event's value travels as the host's unsigned word, bit for bit.
  if (host::ServiceTable* s = Services(); s && s->trigger_key_event)
    s->trigger_key_event(static_cast<uint32_t>(host::Number(event)), static_cast<uint32_t>(value));
}

double SimulationTime() {
  State.SimulationTime = Real(host::Var::SimulationTime_s);
  return State.SimulationTime;
}

double SimulationTime(const mirl::ElementRow* e) {
  State.SimulationTime = Real(e, host::Var::SimulationTime_s);
  return State.SimulationTime;
}

bool OnGround() {
  State.OnGround = Integer(host::Var::OnGround_bool);
  return State.OnGround != 0;
}

bool OnGround(const mirl::ElementRow* e) {
  State.OnGround = Integer(e, host::Var::OnGround_bool);
  return State.OnGround != 0;
}

} // namespace mirl
