// The ECAM's computer, run from the E/WD gauge callback: the interface-module exchange and the
// warning, memo and checklist evaluation.
#pragma once

#include <cstdint>

namespace mirl::ecam {

// Service 2: no checklist, the throttle axis at 0 % until the first exchange, and the flap table
// (built once per module life) from the gauge's parameter text.
void WarningLogicSetUp(const char* parameters);

// Service 10: throttle and control axes, zero fuel weight, pushback state and the traffic slots.
void FsuipcExchange();

// Every call of the E/WD callback, whatever the service.
void EvaluateWarnings();

// The throttle axis as the interface module reports it (-16193 idle ... +16192 full) in percent,
// truncated toward zero as integer arithmetic does.
int16_t ThrottleAxisPercent(int16_t raw);

} // namespace mirl::ecam
