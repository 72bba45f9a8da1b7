// The E/WD's engine columns, thrust detent and N1 limit, fuel on board and flap indicator.
#include <cmath>

#include "ecam/ewd_geometry.h"
#include "ecam/ewd_updates.h"
#include "host/catalogue.h"
#include "host/units.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/sound_bank.h"

namespace mirl::ecam::ewd {

// Turns host engine, fuel and flap values into needle positions, picture numbers and coloured
// texts, one update function per element. The per-engine updates are templates on the engine
// index, which picks a row of host variables and a running flag; a stopped engine hides its
// needles and turns its texts into amber crosses. Needle and picture updates return their value,
// while text updates write through SHOW and return zero. State links the updates, so their order
// in the element table matters: the detent text sets the N1 limit that the limit readout then
// prints, and a deployed reverser overrides the detent afterwards.
void Colour(mirl::ElementRow* e, uint32_t bbggrr) { e->detail.string.text_colour = bbggrr; }

namespace {

using host::Event;
using host::Var;

constexpr double kPercent = 100.0;
constexpr double kReverserDeployed = 0.1;
// The first two are offsets, not factors: subtracting both, 491.67 in all, puts zero at the
// freezing point before the scaling to Celsius.
constexpr double kRankineToFahrenheit = 459.67, kFahrenheitZero = 32.0, kCelsiusPerFahrenheit = 5.0 / 9.0;
using host::units::kKilogramsPerPound;
constexpr int32_t kRedFuelKg = 1000, kAmberFuelKg = 3000;
// Dial frame pictures: 0 engine stopped, then N1 and EGT of engine 1, N1 and EGT of engine 2.
constexpr double kDialStopped = 0.0;
constexpr double kDialN1[2] = {1.0, 3.0}, kDialEgt[2] = {2.0, 4.0};
constexpr double kReverserStowed = 0.0, kReverserShown = 1.0;

struct EngineVars {
  Var n1, n2, egt, fuel_flow, lever, reverser;
};
// Has to stay constexpr, because N1Value and N2Value pass its entries on as template arguments.
constexpr EngineVars kVars[2] = {
    {Var::Engine1N1_pct, Var::Engine1N2_pct, Var::Engine1Egt_rankine, Var::Engine1FuelFlow_pph,
     Var::Engine1ThrottleLever_ratio, Var::Engine1Reverser_ratio},
    {Var::Engine2N1_pct, Var::Engine2N2_pct, Var::Engine2Egt_rankine, Var::Engine2FuelFlow_pph,
     Var::Engine2ThrottleLever_ratio, Var::Engine2Reverser_ratio},
};

bool Running(int engine) { return (engine == 0 ? State.Engine1Running : State.Engine2Running) != 0; }
bool AnyRunning() { return State.Engine1Running || State.Engine2Running; }
bool AutothrustEngaged() { return Integer(Var::AutothrustArmed_bool) != 0; }

// A speed readout: three digits, amber above 100 % or while the engine is stopped. One per engine
// and shaft, so each keeps its own memory of what it showed.
template <int E, Var V>
void SpeedReadout(mirl::ElementRow* e) {
  const double v = Real(V);
  if (!Running(E)) {
    SHOW(e, "XXX");
    Colour(e, colour::Amber);
    return;
  }
  SHOW(e, "%03d", TruncateToInt(v));
  // Compares the untruncated speed, so 100.4 reads "100" in amber.
  Colour(e, v > kPercent ? colour::Amber : colour::Green);
}

// Fuel used, integrated on every update of the fuel-flow readout; the first one only takes the time.
void IntegrateFuelUsed(int engine, double kg_per_hour) {
  const double now = SimulationTime();
  double& previous = State.PreviousFuelTime[engine];
  // Zero marks a time not yet taken. As an example, 1200 kg/h over 0.5 s adds 1200 * 0.5 / 3600,
  // about 0.17 kg.
  if (previous != 0.0 && Running(engine)) {
    const double used = kg_per_hour * (now - previous) / host::units::kSecondsPerHour;
    // Only ever more: a clock set back, or a flow that cannot be, adds nothing.
    if (std::isfinite(used) && used > 0.0) (engine == 0 ? State.FuelUsed1 : State.FuelUsed2) += used;
  }
  // Moves on even while the engine is stopped, so a restart doesn't charge the stopped time as
  // fuel used.
  previous = now;
}

// Thrust detent and N1 limit.
enum class IdleBlink { Lit, Dark };
struct DetentRow {
  int32_t from_pct; // the lowest throttle axis percentage of the row
  const char* text;
  ThrustLeverDetent detent;
  int32_t n1_limit;
};
// Searched from the top and the first match wins, so rows must run from the highest percentage
// down. At 83 % the first two rows fail and the third gives the climb detent; 79 % falls through
// to the manual range, with the same text and limit. The last row starts at kIdleBelowPct, and
// below that the lever counts as idle.
constexpr DetentRow kDetents[] = {
    {.from_pct = 95, .text = "TOGA", .detent = ThrustLeverDetent::Toga, .n1_limit = 101},
    {.from_pct = 86, .text = "FLX", .detent = ThrustLeverDetent::Flex, .n1_limit = 95},
    {.from_pct = 80, .text = "CL", .detent = ThrustLeverDetent::Climb, .n1_limit = 92},
    {.from_pct = 5, .text = "CL", .detent = ThrustLeverDetent::ManualRange, .n1_limit = 92},
};
constexpr int32_t kIdleBelowPct = 5;
constexpr double kBlinkPeriodS = 0.5, kBlinkLitS = 0.25;
constexpr int32_t kBlinks = 5;

// With the start at zero, a full blink period has already passed once the clock is beyond 0.5 s,
// so the next "IDLE" begins with its lit half.
void ResetBlink() {
  State.IdleBlinkStart = 0.0;
  State.IdleBlinkCount = 0;
}

void SetDetent(ThrustLeverDetent d) { State.ThrustDetent = d; }

// "IDLE" blinks 0.25 s on, 0.25 s off, and stays lit from its fifth showing on.
const char* IdleText(double now) {
  if (State.IdleBlinkCount >= kBlinks) {
    State.IdleBlinkStart = now;
    return "IDLE";
  }
  // Entering idle at 100 s after a reset starts the first showing there: lit until 100.25, dark
  // until 100.5, then the next. The fifth begins at about 102 s and the branch above then keeps
  // the text lit.
  if (now >= State.IdleBlinkStart + kBlinkPeriodS) {
    State.IdleBlinkStart = now;
    CountUp(State.IdleBlinkCount);
  }
  return now < State.IdleBlinkStart + kBlinkLitS ? "IDLE" : "";
}

// The flap configuration a surface position has reached.
int Configuration(double surface) {
  // Goes from the highest threshold down and returns the first one reached; below them all it
  // gives 0, so FlapThreshold[0] is not read.
  for (int j = kFlapPictures - 1; j > 0; --j)
    if (surface >= State.FlapThreshold[j]) return j;
  return 0;
}

} // namespace

template <int E>
double DialFrameN1(mirl::ElementRow*) {
  return Running(E) ? kDialN1[E] : kDialStopped;
}

template <int E>
double DialFrameEgt(mirl::ElementRow*) {
  return Running(E) ? kDialEgt[E] : kDialStopped;
}

template <int E>
double N1Needle(mirl::ElementRow* e) {
  if (!Running(E)) return Hide(e);
  return Show(e, Real(kVars[E].n1));
}

// Engine 1's mark also keeps the title screen's time.
template <int E>
double ThrustLeverMark(mirl::ElementRow* e) {
  // Runs ahead of the hide test, so the title's time is kept with the engine stopped or the
  // autothrust off. Limiting it to engine 1 avoids a second call from the other column.
  if (E == 0) TitleTimer();
  if (!Running(E) || !AutothrustEngaged()) return Hide(e);
  return Show(e, Real(kVars[E].lever) * kPercent);
}

template <int E>
double ThrottleAxisMark(mirl::ElementRow* e) {
  if (!Running(E)) return Hide(e);
  return Show(e, State.ThrustLeverPercent);
}

template <int E>
double N1Value(mirl::ElementRow* e) {
  SpeedReadout<E, kVars[E].n1>(e);
  return 0.0;
}

template <int E>
double EgtNeedle(mirl::ElementRow* e) {
  if (!Running(E)) return Hide(e);
  // The needle gets the host's Rankine value unconverted, so the points of its scale must be in
  // Rankine too; only the readout converts to Celsius.
  return Show(e, Real(kVars[E].egt));
}

template <int E>
double EgtValue(mirl::ElementRow* e) {
  if (!Running(E)) {
    SHOW(e, "XXX");
    Colour(e, colour::Amber);
    return 0.0;
  }
  // For example, 1491.67 Rankine gives 1000 * 5 / 9 = 555.6, shown as "555".
  const double celsius = (Real(kVars[E].egt) - kRankineToFahrenheit - kFahrenheitZero) * kCelsiusPerFahrenheit;
  SHOW(e, "%03d", TruncateToInt(celsius));
  Colour(e, colour::Green);
  return 0.0;
}

template <int E>
double N2Value(mirl::ElementRow* e) {
  SpeedReadout<E, kVars[E].n2>(e);
  return 0.0;
}

template <int E>
double FuelFlow(mirl::ElementRow* e) {
  const double kg_per_hour = Real(kVars[E].fuel_flow) * kKilogramsPerPound;
  // Must come before the stopped-engine return, or the stored time would stand still while the
  // engine is off.
  IntegrateFuelUsed(E, kg_per_hour);
  if (!Running(E)) {
    SHOW(e, " XX ");
    Colour(e, colour::Amber);
    return 0.0;
  }
  SHOW(e, "%04d", TruncateToInt(kg_per_hour));
  Colour(e, colour::Green);
  return 0.0;
}

template <int E>
double Reverser(mirl::ElementRow*) {
  // A ratio of exactly 0.1 still counts as stowed.
  if (Real(kVars[E].reverser) <= kReverserDeployed) return kReverserStowed;
  SetDetent(ThrustLeverDetent::Reverse);
  return kReverserShown;
}

double FuelOnBoard(mirl::ElementRow* e) {
  const double fob =
      (Real(Var::RightTankQuantity_gal) + Real(Var::LeftTankQuantity_gal) + Real(Var::CentreTankQuantity_gal)) *
      host::units::kKilogramsPerGallon;
  State.FuelOnBoardKg = TruncateToInt(fob);
  SHOW(e, "%6d", State.FuelOnBoardKg);
  Colour(e, fob < kRedFuelKg ? colour::Red : fob < kAmberFuelKg ? colour::Amber : colour::Green);
  return 0.0;
}

// With autothrust engaged, pulling the throttle to idle cuts the autothrust once and sets idle thrust;
// otherwise the detent follows the throttle axis.
double ThrustDetentText(mirl::ElementRow* e) {
  const int32_t p = State.ThrustLeverPercent;
  if (!AnyRunning()) {
    SHOW(e, " XX ");
    Colour(e, colour::Amber);
    ResetBlink();
    return 0.0;
  }
  if (AutothrustEngaged()) {
    // The latch lets the toggle go out once: if the autothrust still reads as engaged on the next
    // update, a second toggle could arm it again. It is released only when the lever stands at 5 %
    // or more with the autothrust off. During an autoland an idle lever cuts nothing.
    if (p < kIdleBelowPct && !State.AutolandActive && !State.IdleLatch) {
      Send(Event::AutothrustArmToggle);
      PlaySound(Sound::Clicker);
      State.IdleLatch = 1;
      Send(Event::ThrottleIdle);
    } else {
      // Only the text changes here; the detent and the N1 limit keep their last values while the
      // autothrust is engaged.
      SHOW(e, "CL ");
      Colour(e, kLightBlue);
      ResetBlink();
    }
    return 0.0;
  }
  Colour(e, colour::White);
  for (const DetentRow& r : kDetents) {
    if (p >= r.from_pct) {
      SHOW(e, "%s", r.text);
      SetDetent(r.detent);
      State.N1Limit = r.n1_limit;
      ResetBlink();
      State.IdleLatch = 0;
      return 0.0;
    }
  }
  SetDetent(ThrustLeverDetent::Idle);
  State.N1Limit = kIdleN1Limit;
  SHOW(e, "%s", IdleText(SimulationTime()));
  return 0.0;
}

double N1LimitText(mirl::ElementRow* e) {
  if (!AnyRunning()) {
    SHOW(e, " XX ");
    Colour(e, colour::Amber);
    return 0.0;
  }
  SHOW(e, "%03d%%", State.N1Limit);
  Colour(e, colour::Blue);
  return 0.0;
}

double FlapSymbol(mirl::ElementRow* e) {
  if (Real(Var::FlapSurface_pos16k) > 0.0) return Show(e, 0.0);
  return Hide(e);
}

double FlapConfiguration(mirl::ElementRow*) { return Configuration(Real(Var::FlapSurface_pos16k)); }

double FlapHandle(mirl::ElementRow*) {
  const double h = Real(Var::FlapHandle_pos16k);
  // Needs an exact match with a notch, so a handle between notches gives picture 0, as the lowest
  // position does.
  for (int i = kFlapPictures - 1; i > 0; --i)
    if (h == kFlapHandleNotch[i]) return i;
  return 0.0;
}

// The template bodies live in this source file, so the element table can link only to the
// instances made here. A new per-engine update needs its own line in this list.
#define ENGINE_UPDATES(E)                                 \
  template double DialFrameN1<E>(mirl::ElementRow*);      \
  template double DialFrameEgt<E>(mirl::ElementRow*);     \
  template double N1Needle<E>(mirl::ElementRow*);         \
  template double ThrustLeverMark<E>(mirl::ElementRow*);  \
  template double ThrottleAxisMark<E>(mirl::ElementRow*); \
  template double N1Value<E>(mirl::ElementRow*);          \
  template double EgtNeedle<E>(mirl::ElementRow*);        \
  template double EgtValue<E>(mirl::ElementRow*);         \
  template double N2Value<E>(mirl::ElementRow*);          \
  template double FuelFlow<E>(mirl::ElementRow*);         \
  template double Reverser<E>(mirl::ElementRow*);
ENGINE_UPDATES(0)
ENGINE_UPDATES(1)
#undef ENGINE_UPDATES

} // namespace mirl::ecam::ewd
