// The host's raw units of the aircraft's position (host variables Latitude_raw and Longitude_raw).
#pragma once

namespace host {

inline constexpr double kLatitudeRawPerDegree = 40007000.0 / 360.0;
inline constexpr double kLongitudeRawPerDegree = 281474976710656.0 / 360.0; // 2^48 per turn

} // namespace host
