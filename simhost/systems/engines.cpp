// The host's two engines: a starter that motors the core, light-off once the master lever gives
// fuel, spool-up to idle, thrust that follows the throttle lever, reversers on the ground, and a
// run-down when the fuel is cut, a tank runs dry or the engine has failed (it flames out). Every
// value the cockpit reads follows from N2: N1, exhaust gas temperature, fuel flow and oil pressure.
//
// Switches read: Engine1MasterLever_bool and Engine2MasterLever_bool (fuel on), Engine1Starter_bool
// and Engine2Starter_bool (engaged by the Engine1StartStep and Engine2StartStep events, released by
// FinishEngine1Start or at 50 % N2), the throttle levers, the fuel tanks through the tank selector.
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"
#include "simhost/systems/fuel.h"

namespace simhost {
namespace {

using host::Event;
using host::Var;

struct EngineVars {
  Var master, starter, lever, n1, n2, egt, fuel_flow, oil_pressure, reverser;
};
constexpr EngineVars kEngines[2] = {
    {Var::Engine1MasterLever_bool, Var::Engine1Starter_bool, Var::Engine1ThrottleLever_ratio, Var::Engine1N1_pct,
     Var::Engine1N2_pct, Var::Engine1Egt_rankine, Var::Engine1FuelFlow_pph, Var::Engine1OilPressure_raw,
     Var::Engine1Reverser_ratio},
    {Var::Engine2MasterLever_bool, Var::Engine2Starter_bool, Var::Engine2ThrottleLever_ratio, Var::Engine2N1_pct,
     Var::Engine2N2_pct, Var::Engine2Egt_rankine, Var::Engine2FuelFlow_pph, Var::Engine2OilPressure_raw,
     Var::Engine2Reverser_ratio},
};

// Core and fan speeds, percent.
constexpr double kStarterN2 = 25.0;     // what the starter alone turns the core to
constexpr double kLightOffN2 = 16.0;    // fuel lights from here
constexpr double kStarterCutOutN2 = 50.0;
constexpr double kIdleN2 = 58.0, kMaxN2 = 100.0;
constexpr double kIdleN1 = 19.5, kMaxN1 = 96.0;
constexpr double kMaxReverseShare = 0.75; // full reverse spools the core this share of the forward range
// Rates, percent N2 per second.
constexpr double kStarterRate = 2.0, kStartRate = 2.5, kSpoolUpRate = 8.0, kSpoolDownRate = 6.0, kRunDownRate = 3.0;
// Exhaust gas, degrees Celsius.
constexpr double kStartPeakEgtC = 640.0, kIdleEgtC = 420.0, kTakeoffEgtC = 880.0;
constexpr double kEgtRiseRate = 60.0, kEgtFallRate = 15.0;
// Fuel, kilograms per hour.
constexpr double kStartFlowKgh = 150.0;
using host::units::kKilogramsPerPound;
using host::units::kMachRawPerMach;
constexpr double kOilPressureFull = 40000.0, kOilPressureShare = 0.9;
constexpr double kReverseLever = -0.05, kReverserRate = 0.5;
constexpr double kRankineAtZeroCelsius = 491.67, kFahrenheitPerCelsius = 1.8;

double Toward(double value, double target, double step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// How far up the forward range a running engine is: 0 at idle, 1 at full N1.
double ThrustShare(double n1) { return std::clamp((n1 - kIdleN1) / (kMaxN1 - kIdleN1), 0.0, 1.0); }

// The fan follows the core: along the running line above idle, slower below it.
double FanSpeed(double n2) {
  if (n2 >= kIdleN2) return kIdleN1 + (n2 - kIdleN2) / (kMaxN2 - kIdleN2) * (kMaxN1 - kIdleN1);
  const double share = n2 / kIdleN2;
  return kIdleN1 * share * share;
}

void StepEngine(Host& h, const EngineVars& e, int engine, double dt) {
  double n2 = ReadFinite(h, e.n2);
  const bool starter = ReadFinite(h, e.starter) != 0.0;
  const bool flamed_out = h.Aircraft().Failed(engine == 0 ? Fault::Engine1 : Fault::Engine2);
  const bool fuel = ReadFinite(h, e.master) > 0.0 && FeedingTank(h, engine).has_value() && !flamed_out;
  const bool lit = fuel && n2 >= kLightOffN2;
  const double lever = ReadFinite(h, e.lever);
  const bool reverse = lever < kReverseLever && ReadFinite(h, Var::OnGround_bool) != 0.0;

  // Core.
  if (lit) {
    const double share = reverse ? -lever * kMaxReverseShare : std::clamp(lever, 0.0, 1.0);
    const double target = kIdleN2 + share * (kMaxN2 - kIdleN2);
    const double rate = n2 < kIdleN2 ? kStartRate : target > n2 ? kSpoolUpRate : kSpoolDownRate;
    n2 = Toward(n2, target, rate * dt);
  } else if (starter) {
    n2 = Toward(n2, kStarterN2, kStarterRate * dt);
  } else {
    n2 = Toward(n2, 0.0, kRunDownRate * dt);
  }
  if (starter && n2 >= kStarterCutOutN2) h.Set(e.starter, 0.0);
  const double n1 = FanSpeed(n2);

  // Exhaust gas: hottest at light-off, then with thrust; cooling to the air outside once out.
  const double ambient_c = ReadFinite(h, Var::StaticAirTemperature_degc);
  double egt_c = (ReadFinite(h, e.egt) - kRankineAtZeroCelsius) / kFahrenheitPerCelsius;
  double egt_target = ambient_c;
  if (lit) egt_target = n2 < kIdleN2 ? kStartPeakEgtC : kIdleEgtC + ThrustShare(n1) * (kTakeoffEgtC - kIdleEgtC);
  egt_c = Toward(egt_c, egt_target, (egt_target > egt_c ? kEgtRiseRate : kEgtFallRate) * dt);

  // Fuel: what the aircraft's engines burn for the thrust they give; less while still starting.
  double flow_kgh = 0.0;
  if (lit) {
    const AircraftData& a = h.FlownAircraft();
    const double mach = ReadFinite(h, Var::MachNumber_raw) / kMachRawPerMach;
    const double running =
        a.FuelFlowKgh(a.ThrustN(n1, DensityRatio(ReadFinite(h, Var::IndicatedAltitude_ft)), mach), mach);
    flow_kgh = n2 < kIdleN2 ? kStartFlowKgh + (running - kStartFlowKgh) * n2 / kIdleN2 : running;
  }

  double reverser = ReadFinite(h, e.reverser);
  reverser = Toward(reverser, reverse ? 1.0 : 0.0, kReverserRate * dt);

  h.Set(e.n2, n2);
  h.Set(e.n1, n1);
  h.Set(e.egt, egt_c * kFahrenheitPerCelsius + kRankineAtZeroCelsius);
  h.Set(e.fuel_flow, flow_kgh / kKilogramsPerPound);
  h.Set(e.oil_pressure, std::round(n2 / kMaxN2 * kOilPressureFull * kOilPressureShare));
  h.Set(e.reverser, reverser);
}

} // namespace

void StepEngines(Host& h, double dt_s) {
  for (int i = 0; i < 2; ++i) StepEngine(h, kEngines[i], i, dt_s);
}

bool EnginesEvent(Host& h, int32_t event, int32_t) {
  const auto engage = [&](const EngineVars& e) {
    if (ReadFinite(h, e.n2) < kStarterCutOutN2) h.Set(e.starter, 1.0);
    return true;
  };
  if (event == host::Number(Event::Engine1StartStep)) return engage(kEngines[0]);
  if (event == host::Number(Event::Engine2StartStep)) return engage(kEngines[1]);
  if (event == host::Number(Event::FinishEngine1Start)) {
    h.Set(kEngines[0].starter, 0.0);
    return true;
  }
  return false;
}

} // namespace simhost
