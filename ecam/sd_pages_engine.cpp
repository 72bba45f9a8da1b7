// The engine, cabin pressure and cruise pages of the system display: oil, N2 and vibration of each
// engine, the cabin's differential pressure, vertical speed and altitude, and fuel used.
#include <algorithm>

#include "ecam/sd_geometry.h"
#include "ecam/sd_pages.h"
#include "host/units.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/palette.h"
#include "module/readout.h"

namespace mirl::ecam::sd {
namespace {

using host::Var;

// Both raw full-scale values are divisors: OilQuantity and OilPressure divide the host reading by
// them and multiply by the full value of the dial, so neither may be 0.
constexpr double kOilQuantityRaw = host::units::kFullOilQuantity;
constexpr double kOilPressureRaw = 40000.0; // host oil pressure at full scale

constexpr Var kOilQuantity[2] = {Var::Engine1OilQuantity_raw, Var::Engine2OilQuantity_raw};
constexpr Var kOilPressure[2] = {Var::Engine1OilPressure_raw, Var::Engine2OilPressure_raw};
constexpr Var kN2[2] = {Var::Engine1N2_pct, Var::Engine2N2_pct};
constexpr Var kVibration[2] = {Var::Engine1Vibration_raw, Var::Engine2Vibration_raw};

// A full raw quantity becomes 20 and half of it 10. The needle, the engine page text and the
// cruise page text all take their value from here, so they agree.
double OilQuantity(int engine) { return Real(kOilQuantity[engine]) * kOilQuantityFull / kOilQuantityRaw; }
// Raw 20000 / 40000 * 100 gives 50, the middle point of the dial. The result is not limited, so a
// raw value above 40000 gives more than 100.
double OilPressure(int engine) { return Real(kOilPressure[engine]) / kOilPressureRaw * kOilPressureFull; }

// Index 0 reads engine 1; every other index reads engine 2.
bool EngineRuns(int engine) { return (engine == 0 ? State.Engine1Running : State.Engine2Running) != 0; }

// One gear above position 0 is enough, so the cabin altitude changes its rule as soon as the first
// gear leaves its bay and until the last one is back.
bool AnyGearOut() {
  return Real(Var::NoseGearPosition_pos16k) > 0.0 || Real(Var::LeftGearPosition_pos16k) > 0.0 ||
         Real(Var::RightGearPosition_pos16k) > 0.0;
}

} // namespace

// With the gear up, 16500 ft gives a cabin at 4000 ft and 33000 ft gives 8000; above that std::min
// holds it at 8000. DifferentialNeedle subtracts this result from the same indicated altitude, so
// it reads 25000 at 33000 ft and 0 with a gear out.
double CabinAltitudeFt() {
  const double altitude = Real(Var::IndicatedAltitude_ft);
  if (AnyGearOut()) return altitude;
  return std::min(altitude * kCabinShareOfAltitude, kCabinCeilingFt);
}

double CabinVerticalSpeed() { return Real(Var::VerticalSpeed_raw) * kCabinShareOfAltitude; }

// Page 1, engine.

template <int Engine>
double OilQuantityNeedle(mirl::ElementRow*) {
  return OilQuantity(Engine);
}

template <int Engine>
double OilQuantityText(mirl::ElementRow* e) {
  SHOW(e, "%4.1f", OilQuantity(Engine));
  return 0.0;
}

template <int Engine>
double OilPressureNeedle(mirl::ElementRow*) {
  return OilPressure(Engine);
}

template <int Engine>
double OilPressureText(mirl::ElementRow* e) {
  SHOW(e, "%03d", TruncateToInt(OilPressure(Engine)));
  return 0.0;
}

template <int Engine>
double N2Needle(mirl::ElementRow*) {
  return Real(kN2[Engine]);
}

template <int Engine>
double VibrationText(mirl::ElementRow* e) {
  // Two pages share this text, so it tests for both; ShownOn takes a single page and would hide it
  // on the other.
  const SystemPage page = CurrentPage();
  ShowWhile(e, page == SystemPage::Engine || page == SystemPage::Cruise);
  SHOW(e, "%4.2f", Real(kVibration[Engine]));
  return 0.0;
}

// Page 2, cabin pressure.

double DifferentialNeedle(mirl::ElementRow*) { return Real(Var::IndicatedAltitude_ft) - CabinAltitudeFt(); }
double CabinVerticalSpeedNeedle(mirl::ElementRow*) { return CabinVerticalSpeed(); }
double CabinAltitudeNeedle(mirl::ElementRow*) { return CabinAltitudeFt(); }

// Page 9, cruise.

template <int Engine>
double FuelUsedText(mirl::ElementRow* e) {
  // The colour is stored in the element's row and lasts until it is written again, so the running
  // and the stopped branch must each set it.
  mirl::StringGeometry& s = e->detail.string;
  if (!EngineRuns(Engine)) {
    s.text_colour = colour::Amber;
    SHOW(e, " XX ");
    return 0.0;
  }
  s.text_colour = colour::Green;
  // Each engine's readout has a format of its own.
  if constexpr (Engine == 0) SHOW(e, "% 5d", TruncateToInt(State.FuelUsed1));
  else SHOW(e, "%d", TruncateToInt(State.FuelUsed2));
  return 0.0;
}

template <int Engine>
double CruiseOilText(mirl::ElementRow* e) {
  // The fraction is dropped to fit two cells: 12.7 on the engine page reads 12 here.
  SHOW(e, "%02d", TruncateToInt(OilQuantity(Engine)));
  return 0.0;
}

double CruiseCabinVerticalSpeedText(mirl::ElementRow* e) {
  // The sign is always printed and counts towards the five characters: 350 reads +0350 and -1200
  // reads -1200.
  SHOW(e, "%0+5d", TruncateToInt(CabinVerticalSpeed()));
  return 0.0;
}

double CruiseCabinAltitudeText(mirl::ElementRow* e) {
  SHOW(e, "%04d", TruncateToInt(CabinAltitudeFt()));
  return 0.0;
}

// The header only declares these templates, so other files can link only to the indices
// instantiated here. A new index needs its own line.
template double OilQuantityNeedle<0>(mirl::ElementRow*);
template double OilQuantityNeedle<1>(mirl::ElementRow*);
template double OilQuantityText<0>(mirl::ElementRow*);
template double OilQuantityText<1>(mirl::ElementRow*);
template double OilPressureNeedle<0>(mirl::ElementRow*);
template double OilPressureNeedle<1>(mirl::ElementRow*);
template double OilPressureText<0>(mirl::ElementRow*);
template double OilPressureText<1>(mirl::ElementRow*);
template double N2Needle<0>(mirl::ElementRow*);
template double N2Needle<1>(mirl::ElementRow*);
template double VibrationText<0>(mirl::ElementRow*);
template double VibrationText<1>(mirl::ElementRow*);
template double FuelUsedText<0>(mirl::ElementRow*);
template double FuelUsedText<1>(mirl::ElementRow*);
template double CruiseOilText<0>(mirl::ElementRow*);
template double CruiseOilText<1>(mirl::ElementRow*);

} // namespace mirl::ecam::sd
