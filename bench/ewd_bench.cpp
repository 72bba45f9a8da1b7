// The E/WD alone, one frame at a time: its callback's two evaluations and its interface-module
// exchange, then its 39 element updates, in cruise with both engines running, seat belt and
// no-smoking memos listed, and in the takeoff roll with its checklist.
//
// Under callgrind, the module's share of a frame is the E/WD's work:
//   bash bench/frame_callgrind.sh build/bin/mirl-bench EwdCruiseFixedFrames EwdTakeoffFixedFrames
#include <benchmark/benchmark.h>

#include "host/fsuipc_offsets.h"
#include "simhost/host.h"

namespace {

using host::Var;

[[gnu::noinline]] void MeasuredFrame(simhost::Host& h) { h.RunFrame(); }

void Engines(simhost::Host& h, double n1) {
  for (Var v : {Var::Engine1N1_pct, Var::Engine2N1_pct}) h.Set(v, n1);
  for (Var v : {Var::Engine1N2_pct, Var::Engine2N2_pct}) h.Set(v, 84.0);
  for (Var v : {Var::Engine1Egt_rankine, Var::Engine2Egt_rankine}) h.Set(v, 1760.0);
  for (Var v : {Var::Engine1FuelFlow_pph, Var::Engine2FuelFlow_pph}) h.Set(v, 4300.0);
}

void Cruise(simhost::Host& h) {
  h.Set(Var::OnGround_bool, 0);
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::IndicatedAltitude_ft, 12000);
  h.Set(Var::RadioAltitude_m, 3600);
  h.Set(Var::IndicatedAirspeed_kt, 300);
  h.Set(Var::GroundSpeed_fps, 620);
  h.Set(Var::GroundSpeedMetric_mps, 190);
  for (Var v : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k}) h.Set(v, 0);
  h.Set(Var::AutothrustArmed_bool, 1);
  Engines(h, 66.0);
  h.SetState("SeatBelt", 1);
  h.SetState("NoSmoking", 1);
}

void Takeoff(simhost::Host& h) {
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::GroundSpeedMetric_mps, 40);
  h.Set(Var::GroundSpeed_fps, 131);
  h.Set(Var::FlapSurface_pos16k, 6553.6);
  h.Set(Var::FlapHandle_pos16k, 6553.6);
  h.Set(Var::Engine1ThrottleLever_ratio, 1.0);
  h.Set(Var::Engine2ThrottleLever_ratio, 1.0);
  h.Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), 16192, 2);
  Engines(h, 96.0);
}

// With `forget`, what the host recorded is forgotten after every frame, as the scenario runner
// does, so that the interface module's double answers into a log that has stopped growing.
void EwdFrame(benchmark::State& state, void (*where)(simhost::Host&), bool forget = false) {
  simhost::Host h;
  h.Place({{.name = "E/WD", .parameters = "0-1-2-3-4-5"}});
  where(h);
  h.Advance(5.0); // past the title screen, every message listed
  if (forget) h.ForgetRecords();
  std::size_t answered = 0, seen = h.Fsuipc().Transactions().size();
  for (auto _ : state) {
    MeasuredFrame(h);
    answered += h.Fsuipc().Transactions().size() - seen;
    seen = h.Fsuipc().Transactions().size();
    if (forget) {
      h.ForgetRecords();
      seen = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["transactions"] =
      benchmark::Counter(static_cast<double>(answered), benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(EwdFrame, Cruise, Cruise);
BENCHMARK_CAPTURE(EwdFrame, Takeoff, Takeoff);
// Fixed counts, so that an instruction count divides into a per-frame figure.
BENCHMARK_CAPTURE(EwdFrame, Cruise, Cruise)->Name("EwdCruiseFixedFrames")->Iterations(1000);
BENCHMARK_CAPTURE(EwdFrame, Takeoff, Takeoff)->Name("EwdTakeoffFixedFrames")->Iterations(1000);
// The interface module's double at its steady size, over two lengths of run whose difference is
// 1000 frames without the set-up: bash bench/standin_callgrind.sh
BENCHMARK_CAPTURE(EwdFrame, Cruise, Cruise, true)->Name("EwdCruiseForgettingFixedFrames")->Iterations(1000);
BENCHMARK_CAPTURE(EwdFrame, Cruise, Cruise, true)->Name("EwdCruiseForgettingLongerFixedFrames")->Iterations(2000);

} // namespace
