#include "guidance/autoflight.h"

namespace mirl::guidance {

void AutoflightUpdate() {}

} // namespace mirl::guidance
