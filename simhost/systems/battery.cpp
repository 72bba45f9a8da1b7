// The host's battery, generators and ground power: each generator comes on line when its switch is
// on, its engine's core turns above 50 % and it has not failed; ground power feeds the aircraft
// while it stands plugged in at the gate (it is unplugged once the aircraft moves). The buses take
// the generators' or ground power's voltage, or the battery's while it is switched on alone, which
// then slowly runs down; with nothing the aircraft is dark.
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

constexpr double kOnLineN2 = 50.0;
constexpr double kGeneratorVolts = 28.0;
constexpr double kChargedVolts = 27.5, kFlatVolts = 22.0;
constexpr double kChargeVoltsPerS = 0.05, kDrainVoltsPerS = 0.002;
constexpr double kGeneratorAmps = 45.0, kBatteryAmps = 18.0;
// Battery load: at or above -15 the system display shows a normal load, below it a discharge.
constexpr double kCharging = 20.0, kDischarging = -20.0;
// The ground crew unplugs the ground power before the aircraft moves faster than a walk.
constexpr double kUnplugSpeedMps = 1.0;

bool On(const Host& h, Var v) { return h.Get(v) != 0.0; }

} // namespace

void StepBattery(Host& h, double dt_s) {
  AircraftConditions& a = h.Aircraft();
  if (!On(h, Var::OnGround_bool) || !(std::fabs(h.Get(Var::GroundSpeedMetric_mps)) <= kUnplugSpeedMps))
    a.external_power = false;
  const bool gen1 =
      On(h, Var::Generator1Switch_bool) && h.Get(Var::Engine1N2_pct) >= kOnLineN2 && !a.Failed(Fault::Generator1);
  const bool gen2 =
      On(h, Var::Generator2Switch_bool) && h.Get(Var::Engine2N2_pct) >= kOnLineN2 && !a.Failed(Fault::Generator2);
  const bool ground = a.external_power;
  const bool battery = On(h, Var::BatterySwitch_bool) && !a.Failed(Fault::Batteries);
  h.Set(Var::Generator1Voltage_volt, gen1 ? kGeneratorVolts : 0.0);
  h.Set(Var::Generator2Voltage_volt, gen2 ? kGeneratorVolts : 0.0);
  const bool powered = gen1 || gen2 || ground;
  double volts = h.Get(Var::Battery1Voltage_volt);
  if (!std::isfinite(volts)) volts = kChargedVolts;
  // A flat battery switched on reads its flat voltage at once, and charges from there.
  if (a.Failed(Fault::Batteries))
    volts = 0.0;
  else if (battery && powered)
    volts = std::min(kChargedVolts, std::max(kFlatVolts, volts) + kChargeVoltsPerS * dt_s);
  else if (battery)
    volts = std::max(kFlatVolts, volts - kDrainVoltsPerS * dt_s);
  h.Set(Var::Battery1Voltage_volt, volts);
  h.Set(Var::Battery2Voltage_volt, volts);
  const double bus = powered ? kGeneratorVolts : battery ? volts : 0.0;
  h.Set(Var::MainBusVoltage_volt, bus);
  h.Set(Var::AvionicsBusVoltage_volt, bus);
  h.Set(Var::BatteryBusVoltage_volt, battery ? bus : 0.0);
  h.Set(Var::MainBusCurrent_amp, powered ? kGeneratorAmps : battery ? kBatteryAmps : 0.0);
  h.Set(Var::BatteryLoad_raw, !battery ? 0.0 : powered ? kCharging : kDischarging);
}

bool BatteryEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
