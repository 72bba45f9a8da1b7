// The settings file that keeps cockpit selections between flights: one profile file, section Mirl,
// in the simulator's Gauges folder.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "host/catalogue.h"

namespace mirl {

// Set once the path of the settings file is known; until then reads give defaults and writes are dropped.
bool SettingsAvailable();
// Asks the interface module for the simulator folder and builds the settings path.
void BuildSettingsPath();
// The doors whose states the settings keep: saved as they change, restored at start by toggling
// each that differs. Left, right and rear, in the order they are loaded and saved.
struct Door {
  const char* key;
  host::Var position;
  host::Event toggle;
};
std::span<const Door> Doors();
// Saves what changes without a click: door states, decision height, fuel used, chronometer seconds.
void PeriodicSave();

int32_t ReadSettingInt(const char* key, int32_t fallback);
double ReadSettingReal(const char* key, double fallback);
void WriteSettingInt(const char* key, int32_t value);
// A cockpit-state enum is kept as the integer it holds, so the file reads the same as before it had a type.
template <typename E>
  requires std::is_enum_v<E>
void WriteSettingInt(const char* key, E value) {
  WriteSettingInt(key, static_cast<int32_t>(value));
}
void WriteSettingReal(const char* key, double value);

} // namespace mirl
