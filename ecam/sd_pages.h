// The system display's element updates, shared between its element table (sd.cpp) and the files
// that compute them: sd_selection.cpp (which page), sd_pages_engine.cpp (engine, cabin pressure and
// cruise pages), sd_pages_systems.cpp (electrical, hydraulics, fuel) and sd_pages_gear.cpp (doors,
// wheels, flight controls).
#pragma once

#include <cstdint>

#include "module/cockpit_state.h"
#include "module/gauge_table.h"

namespace mirl::ecam::sd {

// The page selection of the gauge callback: automatic code, manual hold, ALL cycling, the temporary
// flight-control page.
void SelectSystemPage();

// What the automatic selection reads, and the code it picks from them (the first that matches).
struct AutoPageInputs {
  EngineStart engine_start;
  PageCall hyd_call, eng_call, fuel_call_1, fuel_call_2, elec_call, oil_call;
  bool door_open;    // any door not closed
  bool gear_moving;  // any gear between up and down
  bool on_ground;
  bool engine_running; // either engine
  double ground_speed_kt;
  double flap_surface; // host units
};
AutoPageCode AutoPageFor(const AutoPageInputs& in);
SystemPage PageOf(AutoPageCode code);

// The current page.
inline SystemPage CurrentPage() { return State.SdPage; }
// Shows the element on `page` and hides it elsewhere; returns `value`.
double ShownOn(mirl::ElementRow* e, SystemPage page, double value = 0.0);

// Derived values of the cabin (pages 2 and 9).
double CabinAltitudeFt();
double CabinVerticalSpeed();

// Page backgrounds: shown on their own page only.
template <SystemPage P>
double PageBackground(mirl::ElementRow* e) {
  return ShownOn(e, P);
}

// Page 1, engine; vibration also on page 9. Index 0 engine 1, 1 engine 2.
template <int Engine>
double OilQuantityNeedle(mirl::ElementRow* e);
template <int Engine>
double OilQuantityText(mirl::ElementRow* e);
template <int Engine>
double OilPressureNeedle(mirl::ElementRow* e);
template <int Engine>
double OilPressureText(mirl::ElementRow* e);
template <int Engine>
double N2Needle(mirl::ElementRow* e);
template <int Engine>
double VibrationText(mirl::ElementRow* e);

// Page 2, cabin pressure.
double DifferentialNeedle(mirl::ElementRow* e);
double CabinVerticalSpeedNeedle(mirl::ElementRow* e);
double CabinAltitudeNeedle(mirl::ElementRow* e);

// Page 3, electrical.
double BatteryLoadIcon(mirl::ElementRow* e);
template <int Value>
double ElecText(mirl::ElementRow* e);

// Page 4, hydraulics.
template <int System>
double HydraulicPressureText(mirl::ElementRow* e);
template <int System>
double ReservoirMarker(mirl::ElementRow* e);

// Page 5, fuel.
double FuelOnBoardText(mirl::ElementRow* e);
template <int Tank>
double TankText(mirl::ElementRow* e);
template <int Valve>
double FeedValveIcon(mirl::ElementRow* e);
double CrossfeedIcon(mirl::ElementRow* e);

// Page 6, doors.
double LeftDoorIcon(mirl::ElementRow* e);
double RightDoorIcon(mirl::ElementRow* e);
double RearDoorIcon(mirl::ElementRow* e);

// Page 7, wheels. Gear 0 nose, 1 left, 2 right; brake 0 left, 1 right.
double GroundSpeedText(mirl::ElementRow* e);
template <int Gear>
double GearIcon(mirl::ElementRow* e);
template <int Gear>
double GearDoorsIcon(mirl::ElementRow* e);
template <int Brake>
double BrakeIcon(mirl::ElementRow* e);
template <int Text>
double BrakeTemperatureText(mirl::ElementRow* e);

// Page 8, flight controls. Each spoiler and the pitch trim also raise the flight-control page call.
double LeftSpoiler(mirl::ElementRow* e);
double RightSpoiler(mirl::ElementRow* e);
double PitchTrimText(mirl::ElementRow* e);
double RudderNeedle(mirl::ElementRow* e);
double AileronMarker(mirl::ElementRow* e);
double ElevatorMarker(mirl::ElementRow* e);

// Page 9, cruise.
template <int Engine>
double FuelUsedText(mirl::ElementRow* e);
template <int Engine>
double CruiseOilText(mirl::ElementRow* e);
double CruiseCabinVerticalSpeedText(mirl::ElementRow* e);
double CruiseCabinAltitudeText(mirl::ElementRow* e);

} // namespace mirl::ecam::sd
