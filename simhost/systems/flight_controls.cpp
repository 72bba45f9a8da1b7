// The host's flight control surfaces as the system display shows them: the ailerons roll the
// aircraft toward the bank the autopilot's heading hold asks for, the elevators follow the pitch
// attitude away from the trimmed one, and the rudder stands where its trim puts it. On the ground
// only the rudder trim and the rotation move them.
//
// Variables read: OnGround_bool, AutopilotEngaged_bool, AutopilotHeadingHold_bool,
// AutopilotHeadingTarget_deg, MagneticHeading_deg, Bank_deg, Pitch_deg, RudderTrim_rad.
// Written: AileronDeflection_raw, ElevatorDeflection_raw, RudderDeflection_raw.
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "simhost/flight_model.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;
using R = FlightModelRates;

// Full deflection of each surface in host units.
constexpr double kFullAileron = 0.45, kFullElevator = 0.45, kFullRudder = 0.52;
// Aileron per degree of bank still to roll; positive rolls right (bank is positive left wing down).
constexpr double kAileronPerBankDeg = 0.02;
// Elevator per degree of pitch off the attitude the aircraft is trimmed for (positive nose up).
constexpr double kTrimmedPitchDeg = 2.5;
constexpr double kElevatorPerPitchDeg = 0.03;
// The rudder deflects with its trim, one host unit per radian.
constexpr double kRudderPerTrimRad = 1.0;

double Read(const Host& h, Var v) {
  const double x = h.Get(v);
  return std::isfinite(x) ? x : 0.0;
}

double Wrap180(double deg) { return std::remainder(deg, 360.0); }

// The bank the heading hold is rolling toward, as the flight model asks for it; none without it.
double WantedBank(const Host& h, double bank) {
  if (Read(h, Var::AutopilotEngaged_bool) == 0.0 || Read(h, Var::AutopilotHeadingHold_bool) == 0.0) return bank;
  const double off = Wrap180(Read(h, Var::AutopilotHeadingTarget_deg) - Read(h, Var::MagneticHeading_deg));
  return std::clamp(-off * R::kBankPerDegreeOff, -R::kMaxBankDeg, R::kMaxBankDeg);
}

} // namespace

void StepFlightControls(Host& h, double) {
  const bool on_ground = Read(h, Var::OnGround_bool) != 0.0;
  const double bank = Read(h, Var::Bank_deg), pitch = Read(h, Var::Pitch_deg);
  const double aileron = on_ground ? 0.0 : (bank - WantedBank(h, bank)) * kAileronPerBankDeg;
  const double elevator = on_ground && pitch <= 0.0 ? 0.0 : (pitch - kTrimmedPitchDeg) * kElevatorPerPitchDeg;
  h.Set(Var::AileronDeflection_raw, std::clamp(aileron, -kFullAileron, kFullAileron));
  h.Set(Var::ElevatorDeflection_raw, std::clamp(elevator, -kFullElevator, kFullElevator));
  h.Set(Var::RudderDeflection_raw,
        std::clamp(Read(h, Var::RudderTrim_rad) * kRudderPerTrimRad, -kFullRudder, kFullRudder));
}

bool FlightControlsEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
