// What the aircraft's warning computers sense, as the module's warnings read it. Once an engine has
// come up to speed with its master lever on, the warnings expect what it drives: oil pressure, its
// hydraulic system's pressure and, with no ground power, a generator; losing them is a failure
// (both engines out in flight: oil pressure, hydraulics and electrics), while an engine shut down
// by its master lever, or not yet started, is none. Fires and vacuum follow the faults put in;
// stall follows the speed against the stall speed of the weight and flaps, overspeed the maximum
// operating speed and Mach.
//
// Variables read: the master levers, N2, oil and hydraulic pressures, generator voltages,
// OnGround_bool, IndicatedAirspeed_kt, MachNumber_raw, MaxOperatingSpeed_raw, FlapSurface_pos16k,
// the tank quantities, the zero fuel weight (interface module). Written: Engine1Fire_bool,
// Engine2Fire_bool, OilPressureFailure_bool, HydraulicState_raw, ElectricalFailure_bool,
// VacuumFailure_bool, StallMonitor_raw, StallWarning_bool, OverspeedWarning_bool; a failed oil
// pump's oil pressure.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/catalogue.h"
#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "simhost/finite.h"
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

// The one-g stall speed at a reference weight by flap surface position, the way slats and flaps
// lower it; it grows with the square root of the weight.
struct StallPoint {
  double flap_share, knots;
};
constexpr StallPoint kStallSpeeds[] = {
    {.flap_share = 0.0, .knots = 138.0},  {.flap_share = 0.25, .knots = 123.0}, {.flap_share = 0.5, .knots = 117.0},
    {.flap_share = 0.75, .knots = 113.0}, {.flap_share = 1.0, .knots = 108.0},
};
constexpr double kStallReferenceKg = 66000.0;
constexpr double kPoundsPerKilogram = 2.20462, kZeroFuelWeightScale = host::units::kWeightRawPerPound;
// The stall monitor reads full from 12 % above the stall speed and falls to 0 at it; the
// warning gauge's threshold (25000 by default) is crossed 9 % above. The stall warning sounds from
// 2 % above.
constexpr double kMonitorFull = host::units::kFullStallMonitor, kMonitorMargin = 0.12, kStallMargin = 1.02;
// Overspeed: 4 kt above the maximum operating speed, or Mach 0.006 above the maximum Mach.
constexpr double kMaxOperatingMach = 0.82, kOverspeedKt = 4.0, kOverspeedMach = 0.006;
using host::units::kMachRawPerMach;
using host::units::kMaxSpeedRawPerKnot;

double StallSpeedKt(const Host& h) {
  const double share = std::clamp(ReadFinite(h, Var::FlapSurface_pos16k) / host::units::kFullTravel, 0.0, 1.0);
  double knots = kStallSpeeds[0].knots;
  for (std::size_t i = 1; i < std::size(kStallSpeeds); ++i) {
    const StallPoint &a = kStallSpeeds[i - 1], &b = kStallSpeeds[i];
    if (share <= b.flap_share) {
      knots = a.knots + (b.knots - a.knots) * (share - a.flap_share) / (b.flap_share - a.flap_share);
      break;
    }
  }
  const double zfw_kg = static_cast<double>(h.Fsuipc().Unsigned(host::Number(host::Offset::ZeroFuelWeight), 4)) /
                        kZeroFuelWeightScale / kPoundsPerKilogram;
  const double fuel_kg = (ReadFinite(h, Var::LeftTankQuantity_gal) + ReadFinite(h, Var::RightTankQuantity_gal) +
                          ReadFinite(h, Var::CentreTankQuantity_gal)) *
                         host::units::kKilogramsPerGallon;
  const double mass = zfw_kg + std::max(0.0, fuel_kg);
  return knots * std::sqrt(std::clamp(mass / kStallReferenceKg, 0.25, 4.0));
}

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
  const double ratio = ias / StallSpeedKt(h);
  h.Set(Var::StallMonitor_raw,
        airborne ? kMonitorFull * std::clamp((ratio - 1.0) / kMonitorMargin, 0.0, 1.0) : kMonitorFull);
  h.Set(Var::StallWarning_bool, airborne && ratio < kStallMargin ? 1.0 : 0.0);
  const double vmo = ReadFinite(h, Var::MaxOperatingSpeed_raw) / kMaxSpeedRawPerKnot;
  const double mach = ReadFinite(h, Var::MachNumber_raw) / kMachRawPerMach;
  h.Set(Var::OverspeedWarning_bool, ias > vmo + kOverspeedKt || mach > kMaxOperatingMach + kOverspeedMach ? 1.0 : 0.0);
}

bool MonitoringEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
