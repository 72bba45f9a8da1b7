#include "simhost/event_effects.h"

#include <cmath>

#include "host/catalogue.h"
#include "simhost/host.h"

namespace simhost {
namespace {

using host::Event;
using host::Var;

enum class Effect {
  Toggle,   // 0 becomes 1, anything else 0
  SetValue, // the variable takes the event's value
  Step,     // the variable moves by `amount`, wrapping into [low, high) when `wrap`
};

struct EventEffect {
  Event event;
  Var var;
  Effect effect;
  double amount = 0.0;
  double low = 0.0, high = 0.0;
  bool wrap = false;
};

// The simulator's answer to each event the gauges send, as far as the cockpit can see it.
constexpr EventEffect kEffects[] = {
    {.event = Event::AutopilotToggle, .var = Var::AutopilotEngaged_bool, .effect = Effect::Toggle},
    {.event = Event::HeadingHoldToggle, .var = Var::AutopilotHeadingHold_bool, .effect = Effect::Toggle},
    {.event = Event::AltitudeHoldToggle, .var = Var::AutopilotAltitudeHold_bool, .effect = Effect::Toggle},
    {.event = Event::AirspeedHoldToggle, .var = Var::AutopilotAirspeedHold_bool, .effect = Effect::Toggle},
    {.event = Event::AutothrustArmToggle, .var = Var::AutothrustArmed_bool, .effect = Effect::Toggle},
    {.event = Event::HeadingTargetIncrease, .var = Var::AutopilotHeadingTarget_deg, .effect = Effect::Step,
     .amount = 1.0, .low = 0.0, .high = 360.0, .wrap = true},
    {.event = Event::HeadingTargetDecrease, .var = Var::AutopilotHeadingTarget_deg, .effect = Effect::Step,
     .amount = -1.0, .low = 0.0, .high = 360.0, .wrap = true},
    {.event = Event::AirspeedTargetIncrease, .var = Var::AutopilotAirspeedTarget_kt, .effect = Effect::Step,
     .amount = 1.0},
    {.event = Event::AirspeedTargetDecrease, .var = Var::AutopilotAirspeedTarget_kt, .effect = Effect::Step,
     .amount = -1.0},
    {.event = Event::SetAirspeedTarget, .var = Var::AutopilotAirspeedTarget_kt, .effect = Effect::SetValue},
    {.event = Event::SetHeadingTarget, .var = Var::AutopilotHeadingTarget_deg, .effect = Effect::SetValue},
    {.event = Event::SetAltitudeTarget, .var = Var::AutopilotAltitudeTarget_ft, .effect = Effect::SetValue},
};

} // namespace

void ApplyEventEffect(Host& h, int32_t event, int32_t value) {
  for (const EventEffect& e : kEffects) {
    if (host::Number(e.event) != event) continue;
    const double now = h.Get(e.var);
    switch (e.effect) {
      case Effect::Toggle: h.Set(e.var, now == 0.0 ? 1.0 : 0.0); break;
      case Effect::SetValue: h.Set(e.var, value); break;
      case Effect::Step: {
        double next = now + e.amount;
        if (e.wrap && e.high > e.low) next = e.low + std::fmod(std::fmod(next - e.low, e.high - e.low) + (e.high - e.low), e.high - e.low);
        h.Set(e.var, next);
        break;
      }
    }
  }
}

} // namespace simhost
