// The whole interface-module answer as the gauges use it. The simulator folder text as the module
// reads it (any 256 bytes, terminated or not) makes a settings path or none; then, on the cockpit of
// the default panel, every offset the module reads holds the fuzzer's bytes (the versions checked
// at every open, pushback, the flight number, the axes, the traffic slot step, count and block), the
// interface module answers a code of the fuzzer's and may overwrite the start of every answered
// batch, and frames run.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "host/fsuipc_offsets.h"
#include "module/fsuipc.h"
#include "module/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simhost::Host& h = fuzzing::Cockpit();
  fuzzing::Restart(h);
  fuzzing::Bytes bytes(data, size);
  auto& f = h.Fsuipc();

  // The folder, read through the module's own link in this program (not the cockpit's copy, whose
  // settings path stays where its start put it).
  const std::vector<uint8_t> folder = bytes.Take(host::OffsetSize(host::Offset::SimulatorFolder));
  std::vector<uint8_t> padded(host::OffsetSize(host::Offset::SimulatorFolder), 0);
  std::copy(folder.begin(), folder.end(), padded.begin());
  f.SetBytes(host::Number(host::Offset::SimulatorFolder), padded.data(), padded.size());
  char text[mirl::kSimulatorFolderSize + 1];
  if (mirl::ReadSimulatorFolder(text) && std::memchr(text, '\0', sizeof text) == nullptr) __builtin_trap();
  mirl::FsuipcClose();
  fuzzing::Restart(h); // the folder back

#define FSUIPC_OFFSET(offset, name, size, meaning)                      \
  if ((size) <= 8 && host::Offset::name != host::Offset::OpenHandshake) \
    f.SetUnsigned(host::Number(host::Offset::name), bytes.Unsigned(size), (size));
#include "host/fsuipc_offsets.def"
#undef FSUIPC_OFFSET
  const std::vector<uint8_t> flight = bytes.Take(host::OffsetSize(host::Offset::FlightNumber));
  f.SetBytes(host::Number(host::Offset::FlightNumber), flight.data(), flight.size());
  const int slot_bytes = bytes.Byte() * 16;
  const std::vector<uint8_t> slots =
      bytes.Take(std::min<int>(slot_bytes, host::OffsetSize(host::Offset::TrafficSlots)));
  f.SetBytes(host::Number(host::Offset::TrafficSlots), slots.data(), slots.size());
  const uint8_t answer = bytes.Byte();
  f.SetAnswer(answer < 200 ? 1 : static_cast<intptr_t>(static_cast<int8_t>(answer)));
  const std::vector<uint8_t> tamper = bytes.Take(512);
  if (!tamper.empty()) {
    f.SetTamper(
        [&tamper](uint8_t* b, std::size_t length) { std::memcpy(b, tamper.data(), std::min(length, tamper.size())); });
  }
  fuzzing::Frames(h, 3);
  f.SetTamper(nullptr);
  f.SetAnswer(1);
  fuzzing::Frames(h, 1);
  return 0;
}
