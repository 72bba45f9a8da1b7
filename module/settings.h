// The settings file that keeps cockpit selections between flights.
#pragma once

namespace mirl {

// Set once the path of the settings file is known.
bool SettingsAvailable();
// Finds the simulator folder and builds the settings path; a failure leaves the settings unavailable.
void BuildSettingsPath();
// Reads every setting once, at start.
void LoadSettings();
// Saves what changes without a click: door states, decision height, fuel used, chronometer seconds.
void PeriodicSave();

} // namespace mirl
