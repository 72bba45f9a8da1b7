// The host's units and scales, and their conversions to the cockpit's, each written once: the module
// and the simulated host both take them from here.
#pragma once

namespace host::units {

// Lengths and speeds.
inline constexpr double kFeetPerMetre = 3.2808;
inline constexpr double kKnotsPerFootPerSecond = 0.5926355;
inline constexpr double kMetresPerSecondPerKnot = 0.514444;
inline constexpr double kMetresPerNauticalMile = 1852.0;
inline constexpr double kFeetPerNauticalMile = 6076.12;
inline constexpr double kNauticalMilesPerDegree = 60.0; // of latitude, and of longitude on the equator

// Masses.
inline constexpr double kKilogramsPerPound = 0.4536;
inline constexpr double kKilogramsPerGallon = 3.04; // fuel, US gallons

// Time and angles.
inline constexpr double kSecondsPerMinute = 60.0;
inline constexpr double kMinutesPerHour = 60.0;
inline constexpr double kSecondsPerHour = 3600.0;
inline constexpr double kDegreesPerTurn = 360.0;

// Host variables in host units: what their far end, or one unit of the cockpit's, reads.
inline constexpr double kFullTravel = 16384.0;             // flap handle, flap and spoiler surfaces
inline constexpr double kLastPosition = kFullTravel - 1;   // gear down and locked, a lever at its stop
inline constexpr double kFullOilQuantity = kFullTravel;    // an engine's full oil tank, on the same scale
inline constexpr double kFullTankLevel = 8388607.0;        // a full fuel tank's level
inline constexpr double kFullBrake = 32767.0;              // a wheel brake fully applied, the parking brake set
inline constexpr double kFullStallMonitor = kFullBrake;    // the stall monitor far from the stall, on the same scale
inline constexpr double kVerticalSpeedRawPerMps = 256.0;   // VerticalSpeed_raw
inline constexpr double kElevationRawPerMetre = 256.0;     // GroundElevation_raw
inline constexpr double kMaxSpeedRawPerKnot = 128.0;       // MaxOperatingSpeed_raw
inline constexpr double kCelsiusPerTemperatureRaw = 256.0; // TotalAirTemperature_raw
inline constexpr double kWeightRawPerPound = 256.0;        // the interface module's zero fuel weight
inline constexpr double kMachRawFullScale = 65536.0;       // MachNumber_raw reads this at ...
inline constexpr double kMachAtFullScale = 3.2;            // ... this Mach
inline constexpr double kMachRawPerMach = kMachRawFullScale / kMachAtFullScale;
inline constexpr double kMachPerMachRaw = kMachAtFullScale / kMachRawFullScale;

// The aircraft's position (Latitude_raw, Longitude_raw): host units in a whole turn.
inline constexpr double kLatitudeRawPerTurn = 40007000.0;
inline constexpr double kLongitudeRawPerTurn = 281474976710656.0; // 2^48
inline constexpr double kLatitudeRawPerDegree = kLatitudeRawPerTurn / kDegreesPerTurn;
inline constexpr double kLongitudeRawPerDegree = kLongitudeRawPerTurn / kDegreesPerTurn;
inline constexpr double kLatitudeDegreesPerRaw = kDegreesPerTurn / kLatitudeRawPerTurn;
inline constexpr double kLongitudeDegreesPerRaw = kDegreesPerTurn / kLongitudeRawPerTurn;

} // namespace host::units
