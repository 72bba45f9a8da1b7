// What the host knows of the aircraft and its day beyond the simulator's variables: the faults a
// scenario has put in ("fail SYSTEM", "repair SYSTEM"), whether ground power is plugged in, and the
// time of day the flight started at. The systems (simhost/systems/) read them each step.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace simhost {

enum class Fault : int {
  Engine1,
  Engine2,
  Engine1Fire,
  Engine2Fire,
  Engine1Oil,
  Engine2Oil,
  Generator1,
  Generator2,
  Batteries,
  Hydraulic1,
  Hydraulic2,
  Vacuum,
  Count
};

struct FaultInfo {
  Fault fault;
  const char* name; // as a scenario names it
  const char* meaning;
};

inline constexpr FaultInfo kFaults[] = {
    {.fault = Fault::Engine1, .name = "engine1", .meaning = "engine 1 flames out: no fuel burns, it runs down"},
    {.fault = Fault::Engine2, .name = "engine2", .meaning = "engine 2 flames out"},
    {.fault = Fault::Engine1Fire, .name = "engine1-fire", .meaning = "a fire in engine 1"},
    {.fault = Fault::Engine2Fire, .name = "engine2-fire", .meaning = "a fire in engine 2"},
    {.fault = Fault::Engine1Oil, .name = "engine1-oil", .meaning = "engine 1's oil pump gives no pressure"},
    {.fault = Fault::Engine2Oil, .name = "engine2-oil", .meaning = "engine 2's oil pump gives no pressure"},
    {.fault = Fault::Generator1, .name = "generator1", .meaning = "generator 1 stays off line"},
    {.fault = Fault::Generator2, .name = "generator2", .meaning = "generator 2 stays off line"},
    {.fault = Fault::Batteries, .name = "batteries", .meaning = "both batteries are flat"},
    {.fault = Fault::Hydraulic1, .name = "hydraulic1", .meaning = "system 1's engine-driven pump gives no pressure"},
    {.fault = Fault::Hydraulic2, .name = "hydraulic2", .meaning = "system 2's engine-driven pump gives no pressure"},
    {.fault = Fault::Vacuum, .name = "vacuum", .meaning = "the vacuum system fails"},
};
static_assert(std::size(kFaults) == static_cast<std::size_t>(Fault::Count), "one row per fault, in order");

constexpr const FaultInfo* FindFault(std::string_view name) {
  for (const FaultInfo& f : kFaults)
    if (name == f.name) return &f;
  return nullptr;
}

// "engine1, engine2, ..." for a message that lists them.
inline std::string FaultNames() {
  std::string names;
  for (const FaultInfo& f : kFaults) names += (names.empty() ? "" : ", ") + std::string(f.name);
  return names;
}

inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kSecondsPerHourOfDay = 3600.0;

struct AircraftConditions {
  std::bitset<static_cast<std::size_t>(Fault::Count)> faults;
  // A ground power unit plugged in at the gate; the crew unplugs it before the aircraft moves.
  bool external_power = true;
  // Universal time of day at simulation time 0, seconds, and the local time's offset from it.
  double start_utc_s = 12.0 * kSecondsPerHourOfDay;
  double local_offset_s = 0.0;
  // Each engine has come up to speed since its master lever went on: from then on the warnings
  // expect its generator, hydraulic pump and oil pressure.
  bool engine_started[2] = {false, false};

  bool Failed(Fault f) const { return faults.test(static_cast<std::size_t>(f)); }
  void Set(Fault f, bool failed) { faults.set(static_cast<std::size_t>(f), failed); }
};

} // namespace simhost
