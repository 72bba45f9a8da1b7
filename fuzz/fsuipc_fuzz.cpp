// Any answer from the interface module: the link copies only what each caller asked for, into the
// caller's own buffer, whatever the answer did to the request records.
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "host/fsuipc_offsets.h"
#include "module/fsuipc.h"
#include "simhost/fsuipc_double.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static simhost::FsuipcDouble double_;
  double_.SetPresent(true);
  const std::vector<uint8_t> answer(data, data + size);
  static uint8_t buffer[mirl::kFsuipcBufferSize];
  mirl::FsuipcError e{};
  if (!mirl::FsuipcOpen(0, &e, buffer, sizeof buffer)) return 0;
  // The answer overwrites the start of the batch with the fuzzer's bytes.
  double_.SetTamper([&](uint8_t* b, std::size_t length) {
    if (!answer.empty()) std::memcpy(b, answer.data(), std::min(length, answer.size()));
  });
  uint8_t a[4], b[256], c[2];
  mirl::FsuipcRead(host::Number(host::Offset::PushbackState), sizeof a, a, &e);
  mirl::FsuipcRead(host::Number(host::Offset::SimulatorFolder), sizeof b, b, &e);
  mirl::FsuipcWrite(host::Number(host::Offset::ThrottleAxisInput), sizeof c, c, &e);
  mirl::FsuipcRead(host::Number(host::Offset::ThrottleAxisInput), sizeof c, c, &e);
  mirl::FsuipcProcess(&e);
  mirl::FsuipcClose();
  double_.SetTamper(nullptr);
  double_.ClearTransactions(); // one double serves every run: keeping them all would exhaust memory
  return 0;
}
