// PFD: the primary flight display. Speed tape with its symbols and trend arrows, altitude tape with
// drum, targets and ground line, vertical speed, altimeter setting; start-up animation, attitude
// sphere, flight director, landing system scales, sidestick position, radio and decision height,
// landing system lines, heading scale; the flight mode annunciator across the top. No mouse areas.
//
// Host variables read: IndicatedAirspeed_kt, MaxOperatingSpeed_raw, MachNumber_raw, FlapSurface_pos16k;
// AutopilotAirspeedHold_bool, AutopilotAirspeedTarget_kt, AutopilotMachHold_bool, AutopilotMachTarget_mach,
// AutopilotAltitudeHold_bool, AutopilotAltitudeTarget_ft, AutopilotHeadingHold_bool,
// AutopilotHeadingTarget_deg, AutopilotEngaged_bool, AutopilotWingLeveller_bool, AutopilotNavHold_bool,
// AutopilotGlideslopeHold_bool, AutopilotLocaliserHold_bool, AutothrustArmed_bool, GpsDrivesNav_bool;
// IndicatedAltitude_ft, GroundElevation_raw, VerticalSpeed_raw, AltimeterSetting_hpa,
// AltimeterSetting_inhg; Pitch_deg, Bank_deg, FlightDirectorPitch_deg, FlightDirectorBank_deg;
// Nav1IsLandingSystem_bool, GlideslopeValid_bool, GlideslopeDeviation_raw, LocaliserValid_bool,
// LocaliserDeviation_raw, Nav1ActiveFrequency_bcd, Nav1LandingSystemIdent_text, Nav1LandingSystemDme_nm;
// RadioAltitude_m, DecisionHeight_m; MagneticHeading_deg, SelectedCourse_deg, GroundSpeed_fps,
// LateralSpeed_fps; OnGround_bool and SimulationTime_s through their helpers, from the element sources
// that name them where an update reads them.
// Events sent: none.
// Sounds: notch, when the thrust levers click into a detent.
// State written: RadioAltOffset (from the parameter text), MaxSpeed, DriftAngle; and the PFD's own
// PfdStarted, SpeedTargetInView, AltitudeTargetInView, FmaBoxStart.
// State read: ManagedSpeedTarget, SpeedManaged, AltitudeManaged, FlapThreshold, MainAltiMode,
// MainAltiStd, FD, LS, ThrustDetent, Engine1Running, Engine2Running, Elac1On, AileronAxisInput,
// ElevatorAxisInput.
#include <cmath>
#include <cstdio>

#include "displays/gauges.h"
#include "displays/pfd_geometry.h"
#include "displays/pfd_updates.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/sound_bank.h"

namespace mirl::displays {
namespace pfd {

void SetColour(mirl::ElementRow* e, uint32_t bbggrr) { e->detail.string.text_colour = bbggrr; }

double ShowTextWhile(mirl::ElementRow* e, bool shown, const char* text) {
  if (!shown) {
    SHOW(e, "%s", "");
    return Hide(e);
  }
  SHOW(e, "%s", text);
  return Show(e);
}

namespace {

using mirl::ElementKind;

// The display lights its own pictures and texts; they do not follow the panel lighting. Its dark
// glass, the background, takes the panel's light like any face.
constexpr uint32_t kLit = host::ImageUseBright;

constexpr const char* kFont = "Lucida Console";
constexpr uint32_t kGlass = 0x000000; // the display's black
constexpr int32_t kNormal = 400, kBold = 700;
// Text heights in design pixels: FMA rows are 10 px apart.
constexpr int32_t kFmaText = 9, kReadoutText = 10, kAltitudeHundredsText = 12, kVsDigitText = 8,
                  kSettingText = 9, kRadioHeightText = 11, kLandingSystemText = 8;

constexpr mirl::ElementDetail Text(int32_t chars, uint32_t colour, int32_t height, int32_t weight = kNormal) {
  return {.string = {.height = height, .font = kFont, .weight = weight, .text_colour = colour, .char_count = chars}};
}

// A readout over a tape: the tape's marks do not show through it.
constexpr mirl::ElementDetail Readout(int32_t chars, uint32_t colour, int32_t height) {
  return {.string = {.height = height, .font = kFont, .weight = kNormal, .text_colour = colour,
                     .background_colour = kGlass, .char_count = chars, .opaque = 1}};
}

// A picture seen through its window, moved by source 1 from its top edge (first bound) to its
// bottom edge (second bound).
constexpr mirl::ElementDetail Vertical(int32_t window, geometry::Range r) {
  return {.moving = {.window_bitmap = window, .min_y = r.first, .max_y = r.second}};
}
// The same across, moved by source 0 from its left edge (first bound) to its right edge.
constexpr mirl::ElementDetail Across(int32_t window, geometry::Range r) {
  return {.moving = {.window_bitmap = window, .min_x = r.first, .max_x = r.second}};
}

constexpr mirl::ElementDetail Slide(double px_per_unit_x, double px_per_unit_y) {
  return {.slider = {.px_per_unit_x = px_per_unit_x, .px_per_unit_y = px_per_unit_y}};
}

// clang-format off
mirl::ElementRow PfdElements[] = {
    // Fixed art.
    {.name = "background", .kind = ElementKind::StaticImage, .bitmap = bitmap::PfdBackground,
     .parent = mirl::kNoParent},
    {.name = "scale art", .kind = ElementKind::Icon, .bitmap = bitmap::PfdScaleArt, .flags = kLit},
    {.name = "vertical speed scale backing", .kind = ElementKind::StaticImage,
     .bitmap = bitmap::PfdVerticalSpeedScaleBack, .x = 199, .y = 64, .flags = kLit},
    // The pointer is a long line from a pivot at the display's edge: the altitude tape and the
    // readout strip, drawn after it, leave only its part on the vertical speed scale in view.
    {.name = "vertical speed pointer", .kind = ElementKind::Needle, .bitmap = bitmap::PfdVerticalSpeedPointer,
     .x = kVsPivotX, .y = kVsPivotY, .flags = kLit, .sources = {FilledSource(host::Var::VerticalSpeed_raw, VerticalSpeedPointer)},
     .detail = {.needle = {.pivot_x = 0, .pivot_y = 0, .point_count = 9,
                           .points = {VsPointerPoint(-6000, 146), VsPointerPoint(-4000, 138),
                                      VsPointerPoint(-2000, 130), VsPointerPoint(-1000, 115),
                                      VsPointerPoint(0, 100), VsPointerPoint(1000, 85), VsPointerPoint(2000, 70),
                                      VsPointerPoint(4000, 62), VsPointerPoint(6000, 54)}}}},

    // Speed scale.
    {.name = "airspeed tape", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdSpeedTape, .x = 9, .y = 45,
     .flags = kLit, .sources = {{}, FilledSource(host::Var::IndicatedAirspeed_kt, AirspeedTape)}, .detail = Vertical(bitmap::PfdSpeedTapeWindow, geometry::kSpeedTape)},
    {.name = "maximum speed strip", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdMaxSpeedStrip, .x = 9,
     .y = 45, .flags = kLit, .sources = {{}, {.update = MaxSpeedStrip}},
     .detail = Vertical(bitmap::PfdMaxSpeedStripWindow, geometry::kSpeedSymbols)},
    {.name = "stall strip", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdStallStrip, .x = 9, .y = 45,
     .flags = kLit, .sources = {{}, FilledSource(host::Var::OnGround_bool, StallStrip)}, .detail = Vertical(bitmap::PfdStallStripWindow, geometry::kSpeedSymbols)},
    {.name = "lowest selectable speed line", .kind = ElementKind::MovingImage,
     .bitmap = bitmap::PfdLowestSelectableSpeed, .x = 9, .y = 45, .flags = kLit,
     .sources = {{}, FilledSource(host::Var::OnGround_bool, LowestSelectableSpeedLine)},
     .detail = Vertical(bitmap::PfdLowestSelectableSpeedWindow, geometry::kSpeedSymbols)},
    {.name = "managed speed dot", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdManagedSpeedDot, .x = 9,
     .y = 45, .flags = kLit, .sources = {{}, {.update = ManagedSpeedDot}},
     .detail = Vertical(bitmap::PfdManagedSpeedDotWindow, geometry::kSpeedSymbols)},
    {.name = "selected speed target", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdSpeedTargetSelected,
     .x = 9, .y = 45, .flags = kLit, .sources = {{}, {.update = SelectedSpeedTarget}},
     .detail = Vertical(bitmap::PfdSpeedTargetSelectedWindow, geometry::kSpeedSymbols)},
    {.name = "preset speed target", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdSpeedTargetPreset, .x = 9,
     .y = 45, .flags = kLit, .sources = {{}, {.update = PresetSpeedTarget}},
     .detail = Vertical(bitmap::PfdSpeedTargetPresetWindow, geometry::kSpeedSymbols)},
    {.name = "speed trend arrow up", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdSpeedTrendUp, .x = 9,
     .y = 45, .flags = kLit, .sources = {{}, FilledSource(host::Var::SimulationTime_s, SpeedTrendUp)},
     .detail = Vertical(bitmap::PfdSpeedTrendUpWindow, geometry::kSpeedTrendUp)},
    {.name = "speed trend arrow down", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdSpeedTrendDown, .x = 9,
     .y = 101, .flags = kLit, .sources = {{}, FilledSource(host::Var::SimulationTime_s, SpeedTrendDown)},
     .detail = Vertical(bitmap::PfdSpeedTrendDownWindow, geometry::kSpeedTrendDown)},
    {.name = "speed target readout", .kind = ElementKind::String, .x = 13, .y = 30, .flags = kLit,
     .sources = {{.update = SpeedTargetReadout}}, .detail = Text(3, colour::Cyan, kReadoutText)},
    {.name = "Mach readout", .kind = ElementKind::String, .x = 13, .y = 160, .flags = kLit,
     .sources = {FilledSource(host::Var::MachNumber_raw, MachReadout)}, .detail = Text(3, colour::Green, kReadoutText)},

    // Altitude scale.
    {.name = "altitude tape", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdAltitudeTape, .x = 150, .y = 45,
     .flags = kLit, .sources = {{}, FilledSource(host::Var::IndicatedAltitude_ft, AltitudeTape)},
     .detail = Vertical(bitmap::PfdAltitudeTapeWindow, geometry::kAltitudeTape)},
    {.name = "altitude readout strip", .kind = ElementKind::StaticImage, .bitmap = bitmap::PfdAltitudeReadoutStrip,
     .x = 174, .y = 43, .flags = kLit},
    {.name = "altitude drum", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdAltitudeDrum, .x = 175, .y = 90,
     .flags = kLit, .sources = {{}, FilledSource(host::Var::IndicatedAltitude_ft, AltitudeDrum)}, .detail = Vertical(bitmap::PfdAltitudeDrumWindow, geometry::kAltitudeDrum)},
    {.name = "altitude hundreds readout", .kind = ElementKind::String, .x = 152, .y = 94, .flags = kLit,
     .sources = {FilledSource(host::Var::IndicatedAltitude_ft, AltitudeHundredsReadout)}, .detail = Readout(3, colour::Green, kAltitudeHundredsText)},
    {.name = "selected altitude target", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdAltitudeTargetSelected,
     .x = 150, .y = 45, .flags = kLit, .sources = {{}, {.update = SelectedAltitudeTarget}},
     .detail = Vertical(bitmap::PfdAltitudeTargetSelectedWindow, geometry::kAltitudeSymbols)},
    {.name = "preset altitude target", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdAltitudeTargetPreset,
     .x = 150, .y = 45, .flags = kLit, .sources = {{}, {.update = PresetAltitudeTarget}},
     .detail = Vertical(bitmap::PfdAltitudeTargetPresetWindow, geometry::kAltitudeSymbols)},
    {.name = "ground line", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdGroundLine, .x = 150, .y = 45,
     .flags = kLit, .sources = {{}, {.update = GroundLine}}, .detail = Vertical(bitmap::PfdGroundLineWindow, geometry::kAltitudeSymbols)},
    {.name = "altitude target readout", .kind = ElementKind::String, .x = 152, .y = 30, .flags = kLit,
     .sources = {{.update = AltitudeTargetReadout}}, .detail = Text(5, colour::Cyan, kReadoutText)},

    // Vertical speed thousands, climbing above the pointer's centre and descending below it.
    {.name = "climb digit 1", .kind = ElementKind::String, .x = 178, .y = 74, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, ClimbDigit<1>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "descent digit 1", .kind = ElementKind::String, .x = 178, .y = 112, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, DescentDigit<1>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "climb digit 2", .kind = ElementKind::String, .x = 178, .y = 65, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, ClimbDigit<2>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "descent digit 2", .kind = ElementKind::String, .x = 178, .y = 127, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, DescentDigit<2>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "climb digit 3", .kind = ElementKind::String, .x = 178, .y = 62, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, ClimbDigit<3>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "descent digit 3", .kind = ElementKind::String, .x = 178, .y = 132, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, DescentDigit<3>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "climb digit 4", .kind = ElementKind::String, .x = 178, .y = 58, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, ClimbDigit<4>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "descent digit 4", .kind = ElementKind::String, .x = 178, .y = 135, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, DescentDigit<4>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "climb digit 5", .kind = ElementKind::String, .x = 178, .y = 55, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, ClimbDigit<5>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "descent digit 5", .kind = ElementKind::String, .x = 178, .y = 139, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, DescentDigit<5>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "climb digit 6", .kind = ElementKind::String, .x = 178, .y = 51, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, ClimbDigit<6>)}, .detail = Text(1, colour::Green, kVsDigitText)},
    {.name = "descent digit 6", .kind = ElementKind::String, .x = 178, .y = 143, .flags = kLit,
     .sources = {FilledSource(host::Var::VerticalSpeed_raw, DescentDigit<6>)}, .detail = Text(1, colour::Green, kVsDigitText)},

    // Altimeter setting.
    {.name = "STD label", .kind = ElementKind::Icon, .bitmap = bitmap::PfdStdLabel, .x = 160, .y = 180, .flags = kLit,
     .sources = {{.update = StdLabel}}},
    {.name = "QNH label", .kind = ElementKind::String, .x = 165, .y = 185, .flags = kLit,
     .sources = {{.update = QnhLabel}}, .detail = Text(3, colour::Cyan, kSettingText)},
    {.name = "altimeter setting", .kind = ElementKind::String, .x = 155, .y = 175, .flags = kLit,
     .sources = {{.update = AltimeterSetting}}, .detail = Text(6, colour::Cyan, kSettingText)},

    // Attitude.
    {.name = "attitude sphere", .kind = ElementKind::Sprite, .bitmap = bitmap::PfdAttitudeSphere, .x = 47, .y = 45,
     .flags = kLit, .sources = {{}, FilledSource(host::Var::Pitch_deg, SpherePitch), FilledSource(host::Var::Bank_deg, SphereBank)},
     .detail = {.sprite = {.window_bitmap = bitmap::PfdAttitudeSphereWindow, .centre_x = 94, .centre_y = 100,
                           .factor_x = 0.0, .factor_y = 2.0, .factor_rotation = -1.0}}},
    {.name = "bank pointer", .kind = ElementKind::Needle, .bitmap = bitmap::PfdBankPointer, .x = 93, .y = 100,
     .flags = kLit, .sources = {FilledSource(host::Var::Bank_deg, BankPointer)}, .detail = {.needle = {.pivot_x = 6, .pivot_y = 55}}},
    {.name = "marker bar", .kind = ElementKind::Icon, .bitmap = bitmap::PfdMarkerBar, .x = 42, .y = 77, .flags = kLit,
     .sources = {{.update = MarkerBar}}},

    // Flight director and landing system.
    {.name = "flight director bank bar", .kind = ElementKind::Slider, .bitmap = bitmap::PfdFdBankBar, .x = 94, .y = 72,
     .flags = kLit, .sources = {{.update = FdBankBar}}, .detail = Slide(-1.0, 0.0)},
    {.name = "flight director pitch bar", .kind = ElementKind::Slider, .bitmap = bitmap::PfdFdPitchBar, .x = 64,
     .y = 100, .flags = kLit, .sources = {{}, {.update = FdPitchBar}}, .detail = Slide(0.0, 1.0)},
    {.name = "glide slope scale", .kind = ElementKind::Icon, .bitmap = bitmap::GlideSlopeScale, .x = 146, .y = 48,
     .flags = kLit, .sources = {{.update = GlideSlopeScale}}},
    {.name = "localiser scale", .kind = ElementKind::Icon, .bitmap = bitmap::LocaliserScale, .x = 52, .y = 162,
     .flags = kLit, .sources = {{.update = LocaliserScale}}},
    {.name = "glide slope diamond", .kind = ElementKind::Slider, .bitmap = bitmap::DeviationDiamond, .x = 145,
     .y = 100, .flags = kLit, .sources = {{}, {.update = GlideSlopeDiamond}}, .detail = Slide(0.0, 50.0)},
    {.name = "localiser diamond", .kind = ElementKind::Slider, .bitmap = bitmap::DeviationDiamond, .x = 94, .y = 162,
     .flags = kLit, .sources = {{.update = LocaliserDiamond}}, .detail = Slide(40.0, 0.0)},

    // Sidestick position, on the ground: about +-30 px across and +-27 px down at full deflection.
    {.name = "sidestick frame", .kind = ElementKind::Icon, .bitmap = bitmap::PfdSidestickFrame, .x = 64, .y = 72,
     .flags = kLit, .sources = {FilledSource(host::Var::OnGround_bool, SidestickFrame)}},
    {.name = "sidestick cross", .kind = ElementKind::Slider, .bitmap = bitmap::PfdSidestickCross, .x = 85, .y = 91,
     .flags = kLit, .sources = {FilledSource(host::Var::OnGround_bool, SidestickCrossRoll), FilledSource(host::Var::OnGround_bool, SidestickCrossPitch)},
     .detail = Slide(0.001831, 0.001648)},

    // Radio height and decision height.
    {.name = "radio height readout", .kind = ElementKind::String, .x = 80, .y = 140, .flags = kLit,
     .sources = {{.update = RadioHeightReadout}}, .detail = Text(4, colour::Yellow, kRadioHeightText, kBold)},
    {.name = "DH label", .kind = ElementKind::String, .x = 129, .y = 20, .flags = kLit,
     .sources = {{.update = DhLabel}}, .detail = Text(2, colour::White, kFmaText)},
    {.name = "decision height readout", .kind = ElementKind::String, .x = 143, .y = 20, .flags = kLit,
     .sources = {{.update = DecisionHeightReadout}}, .detail = Text(3, colour::Cyan, kFmaText)},

    // Landing system information lines.
    {.name = "landing system ident", .kind = ElementKind::String, .x = 5, .y = 175, .flags = kLit,
     .sources = {{.update = LandingSystemIdent}}, .detail = Text(10, colour::Magenta, kLandingSystemText)},
    {.name = "landing system frequency", .kind = ElementKind::String, .x = 5, .y = 183, .flags = kLit,
     .sources = {{.update = LandingSystemFrequency}}, .detail = Text(6, colour::Magenta, kLandingSystemText)},
    {.name = "landing system distance", .kind = ElementKind::String, .x = 5, .y = 191, .flags = kLit,
     .sources = {{.update = LandingSystemDistance}}, .detail = Text(7, colour::Magenta, kLandingSystemText)},

    // Heading scale: 2 px per degree; symbols stand at their range's middle on the centre of their window.
    {.name = "heading tape", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdHeadingTape, .x = 46, .y = 171,
     .flags = kLit, .sources = {FilledSource(host::Var::MagneticHeading_deg, HeadingTape)}, .detail = Across(bitmap::PfdHeadingTapeWindow, geometry::kHeadingTape)},
    {.name = "track diamond", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdTrackDiamond, .x = 46, .y = 171,
     .flags = kLit, .sources = {{.update = TrackDiamond}}, .detail = Across(bitmap::PfdTrackDiamondWindow, geometry::kHeadingSymbols)},
    {.name = "red cross", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdHeadingCross, .x = 46, .y = 171,
     .flags = kLit, .sources = {{.update = RedCross}}, .detail = Across(bitmap::PfdHeadingCrossWindow, geometry::kHeadingSymbols)},
    {.name = "selected heading target", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdHeadingTargetSelected,
     .x = 46, .y = 171, .flags = kLit, .sources = {{.update = SelectedHeadingTarget}},
     .detail = Across(bitmap::PfdHeadingTargetSelectedWindow, geometry::kHeadingSymbols)},
    {.name = "preset heading target", .kind = ElementKind::MovingImage, .bitmap = bitmap::PfdHeadingTargetPreset,
     .x = 46, .y = 171, .flags = kLit, .sources = {{.update = PresetHeadingTarget}},
     .detail = Across(bitmap::PfdHeadingTargetPresetWindow, geometry::kHeadingSymbols)},

    // Flight mode annunciator: thrust (x 8, 12), vertical (58), lateral (97), approach capability
    // (129) and engagement status (173 ... 180); engaged modes on y 0, the second line below.
    {.name = "thrust mode", .kind = ElementKind::String, .x = 8, .y = 0, .flags = kLit,
     .sources = {{.update = ThrustMode}}, .detail = Text(5, colour::White, kFmaText)},
    {.name = "thrust mode second line", .kind = ElementKind::String, .x = 12, .y = 15, .flags = kLit,
     .sources = {{.update = ThrustModeSecondLine}}, .detail = Text(4, colour::White, kFmaText)},
    {.name = "thrust mode box", .kind = ElementKind::Icon, .bitmap = bitmap::PfdThrustModeBox, .x = 0, .y = 0,
     .flags = kLit, .sources = {FilledSource(host::Var::SimulationTime_s, ThrustModeBox)}},
    {.name = "vertical mode", .kind = ElementKind::String, .x = 58, .y = 0, .flags = kLit,
     .sources = {FilledSource(host::Var::AutopilotAltitudeHold_bool, VerticalMode)}, .detail = Text(3, colour::Green, kFmaText)},
    {.name = "lateral mode", .kind = ElementKind::String, .x = 97, .y = 0, .flags = kLit,
     .sources = {{.update = LateralMode}}, .detail = Text(3, colour::Green, kFmaText)},
    {.name = "glide slope mode", .kind = ElementKind::String, .x = 58, .y = 20, .flags = kLit,
     .sources = {FilledSource(host::Var::AutopilotGlideslopeHold_bool, GlideSlopeMode)}, .detail = Text(3, colour::Green, kFmaText)},
    {.name = "localiser mode", .kind = ElementKind::String, .x = 97, .y = 20, .flags = kLit,
     .sources = {FilledSource(host::Var::AutopilotLocaliserHold_bool, LocaliserMode)}, .detail = Text(3, colour::Green, kFmaText)},
    {.name = "CAT 3", .kind = ElementKind::String, .x = 129, .y = 0, .flags = kLit,
     .sources = {{.update = Cat3Capability}}, .detail = Text(5, colour::White, kFmaText)},
    {.name = "AP1", .kind = ElementKind::String, .x = 180, .y = 0, .flags = kLit,
     .sources = {FilledSource(host::Var::AutopilotEngaged_bool, Ap1Status)}, .detail = Text(3, colour::White, kFmaText)},
    {.name = "1FD2", .kind = ElementKind::String, .x = 175, .y = 10, .flags = kLit,
     .sources = {{.update = FlightDirectorStatus}}, .detail = Text(4, colour::White, kFmaText)},
    {.name = "A/THR", .kind = ElementKind::String, .x = 173, .y = 20, .flags = kLit,
     .sources = {FilledSource(host::Var::AutothrustArmed_bool, AutothrustStatus)}, .detail = Text(5, colour::Green, kFmaText)},

    // The start-up image turns over the whole display while the attitude is not yet live.
    {.name = "start-up image", .kind = ElementKind::Needle, .bitmap = bitmap::PfdStartupImage, .x = 94, .y = 100,
     .flags = kLit, .sources = {{.update = StartupImage}}, .detail = {.needle = {.pivot_x = 70, .pivot_y = 70}}},
};
// clang-format on

// The parameter text is the radio altimeter's offset in feet: the height the antenna sits above
// the wheels. Without a readable number there is none; nor with one no antenna could be at.
constexpr double kRadioAltOffsetLimit_ft = 1000.0;
void ReadPfdParameter(const char* text) {
  double offset = 0.0;
  if (text == nullptr || std::sscanf(text, "%lf", &offset) != 1 || !(std::fabs(offset) <= kRadioAltOffsetLimit_ft))
    offset = 0.0;
  State.RadioAltOffset = offset;
}

// The levers click into every detent; the manual range between idle and climb has none. The
// detent found at the first frame is where the levers already were: no click.
void ThrustDetentNotch() {
  const bool moved = State.NotchDetentSeen && State.ThrustDetent != State.NotchDetent;
  if (moved && State.ThrustDetent != LeverDetent::ManualRange) PlaySound(Sound::notch);
  State.NotchDetent = State.ThrustDetent;
  State.NotchDetentSeen = 1;
}

void PfdCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::SetUp: ReadPfdParameter(gauge->parameters); break;
    case host::ServiceNumber::PreUpdate: ThrustDetentNotch(); break;
    default: break;
  }
}

} // namespace
} // namespace pfd

mirl::GaugeRow PfdGauge = MakeGauge("PFD", 215, pfd::PfdElements, pfd::PfdCallback);

} // namespace mirl::displays
