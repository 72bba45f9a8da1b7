#include "module/settings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "guidance/efis.h"
#include "guidance/fcu.h"
#include "host/fsuipc_offsets.h"
#include "module/cockpit_state.h"
#include "module/fsuipc.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/sound_bank.h"
#include "platform/profile.h"

namespace mirl {
namespace {

constexpr const char* kSection = "Mirl";
constexpr const char* kBaseName = "Corvel Gauge Config";
constexpr const char* kMissing = "<UNDEFINED>";
constexpr int kPathSize = 256;   // 255 characters and the terminator
constexpr int kValueSize = 99;   // what a key's text is read into
constexpr int kFolderSize = 256; // as the interface module gives it

bool settingsAvailable = false;
char SettingsPath[kPathSize] = {};
uint8_t linkBuffer[kFsuipcBufferSize];

struct Door {
  const char* key;
  host::Var position;
  host::Event toggle;
};

// Left, right and rear, in the order they are loaded and saved.
constexpr Door kDoors[] = {
    {.key = "LeftDoor", .position = host::Var::LeftDoor_raw, .toggle = host::Event::LeftDoorToggle},
    {.key = "RightDoor", .position = host::Var::RightDoor_raw, .toggle = host::Event::RightDoorToggle},
    {.key = "RearDoor", .position = host::Var::RearDoor_raw, .toggle = host::Event::RearDoorToggle},
};
constexpr int kDoorCount = static_cast<int>(std::size(kDoors));

// What the previous periodic save saw, so that only changes are written.
struct SaveMemory {
  bool seen = false;
  int32_t doors[kDoorCount] = {};
  int32_t decision_height = 0;
  int32_t chrono_seconds = 0;
} previous;

bool ReadText(const char* key, char (&text)[kValueSize]) {
  platform::GetPrivateProfileStringA(kSection, key, kMissing, text, kValueSize, SettingsPath);
  return std::strcmp(text, kMissing) != 0;
}

void WriteText(const char* key, const char* text) {
  if (!settingsAvailable) return;
  platform::WritePrivateProfileStringA(kSection, key, text, SettingsPath);
}

} // namespace

bool SettingsAvailable() { return settingsAvailable; }

void BuildSettingsPath() {
  char folder[kFolderSize + 1] = {};
  FsuipcError error = FsuipcError::Okay;
  if (!FsuipcOpen(0, &error, linkBuffer, kFsuipcBufferSize)) return;
  const bool ok = FsuipcRead(host::Number(host::Offset::SimulatorFolder), kFolderSize, folder, &error) &&
                  FsuipcProcess(&error);
  FsuipcClose();
  if (!ok) return;
  folder[kFolderSize] = '\0';
  char path[kPathSize];
  const int length = std::snprintf(path, sizeof path, "%sGauges\\%s.cfg", folder, kBaseName);
  // A folder that does not leave room for the whole path cannot be used: a cut path would name another file.
  if (length < 0 || length >= kPathSize) return;
  std::memcpy(SettingsPath, path, static_cast<std::size_t>(length) + 1);
  settingsAvailable = true;
}

int32_t ReadSettingInt(const char* key, int32_t fallback) {
  char text[kValueSize];
  if (!settingsAvailable || !ReadText(key, text)) return fallback;
  // As "%d" reads it: leading blanks, a sign, digits; anything after them is ignored. Text that
  // starts with no number, or a number an int cannot hold, gives the default.
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max())
    return fallback;
  return static_cast<int32_t>(value);
}

double ReadSettingReal(const char* key, double fallback) {
  char text[kValueSize];
  if (!settingsAvailable || !ReadText(key, text)) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value)) return fallback;
  return value;
}

void WriteSettingInt(const char* key, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  WriteText(key, text);
}

void WriteSettingReal(const char* key, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  WriteText(key, text);
}

namespace {

// One key the start reads: where its value goes, its default, and what follows from it at once.
struct LoadedKey {
  const char* key;
  int32_t* value;
  int32_t fallback;
  void (*then)();
};

int32_t soundVolume = 0; // handed to the sound bank, not kept
void ApplySoundVolume() { SetSoundVolume(soundVolume); }

// In the order they are read.
const LoadedKey kLoadedKeys[] = {
    {.key = "SeatBelt", .value = &State.SeatBelt, .fallback = 0},
    {.key = "NoSmoking", .value = &State.NoSmoking, .fallback = 0},
    {.key = "IntegLight", .value = &State.IntegLight, .fallback = 0},
    {.key = "NDmode", .value = &State.NDmode, .fallback = 2, .then = guidance::ApplyNdMode},
    {.key = "NDrange", .value = &State.NDrange, .fallback = 3, .then = guidance::ApplyNdRange},
    {.key = "CSTR", .value = &State.CSTR, .fallback = 1},
    {.key = "WPT", .value = &State.WPT, .fallback = 1},
    {.key = "VOR", .value = &State.VOR, .fallback = 1},
    {.key = "NDB", .value = &State.NDB, .fallback = 1},
    {.key = "ARPT", .value = &State.ARPT, .fallback = 1},
    {.key = "FD", .value = &State.FD, .fallback = 0},
    {.key = "LS", .value = &State.LS, .fallback = 0},
    {.key = "NAV1", .value = &State.NAV1, .fallback = 2},
    {.key = "NAV2", .value = &State.NAV2, .fallback = 2},
    {.key = "MainAltiMode", .value = &State.MainAltiMode, .fallback = 0},
    {.key = "MainAltiStd", .value = &State.MainAltiStd, .fallback = 0},
    {.key = "AltiVar", .value = &State.AltiVar, .fallback = 0},
    {.key = "HdgTrackMode", .value = &State.HdgTrackMode, .fallback = 0},
    {.key = "SpdMachMode", .value = &State.SpdMachMode, .fallback = 0},
    {.key = "XPNDR", .value = &State.XpndrMode, .fallback = 0},
    {.key = "DirectMode", .value = &State.DirectMode, .fallback = 0},
    {.key = "NavaidNames", .value = &State.NavaidNames, .fallback = 1},
    {.key = "NavaidFreqs", .value = &State.NavaidFreqs, .fallback = 1},
    {.key = "AutoTune", .value = &State.AutoTune, .fallback = 0},
    {.key = "CruiseAltStatus", .value = &State.CruiseAltStatus, .fallback = 0},
    {.key = "CruiseAltValue", .value = &State.CruiseAltValue, .fallback = 0},
    {.key = "FlightPhase", .value = &State.FlightPhase, .fallback = 0},
    {.key = "SoundVolume", .value = &soundVolume, .fallback = 0, .then = ApplySoundVolume},
    {.key = "HeadingManaged", .value = &State.HeadingManaged, .fallback = 0},
    {.key = "ChronoMode", .value = &State.ChronoMode, .fallback = 0},
};

} // namespace

void LoadSettings() {
  for (const LoadedKey& k : kLoadedKeys) {
    *k.value = ReadSettingInt(k.key, k.fallback);
    if (k.then) k.then();
  }

  // The chronometer resumes where it stood when the last flight was saved.
  if (State.ChronoMode != 0) State.ChronoStart = SimulationTime() - ReadSettingInt("ChronoValue", 0);

  for (const Door& door : kDoors) {
    if (ReadSettingInt(door.key, 0) != TruncateToInt(Real(door.position))) Send(door.toggle);
  }
}

void PeriodicSave() {
  SaveMemory now{.seen = true};
  for (int i = 0; i < kDoorCount; ++i) now.doors[i] = TruncateToInt(Real(kDoors[i].position));
  now.decision_height = TruncateToInt(Real(host::Var::DecisionHeight_m));
  now.chrono_seconds = TruncateToInt(SimulationTime() - State.ChronoStart);

  if (previous.seen) {
    for (int i = 0; i < kDoorCount; ++i) {
      if (now.doors[i] != previous.doors[i]) WriteSettingInt(kDoors[i].key, now.doors[i]);
    }
    if (now.decision_height != previous.decision_height) WriteSettingInt("DecisionHeihgt", now.decision_height);
    WriteSettingInt("FuelUsed1", TruncateToInt(State.FuelUsed1));
    WriteSettingInt("FuelUsed2", TruncateToInt(State.FuelUsed2));
    if (State.ChronoMode != 0 && now.chrono_seconds != previous.chrono_seconds)
      WriteSettingInt("ChronoValue", now.chrono_seconds);
  }
  previous = now;
}

} // namespace mirl
