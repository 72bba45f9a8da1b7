// Conversions between the host's units and the cockpit's, each written once.
#pragma once

namespace mirl::units {

inline constexpr double kFeetPerMetre = 3.2808;
inline constexpr double kKnotsPerFootPerSecond = 0.5926355;
inline constexpr double kKilogramsPerGallon = 3.04; // fuel, US gallons
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kNauticalMilesPerDegree = 60.0;
inline constexpr double kFullTravel = 16384.0; // flap handle and surface positions, host units

} // namespace mirl::units
