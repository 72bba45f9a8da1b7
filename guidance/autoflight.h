// Managed speed and altitude, flight phases, autoland and the disconnect memos, on top of the host's autopilot.
#pragma once

namespace mirl::guidance {

// Runs on every call of the FCU gauge callback, whatever the service.
void AutoflightUpdate();

} // namespace mirl::guidance
