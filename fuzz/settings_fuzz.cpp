// Any value in any settings key, as the module applies them: the start loads every key (and what
// follows from each: the map style and range, the sound volume, the doors, the chronometer), then
// frames run on every gauge of the default panel and knobs and buttons are clicked from the values
// loaded. The input is the values one after another, each ended by a NUL byte, then the clicks.
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

// Every key the module reads back.
constexpr const char* kKeys[] = {
    "SeatBelt",
    "NoSmoking",
    "IntegLight",
    "NDmode",
    "NDrange",
    "CSTR",
    "WPT",
    "VOR",
    "NDB",
    "ARPT",
    "FD",
    "LS",
    "NAV1",
    "NAV2",
    "MainAltiMode",
    "MainAltiStd",
    "AltiVar",
    "HdgTrackMode",
    "SpdMachMode",
    "XPNDR",
    "DirectMode",
    "NavaidNames",
    "NavaidFreqs",
    "AutoTune",
    "CruiseAltStatus",
    "CruiseAltValue",
    "FlightPhase",
    "HeadingManaged",
    "ChronoMode",
    "SoundVolume",
    "ChronoValue",
    "LeftDoor",
    "RightDoor",
    "RearDoor",
    "StdbyAltiSettingHpa",
    "StdbyAltiSettingHg",
    "StdbyAltiSettingDelta",
    "StdbyAltiMode",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simhost::Host& h = fuzzing::Cockpit();
  fuzzing::Restart(h);
  fuzzing::Bytes bytes(data, size);
  // The file written at once, as an editor would: a key at a time would sync the folder each time.
  std::string file = "[Mirl]\r\n";
  for (const char* key : kKeys) {
    std::string value = bytes.Text(40);
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
    file += std::string(key) + "=" + value + "\r\n";
  }
  std::ofstream(h.SettingsFile(), std::ios::binary | std::ios::trunc) << file;
  // A start as after a reload of the module: every key read again.
  h.SetState("StartupDone", 0);
  fuzzing::Frames(h, 3);
  fuzzing::Clicks(h, bytes, 8);
  fuzzing::Frames(h, 2);
  return 0;
}
