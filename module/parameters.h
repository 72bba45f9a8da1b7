// Gauge parameter texts from the panel configuration.
#pragma once

namespace mirl {

// The text read as one "%f" number; `fallback` when the text is absent, empty, unreadable or not finite.
double ParameterReal(const char* text, double fallback);

inline constexpr double kDefaultStallThreshold = 25000.0;

} // namespace mirl
