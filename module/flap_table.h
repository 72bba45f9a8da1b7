// The flap configuration table: host flap positions to ECAM flap configurations 0-5.
#pragma once

#include <cstdint>

#include "host/units.h"

namespace mirl {

// Host flap units of the last flap position.
inline constexpr double kFullFlap = host::units::kFullTravel;
// Each configuration counts as reached this many host units below its position.
inline constexpr double kFlapTolerance = 5.0;
inline constexpr int kMaxFlapPositions = 64;

// The thresholds of the six default positions, computed as the table computes them: in single
// precision, each position a fifth of the full travel above the last, less the tolerance.
constexpr double DefaultFlapThreshold(int configuration) {
  const float scale = static_cast<float>(kFullFlap) / 5.0f;
  const float position = static_cast<float>(configuration) * scale;
  return position - (configuration > 0 ? kFlapTolerance : 0.0);
}

// Built once per module life from the E/WD gauge's parameter text: flap angles from up to full,
// joined by "-" ("0-10-15-20-40"). Without a text, six evenly spaced positions.
void BuildFlapTable(const char* parameters);

// The table for a text, without touching the cockpit state; for tests and tools.
struct FlapTable {
  int32_t position_count;
  int32_t steps;
  double threshold[6];
};
FlapTable ComputeFlapTable(const char* parameters);

} // namespace mirl
