// The E/WD's exchange with the interface module, on the module's code in this process: what each
// offset fills, what a failed exchange leaves, and that no answer, however hostile its traffic slot
// count or step, writes anything but the 96 records of the traffic table and the values read.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "ecam/warning_logic.h"
#include "host/fsuipc_offsets.h"
#include "module/cockpit_state.h"
#include "simhost/fsuipc_double.h"
#include "tests/harness/param_names.h"

namespace {

using host::Offset;

class Exchange : public ::testing::Test {
 protected:
  Exchange() {
    mirl::ResetCockpitState();
    fsuipc.SetPresent(true);
    // Every slot byte distinct, so each record shows where it was read from.
    for (uint32_t i = 0; i < 0x1000; ++i) fsuipc.SetUnsigned(host::Number(Offset::TrafficSlots) + i, i * 7 + 1, 1);
  }
  ~Exchange() override { mirl::ResetCockpitState(); }
  void Set(Offset o, uint64_t v) { fsuipc.SetUnsigned(host::Number(o), v, host::OffsetSize(o)); }
  // Reads of one record's size since transaction `from`.
  int SlotReads(std::size_t from) const {
    int n = 0;
    const auto& all = fsuipc.Transactions();
    for (std::size_t t = from; t < all.size(); ++t)
      for (const auto& [offset, size] : all[t].reads) n += size == mirl::kTrafficRecordSize;
    return n;
  }
  int Transactions() const { return static_cast<int>(fsuipc.Transactions().size()); }
  uint32_t SlotWord(uint32_t at) const { return static_cast<uint32_t>(fsuipc.Unsigned(at, 4)); }

  simhost::FsuipcDouble fsuipc;
};

TEST_F(Exchange, FillsTheAxesWeightPushbackAndTrafficFromTheirOffsets) {
  Set(Offset::ThrottleAxisInput, static_cast<uint16_t>(int16_t{0}));
  Set(Offset::ElevatorAxisInput, static_cast<uint16_t>(int16_t{-1234}));
  Set(Offset::AileronAxisInput, 4321);
  Set(Offset::ZeroFuelWeight, 0x01020304);
  Set(Offset::PushbackState, 1);
  Set(Offset::TrafficSlotStep, 40);
  Set(Offset::TrafficSlotCount, 3);
  const int before = Transactions();
  mirl::ecam::FsuipcExchange();
  EXPECT_EQ(mirl::State.ThrustLeverPercent, 50);
  EXPECT_EQ(mirl::State.ElevatorAxisInput, -1234);
  EXPECT_EQ(mirl::State.AileronAxisInput, 4321);
  EXPECT_EQ(mirl::State.ZeroFuelWeight, 0x01020304);
  EXPECT_EQ(mirl::State.PushbackState, 1);
  EXPECT_EQ(mirl::State.TrafficSlotCount, 3);
  const uint32_t first = host::Number(Offset::TrafficSlots);
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(mirl::State.TrafficTable[i].identifier, SlotWord(first + i * 40)) << i;
  EXPECT_EQ(mirl::State.TrafficTable[3].identifier, 0u) << "past the count";
  // One process call per read: the seven values and three slots, after the open's own.
  EXPECT_EQ(Transactions() - before, 1 + 7 + 3);
}

TEST_F(Exchange, TheThrottleAxisPercentIsIntegerArithmeticTowardZero) {
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(-16193), 0);
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(16192), 100);
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(0), 50);
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(-15869), 1);
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(-15870), 0);
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(32767), 151) << "beyond the end as computed";
  EXPECT_EQ(mirl::ecam::ThrottleAxisPercent(-32768), -51);
}

TEST_F(Exchange, AFailedExchangeKeepsWhatTheCockpitHad) {
  Set(Offset::ThrottleAxisInput, 16192);
  Set(Offset::TrafficSlotCount, 2);
  mirl::ecam::FsuipcExchange();
  ASSERT_EQ(mirl::State.ThrustLeverPercent, 100);
  const uint32_t identifier = mirl::State.TrafficTable[1].identifier;
  Set(Offset::ThrottleAxisInput, static_cast<uint16_t>(int16_t{-16193}));
  fsuipc.SetUnsigned(host::Number(Offset::TrafficSlots) + 40, 0xABCDEF, 4);
  fsuipc.SetAnswer(0);
  mirl::ecam::FsuipcExchange();
  EXPECT_EQ(mirl::State.ThrustLeverPercent, 100);
  EXPECT_EQ(mirl::State.TrafficTable[1].identifier, identifier);
  fsuipc.SetAnswer(1);
  fsuipc.SetPresent(false);
  mirl::ecam::FsuipcExchange();
  EXPECT_EQ(mirl::State.ThrustLeverPercent, 100);
  fsuipc.SetPresent(true);
  mirl::ecam::FsuipcExchange();
  EXPECT_EQ(mirl::State.ThrustLeverPercent, 0);
  EXPECT_EQ(mirl::State.TrafficTable[1].identifier, 0xABCDEFu);
}

TEST_F(Exchange, AZeroStepOrCountReadsNoSlots) {
  Set(Offset::TrafficSlotStep, 0);
  Set(Offset::TrafficSlotCount, 50);
  std::size_t from = fsuipc.Transactions().size();
  mirl::ecam::FsuipcExchange();
  EXPECT_EQ(SlotReads(from), 0);
  EXPECT_EQ(mirl::State.TrafficTable[0].identifier, 0u);
  Set(Offset::TrafficSlotStep, 40);
  Set(Offset::TrafficSlotCount, 0);
  from = fsuipc.Transactions().size();
  mirl::ecam::FsuipcExchange();
  EXPECT_EQ(SlotReads(from), 0);
  EXPECT_EQ(mirl::State.TrafficSlotCount, 0);
}

// What the interface module says about its slots cannot move a write past the table: a count over
// 96 fills the 96 records, and any step reads one record's 40 bytes into each.
struct Hostile {
  uint16_t step, count;
  int records; // read
  int listed;  // TrafficSlotCount: the count, at most the table's 96
};
class HostileSlots : public Exchange, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileSlots, WriteNothingPastTheTable) {
  const Hostile& k = GetParam();
  Set(Offset::TrafficSlotStep, k.step);
  Set(Offset::TrafficSlotCount, k.count);
  // Everything the exchange may write, and the bytes of the rest of the cockpit state around it.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&mirl::State);
  std::vector<unsigned char> before(bytes, bytes + sizeof mirl::State);
  struct Span {
    std::size_t from, size;
  };
  const auto at = [&](const void* p, std::size_t size) {
    return Span{static_cast<std::size_t>(static_cast<const unsigned char*>(p) - bytes), size};
  };
  const Span written[] = {
      at(&mirl::State.ThrustLeverPercent, sizeof mirl::State.ThrustLeverPercent),
      at(&mirl::State.ElevatorAxisInput, sizeof mirl::State.ElevatorAxisInput),
      at(&mirl::State.AileronAxisInput, sizeof mirl::State.AileronAxisInput),
      at(&mirl::State.ZeroFuelWeight, sizeof mirl::State.ZeroFuelWeight),
      at(&mirl::State.PushbackState, sizeof mirl::State.PushbackState),
      at(&mirl::State.TrafficSlotSize, sizeof mirl::State.TrafficSlotSize),
      at(&mirl::State.TrafficSlotCount, sizeof mirl::State.TrafficSlotCount),
      at(&mirl::State.TrafficTable, sizeof mirl::State.TrafficTable),
  };
  const std::size_t from = fsuipc.Transactions().size();
  mirl::ecam::FsuipcExchange();
  for (std::size_t i = 0; i < before.size(); ++i) {
    bool allowed = false;
    for (const Span& s : written) allowed = allowed || (i >= s.from && i < s.from + s.size);
    if (!allowed) {
      ASSERT_EQ(bytes[i], before[i]) << "state byte " << i << " changed";
    }
  }
  EXPECT_EQ(SlotReads(from), k.records);
  EXPECT_EQ(mirl::State.TrafficSlotCount, k.listed);
  // Each record holds the 40 bytes at its slot's place, whatever the step.
  const uint32_t first = host::Number(Offset::TrafficSlots);
  if (k.records > 0) {
    const int last = k.records - 1;
    EXPECT_EQ(mirl::State.TrafficTable[last].identifier, SlotWord(first + static_cast<uint32_t>(last) * k.step));
  }
}

INSTANTIATE_TEST_SUITE_P(CountsAndSteps, HostileSlots,
                         ::testing::Values(Hostile{40, 96, 96, 96}, Hostile{40, 97, 96, 96}, Hostile{40, 65535, 96, 96},
                                           Hostile{1, 96, 96, 96}, Hostile{39, 10, 10, 10}, Hostile{41, 200, 96, 96},
                                           Hostile{65535, 96, 96, 96}, Hostile{65535, 65535, 96, 96},
                                           Hostile{0, 65535, 0, 96}),
                         [](const testing::TestParamInfo<Hostile>& i) {
                           const Hostile& h = i.param;
                           return "step" + std::to_string(h.step) + "_count" + std::to_string(h.count);
                         });

} // namespace
