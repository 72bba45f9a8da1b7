// What the aircraft's warning computers sense, as the module's warnings read it. Once an engine has
// come up to speed with its master lever on, the warnings expect what it drives: oil pressure, its
// hydraulic system's pressure and, with no ground power, a generator; losing them is a failure
// (both engines out in flight: oil pressure, hydraulics and electrics), while an engine shut down
// by its master lever, or not yet started, is none. Fires and vacuum follow the faults put in;
// stall follows the speed against the stall speed of the weight and flaps that the flight model's
// wing has (its numbers from the aircraft's data file), overspeed the maximum operating speed and Mach.
//
// Variables read: the master levers, N2, oil and hydraulic pressures, generator voltages,
// OnGround_bool, IndicatedAirspeed_kt, MachNumber_raw, MaxOperatingSpeed_raw, FlapSurface_pos16k,
// the tank quantities (through the flight model's mass). Written: Engine1Fire_bool,
// Engine2Fire_bool, OilPressureFailure_bool, HydraulicState_raw, ElectricalFailure_bool,
// VacuumFailure_bool, StallMonitor_raw, StallWarning_bool, OverspeedWarning_bool; a failed oil
// pump's oil pressure.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/flight_model.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

struct EngineSensors {
  Fault fire_fault, oil_fault;
  Var fire, master, n2, oil_pressure, hydraulic_pressure, generator;
};
constexpr EngineSensors kEngines[] = {
    {Fault::Engine1Fire, Fault::Engine1Oil, Var::Engine1Fire_bool, Var::Engine1MasterLever_bool, Var::Engine1N2_pct,
     Var::Engine1OilPressure_raw, Var::HydraulicPressure1_raw, Var::Generator1Voltage_volt},
    {Fault::Engine2Fire, Fault::Engine2Oil, Var::Engine2Fire_bool, Var::Engine2MasterLever_bool, Var::Engine2N2_pct,
     Var::Engine2OilPressure_raw, Var::HydraulicPressure2_raw, Var::Generator2Voltage_volt},
};

// An engine is up to speed from the core speed at which its generator comes on line.
constexpr double kStartedN2 = 50.0;
// Oil pressure below 13 on the display's 0 … 100 (raw 0 … 40000); hydraulic pressure below 1450 psi.
constexpr double kLowOilPressureRaw = 5200.0, kLowHydraulicPsi = 1450.0;
constexpr double kHydraulicNormal = 1.0;

// The stall monitor reads full from 12 % above the stall speed and falls to 0 at it; the
// warning gauge's threshold (25000 by default) is crossed 9 % above. The stall warning sounds from
// 2 % above.
constexpr double kMonitorFull = host::units::kFullStallMonitor, kMonitorMargin = 0.12, kStallMargin = 1.02;
// Overspeed: 4 kt above the maximum operating speed, or Mach 0.006 above the maximum Mach.
constexpr double kMaxOperatingMach = 0.82, kOverspeedKt = 4.0, kOverspeedMach = 0.006;
using host::units::kMachRawPerMach;
using host::units::kMaxSpeedRawPerKnot;

} // namespace

void StepMonitoring(Host& h, double) {
  AircraftConditions& a = h.Aircraft();
  bool low_oil = false, expects_generator = false, generating = a.external_power;
  int hydraulics_lost = 0;
  for (std::size_t i = 0; i < std::size(kEngines); ++i) {
    const EngineSensors& e = kEngines[i];
    bool& started = a.engine_started[i];
    if (ReadFinite(h, e.master) <= 0.0)
      started = false;
    else if (ReadFinite(h, e.n2) >= kStartedN2)
      started = true;
    h.Set(e.fire, a.Failed(e.fire_fault) ? 1.0 : 0.0);
    if (a.Failed(e.oil_fault)) h.Set(e.oil_pressure, 0.0);
    if (ReadFinite(h, e.generator) > 0.0) generating = true;
    if (!started) continue;
    expects_generator = true;
    if (ReadFinite(h, e.oil_pressure) < kLowOilPressureRaw) low_oil = true;
    if (ReadFinite(h, e.hydraulic_pressure) < kLowHydraulicPsi) ++hydraulics_lost;
  }
  h.Set(Var::OilPressureFailure_bool, low_oil ? 1.0 : 0.0);
  // The share of the hydraulic systems still pressurised: below 1 when one is lost.
  h.Set(Var::HydraulicState_raw,
        kHydraulicNormal - static_cast<double>(hydraulics_lost) / static_cast<double>(std::size(kEngines)));
  h.Set(Var::ElectricalFailure_bool, expects_generator && !generating ? 1.0 : 0.0);
  h.Set(Var::VacuumFailure_bool, a.Failed(Fault::Vacuum) ? 1.0 : 0.0);

  const bool airborne = ReadFinite(h, Var::OnGround_bool) == 0.0;
  const double ias = ReadFinite(h, Var::IndicatedAirspeed_kt);
  // The stall speed the flight model's wing has (simhost/flight_model.h).
  const double stall_kt = StallSpeedKt(h);
  const double ratio = stall_kt > 0.0 ? ias / stall_kt : kMonitorMargin + 1.0;
  h.Set(Var::StallMonitor_raw,
        airborne ? kMonitorFull * std::clamp((ratio - 1.0) / kMonitorMargin, 0.0, 1.0) : kMonitorFull);
  h.Set(Var::StallWarning_bool, airborne && ratio < kStallMargin ? 1.0 : 0.0);
  const double vmo = ReadFinite(h, Var::MaxOperatingSpeed_raw) / kMaxSpeedRawPerKnot;
  const double mach = ReadFinite(h, Var::MachNumber_raw) / kMachRawPerMach;
  h.Set(Var::OverspeedWarning_bool, ias > vmo + kOverspeedKt || mach > kMaxOperatingMach + kOverspeedMach ? 1.0 : 0.0);
}

bool MonitoringEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
