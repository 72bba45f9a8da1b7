// The system display's element updates, shared between its element table (sd.cpp) and the files
// that compute them: sd_selection.cpp (which page), sd_pages_engine.cpp (engine, cabin pressure and
// cruise pages), sd_pages_systems.cpp (electrical, hydraulics, fuel) and sd_pages_gear.cpp (doors,
// wheels, flight controls).
#pragma once

#include <cstdint>

#include "host/gauge_interface.h"
#include "module/cockpit_state.h"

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
double ShownOn(host::GaugeElement* e, SystemPage page, double value = 0.0);

// Derived values of the cabin (pages 2 and 9).
double CabinAltitudeFt();
double CabinVerticalSpeed();

// Page backgrounds: shown on their own page only.
template <SystemPage P>
double PageBackground(host::GaugeElement* e) {
  return ShownOn(e, P);
}

// Page 1, engine; vibration also on page 9. Index 0 engine 1, 1 engine 2.
template <int Engine> double OilQuantityNeedle(host::GaugeElement* e);
template <int Engine> double OilQuantityText(host::GaugeElement* e);
template <int Engine> double OilPressureNeedle(host::GaugeElement* e);
template <int Engine> double OilPressureText(host::GaugeElement* e);
template <int Engine> double N2Needle(host::GaugeElement* e);
template <int Engine> double VibrationText(host::GaugeElement* e);

// Page 2, cabin pressure.
double DifferentialNeedle(host::GaugeElement* e);
double CabinVerticalSpeedNeedle(host::GaugeElement* e);
double CabinAltitudeNeedle(host::GaugeElement* e);

// Page 3, electrical.
double BatteryLoadIcon(host::GaugeElement* e);
template <int Value> double ElecText(host::GaugeElement* e);

// Page 4, hydraulics.
template <int System> double HydraulicPressureText(host::GaugeElement* e);
template <int System> double ReservoirMarker(host::GaugeElement* e);

// Page 5, fuel.
double FuelOnBoardText(host::GaugeElement* e);
template <int Tank> double TankText(host::GaugeElement* e);
template <int Valve> double FeedValveIcon(host::GaugeElement* e);
double CrossfeedIcon(host::GaugeElement* e);

// Page 6, doors.
double LeftDoorIcon(host::GaugeElement* e);
double RightDoorIcon(host::GaugeElement* e);
double RearDoorIcon(host::GaugeElement* e);

// Page 7, wheels. Gear 0 nose, 1 left, 2 right; brake 0 left, 1 right.
double GroundSpeedText(host::GaugeElement* e);
template <int Gear> double GearIcon(host::GaugeElement* e);
template <int Gear> double GearDoorsIcon(host::GaugeElement* e);
template <int Brake> double BrakeIcon(host::GaugeElement* e);
template <int Text> double BrakeTemperatureText(host::GaugeElement* e);

// Page 8, flight controls. Each spoiler and the pitch trim also raise the flight-control page call.
double LeftSpoiler(host::GaugeElement* e);
double RightSpoiler(host::GaugeElement* e);
double PitchTrimText(host::GaugeElement* e);
double RudderNeedle(host::GaugeElement* e);
double AileronMarker(host::GaugeElement* e);
double ElevatorMarker(host::GaugeElement* e);

// Page 9, cruise.
template <int Engine> double FuelUsedText(host::GaugeElement* e);
template <int Engine> double CruiseOilText(host::GaugeElement* e);
double CruiseCabinVerticalSpeedText(host::GaugeElement* e);
double CruiseCabinAltitudeText(host::GaugeElement* e);

} // namespace mirl::ecam::sd
