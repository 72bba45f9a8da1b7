// Frames of the lower ECAM: the system display, the strip below it, the ECAM control panel and the
// master warning and caution lights. Parked at the gate with nothing moving; and in flight with every
// value the pages show changing each frame, the ALL key cycling the pages and a warning flashing, so
// that every readout is formatted again and every needle and marker moves.
//
// Under callgrind, bench/frame_callgrind.sh divides the instructions into a per-frame figure and
// splits it between the host and the module:
//   bash bench/frame_callgrind.sh build/bin/mirl-bench SdParkedFixedFrames SdMovingFixedFrames
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"

namespace {

using host::Var;

// The frames measured, so that callgrind can count these alone (--toggle-collect).
[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

void Placed(simhost::Host& h) {
  h.Place({{.name = "SD"}, {.name = "SD Bottom"}, {.name = "Page Keys"}, {.name = "Warnings"}});
  h.Advance(1.0);
}

void SdParked(benchmark::State& state) {
  simhost::Host h;
  Placed(h);
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SdParked);
BENCHMARK(SdParked)->Name("SdParkedFixedFrames")->Iterations(1000);

void SdMoving(benchmark::State& state) {
  simhost::Host h;
  Placed(h);
  h.Set(Var::OnGround_bool, 0);
  h.SetState("Engine1Running", 1);
  h.SetState("Engine2Running", 1);
  h.SetState("WarningActive", 1);
  h.SetState("CautionActive", 1);
  h.Click("Page Keys", "ALL", simhost::Button::Left);
  double t = 0.0;
  for (auto _ : state) {
    t += 1.0;
    const double wave = std::fmod(t, 100.0) / 100.0; // 0 ... 1, again and again
    h.Set(Var::IndicatedAltitude_ft, 10000.0 + t);
    h.Set(Var::VerticalSpeed_raw, 2000.0 * wave - 1000.0);
    for (Var v : {Var::Engine1OilQuantity_raw, Var::Engine2OilQuantity_raw})
      h.Set(v, host::units::kFullOilQuantity * wave);
    for (Var v : {Var::Engine1OilPressure_raw, Var::Engine2OilPressure_raw}) h.Set(v, 40000.0 * wave);
    for (Var v : {Var::Engine1N2_pct, Var::Engine2N2_pct}) h.Set(v, 100.0 * wave);
    for (Var v : {Var::Engine1Vibration_raw, Var::Engine2Vibration_raw}) h.Set(v, wave);
    for (Var v : {Var::Battery1Voltage_volt, Var::Battery2Voltage_volt, Var::MainBusVoltage_volt,
                  Var::MainBusCurrent_amp, Var::AvionicsBusVoltage_volt, Var::BatteryBusVoltage_volt,
                  Var::Generator1Voltage_volt, Var::Generator2Voltage_volt})
      h.Set(v, 20.0 + 10.0 * wave);
    for (Var v : {Var::HydraulicPressure1_raw, Var::HydraulicPressure2_raw}) h.Set(v, 3000.0 * wave);
    for (Var v : {Var::HydraulicReservoir1_ratio, Var::HydraulicReservoir2_ratio}) h.Set(v, wave);
    for (Var v : {Var::LeftTankQuantity_gal, Var::RightTankQuantity_gal, Var::CentreTankQuantity_gal})
      h.Set(v, 500.0 + 1000.0 * wave);
    for (Var v : {Var::CentreTankLevel_raw, Var::LeftMainTankLevel_raw, Var::RightMainTankLevel_raw,
                  Var::LeftOuterTankLevel_raw, Var::RightOuterTankLevel_raw})
      h.Set(v, 2000000.0 + 6000000.0 * wave);
    h.Set(Var::GroundSpeed_fps, 700.0 + t);
    for (Var v : {Var::LeftBrake_raw, Var::RightBrake_raw}) h.Set(v, host::units::kFullBrake * wave);
    for (Var v : {Var::LeftSpoiler_pos16k, Var::RightSpoiler_pos16k}) h.Set(v, host::units::kFullTravel * wave);
    h.Set(Var::ElevatorTrim_rad, 0.04 * wave - 0.02);
    for (Var v : {Var::RudderDeflection_raw, Var::AileronDeflection_raw, Var::ElevatorDeflection_raw})
      h.Set(v, wave - 0.5);
    h.Set(Var::TotalAirTemperature_raw, -wave / 4.0);
    h.Set(Var::StaticAirTemperature_degc, -50.0 * wave);
    h.Set(Var::ZuluMinutes_count, std::fmod(t, 60.0));
    MeasuredFrame(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SdMoving);
BENCHMARK(SdMoving)->Name("SdMovingFixedFrames")->Iterations(1000);

} // namespace
