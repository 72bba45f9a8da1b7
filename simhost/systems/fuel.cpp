// The host's fuel: each engine burns its fuel flow from the tank the selector feeds it from; once a
// wing's inner tank is down to its transfer level the outer tank of that wing drains into it, as
// the transfer valves open in the aircraft; and each inner and centre tank's fill level follows
// its quantity.
#include "simhost/systems/fuel.h"
#include "simhost/finite.h"

#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Var;

// The tank selector's codes.
enum Selector : int { All = 1, Left = 2, Right = 3, Centre = 6, CrossFeedFromLeft = 14, CrossFeedFromRight = 15,
                      LeftAndRight = 16 };

using host::units::kKilogramsPerGallon;
using host::units::kKilogramsPerPound;
using host::units::kSecondsPerHour;
constexpr double kFullLevel = host::units::kFullTankLevel;
constexpr double kTransferBelowKg = 750.0;   // inner tank quantity that opens the transfer valves
constexpr double kTransferGallonsPerS = 1.0; // through them

struct OuterTank {
  Var inner, level, capacity;
};
constexpr OuterTank kOuterTanks[] = {
    {Var::LeftTankQuantity_gal, Var::LeftOuterTankLevel_raw, Var::LeftOuterTankCapacity_gal},
    {Var::RightTankQuantity_gal, Var::RightOuterTankLevel_raw, Var::RightOuterTankCapacity_gal},
};

struct Tank {
  Var quantity, level, capacity;
};
constexpr Tank kTanks[] = {
    {Var::LeftTankQuantity_gal, Var::LeftMainTankLevel_raw, Var::LeftMainTankCapacity_gal},
    {Var::RightTankQuantity_gal, Var::RightMainTankLevel_raw, Var::RightMainTankCapacity_gal},
    {Var::CentreTankQuantity_gal, Var::CentreTankLevel_raw, Var::CentreTankCapacity_gal},
};

std::optional<Var> IfNotEmpty(const Host& h, Var tank) {
  if (ReadFinite(h, tank) > 0.0) return tank;
  return std::nullopt;
}

} // namespace

std::optional<Var> FeedingTank(const Host& h, int engine) {
  const Var own = engine == 0 ? Var::LeftTankQuantity_gal : Var::RightTankQuantity_gal;
  const double selector = h.Get(Var::FuelTankSelector_enum);
  switch (WholeNumber(selector)) {
    case All:
      // The centre tank first, then each wing its own engine.
      if (ReadFinite(h, Var::CentreTankQuantity_gal) > 0.0) return Var::CentreTankQuantity_gal;
      return IfNotEmpty(h, own);
    case Left:
    case CrossFeedFromLeft: return IfNotEmpty(h, Var::LeftTankQuantity_gal);
    case Right:
    case CrossFeedFromRight: return IfNotEmpty(h, Var::RightTankQuantity_gal);
    case Centre: return IfNotEmpty(h, Var::CentreTankQuantity_gal);
    case LeftAndRight: return IfNotEmpty(h, own);
    default: return std::nullopt; // off
  }
}

void StepFuel(Host& h, double dt_s) {
  const Var flows[2] = {Var::Engine1FuelFlow_pph, Var::Engine2FuelFlow_pph};
  for (int engine = 0; engine < 2; ++engine) {
    const std::optional<Var> tank = FeedingTank(h, engine);
    const double flow = h.Get(flows[engine]);
    if (!tank || !std::isfinite(flow) || flow <= 0.0) continue;
    const double gallons = flow * kKilogramsPerPound / kKilogramsPerGallon * dt_s / kSecondsPerHour;
    h.Set(*tank, std::max(0.0, ReadFinite(h, *tank) - gallons));
  }
  for (const OuterTank& t : kOuterTanks) {
    const double capacity = h.Get(t.capacity);
    if (!std::isfinite(capacity) || capacity <= 0.0 || ReadFinite(h, t.inner) * kKilogramsPerGallon >= kTransferBelowKg)
      continue;
    const double outer = std::clamp(ReadFinite(h, t.level) / kFullLevel, 0.0, 1.0) * capacity;
    const double moved = std::min(outer, kTransferGallonsPerS * dt_s);
    if (moved <= 0.0) continue;
    h.Set(t.inner, ReadFinite(h, t.inner) + moved);
    h.Set(t.level, std::round((outer - moved) / capacity * kFullLevel));
  }
  for (const Tank& t : kTanks) {
    const double capacity = h.Get(t.capacity);
    if (std::isfinite(capacity) && capacity > 0.0)
      h.Set(t.level, std::round(std::clamp(ReadFinite(h, t.quantity) / capacity, 0.0, 1.0) * kFullLevel));
  }
}

bool FuelEvent(Host&, int32_t, int32_t) { return false; }

} // namespace simhost
