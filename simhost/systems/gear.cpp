// The landing gear as the simulator moves it: each leg travels toward the handle over several
// seconds, through the unlocked positions between up (0) and down and locked (the last position
// before the full travel). On the ground the legs stay down whatever the handle says.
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

constexpr double kUp = 0.0, kDownLocked = host::units::kLastPosition;

struct Leg {
  Var position;
  double travel_s; // from up to down and locked
};
// The nose gear is the quickest, the mains follow a little apart.
constexpr Leg kLegs[] = {
    {Var::NoseGearPosition_pos16k, 7.0},
    {Var::LeftGearPosition_pos16k, 9.0},
    {Var::RightGearPosition_pos16k, 9.5},
};

} // namespace

void StepGear(Host& h, double dt_s) {
  const bool on_ground = ReadFinite(h, Var::OnGround_bool) != 0.0;
  const bool down = on_ground || ReadFinite(h, Var::GearHandleDown_bool) != 0.0;
  const double target = down ? kDownLocked : kUp;
  for (const Leg& leg : kLegs) {
    const double now = std::clamp(ReadFinite(h, leg.position), kUp, kDownLocked);
    const double step = kDownLocked / leg.travel_s * dt_s;
    h.Set(leg.position, now < target ? std::min(target, now + step) : std::max(target, now - step));
  }
}

bool GearEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
