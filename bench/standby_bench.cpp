// Frames of the standby instruments, the clock, the chronometer pushbutton, the Debugger and the KB
// gauge with its keyboard poll: parked, and with every value they show moving each frame, so that
// every readout is formatted again and every needle turns.
//
// Under callgrind, bench/frame_callgrind.sh divides the instructions into a per-frame figure and
// splits it between the host and the module:
//   bash bench/frame_callgrind.sh build/bin/mirl-bench StandbyParkedFixedFrames StandbyMovingFixedFrames
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"

namespace {

using host::Var;

// The frames measured, so that callgrind can count these alone (--toggle-collect).
[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

// Past the standby altimeter's power-up display, the stopwatch and the chronometer running.
void Started(simhost::Host& h) {
  h.Place({{.name = "KB"}, {.name = "Airspeed"}, {.name = "Stdby Altimeter"}, {.name = "Standby Attitude"},
           {.name = "DDRMI"}, {.name = "Clock"}, {.name = "Chrono"}, {.name = "Debugger"}});
  h.Advance(8.0);
  h.Click("Clock", "stopwatch button", simhost::Button::Left);
  h.Click("Chrono", "CHRONO", simhost::Button::Left);
}

void StandbyParked(benchmark::State& state) {
  simhost::Host h;
  Started(h);
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StandbyParked);
BENCHMARK(StandbyParked)->Name("StandbyParkedFixedFrames")->Iterations(1000);

void StandbyMoving(benchmark::State& state) {
  simhost::Host h;
  Started(h);
  double t = 0.0;
  for (auto _ : state) {
    t += 1.0;
    h.Set(Var::IndicatedAirspeed_kt, 200.0 + std::fmod(t, 150.0));
    h.Set(Var::Altitude_m, 1000.0 + t);
    h.Set(Var::Pitch_deg, std::fmod(t, 20.0) - 10.0);
    h.Set(Var::Bank_deg, std::fmod(t, 60.0) - 30.0);
    h.Set(Var::MagneticHeading_deg, std::fmod(t, 360.0));
    h.Set(Var::Nav1DmeDistance_nm, std::fmod(t * 0.1, 200.0));
    h.Set(Var::Nav2DmeDistance_nm, std::fmod(t * 0.2, 200.0));
    h.Set(Var::Nav1RelativeBearing_deg, std::fmod(t, 360.0));
    h.Set(Var::FlapSurface_pos16k, std::fmod(t * 7.0, host::units::kFullTravel));
    h.Set(Var::Longitude_raw, 5641931345685.0 + t * 1e6);
    MeasuredFrame(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StandbyMoving);
BENCHMARK(StandbyMoving)->Name("StandbyMovingFixedFrames")->Iterations(1000);

} // namespace
