// The flap configuration table: host flap positions to ECAM flap configurations 0-5.
#pragma once

namespace mirl {

// Built once per module life from the E/WD gauge's parameter text (flap angles joined by "-").
void BuildFlapTable(const char* parameters);

} // namespace mirl
