// SD: the system display, the lower ECAM screen. One of nine system pages at a time, each a full-size
// background with its own needles, markers, pictures and texts: engine, cabin pressure, electrical,
// hydraulics, fuel, doors, wheels, flight controls, cruise. The gauge callback picks the page
// (sd_selection.cpp); the pages' updates are in sd_pages_*.cpp. No mouse areas.
//
// Host variables read: OnGround_bool, VerticalSpeed_raw, IndicatedAltitude_ft,
// AutopilotAltitudeHold_bool, Engine1OilQuantity_raw, Engine2OilQuantity_raw, Engine1OilPressure_raw,
// Engine2OilPressure_raw, Engine1N2_pct, Engine2N2_pct, Engine1Vibration_raw, Engine2Vibration_raw,
// BatteryLoad_raw, Battery1Voltage_volt, MainBusVoltage_volt, MainBusCurrent_amp,
// AvionicsBusVoltage_volt, Battery2Voltage_volt, BatteryBusVoltage_volt, Generator1Voltage_volt,
// Generator2Voltage_volt, HydraulicPressure1_raw, HydraulicReservoir1_ratio, HydraulicPressure2_raw,
// HydraulicReservoir2_ratio, CentreTankLevel_raw, CentreTankCapacity_gal, LeftMainTankLevel_raw,
// LeftMainTankCapacity_gal, RightMainTankLevel_raw, RightMainTankCapacity_gal, LeftOuterTankLevel_raw,
// LeftOuterTankCapacity_gal, RightOuterTankLevel_raw, RightOuterTankCapacity_gal, RightTankQuantity_gal, LeftTankQuantity_gal, CentreTankQuantity_gal, FuelTankSelector_enum,
// CrossFeedOpen_bool, RearDoor_raw, LeftDoor_raw, RightDoor_raw, NoseGearPosition_pos16k,
// LeftGearPosition_pos16k, RightGearPosition_pos16k, GroundSpeed_fps, LeftBrake_raw, RightBrake_raw,
// ParkingBrake_raw, LeftSpoiler_pos16k, RightSpoiler_pos16k, ElevatorTrim_rad, RudderDeflection_raw,
// AileronDeflection_raw, ElevatorDeflection_raw, FlapSurface_pos16k, SimulationTime_s.
// Events sent: none. Sounds: none.
// State written: SdPage, SdAutoPage, SdAutoPagePrev, SdManualHold, SdCycleAll, SdCycleTime, SdFctlCall,
// SdFctlCallTime, SdSavedPage, FuelPageCall1, FuelPageCall2.
// State read: EngineStartSequence, HydPageCall, EngPageCall, ElecPageCall, OilPageCall,
// Engine1Running, Engine2Running, FuelUsed1, FuelUsed2.
#include <array>
#include <cstddef>

#include "ecam/gauges.h"
#include "ecam/sd_geometry.h"
#include "ecam/sd_pages.h"
#include "module/bitmaps.h"
#include "module/gauge_support.h"
#include "module/palette.h"

namespace mirl::ecam {
namespace {

using namespace sd;
using mirl::ElementKind;

// The display lights its own pictures and texts; its dark glass, the background, takes the panel's
// light like any face.
constexpr uint32_t kLit = host::ImageUseBright;
// A page's own element: its parent is the page background before it in the table.
constexpr int32_t kOnPage = -2;

constexpr const char* kFont = "Lucida Console";
constexpr int32_t kNormal = 400;

// Only the width and the character count come from the box; height, font, weight, colour and
// alignment are common to all texts of the display. The box's x and y are not used here: TextRow
// puts them in the row itself.
mirl::ElementDetail Text(const TextBox& t) {
  return {.string = {.width = Width(t),
                     .height = kTextHeight,
                     .font = kFont,
                     .weight = kNormal,
                     .text_colour = colour::Green,
                     .char_count = t.chars,
                     .align = mirl::TextAlign::Centre}};
}

// The pivot inside the picture is the same pair of constants for every needle, whatever bitmap the
// row uses. A new needle picture, like the rudder's, must therefore turn about that same pixel, or
// it will swing off its dial. The dial gives the pivot on the display and the scale points that
// the needle is aimed through.
mirl::ElementDetail Needle(const Dial& d) {
  return {.needle = AimedNeedle(kNeedlePivotX, kNeedlePivotY, d.pivot, Points(d))};
}

// The sign gives the direction of travel. Both aileron rows use the same update, one with
// -kSurfacePxPerUnit and the other with +kSurfacePxPerUnit, so a single value moves the two
// markers opposite ways; the elevator rows share one sign and move together.
constexpr mirl::ElementDetail Vertical(double px_per_unit) { return {.slider = {.px_per_unit_y = px_per_unit}}; }

// The vertical range is 0 to 1, so the spoiler updates have to deliver a fraction of full travel
// and not a raw host position.
constexpr mirl::ElementDetail Spoiler(int32_t window) {
  return {.moving = {.window_bitmap = window, .min_y = 0.0, .max_y = 1.0}};
}

// The page's enum value is the index into kPageBackground, so the enum and that table must keep
// the same order. Parent 0 is the display background, the first row of the table. IsPageBackground
// later knows this row by its bitmap and its Icon kind; changing either here would leave the
// page's elements under the page before it.
mirl::ElementRow PageRow(const char* name, SystemPage page, mirl::UpdateCallback update) {
  return {.name = name, .kind = ElementKind::Icon, .bitmap = kPageBackground[static_cast<int>(page)],
          .parent = 0, .flags = kLit, .sources = {{.update = update}}};
}

// Parent stays at the kOnPage mark unless the caller gives a real row index; the vibration texts
// give 0, because they belong to two pages and must not be hidden along with one of them.
mirl::ElementRow TextRow(const char* name, const TextBox& t, mirl::UpdateCallback update, int32_t parent = kOnPage) {
  return {.name = name, .kind = ElementKind::String, .x = t.x, .y = t.y, .parent = parent, .flags = kLit,
          .sources = {{.update = update}}, .detail = Text(t)};
}

// The row's position is the dial pivot cut to whole pixels, while Needle gets the pivot uncut: a
// pivot at 33.5 would place the row at 33 and still aim the needle from 33.5.
mirl::ElementRow NeedleRow(const char* name, const Dial& d, mirl::UpdateCallback update,
                           int32_t bitmap = bitmap::EcamNeedle) {
  return {.name = name, .kind = ElementKind::Needle, .bitmap = bitmap, .x = static_cast<int32_t>(d.pivot.x),
          .y = static_cast<int32_t>(d.pivot.y), .parent = kOnPage, .flags = kLit, .sources = {{.update = update}},
          .detail = Needle(d)};
}

// An icon has no detail part: what it shows rests on its update alone, besides the page it hangs
// under.
mirl::ElementRow IconRow(const char* name, int32_t bitmap, Point p, mirl::UpdateCallback update) {
  return {.name = name, .kind = ElementKind::Icon, .bitmap = bitmap, .x = p.x, .y = p.y, .parent = kOnPage,
          .flags = kLit, .sources = {{.update = update}}};
}

// Markers move up and down by source 1.
mirl::ElementRow MarkerRow(const char* name, int32_t bitmap, Point p, double px_per_unit, mirl::UpdateCallback update) {
  // The empty first entry keeps source 0 unused, so that the update lands in source 1, the one
  // that goes with px_per_unit_y. Without the empty braces the value would become source 0 and the
  // vertical scale would have no input.
  return {.name = name, .kind = ElementKind::Slider, .bitmap = bitmap, .x = p.x, .y = p.y, .parent = kOnPage,
          .flags = kLit, .sources = {{}, {.update = update}}, .detail = Vertical(px_per_unit)};
}

// The window picture is taken as the spoiler bitmap's number plus one, so in the bitmap list each
// spoiler picture must be followed directly by its window; renumbering one without the other would
// pick a wrong picture. As with the markers, the update sits in source 1, since the movement is
// vertical.
mirl::ElementRow SpoilerRow(const char* name, int32_t bitmap, Point p, mirl::UpdateCallback update) {
  return {.name = name, .kind = ElementKind::MovingImage, .bitmap = bitmap, .x = p.x, .y = p.y, .parent = kOnPage,
          .flags = kLit, .sources = {{}, {.update = update}}, .detail = Spoiler(bitmap + 1)};
}

// Turn the scoped enums into plain indices. The same index picks the text box and the update's
// template argument, so both must name the same value in a row, or a reading appears in another
// one's place.
constexpr int Elec(ElecValue v) { return static_cast<int>(v); }
constexpr int T(Tank t) { return static_cast<int>(t); }

// The order of the rows carries meaning. The display background must stay at index 0, because page
// rows and the vibration texts name it as parent 0, and each page row must stand directly before
// its own elements, because OnTheirPages gives them the last page row it passed. Counting from 0,
// the engine page is row 1 with its elements in 2 to 11, the cabin pressure page is row 12 with 13
// to 15, and the electrical page is row 16. A new element therefore goes inside its page's block;
// the array's size follows by itself.
auto SdRows() {
  return std::to_array<mirl::ElementRow>({
      DisplayBackground(bitmap::SdBackground),

      PageRow("engine page", SystemPage::Engine, PageBackground<SystemPage::Engine>),
      NeedleRow("oil quantity needle 1", kOilQuantityDial[0], OilQuantityNeedle<0>),
      TextRow("oil quantity 1", kOilQuantityText[0], OilQuantityText<0>),
      NeedleRow("oil quantity needle 2", kOilQuantityDial[1], OilQuantityNeedle<1>),
      TextRow("oil quantity 2", kOilQuantityText[1], OilQuantityText<1>),
      NeedleRow("oil pressure needle 1", kOilPressureDial[0], OilPressureNeedle<0>),
      TextRow("oil pressure 1", kOilPressureText[0], OilPressureText<0>),
      NeedleRow("oil pressure needle 2", kOilPressureDial[1], OilPressureNeedle<1>),
      TextRow("oil pressure 2", kOilPressureText[1], OilPressureText<1>),
      NeedleRow("N2 needle 1", kN2Dial[0], N2Needle<0>),
      NeedleRow("N2 needle 2", kN2Dial[1], N2Needle<1>),

      PageRow("cabin pressure page", SystemPage::CabinPressure, PageBackground<SystemPage::CabinPressure>),
      NeedleRow("differential pressure needle", kDifferentialDial, DifferentialNeedle),
      NeedleRow("cabin vertical speed needle", kCabinVerticalSpeedDial, CabinVerticalSpeedNeedle),
      NeedleRow("cabin altitude needle", kCabinAltitudeDial, CabinAltitudeNeedle),

      PageRow("electrical page", SystemPage::Electrical, PageBackground<SystemPage::Electrical>),
      IconRow("battery load", bitmap::SdBatteryLoad, kBatteryLoadIcon, BatteryLoadIcon),
      TextRow("battery 1", kElecText[Elec(ElecValue::Battery1)], ElecText<Elec(ElecValue::Battery1)>),
      TextRow("battery 2", kElecText[Elec(ElecValue::Battery2)], ElecText<Elec(ElecValue::Battery2)>),
      TextRow("main bus volts", kElecText[Elec(ElecValue::MainBusVolts)], ElecText<Elec(ElecValue::MainBusVolts)>),
      TextRow("main bus amps", kElecText[Elec(ElecValue::MainBusAmps)], ElecText<Elec(ElecValue::MainBusAmps)>),
      TextRow("avionics bus", kElecText[Elec(ElecValue::AvionicsBus)], ElecText<Elec(ElecValue::AvionicsBus)>),
      TextRow("battery bus", kElecText[Elec(ElecValue::BatteryBus)], ElecText<Elec(ElecValue::BatteryBus)>),
      TextRow("generator 1", kElecText[Elec(ElecValue::Generator1)], ElecText<Elec(ElecValue::Generator1)>),
      TextRow("generator 2", kElecText[Elec(ElecValue::Generator2)], ElecText<Elec(ElecValue::Generator2)>),

      PageRow("hydraulics page", SystemPage::Hydraulics, PageBackground<SystemPage::Hydraulics>),
      TextRow("hydraulic pressure 1", kHydraulicPressureText[0], HydraulicPressureText<0>),
      TextRow("hydraulic pressure 2", kHydraulicPressureText[1], HydraulicPressureText<1>),
      MarkerRow("reservoir 1", bitmap::SdReservoirMarker, kReservoirMarker[0], kReservoirPxPerUnit, ReservoirMarker<0>),
      MarkerRow("reservoir 2", bitmap::SdReservoirMarker, kReservoirMarker[1], kReservoirPxPerUnit, ReservoirMarker<1>),

      PageRow("fuel page", SystemPage::Fuel, PageBackground<SystemPage::Fuel>),
      TextRow("fuel on board", kFuelOnBoardText, FuelOnBoardText),
      TextRow("centre tank", kTankText[T(Tank::Centre)], TankText<T(Tank::Centre)>),
      TextRow("left main tank", kTankText[T(Tank::LeftMain)], TankText<T(Tank::LeftMain)>),
      TextRow("right main tank", kTankText[T(Tank::RightMain)], TankText<T(Tank::RightMain)>),
      TextRow("left outer tank", kTankText[T(Tank::LeftOuter)], TankText<T(Tank::LeftOuter)>),
      TextRow("right outer tank", kTankText[T(Tank::RightOuter)], TankText<T(Tank::RightOuter)>),
      IconRow("left feed valve", bitmap::SdFeedValve, kFeedValveIcon[0], FeedValveIcon<0>),
      IconRow("right feed valve", bitmap::SdFeedValve, kFeedValveIcon[1], FeedValveIcon<1>),
      IconRow("centre left feed valve", bitmap::SdFeedValve, kFeedValveIcon[2], FeedValveIcon<2>),
      IconRow("centre right feed valve", bitmap::SdFeedValve, kFeedValveIcon[3], FeedValveIcon<3>),
      IconRow("crossfeed valve", bitmap::SdCrossfeedValve, kCrossfeedIcon, CrossfeedIcon),

      PageRow("doors page", SystemPage::Doors, PageBackground<SystemPage::Doors>),
      IconRow("left door", bitmap::SdLeftDoor, kLeftDoorIcon, LeftDoorIcon),
      IconRow("right door", bitmap::SdRightDoor, kRightDoorIcon, RightDoorIcon),
      IconRow("rear door", bitmap::SdRearDoor, kRearDoorIcon, RearDoorIcon),

      PageRow("wheels page", SystemPage::Wheels, PageBackground<SystemPage::Wheels>),
      TextRow("ground speed", kGroundSpeedText, GroundSpeedText),
      IconRow("nose gear", bitmap::SdNoseGear, kGearIcon[0], GearIcon<0>),
      IconRow("left gear", bitmap::SdLeftGear, kGearIcon[1], GearIcon<1>),
      IconRow("right gear", bitmap::SdRightGear, kGearIcon[2], GearIcon<2>),
      IconRow("nose gear doors", bitmap::BlackPatch, kGearDoorsIcon[0], GearDoorsIcon<0>),
      IconRow("left gear doors", bitmap::BlackPatch, kGearDoorsIcon[1], GearDoorsIcon<1>),
      IconRow("right gear doors", bitmap::BlackPatch, kGearDoorsIcon[2], GearDoorsIcon<2>),
      IconRow("left brake", bitmap::SdBrake, kBrakeIcon[0], BrakeIcon<0>),
      IconRow("right brake", bitmap::SdBrake, kBrakeIcon[1], BrakeIcon<1>),
      TextRow("left brake temperature outer", kBrakeTemperatureText[0], BrakeTemperatureText<0>),
      TextRow("left brake temperature inner", kBrakeTemperatureText[1], BrakeTemperatureText<1>),
      TextRow("right brake temperature inner", kBrakeTemperatureText[2], BrakeTemperatureText<2>),
      TextRow("right brake temperature outer", kBrakeTemperatureText[3], BrakeTemperatureText<3>),

      PageRow("flight controls page", SystemPage::FlightControls, PageBackground<SystemPage::FlightControls>),
      SpoilerRow("left spoiler", bitmap::SdLeftSpoiler, kLeftSpoiler, LeftSpoiler),
      SpoilerRow("right spoiler", bitmap::SdRightSpoiler, kRightSpoiler, RightSpoiler),
      TextRow("pitch trim", kPitchTrimText, PitchTrimText),
      NeedleRow("rudder needle", kRudderDial, RudderNeedle, bitmap::SdRudderNeedle),
      MarkerRow("left aileron", bitmap::SdSurfaceMarker, kAileronMarker[0], -kSurfacePxPerUnit, AileronMarker),
      MarkerRow("right aileron", bitmap::SdSurfaceMarker, kAileronMarker[1], kSurfacePxPerUnit, AileronMarker),
      MarkerRow("left elevator", bitmap::SdSurfaceMarker, kElevatorMarker[0], kSurfacePxPerUnit, ElevatorMarker),
      MarkerRow("right elevator", bitmap::SdSurfaceMarker, kElevatorMarker[1], kSurfacePxPerUnit, ElevatorMarker),

      PageRow("cruise page", SystemPage::Cruise, PageBackground<SystemPage::Cruise>),
      TextRow("fuel used 1", kFuelUsedText[0], FuelUsedText<0>),
      TextRow("fuel used 2", kFuelUsedText[1], FuelUsedText<1>),
      TextRow("cruise oil quantity 1", kCruiseOilText[0], CruiseOilText<0>),
      TextRow("cruise oil quantity 2", kCruiseOilText[1], CruiseOilText<1>),
      TextRow("cruise cabin vertical speed", kCruiseCabinVerticalSpeedText, CruiseCabinVerticalSpeedText),
      TextRow("cruise cabin altitude", kCruiseCabinAltitudeText, CruiseCabinAltitudeText),

      // On the engine and the cruise pages: drawn after both.
      TextRow("vibration 1", kVibrationText[0], VibrationText<0>, 0),
      TextRow("vibration 2", kVibrationText[1], VibrationText<1>, 0),
  });
}

// The search starts at entry 1, so a row showing entry 0 of kPageBackground does not count as a
// page; a page with the enum value 0 would not be recognised, and its elements would go to the
// page before it. The kind is tested too, so another kind of element could use a page's bitmap
// without starting a new page.
bool IsPageBackground(const mirl::ElementRow& e) {
  for (std::size_t p = 1; p < kPageBackground.size(); ++p) {
    if (e.bitmap == kPageBackground[p] && e.kind == ElementKind::Icon) return true;
  }
  return false;
}

// Each page's elements hang under the page background before them, so hiding a page hides them all.
template <std::size_t N>
std::array<mirl::ElementRow, N> OnTheirPages(std::array<mirl::ElementRow, N> rows) {
  // Row 0 is the fallback: an element placed before the first page row would hang under the
  // display background and would not be hidden with a page.
  int32_t page = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // Only the kOnPage mark is replaced; a parent given as a real index, such as the 0 of page
    // rows and vibration texts, is kept. For example, at i = 1 the engine page sets page to 1,
    // rows 2 to 11 then get parent 1, and at i = 12 the cabin pressure page takes over for rows 13
    // to 15.
    if (rows[i].parent == kOnPage) rows[i].parent = page;
    if (IsPageBackground(rows[i])) page = static_cast<int32_t>(i);
  }
  // The rows came in by value, so the marks were resolved in this function's own copy, which
  // becomes the finished table.
  return rows;
}

// No kOnPage mark may reach the gauge, since -2 is not a row index; that is why the table passes
// through OnTheirPages before SdGauge gets it. The array is writable and lives as long as the
// module, as the gauge is handed a pointer to these rows and not a copy.
auto SdElements = OnTheirPages(SdRows());

// The page is chosen in PreUpdate, so that the choice is settled before the rows update and the
// whole display agrees on one page. Other services are ignored; running the selection on them as
// well would make it step more than once per update.
void SdCallback(mirl::GaugeRow*, host::ServiceNumber service, uintptr_t) {
  if (service == host::ServiceNumber::PreUpdate) SelectSystemPage();
}

} // namespace

// Pointer and count of the elements are passed separately, both from the same array, so they
// cannot disagree when rows are added. The null area table goes with a count of 0.
mirl::GaugeRow SdGauge = MakeGauge("SD", 198, SdElements.data(), SdElements.size(), nullptr, 0, SdCallback);

} // namespace mirl::ecam
