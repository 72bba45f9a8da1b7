// The host's two hydraulic systems, each pressurised by the pump on its engine: pressure builds to
// 3000 psi within a couple of seconds once the engine's core turns at idle or above and bleeds away
// slowly after shutdown or once the pump has failed; the reservoir gives up fluid to the lines as the
// pressure builds.
//
// Variables read: Engine1N2_pct, Engine2N2_pct. Written: HydraulicPressure1_raw,
// HydraulicPressure2_raw, HydraulicReservoir1_ratio, HydraulicReservoir2_ratio.
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

struct HydraulicSystem {
  Var engine_n2, pressure, reservoir;
  Fault pump;
};
constexpr HydraulicSystem kSystems[] = {
    {Var::Engine1N2_pct, Var::HydraulicPressure1_raw, Var::HydraulicReservoir1_ratio, Fault::Hydraulic1},
    {Var::Engine2N2_pct, Var::HydraulicPressure2_raw, Var::HydraulicReservoir2_ratio, Fault::Hydraulic2},
};

constexpr double kPumpFromN2 = 40.0; // the engine-driven pump delivers from this core speed
constexpr double kSystemPsi = 3000.0;
constexpr double kBuildPsiPerS = 1500.0, kBleedPsiPerS = 150.0;
// Reservoir level with the system depressurised, and what pressurising the lines takes from it.
constexpr double kReservoirAtRest = 0.75, kReservoirToLines = 0.1;

} // namespace

void StepHydraulics(Host& h, double dt_s) {
  for (const HydraulicSystem& s : kSystems) {
    const bool pumping = ReadFinite(h, s.engine_n2) >= kPumpFromN2 && !h.Aircraft().Failed(s.pump);
    const double target = pumping ? kSystemPsi : 0.0;
    const double now = std::clamp(ReadFinite(h, s.pressure), 0.0, kSystemPsi);
    const double next =
        now < target ? std::min(target, now + kBuildPsiPerS * dt_s) : std::max(target, now - kBleedPsiPerS * dt_s);
    h.Set(s.pressure, next);
    h.Set(s.reservoir, kReservoirAtRest - kReservoirToLines * next / kSystemPsi);
  }
}

bool HydraulicsEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
