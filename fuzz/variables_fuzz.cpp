// Host variables at any value, NaN and the infinities first among them: frames of every gauge of the
// default panel run, with the host's flight model and systems, while the fuzzer's values sit in the
// variables it picks. The input is records of
// a catalogue row (two bytes) and a value (a hostile pick, or a text for text variables).
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "host/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simhost::Host& h = fuzzing::Cockpit(/*flight_model=*/true);
  fuzzing::Restart(h);
  fuzzing::Bytes bytes(data, size);
  // Everything at once first, then the picked rows frame by frame.
  const bool all = bytes.Byte() & 1;
  if (all) {
    const double value = bytes.Hostile();
    for (const host::VarInfo& v : host::kVariables) {
      if (v.kind != host::VarKind::Text) h.Set(v.var, value);
    }
    fuzzing::Frames(h, 2);
  }
  for (int frame = 0; frame < 4 && !bytes.Empty(); ++frame) {
    const int count = bytes.Byte() % 16;
    for (int i = 0; i < count; ++i) {
      const host::VarInfo& v = host::kVariables[bytes.Unsigned(2) % host::kVariableCount];
      if (v.kind == host::VarKind::Text)
        h.SetText(v.var, bytes.Text(300));
      else
        h.Set(v.var, bytes.Hostile());
    }
    fuzzing::Frames(h, 1);
  }
  fuzzing::Clicks(h, bytes, 4);
  return 0;
}
