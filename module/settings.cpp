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
#include "panels/xpndr.h"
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

void LoadSettings() {
  using guidance::AltiVar;
  using guidance::HdgTrackMode;
  using guidance::HeadingManaged;
  using guidance::SpdMachMode;
  State.SeatBelt = ReadSettingInt("SeatBelt", 0);
  State.NoSmoking = ReadSettingInt("NoSmoking", 0);
  State.IntegLight = ReadSettingInt("IntegLight", 0);
  State.NDmode = ReadSettingInt("NDmode", 2);
  guidance::ApplyNdMode();
  State.NDrange = ReadSettingInt("NDrange", 3);
  guidance::ApplyNdRange();
  State.CSTR = ReadSettingInt("CSTR", 1);
  State.WPT = ReadSettingInt("WPT", 1);
  State.VOR = ReadSettingInt("VOR", 1);
  State.NDB = ReadSettingInt("NDB", 1);
  State.ARPT = ReadSettingInt("ARPT", 1);
  State.FD = ReadSettingInt("FD", 0);
  State.LS = ReadSettingInt("LS", 0);
  State.NAV1 = ReadSettingInt("NAV1", 2);
  State.NAV2 = ReadSettingInt("NAV2", 2);
  State.MainAltiMode = ReadSettingInt("MainAltiMode", 0);
  State.MainAltiStd = ReadSettingInt("MainAltiStd", 0);
  AltiVar = ReadSettingInt("AltiVar", 0);
  HdgTrackMode = ReadSettingInt("HdgTrackMode", 0);
  SpdMachMode = ReadSettingInt("SpdMachMode", 0);
  panels::XpndrMode = ReadSettingInt("XPNDR", 0);
  State.DirectMode = ReadSettingInt("DirectMode", 0);
  State.NavaidNames = ReadSettingInt("NavaidNames", 1);
  State.NavaidFreqs = ReadSettingInt("NavaidFreqs", 1);
  State.AutoTune = ReadSettingInt("AutoTune", 0);
  State.CruiseAltStatus = ReadSettingInt("CruiseAltStatus", 0);
  State.CruiseAltValue = ReadSettingInt("CruiseAltValue", 0);
  State.FlightPhase = ReadSettingInt("FlightPhase", 0);
  SetSoundVolume(ReadSettingInt("SoundVolume", 0));
  HeadingManaged = ReadSettingInt("HeadingManaged", 0);
  State.ChronoMode = ReadSettingInt("ChronoMode", 0);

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
