// Distance and initial course between two positions on a sphere of 60 NM per degree: what the map
// projects with and what the flight-plan pages count down.
#pragma once

namespace mirl {

struct GreatCircleResult {
  double distance_nm;
  double course_rad; // true, clockwise from north, 0 ... 2 pi
};

// Positions in degrees, north and east positive. Equal points give distance 0.
GreatCircleResult GreatCircle(double from_latitude_deg, double from_longitude_deg, double to_latitude_deg,
                              double to_longitude_deg);

} // namespace mirl
