// Where everything on the system display and the strip below it sits, and the scales it is read on:
// the element tables, the page art and the tests all read these, so a symbol and the mark it is read
// against never part. Positions are design pixels of the 198 x 148 display (198 x 30 for the strip).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/units.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/needle_aim.h"

namespace mirl::ecam::sd {

struct Point {
  int32_t x, y;
};

// A text: its box's top left and its width in character cells of kCellWidth x kTextHeight pixels.
struct TextBox {
  int32_t x, y;
  int32_t chars;
};
inline constexpr int32_t kTextHeight = 10;
inline constexpr int32_t kCellWidth = 6; // the host's cell for a box of width 0: 0.6 x the height
constexpr int32_t Width(const TextBox& t) { return t.chars * kCellWidth; }

// A needle: the point it turns about and where it points at each value of its scale.
struct Dial {
  Pivot pivot;
  std::array<AimPoint, 3> points;
  int32_t point_count;
};
inline std::span<const AimPoint> Points(const Dial& d) {
  return {d.points.data(), static_cast<std::size_t>(d.point_count < 0 ? 0 : d.point_count)};
}

// Each page's background, by page; the display shows nothing but its glass on page None.
inline constexpr std::array<int32_t, kSystemPageCount> kPageBackground = {
    bitmap::None,        bitmap::SdEnginePage, bitmap::SdCabinPressurePage, bitmap::SdElecPage,
    bitmap::SdHydraulicsPage, bitmap::SdFuelPage, bitmap::SdDoorsPage,  bitmap::SdWheelsPage,
    bitmap::SdFlightControlsPage, bitmap::SdCruisePage,
};

// The needle pictures (the ECAM needle, the rudder needle) turn about this pixel of their own, at their
// left end; they reach this far from it.
inline constexpr int32_t kNeedlePivotX = 0, kNeedlePivotY = 1;
inline constexpr double kNeedleReach = 18.0;

// Page 1, engine. Index 0 engine 1, 1 engine 2.
inline constexpr double kOilQuantityFull = 20.0; // dial value of a full oil tank
inline constexpr Dial kOilQuantityDial[2] = {
    {.pivot = {38, 22}, .points = {{{0, 23, 36}, {10, 23, 8}, {20, 51, 8}}}, .point_count = 3},
    {.pivot = {99, 22}, .points = {{{0, 85, 36}, {10, 85, 8}, {20, 113, 8}}}, .point_count = 3},
};
inline constexpr TextBox kOilQuantityText[2] = {{38, 28, 4}, {99, 28, 4}};
inline constexpr double kOilPressureFull = 100.0; // dial value of the host's full scale
inline constexpr Dial kOilPressureDial[2] = {
    {.pivot = {38, 60}, .points = {{{0, 23, 74}, {50, 23, 46}, {100, 51, 46}}}, .point_count = 3},
    {.pivot = {99, 60}, .points = {{{0, 85, 75}, {50, 85, 46}, {100, 113, 46}}}, .point_count = 3},
};
inline constexpr TextBox kOilPressureText[2] = {{37, 67, 4}, {98, 67, 4}};
inline constexpr Dial kN2Dial[2] = {
    {.pivot = {38, 115}, .points = {{{0, 23, 129}, {50, 23, 101}, {100, 51, 101}}}, .point_count = 3},
    {.pivot = {99, 115}, .points = {{{0, 85, 130}, {50, 85, 101}, {100, 113, 101}}}, .point_count = 3},
};
// Shown on the engine and the cruise pages.
inline constexpr TextBox kVibrationText[2] = {{140, 21, 4}, {171, 21, 4}};

// Page 2, cabin pressure.
inline constexpr Dial kDifferentialDial = {
    .pivot = {28, 50}, .points = {{{0, 13, 64}, {30000, 41, 36}}}, .point_count = 2};
inline constexpr Dial kCabinVerticalSpeedDial = {
    .pivot = {102, 47}, .points = {{{-2000, 102, 66}, {0, 82, 47}, {2000, 102, 28}}}, .point_count = 3};
inline constexpr Dial kCabinAltitudeDial = {
    .pivot = {169, 50}, .points = {{{0, 155, 63}, {10000, 182, 36}}}, .point_count = 2};
// The cabin follows the aircraft's altitude on this share of it, up to the ceiling; with a gear out
// of its bay the cabin is not pressurised and follows the aircraft.
inline constexpr double kCabinShareOfAltitude = 8000.0 / 33000.0;
inline constexpr double kCabinCeilingFt = 8000.0;

// Page 3, electrical.
inline constexpr Point kBatteryLoadIcon = {88, 15};
inline constexpr double kBatteryLoadNormalFrom = -15.0; // host units; below this the battery discharges
enum class ElecValue { Battery1, Battery2, MainBusVolts, MainBusAmps, AvionicsBus, BatteryBus, Generator1, Generator2 };
inline constexpr int kElecValueCount = 8;
inline constexpr TextBox kElecText[kElecValueCount] = {
    {45, 17, 4}, {118, 17, 4}, {19, 53, 4}, {19, 61, 4}, {82, 56, 4}, {147, 56, 4}, {45, 94, 4}, {118, 94, 4},
};

// Page 4, hydraulics. The reservoir marker climbs from its place at an empty reservoir.
inline constexpr TextBox kHydraulicPressureText[2] = {{8, 47, 4}, {87, 47, 4}};
inline constexpr Point kReservoirMarker[2] = {{8, 90}, {90, 90}};
inline constexpr double kReservoirPxPerUnit = -100.0 * 0.45; // a full reservoir is 45 px up

// Page 5, fuel.
inline constexpr TextBox kFuelOnBoardText = {77, 17, 6};
inline constexpr int32_t kFuelOnBoardNormalKg = 3000; // green from here, amber below
inline constexpr int32_t kFuelOnBoardLowKg = 1000;    // red below, and the fuel page is called
inline constexpr int32_t kTankLowKg = 500;            // a tank below this is red and calls the fuel page
inline constexpr double kFullTankLevel = host::units::kFullTankLevel;
enum class Tank { Centre, LeftMain, RightMain, LeftOuter, RightOuter };
inline constexpr int kTankCount = 5;
inline constexpr TextBox kTankText[kTankCount] = {{81, 62, 5}, {44, 62, 5}, {118, 62, 5}, {6, 61, 5}, {156, 61, 5}};
// Feed valves, and the fuel selector codes that open each.
enum class FeedValve { Left, Right, CentreLeft, CentreRight };
inline constexpr int kFeedValveCount = 4;
inline constexpr Point kFeedValveIcon[kFeedValveCount] = {{37, 11}, {152, 11}, {83, 43}, {106, 43}};
inline constexpr Point kCrossfeedIcon = {94, 32};

// Page 6, doors.
inline constexpr Point kLeftDoorIcon = {43, 24};
inline constexpr Point kRightDoorIcon = {116, 24};
inline constexpr Point kRearDoorIcon = {94, 117};

// Page 7, wheels. Gear index 0 nose, 1 left, 2 right.
inline constexpr TextBox kGroundSpeedText = {161, 3, 3};
inline constexpr double kGroundSpeedAmberAboveKt = 30.0;
inline constexpr Point kGearIcon[3] = {{80, 11}, {24, 39}, {133, 39}};
inline constexpr Point kGearDoorsIcon[3] = {{83, 21}, {30, 49}, {136, 49}};
inline constexpr double kGearStep = 2730.0; // host gear units per step of the gear pictures
inline constexpr Point kBrakeIcon[2] = {{40, 100}, {149, 100}};
inline constexpr double kFullBrake = host::units::kFullBrake;
inline constexpr double kBrakeAppliedFromPct = 1.0;
// Two brake temperatures per side: index 0, 1 on the left brake, 2, 3 on the right.
inline constexpr TextBox kBrakeTemperatureText[4] = {{19, 88, 3}, {50, 88, 3}, {130, 88, 3}, {159, 88, 3}};
inline constexpr double kBrakeTemperaturePerPct = 2.0; // degrees per percent of brake applied
inline constexpr int32_t kBrakeTemperatureColdC = 15;

// Page 8, flight controls.
inline constexpr Point kLeftSpoiler = {33, 7};
inline constexpr Point kRightSpoiler = {66, 7};
inline constexpr double kFullSpoiler = host::units::kFullTravel;
inline constexpr TextBox kPitchTrimText = {81, 41, 5};
inline constexpr double kPitchTrimDegPerRadian = 50.0; // the host's trim shown as trim degrees
inline constexpr Dial kRudderDial = {
    .pivot = {99, 56}, .points = {{{52, 110, 68}, {0, 98, 72}, {-52, 86, 68}}}, .point_count = 3};
inline constexpr double kRudderScale = 100.0; // host rudder deflection to the indicator's value
// Ailerons and elevators: the marker moves 40 px per unit of deflection, at most 0.45 either way.
inline constexpr Point kAileronMarker[2] = {{37, 52}, {152, 52}};
inline constexpr Point kElevatorMarker[2] = {{47, 102}, {142, 102}};
inline constexpr double kSurfaceLimit = 0.45;
inline constexpr double kSurfacePxPerUnit = 40.0;

// Page 9, cruise.
inline constexpr TextBox kFuelUsedText[2] = {{6, 20, 5}, {87, 20, 5}};
inline constexpr TextBox kCruiseOilText[2] = {{27, 51, 2}, {87, 51, 2}};
inline constexpr TextBox kCruiseCabinVerticalSpeedText = {143, 101, 5};
inline constexpr TextBox kCruiseCabinAltitudeText = {150, 123, 4};

} // namespace mirl::ecam::sd

// The strip below the system display: left-aligned texts in their own boxes.
namespace mirl::ecam::sd_bottom {

struct TextBox {
  int32_t x, y, w, h;
  int32_t chars;
};

inline constexpr uint32_t kTextColour = 0x00FF00; // a purer green than the displays'
inline constexpr TextBox kTotalAirTemperature = {28, 4, 21, 10, 3};
inline constexpr TextBox kStaticAirTemperature = {28, 17, 21, 10, 3};
inline constexpr TextBox kHours = {72, 11, 22, 15, 2};
inline constexpr TextBox kMinutes = {109, 15, 14, 10, 2};
inline constexpr TextBox kZeroFuelWeight = {156, 4, 42, 10, 6};
inline constexpr TextBox kGrossWeight = {156, 17, 42, 10, 6};
inline constexpr double kTotalAirTemperatureScale = host::units::kCelsiusPerTemperatureRaw;
inline constexpr double kWeightScale = host::units::kWeightRawPerPound;
using host::units::kKilogramsPerPound;

} // namespace mirl::ecam::sd_bottom
