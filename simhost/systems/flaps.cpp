// The host's flaps: the handle moves a notch at a time, or straight to a position, and the surfaces
// travel after it at a notch every few seconds.
#include <algorithm>
#include <cmath>

#include "host/catalogue.h"
#include "host/units.h"
#include "simhost/finite.h"
#include "simhost/host.h"
#include "simhost/systems.h"

namespace simhost {
namespace {

using host::Event;
using host::Var;

constexpr double kFullFlap = host::units::kFullTravel;
constexpr int kNotches = 5; // positions 0 to 5
constexpr double kSecondsPerNotch = 5.0;

// A notch's handle value, as exactly as the cockpit compares it.
double Notch(int n) { return n * kFullFlap / kNotches; }
int NearestNotch(double handle) {
  return std::clamp(static_cast<int>(std::lround(handle / kFullFlap * kNotches)), 0, kNotches);
}

} // namespace

void StepFlaps(Host& h, double dt_s) {
  const double handle = ReadFinite(h, Var::FlapHandle_pos16k), surface = ReadFinite(h, Var::FlapSurface_pos16k);
  const double step = kFullFlap / kNotches / kSecondsPerNotch * dt_s;
  h.Set(Var::FlapSurface_pos16k, surface < handle ? std::min(handle, surface + step) : std::max(handle, surface - step));
}

bool FlapsEvent(Host& h, int32_t event, int32_t) {
  int notch = -1;
  const int now = NearestNotch(ReadFinite(h, Var::FlapHandle_pos16k));
  if (event == host::Number(Event::FlapsIncrease)) notch = std::min(now + 1, kNotches);
  else if (event == host::Number(Event::FlapsDecrease)) notch = std::max(now - 1, 0);
  else if (event == host::Number(Event::SetFlapsPosition0)) notch = 0;
  else if (event == host::Number(Event::SetFlapsPosition1)) notch = 1;
  else if (event == host::Number(Event::SetFlapsPosition2)) notch = 2;
  else if (event == host::Number(Event::SetFlapsPosition3)) notch = 3;
  if (notch < 0) return false;
  h.Set(Var::FlapHandle_pos16k, Notch(notch));
  return true;
}

} // namespace simhost
