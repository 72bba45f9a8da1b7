// What the simulator does with the events the module sends: toggles, sets and steps of its variables.
#pragma once

#include <cstdint>

namespace simhost {

class Host;

void ApplyEventEffect(Host& host, int32_t event, int32_t value);

} // namespace simhost
