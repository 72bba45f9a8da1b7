// Gauge parameter texts from the panel configuration.
#pragma once

namespace mirl {

// The text read as one "%f" number; `fallback` when the text is absent, empty, unreadable or not finite.
double ParameterReal(const char* text, double fallback);
// The same, and `fallback` too for a number outside [lowest, highest]: a setting no aircraft has.
double ParameterWithin(const char* text, double fallback, double lowest, double highest);

inline constexpr double kDefaultStallThreshold = 25000.0;

} // namespace mirl
