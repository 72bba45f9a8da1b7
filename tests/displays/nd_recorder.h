// A recording device context for the map: every drawing call the map makes, as a line of text
// ("line 10,20 -> 30,40", "pen magenta", "text 'NIZ' 12,3,27,11"), so a test can hold the calls
// against what a pilot sees drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "displays/nd_map.h"

namespace nd_test {

using mirl::displays::nd::Canvas;
using mirl::displays::nd::DrawingCalls;
using mirl::displays::nd::DrawingObjects;

// Recorded calls since the last Take().
std::vector<std::string> Take();
// Only the calls that begin with `prefix` ("line", "ellipse", "text" ...).
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& prefix);

extern const DrawingCalls kRecordingCalls;
// Handles that stand for the seven objects, named in the record by what they are.
extern const DrawingObjects kRecordedObjects;

inline Canvas RecordingCanvas(bool cull = true) {
  return {.calls = &kRecordingCalls, .dc = nullptr, .objects = &kRecordedObjects, .cull = cull};
}

} // namespace nd_test
