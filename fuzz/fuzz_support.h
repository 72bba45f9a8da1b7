// What the fuzz targets share: a reader of the fuzzer's bytes, and the cockpit they drive.
//
// The cockpit is one host for the whole run, with every gauge of the default panel placed: a
// fuzzer runs millions of inputs, and a module loaded and dropped for each would take its coverage
// counters with it. Before each input it is put back as its start left it. The same targets, built
// without libFuzzer, replay the committed seeds and regression inputs in the test suite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "simhost/host.h"

namespace fuzzing {

// Reads the bytes in order; past their end every read gives zeros.
class Bytes {
 public:
  Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint64_t Unsigned(int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(Byte()) << (8 * i);
    return v;
  }
  // One byte picks a value that breaks arithmetic (NaN, the infinities, the extremes, zeros,
  // numbers an int cannot hold), or a plain small number, or any eight bytes.
  double Hostile();
  // Up to the next NUL byte or `most` bytes, whichever comes first.
  std::string Text(std::size_t most);
  std::vector<uint8_t> Take(std::size_t most);

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The cockpit, made at the first call: the default panel's gauges placed, the start behind it; with
// `flight_model`, the host's flight model and systems step every frame too.
simhost::Host& Cockpit(bool flight_model = false);
const std::vector<simhost::GaugePlacement>& DefaultGauges();
// Back to where the start left it: the default panel placed with its own parameter texts, host
// variables at their initial values, no ramps, records forgotten, the interface module present,
// answering and holding its first values, the GPS without a plan.
void Restart(simhost::Host& h);
// Frames, each catching nothing: a module fault is the fuzzer's finding.
void Frames(simhost::Host& h, int count);
// Clicks on clickable areas picked by the bytes (a gauge, an area, a button), `count` of them.
void Clicks(simhost::Host& h, Bytes& bytes, int count);

} // namespace fuzzing
