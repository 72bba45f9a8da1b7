#include "module/settings.h"

namespace mirl {
namespace {

bool settingsAvailable = false;

} // namespace

bool SettingsAvailable() { return settingsAvailable; }

// The simulator folder comes through the interface module, which is not linked in yet.
void BuildSettingsPath() {}

void LoadSettings() {}

void PeriodicSave() {}

} // namespace mirl
