#include "module/settings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "host/fsuipc_offsets.h"
#include "module/cockpit_state.h"
#include "module/fsuipc.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "platform/profile.h"

namespace mirl {
namespace {

constexpr const char* kSection = "Mirl";
constexpr const char* kBaseName = "Corvel Gauge Config";
constexpr const char* kMissing = "<UNDEFINED>";
constexpr int kPathSize = 256;   // 255 characters and the terminator
constexpr int kValueSize = 99;   // what a key's text is read into

bool settingsAvailable = false;
char SettingsPath[kPathSize] = {};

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

std::span<const Door> Doors() { return kDoors; }

void BuildSettingsPath() {
  char folder[kSimulatorFolderSize + 1];
  if (!ReadSimulatorFolder(folder)) return;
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

void PeriodicSave() {
  SaveMemory now{.seen = true};
  for (int i = 0; i < kDoorCount; ++i) now.doors[i] = TruncateToInt(Real(kDoors[i].position));
  now.decision_height = TruncateToInt(Real(host::Var::DecisionHeight_m));
  now.chrono_seconds = TruncateToInt(SimulationTime() - State.ChronoStart);

  if (previous.seen) {
    // One rewrite of the file for all the keys of this save.
    if (settingsAvailable) platform::BeginProfileBatch(SettingsPath);
    for (int i = 0; i < kDoorCount; ++i) {
      if (now.doors[i] != previous.doors[i]) WriteSettingInt(kDoors[i].key, now.doors[i]);
    }
    if (now.decision_height != previous.decision_height) WriteSettingInt("DecisionHeihgt", now.decision_height);
    WriteSettingInt("FuelUsed1", TruncateToInt(State.FuelUsed1));
    WriteSettingInt("FuelUsed2", TruncateToInt(State.FuelUsed2));
    if (State.ChronoMode != Chronometer::Reset && now.chrono_seconds != previous.chrono_seconds)
      WriteSettingInt("ChronoValue", now.chrono_seconds);
    if (settingsAvailable) platform::EndProfileBatch();
  }
  previous = now;
}

} // namespace mirl
