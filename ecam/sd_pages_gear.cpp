// The doors, wheels and flight-control pages of the system display: door states, ground speed,
// gear and gear doors, brakes and their temperatures, spoilers, pitch trim, rudder, ailerons and
// elevators. The spoilers and the pitch trim call the flight-control page when they move, whichever
// page is shown.
#include <algorithm>
#include <cmath>

#include "ecam/sd_geometry.h"
#include "ecam/sd_pages.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/numeric.h"
#include "module/palette.h"
#include "module/readout.h"

namespace mirl::ecam::sd {
namespace {

using host::Var;

constexpr Var kGear[3] = {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k};
constexpr Var kBrake[2] = {Var::LeftBrake_raw, Var::RightBrake_raw};

// Gear and gear door pictures, by the gear's step (0 up ... 6 down).
enum GearPicture : int32_t { GearEnd = 0, GearNearEnd = 1, GearTravelling = 2 };
enum DoorsPicture : int32_t { DoorsClosed = 0, DoorsTransit = 1, DoorsOpen = 2 };
constexpr int32_t kGearSteps = 7;
constexpr int32_t kGearPictureAt[kGearSteps] = {GearEnd, GearNearEnd, GearTravelling, GearTravelling,
                                                GearTravelling, GearNearEnd, GearEnd};
constexpr int32_t kDoorsPictureAt[kGearSteps] = {DoorsClosed, DoorsClosed, DoorsClosed, DoorsTransit,
                                                 DoorsOpen, DoorsOpen, DoorsOpen};

// Which step of its travel the gear is at, kept inside the picture tables whatever the host says.
int32_t GearStep(int gear) {
  return std::clamp(TruncateToInt(Real(kGear[gear]) / kGearStep), 0, kGearSteps - 1);
}

double BrakePercent(int brake) { return Real(kBrake[brake]) / kFullBrake * 100.0; }

// What the flight-control page call compares (PreviousPitchTrim, PreviousSpoiler): the pitch trim as
// shown, and one spoiler value that both spoilers share, so unequal spoilers keep the call alive.

void CallFlightControlPage() {
  State.SdFctlCallTime = SimulationTime();
  if (!State.SdFctlCall) {
    State.SdFctlCall = 1;
    State.SdSavedPage = State.SdPage;
  }
}

double Spoiler(Var var) {
  const double value = Real(var) / kFullSpoiler;
  if (value != State.PreviousSpoiler) CallFlightControlPage();
  State.PreviousSpoiler = value;
  return value;
}

double SurfaceValue(Var var) { return std::clamp(-Real(var), -kSurfaceLimit, kSurfaceLimit); }

} // namespace

// Page 6, doors.

double LeftDoorIcon(mirl::ElementRow*) { return Lamp(Real(Var::LeftDoor_raw) > 0.0); }
double RightDoorIcon(mirl::ElementRow*) { return Lamp(Real(Var::RightDoor_raw) > 0.0); }
double RearDoorIcon(mirl::ElementRow*) { return Lamp(Real(Var::RearDoor_raw) > 0.0); }

// Page 7, wheels.

double GroundSpeedText(mirl::ElementRow* e) {
  uint32_t& c = e->detail.string.text_colour;
  if (!OnGround()) {
    c = colour::White;
    SHOW(e, "---");
    return 0.0;
  }
  const double kt = Real(Var::GroundSpeed_fps) * host::units::kKnotsPerFootPerSecond;
  c = kt > kGroundSpeedAmberAboveKt ? colour::Amber : colour::Green;
  SHOW(e, "%03d", TruncateToInt(kt));
  return 0.0;
}

template <int Gear>
double GearIcon(mirl::ElementRow*) {
  return kGearPictureAt[GearStep(Gear)];
}

template <int Gear>
double GearDoorsIcon(mirl::ElementRow*) {
  return kDoorsPictureAt[GearStep(Gear)];
}

template <int Brake>
double BrakeIcon(mirl::ElementRow*) {
  return Lamp(BrakePercent(Brake) >= kBrakeAppliedFromPct);
}

template <int Text>
double BrakeTemperatureText(mirl::ElementRow* e) {
  if (Integer(Var::ParkingBrake_raw) != 0) {
    SHOW(e, "---");
    return 0.0;
  }
  SHOW(e, "%03d", TruncateToInt(std::trunc(kBrakeTemperaturePerPct * BrakePercent(Text / 2)) + kBrakeTemperatureColdC));
  return 0.0;
}

// Page 8, flight controls.

double LeftSpoiler(mirl::ElementRow*) { return Spoiler(Var::LeftSpoiler_pos16k); }
double RightSpoiler(mirl::ElementRow*) { return Spoiler(Var::RightSpoiler_pos16k); }

// The trim moving under the autopilot's altitude hold is the autopilot's, not the pilot's.
double PitchTrimText(mirl::ElementRow* e) {
  const double a = Real(Var::ElevatorTrim_rad) * kPitchTrimDegPerRadian;
  if (a != State.PreviousPitchTrim && !On(Var::AutopilotAltitudeHold_bool)) CallFlightControlPage();
  State.PreviousPitchTrim = a;
  if (a >= 0.0) SHOW(e, "%3.1fUP", a);
  else SHOW(e, "%3.1fDN", -a);
  return 0.0;
}

double RudderNeedle(mirl::ElementRow*) { return Real(Var::RudderDeflection_raw) * kRudderScale; }

// Both markers of a pair read the same value; their element rows move them in their own directions.
double AileronMarker(mirl::ElementRow*) { return SurfaceValue(Var::AileronDeflection_raw); }
double ElevatorMarker(mirl::ElementRow*) { return SurfaceValue(Var::ElevatorDeflection_raw); }

template double GearIcon<0>(mirl::ElementRow*);
template double GearIcon<1>(mirl::ElementRow*);
template double GearIcon<2>(mirl::ElementRow*);
template double GearDoorsIcon<0>(mirl::ElementRow*);
template double GearDoorsIcon<1>(mirl::ElementRow*);
template double GearDoorsIcon<2>(mirl::ElementRow*);
template double BrakeIcon<0>(mirl::ElementRow*);
template double BrakeIcon<1>(mirl::ElementRow*);
template double BrakeTemperatureText<0>(mirl::ElementRow*);
template double BrakeTemperatureText<1>(mirl::ElementRow*);
template double BrakeTemperatureText<2>(mirl::ElementRow*);
template double BrakeTemperatureText<3>(mirl::ElementRow*);

} // namespace mirl::ecam::sd
