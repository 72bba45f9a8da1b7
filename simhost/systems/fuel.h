// The host's fuel system as other systems see it: which tank feeds each engine.
#pragma once

#include <optional>

#include "host/catalogue.h"

namespace simhost {

class Host;

// The tank engine 0 or 1 draws from under the present tank selector, or none when the selector
// feeds it from no tank that still holds fuel.
std::optional<host::Var> FeedingTank(const Host& host, int engine);

} // namespace simhost
