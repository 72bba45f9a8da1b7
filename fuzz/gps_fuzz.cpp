// The simulator's GPS data block under any bytes: the block's own fields and its flight-plan
// entries (entry sizes, fixed-point positions, identifiers without a terminator) as the fuzzer
// writes them, the entry count held to the entries there are; frames of every gauge of the default
// panel run, and the MCDU's pages are clicked through.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/gps_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simhost::Host& h = fuzzing::Cockpit();
  fuzzing::Restart(h);
  fuzzing::Bytes bytes(data, size);
  std::vector<uint8_t> block = bytes.Take(host::gps::kMinimumBlockSize);
  const std::size_t entries = bytes.Byte() % 40;
  std::vector<uint8_t> plan = bytes.Take(entries * host::gps::kEntrySize);
  h.Gps().SetRaw(std::move(block), std::move(plan));
  fuzzing::Frames(h, 3);
  fuzzing::Clicks(h, bytes, 12);
  h.Gps().SetPlan({});
  return 0;
}
