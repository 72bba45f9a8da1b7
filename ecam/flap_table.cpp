#include "ecam/flap_table.h"

namespace mirl {

void BuildFlapTable(const char*) {}

} // namespace mirl
