#include "module/flap_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "module/cockpit_state.h"

namespace mirl {
namespace {

constexpr int kDefaultPositions = 6;
constexpr int kConfigurations = 6; // ECAM flap configurations 0-5
constexpr float kPercent = 100.0f;
constexpr int kRoundAt = 50;

// The angles of the text, or false when it cannot give a usable table: a piece that is not a
// number, a single position, or a last angle of 0, which would leave nothing to scale by.
bool ReadAngles(const char* text, float (&angles)[kMaxFlapPositions], int& count) {
  count = 0;
  if (text == nullptr || *text == '\0') return false;
  const char* piece = text;
  while (true) {
    if (count == kMaxFlapPositions) return false;
    float angle = 0.0f;
    if (std::sscanf(piece, "%f", &angle) != 1 || !std::isfinite(angle)) return false;
    angles[count++] = angle;
    const char* dash = std::strchr(piece, '-');
    if (dash == nullptr) break;
    piece = dash + 1;
  }
  return count > 1 && angles[count - 1] != 0.0f;
}

} // namespace

FlapTable ComputeFlapTable(const char* parameters) {
  float angles[kMaxFlapPositions];
  int count = 0;
  if (!ReadAngles(parameters, angles, count)) {
    count = kDefaultPositions;
    for (int i = 0; i < count; ++i) angles[i] = static_cast<float>(i);
  }
  FlapTable t{.position_count = count, .steps = count - 1, .threshold = {}};
  // Single precision, as the table has always been computed: the thresholds carry its rounding.
  const float scale = static_cast<float>(kFullFlap) / angles[t.steps];
  for (int i = 0; i < count; ++i) angles[i] *= scale;
  const float k = static_cast<float>(t.steps) / static_cast<float>(kConfigurations - 1);
  for (int j = 0; j < kConfigurations; ++j) {
    const float f = static_cast<float>(j) * k;
    const int c = static_cast<int>(f * kPercent) % static_cast<int>(kPercent);
    int idx = c < kRoundAt ? static_cast<int>(f) : static_cast<int>(f + 1.0f);
    if (idx > t.steps) idx = t.steps;
    t.threshold[j] = angles[idx] - (j > 0 ? kFlapTolerance : 0.0);
  }
  return t;
}

void BuildFlapTable(const char* parameters) {
  if (State.FlapTableBuilt) return;
  State.FlapTableBuilt = 1;
  const FlapTable t = ComputeFlapTable(parameters);
  State.FlapPositionCount = t.position_count;
  State.FlapSteps = t.steps;
  for (int j = 0; j < kConfigurations; ++j) State.FlapThreshold[j] = t.threshold[j];
}

} // namespace mirl
