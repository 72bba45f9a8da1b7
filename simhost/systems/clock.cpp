// The simulator's clock: universal and local time of day from the flight's start time
// (AircraftConditions) plus the simulation time, as hours and minutes. The clock's setting knob, in
// its time mode, moves the local time an hour back or on, as crossing into another time zone does.
//
// Variables read: SimulationTime_s. Written: ZuluHours_count, ZuluMinutes_count, ClockHours_count,
// ClockMinutes_count.
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Event;
using host::Var;

// Hours and minutes of a time of day, any number of days on.
void Write(Host& h, double seconds, Var hours, Var minutes) {
  double of_day = std::fmod(seconds, kSecondsPerDay);
  if (!(of_day >= 0.0)) of_day = of_day < 0.0 ? of_day + kSecondsPerDay : 0.0; // negative, or NaN
  const double whole_minutes = std::floor(of_day / host::units::kSecondsPerMinute);
  h.Set(hours, std::floor(whole_minutes / host::units::kMinutesPerHour));
  h.Set(minutes, std::fmod(whole_minutes, host::units::kMinutesPerHour));
}

} // namespace

void StepClock(Host& h, double) {
  AircraftConditions& a = h.Aircraft();
  const double utc = a.start_utc_s + h.Get(Var::SimulationTime_s);
  const double minute = std::floor(utc / host::units::kSecondsPerMinute);
  if (minute == a.clock_minute && a.local_offset_s == a.clock_offset_s) return;
  a.clock_minute = minute;
  a.clock_offset_s = a.local_offset_s;
  Write(h, utc, Var::ZuluHours_count, Var::ZuluMinutes_count);
  Write(h, utc + a.local_offset_s, Var::ClockHours_count, Var::ClockMinutes_count);
}

bool ClockEvent(Host& h, int32_t event, int32_t) {
  double& offset = h.Aircraft().local_offset_s;
  if (event == host::Number(Event::ClockKnobLeftTimeMode))
    offset -= kSecondsPerHourOfDay;
  else if (event == host::Number(Event::ClockKnobRightTimeMode))
    offset += kSecondsPerHourOfDay;
  else
    return false;
  offset = std::fmod(offset, kSecondsPerDay);
  return true;
}

} // namespace simhost
