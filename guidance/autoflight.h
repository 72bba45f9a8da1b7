// Managed speed and altitude, flight phases, autoland and the disconnect memos, on top of the host's autopilot.
#pragma once

namespace mirl::guidance {

// Runs on every call of the FCU gauge callback, whatever the service.
void AutoflightUpdate();

// The mode operations behind the FCU knobs' pushes and pulls.
void ManageSpeed();    // the host flies ManagedSpeedTarget on its airspeed hold, with the autothrust armed
void SelectSpeed();    // the host keeps the speed the FCU window shows
void ManageAltitude(); // the cruise altitude becomes the host's altitude target
void SelectAltitude(); // back to the FCU's altitude, held by the host's altitude hold

// The watches that turn an autopilot or autothrust drop-out into its memo; run by the AP1 and A/THR lamps.
void AutopilotDisconnectWatch();
void AutothrustDisconnectWatch();

} // namespace mirl::guidance
