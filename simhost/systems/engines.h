// The host's engines as the flight model feels them.
#pragma once

namespace simhost {

class Host;

// Thrust of both engines together as a share of full takeoff thrust: 0 at rest, about 0.04 at idle,
// 1 with both at takeoff N1; negative while the reversers are out.
double EngineThrust(const Host& host);

} // namespace simhost
