// The electrical, hydraulics and fuel pages of the system display: battery, bus and generator
// values, hydraulic pressures and reservoirs, fuel on board, tank quantities and valves. The fuel
// page raises the fuel page calls itself, whichever page is shown.
#include <algorithm>

#include "ecam/sd_geometry.h"
#include "ecam/sd_pages.h"
#include "host/units.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/numeric.h"
#include "module/palette.h"
#include "module/readout.h"

namespace mirl::ecam::sd {
namespace {

using host::Var;

// ElecText indexes this table by its template argument, so the order must stay that of ElecValue
// and of the boxes in kElecText.
constexpr Var kElecSource[kElecValueCount] = {
    Var::Battery1Voltage_volt,    Var::Battery2Voltage_volt,  Var::MainBusVoltage_volt,
    Var::MainBusCurrent_amp,      Var::AvionicsBusVoltage_volt, Var::BatteryBusVoltage_volt,
    Var::Generator1Voltage_volt,  Var::Generator2Voltage_volt,
};

constexpr Var kHydraulicPressure[2] = {Var::HydraulicPressure1_raw, Var::HydraulicPressure2_raw};
constexpr Var kReservoir[2] = {Var::HydraulicReservoir1_ratio, Var::HydraulicReservoir2_ratio};

// The level is a raw share of a full tank and the capacity is in gallons; TankText needs both to
// get a quantity.
struct TankSource {
  Var level, capacity;
};
// One row per tank, in the order of the Tank enum.
constexpr TankSource kTankSource[kTankCount] = {
    {Var::CentreTankLevel_raw, Var::CentreTankCapacity_gal},
    {Var::LeftMainTankLevel_raw, Var::LeftMainTankCapacity_gal},
    {Var::RightMainTankLevel_raw, Var::RightMainTankCapacity_gal},
    {Var::LeftOuterTankLevel_raw, Var::LeftOuterTankCapacity_gal},
    {Var::RightOuterTankLevel_raw, Var::RightOuterTankCapacity_gal},
};

// The fuel selector codes that open each feed valve.
enum class Selector : int32_t { All = 1, Left = 2, Right = 3, Centre = 6, LeftAndRight = 16 };
// Only the first count entries are valid. The centre valves fill two, which leaves the third at 0,
// a value that is no Selector; without count, a selector reading of 0 would match it and open the
// valve.
struct FeedValveRule {
  Selector opens[3];
  int count;
};
// Rows follow FeedValve. Code 1 opens all four valves, 16 the left and right ones but neither
// centre valve, and 6 just the two centre ones.
constexpr FeedValveRule kFeedValveRule[kFeedValveCount] = {
    {{Selector::All, Selector::LeftAndRight, Selector::Left}, 3},
    {{Selector::All, Selector::LeftAndRight, Selector::Right}, 3},
    {{Selector::All, Selector::Centre}, 2},
    {{Selector::All, Selector::Centre}, 2},
};

// Overwrites whatever state the call is in. A caller that must leave a call in progress alone has
// to test it first, as TankText does.
void Raise(PageCall& call) { call = PageCall::Pending; }

} // namespace

// Page 3, electrical.

double BatteryLoadIcon(mirl::ElementRow*) { return Lamp(Real(Var::BatteryLoad_raw) >= kBatteryLoadNormalFrom); }

// A value of exactly 0 is a failed source.
template <int Value>
double ElecText(mirl::ElementRow* e) {
  // The comparison is exact: 0.04 still counts as a working source and reads 0.0 in green.
  const double v = Real(kElecSource[Value]);
  if (v == 0.0) {
    e->detail.string.text_colour = colour::Amber;
    SHOW(e, " XX ");
  } else {
    e->detail.string.text_colour = colour::Green;
    SHOW(e, "%4.1f", v);
  }
  return 0.0;
}

// Page 4, hydraulics.

template <int System>
double HydraulicPressureText(mirl::ElementRow* e) {
  SHOW(e, "%04d", TruncateToInt(Real(kHydraulicPressure[System])));
  return 0.0;
}

template <int System>
double ReservoirMarker(mirl::ElementRow*) {
  // The ratio is returned unscaled; kReservoirPxPerUnit is what turns it into movement, so 0.5
  // stands for 22.5 px up.
  return Real(kReservoir[System]);
}

// Page 5, fuel.

double FuelOnBoardText(mirl::ElementRow* e) {
  const double gallons =
      Real(Var::RightTankQuantity_gal) + Real(Var::LeftTankQuantity_gal) + Real(Var::CentreTankQuantity_gal);
  // Truncated before the colour is chosen, so colour and digits agree: 2999.9 kg reads 002999 and
  // is amber, not green.
  const int32_t kg = TruncateToInt(gallons * host::units::kKilogramsPerGallon);
  uint32_t& c = e->detail.string.text_colour;
  if (kg >= kFuelOnBoardNormalKg) {
    c = colour::Green;
  } else if (kg >= kFuelOnBoardLowKg) {
    c = colour::Amber;
  } else {
    c = colour::Red;
    // Set on every update that finds less than 1000 kg, whatever state the call had before.
    Raise(State.FuelPageCall2);
  }
  SHOW(e, "%06d", kg);
  return 0.0;
}

// A tank the aircraft does not have (capacity 0) shows no quantity and calls no page.
template <int Tank>
double TankText(mirl::ElementRow* e) {
  const TankSource& t = kTankSource[Tank];
  const double capacity = Real(t.capacity);
  uint32_t& c = e->detail.string.text_colour;
  // This must come before the quantity is worked out: a capacity of 0 would give 0 kg, which would
  // turn red and raise the page call for a tank that does not exist.
  if (capacity == 0.0) {
    c = colour::Amber;
    SHOW(e, "XXXXX");
    return 0.0;
  }
  // Share of full times capacity gives gallons, then kilograms: a 1000 gallon tank at half its
  // full level holds 500 gallons before the conversion.
  const int32_t kg = TruncateToInt(capacity * (Real(t.level) / kFullTankLevel) * host::units::kKilogramsPerGallon);
  if (kg >= kTankLowKg) {
    c = colour::Yellow;
  } else {
    c = colour::Red;
    // All five tanks share this one call. Raising it only from None keeps a tank that stays low,
    // or a second low tank, from resetting a call already under way.
    if (State.FuelPageCall1 == PageCall::None) Raise(State.FuelPageCall1);
  }
  SHOW(e, "%05d", kg);
  return 0.0;
}

template <int Valve>
double FeedValveIcon(mirl::ElementRow*) {
  const int32_t selector = Integer(Var::FuelTankSelector_enum);
  const FeedValveRule& rule = kFeedValveRule[Valve];
  // A selector code that is not in the valve's rule, such as 4, leaves the valve shown closed.
  const bool open = std::any_of(rule.opens, rule.opens + rule.count,
                                [&](Selector s) { return static_cast<int32_t>(s) == selector; });
  return Lamp(open);
}

double CrossfeedIcon(mirl::ElementRow*) { return Lamp(Var::CrossFeedOpen_bool); }

// The templates are defined only in this file, so each index used elsewhere needs an instantiation
// here; a new electrical value, tank or valve needs a line as well as its table row.
template double ElecText<0>(mirl::ElementRow*);
template double ElecText<1>(mirl::ElementRow*);
template double ElecText<2>(mirl::ElementRow*);
template double ElecText<3>(mirl::ElementRow*);
template double ElecText<4>(mirl::ElementRow*);
template double ElecText<5>(mirl::ElementRow*);
template double ElecText<6>(mirl::ElementRow*);
template double ElecText<7>(mirl::ElementRow*);
template double HydraulicPressureText<0>(mirl::ElementRow*);
template double HydraulicPressureText<1>(mirl::ElementRow*);
template double ReservoirMarker<0>(mirl::ElementRow*);
template double ReservoirMarker<1>(mirl::ElementRow*);
template double TankText<0>(mirl::ElementRow*);
template double TankText<1>(mirl::ElementRow*);
template double TankText<2>(mirl::ElementRow*);
template double TankText<3>(mirl::ElementRow*);
template double TankText<4>(mirl::ElementRow*);
template double FeedValveIcon<0>(mirl::ElementRow*);
template double FeedValveIcon<1>(mirl::ElementRow*);
template double FeedValveIcon<2>(mirl::ElementRow*);
template double FeedValveIcon<3>(mirl::ElementRow*);

} // namespace mirl::ecam::sd
