// The host's battery and generators: each generator comes on line when its switch is on and its
// engine's core turns above 50 %; the buses take the generators' voltage, or the battery's while
// it is switched on alone, which then slowly runs down; with both off the aircraft is dark.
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

bool On(const Host& h, Var v) { return h.Get(v) != 0.0; }

} // namespace

void StepBattery(Host& h, double dt_s) {
  const bool gen1 = On(h, Var::Generator1Switch_bool) && h.Get(Var::Engine1N2_pct) >= kOnLineN2;
  const bool gen2 = On(h, Var::Generator2Switch_bool) && h.Get(Var::Engine2N2_pct) >= kOnLineN2;
  const bool battery = On(h, Var::BatterySwitch_bool);
  h.Set(Var::Generator1Voltage_volt, gen1 ? kGeneratorVolts : 0.0);
  h.Set(Var::Generator2Voltage_volt, gen2 ? kGeneratorVolts : 0.0);
  double volts = h.Get(Var::Battery1Voltage_volt);
  if (!std::isfinite(volts)) volts = kChargedVolts;
  if (battery && (gen1 || gen2)) volts = std::min(kChargedVolts, volts + kChargeVoltsPerS * dt_s);
  else if (battery) volts = std::max(kFlatVolts, volts - kDrainVoltsPerS * dt_s);
  h.Set(Var::Battery1Voltage_volt, volts);
  h.Set(Var::Battery2Voltage_volt, volts);
  const double bus = gen1 || gen2 ? kGeneratorVolts : battery ? volts : 0.0;
  h.Set(Var::MainBusVoltage_volt, bus);
  h.Set(Var::AvionicsBusVoltage_volt, bus);
  h.Set(Var::BatteryBusVoltage_volt, battery ? bus : 0.0);
  h.Set(Var::MainBusCurrent_amp, gen1 || gen2 ? kGeneratorAmps : battery ? kBatteryAmps : 0.0);
  h.Set(Var::BatteryLoad_raw, !battery ? 0.0 : gen1 || gen2 ? kCharging : kDischarging);
}

bool BatteryEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
