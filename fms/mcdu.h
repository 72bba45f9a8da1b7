// What other gauges may do on the MCDU: the arrow keys, which the keyboard shortcuts also press.
#pragma once

namespace mirl::fms {

void McduUpArrow();
void McduDownArrow();

} // namespace mirl::fms
