#include "module/host_access.h"

#include "module/cockpit_state.h"

extern "C" {
__attribute__((visibility("default"))) host::ImportEntry ImportTable[] = {
    {.module_id = host::kServicesModuleId, .services = nullptr},
    {.module_id = 0, .services = nullptr},
};
}

namespace mirl {
namespace host_access_detail {
namespace {

constexpr std::array<host::HostVariable, host::kVariableCount> NumberedRecords() {
  std::array<host::HostVariable, host::kVariableCount> r{};
  for (std::size_t i = 0; i < host::kVariableCount; ++i) r[i].number = host::Number(host::kVariables[i].var);
  return r;
}

} // namespace

constinit std::array<host::HostVariable, host::kVariableCount> records = NumberedRecords();
constinit host::HostVariable unknown{};

} // namespace host_access_detail

void Send(host::Event event, int32_t value) {
  if (host::HostServices* s = Services(); s && s->trigger_event) s->trigger_event(host::Number(event), value);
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
