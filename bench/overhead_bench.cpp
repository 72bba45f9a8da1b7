// Frames of the overhead panel, the Throttle and the Alpha-Floor gauge alone: services 6 and 10 to
// each, then every element updated. Cold and dark at the gate; and in flight with every light on, a
// start sequence cranking, the fuel pumps' pictures changing and the bank angle protection at work.
//
// Under callgrind, instructions per frame, split between the host and these gauges:
//   bash bench/frame_callgrind.sh build/bin/mirl-bench OverheadColdFixedFrames OverheadFlightFixedFrames
#include <benchmark/benchmark.h>

#include <vector>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"

namespace {

using host::Var;

[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

std::vector<simhost::GaugePlacement> OverheadGauges() {
  std::vector<simhost::GaugePlacement> gauges;
  for (const char* name : {"Lights", "Engine Starters", "Heat", "AC Elec", "Fuel Hyd", "Fire", "ADIRS", "Throttle",
                           "Alpha-Floor"}) {
    gauges.push_back({.name = name});
  }
  return gauges;
}

void OverheadColdFrame(benchmark::State& state) {
  simhost::Host h;
  h.Place(OverheadGauges());
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OverheadColdFrame);
BENCHMARK(OverheadColdFrame)->Name("OverheadColdFixedFrames")->Iterations(1000);

void OverheadFlightFrame(benchmark::State& state) {
  simhost::Host h;
  h.Place(OverheadGauges());
  for (Var v : {Var::StrobeLights_bool, Var::BeaconLights_bool, Var::WingLights_bool, Var::NavLogoLights_bool,
                Var::LandingLights_bool, Var::Engine1MasterLever_bool, Var::Engine2MasterLever_bool,
                Var::Engine1AntiIce_bool, Var::CrossFeedOpen_bool}) {
    h.Set(v, 1);
  }
  h.Set(Var::OnGround_bool, 0);
  h.Set(Var::IndicatedAirspeed_kt, 250);
  h.Set(Var::BankAngleWrapped_deg, 40);
  h.Set(Var::FlapSurface_pos16k, host::units::kFullTravel);
  h.Set(Var::Engine1ThrottleLever_ratio, 0.62);
  h.Set(Var::Engine2ThrottleLever_ratio, -0.1);
  h.Click("Engine Starters", "mode selector right", simhost::Button::Left);
  h.Click("Fuel Hyd", "R TK PUMP 1", simhost::Button::Left);
  int frame = 0;
  for (auto _ : state) {
    // The inputs move a little every frame, so the readouts and pictures cannot stand still.
    h.Set(Var::Latitude_raw, 4851782.0 + frame);
    h.Set(Var::Battery1Voltage_volt, 25.0 + (frame % 10) * 0.1);
    h.Set(Var::ElevatorTrim_rad, (frame % 100) * 0.001);
    h.Set(Var::Bank_deg, 40);
    h.Set(Var::BankAngleWrapped_deg, 40);
    ++frame;
    MeasuredFrame(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OverheadFlightFrame);
BENCHMARK(OverheadFlightFrame)->Name("OverheadFlightFixedFrames")->Iterations(1000);

} // namespace
