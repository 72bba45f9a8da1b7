// Frames of the radio management, transponder and audio panels and the pedestal controls: parked,
// and with every value they show moving each frame (the frequencies retuned, the transponder code,
// the trim, the gear in transit, the levers, the brakes on a roll-out), so that every display is
// formatted again and every picture changes.
//
// Under callgrind, bench/frame_callgrind.sh divides the instructions into a per-frame figure and
// splits it between the host and the module:
//   bash bench/frame_callgrind.sh build/bin/mirl-bench PedestalParkedFixedFrames PedestalMovingFixedFrames
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"

namespace {

using host::Var;

// The frames measured, so that callgrind can count these alone (--toggle-collect).
[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

// Every gauge of the area, the transponder on and the ADF selected on the radio panel, the
// autobrake armed.
void Placed(simhost::Host& h) {
  h.Place({{.name = "Radio"}, {.name = "XPNDR"}, {.name = "Audio"}, {.name = "Landing Gear"}, {.name = "Gear Lever"},
           {.name = "Parking Brake"}, {.name = "Spoilers"}, {.name = "Flaps"}, {.name = "Rudder Trim"}});
  h.Click("XPNDR", "mode knob right", simhost::Button::Left);
  h.Click("XPNDR", "mode knob right", simhost::Button::Left);
  h.Click("Landing Gear", "MED", simhost::Button::Left);
  h.Click("Spoilers", "lever up", simhost::Button::Left);
  h.Advance(1.0);
}

void PedestalParked(benchmark::State& state) {
  simhost::Host h;
  Placed(h);
  for (auto _ : state) MeasuredFrame(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PedestalParked);
BENCHMARK(PedestalParked)->Name("PedestalParkedFixedFrames")->Iterations(1000);

// Four BCD digits counting up with the frame.
int32_t Bcd(int32_t n) {
  int32_t bcd = 0;
  for (int i = 0; i < 4; ++i, n /= 10) bcd |= (n % 10) << (4 * i);
  return bcd;
}

void PedestalMoving(benchmark::State& state) {
  simhost::Host h;
  Placed(h);
  // Every position a lever or a leg can take, and the full travel of the flap handle beside them.
  constexpr auto kPositions = static_cast<int32_t>(host::units::kFullTravel);
  int32_t t = 0;
  for (auto _ : state) {
    ++t;
    h.Set(Var::Com1ActiveFrequency_bcd, Bcd(1800 + t % 1000));
    h.Set(Var::Com1StandbyFrequency_bcd, Bcd(2000 + t % 1000));
    h.Set(Var::TransponderCode_bcd, Bcd(t % 7777));
    h.Set(Var::RudderTrim_rad, std::sin(t * 0.01) * 0.3);
    h.Set(Var::NoseGearPosition_pos16k, t * 37 % kPositions);
    h.Set(Var::LeftGearPosition_pos16k, t * 41 % kPositions);
    h.Set(Var::RightGearPosition_pos16k, t * 43 % kPositions);
    h.Set(Var::SpoilerHandle_pos16k, t * 13 % kPositions);
    h.Set(Var::FlapHandle_pos16k, t * 11 % (kPositions + 1));
    h.Set(Var::LeftBrake_raw, t * 7 % 32768);
    h.Set(Var::GroundSpeedMetric_mps, 5.0 + t % 30);
    h.Set(Var::GroundSpeed_fps, 20.0 + t % 90);
    h.Set(Var::Com1Receive_bool, t % 2);
    MeasuredFrame(h);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PedestalMoving);
BENCHMARK(PedestalMoving)->Name("PedestalMovingFixedFrames")->Iterations(1000);

} // namespace
