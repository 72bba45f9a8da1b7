// The spoilers as the simulator moves them: both surfaces travel toward the speed brake handle in
// a second and a half. The handle moves with the lever and ground spoiler events (rows of the event
// effects table).
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;
using host::units::kFullTravel;

struct Surface {
  Var position, handle;
  double full_travel_s;
};
constexpr Surface kSurfaces[] = {
    {Var::LeftSpoiler_pos16k, Var::SpoilerHandle_pos16k, 1.5},
    {Var::RightSpoiler_pos16k, Var::SpoilerHandle_pos16k, 1.5},
};

double Travel(const Host& h, Var var) { return std::clamp(ReadFinite(h, var), 0.0, kFullTravel); }

} // namespace

void StepSpoilers(Host& h, double dt_s) {
  for (const Surface& s : kSurfaces) {
    const double now = Travel(h, s.position), target = Travel(h, s.handle);
    const double step = kFullTravel / s.full_travel_s * dt_s;
    h.Set(s.position, now < target ? std::min(target, now + step) : std::max(target, now - step));
  }
}

bool SpoilersEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
