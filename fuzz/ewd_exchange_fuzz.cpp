// The E/WD's interface-module exchange under any answer: the fuzzer's bytes give the traffic slot
// step and count, the throttle axis and the rest, and then overwrite the start of every answered
// batch. Whatever they say, the exchange writes only into its own values and the 96 records of the
// traffic table, and tells the map of at most 96.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ecam/warning_logic.h"
#include "host/fsuipc_offsets.h"
#include "module/cockpit_state.h"
#include "simhost/fsuipc_double.h"

namespace {

constexpr host::Offset kValues[] = {host::Offset::ThrottleAxisInput, host::Offset::ElevatorAxisInput,
                                    host::Offset::AileronAxisInput,  host::Offset::ZeroFuelWeight,
                                    host::Offset::PushbackState,     host::Offset::TrafficSlotStep,
                                    host::Offset::TrafficSlotCount};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static simhost::FsuipcDouble double_;
  double_.SetPresent(true);
  std::size_t at = 0;
  const auto take = [&](int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes && at < size; ++i) v |= static_cast<uint64_t>(data[at++]) << (8 * i);
    return v;
  };
  for (host::Offset o : kValues) double_.SetUnsigned(host::Number(o), take(host::OffsetSize(o)), host::OffsetSize(o));
  const bool tamper = take(1) & 1;
  const std::vector<uint8_t> answer(data + at, data + size);
  double_.SetBytes(host::Number(host::Offset::TrafficSlots), answer.data(), answer.size());
  if (tamper) {
    double_.SetTamper([&](uint8_t* b, std::size_t length) {
      if (!answer.empty()) std::memcpy(b, answer.data(), std::min(length, answer.size()));
    });
  }
  mirl::ResetCockpitState();
  const mirl::CockpitState before = mirl::State;
  mirl::ecam::FsuipcExchange();
  double_.SetTamper(nullptr);
  double_.ClearTransactions(); // one double serves every run: keeping them all would exhaust memory
  if (mirl::State.TrafficSlotCount < 0 || mirl::State.TrafficSlotCount > mirl::kTrafficCapacity) std::abort();
  // The values around the exchange's own are as they were.
  if (mirl::State.WarningActive != before.WarningActive || mirl::State.LandingArmed != before.LandingArmed ||
      mirl::State.StallThreshold != before.StallThreshold)
    std::abort();
  return 0;
}
