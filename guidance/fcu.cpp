// FCU: the flight control unit on the glareshield. Speed, heading, altitude and vertical speed windows
// with their knobs, the autopilot, autothrust and approach pushbuttons, and the mode buttons. Every knob
// turn, push and pull becomes a host autopilot event; every window and lamp shows the host autopilot,
// except where managed speed, altitude or heading take over. Its callback also loads and releases the
// sound bank and runs the autoflight logic on every call.
//
// Host variables read: SelectedCourse_deg, OnGround_bool, IndicatedAltitude_ft, MagneticHeading_deg,
// AutopilotEngaged_bool, AutopilotWingLeveller_bool, AutopilotNavHold_bool, AutopilotHeadingHold_bool,
// AutopilotHeadingTarget_deg, AutopilotAltitudeHold_bool, AutopilotAltitudeTarget_ft,
// AutopilotGlideslopeHold_bool, AutopilotLocaliserHold_bool, AutopilotAirspeedHold_bool,
// AutopilotAirspeedTarget_kt, AutopilotMachHold_bool, AutopilotMachTarget_mach,
// AutopilotVerticalSpeedTarget_fpm, AutothrustArmed_bool, GpsDrivesNav_bool.
// Events sent: AutopilotToggle, CourseDecrease, CourseIncrease, CourseKnobPush, HeadingHoldToggle,
// AltitudeHoldToggle, NavHoldToggle, AutothrustArmToggle, HeadingTargetIncrease, HeadingTargetDecrease,
// AirspeedHoldToggle, VerticalSpeedIncrease, VerticalSpeedDecrease, AirspeedTargetIncrease,
// AirspeedTargetDecrease, MachHoldToggle, MachTargetIncrease, MachTargetDecrease, SetHeadingTarget,
// SetAltitudeTarget, GpsDrivesNavToggle; from the areas themselves LocaliserHoldToggle, WingLevellerToggle,
// ApproachHoldToggle, VerticalSpeedKnobPush. The mode operations of the autoflight logic send the rest.
// Sounds: Button_Press, Button_Pull, Clicker (A/THR off), CLICK (altitude step marks).
// State written: HdgTrackMode, SpdMachMode, AltiVar, HeadingManaged (each with its settings key),
// Autopilot2Engaged, SpeedManaged and AltitudeManaged (through the mode operations), memo slots 0 and 1
// (through the disconnect watches its AP1 and A/THR lamps run), the knob pictures.
#include "guidance/fcu.h"

#include <cmath>

#include "guidance/autoflight.h"
#include "guidance/fcu_geometry.h"
#include "guidance/gauges.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/numeric.h"
#include "module/readout.h"
#include "module/settings.h"
#include "module/sound_bank.h"

namespace mirl::guidance {


namespace {

using host::Event;
using host::Var;
namespace geo = fcu_geometry;

// Every row of FcuElements after the background gives this as its parent. The background is row 0
// of that table and has to stay first.
constexpr int32_t kRoot = 0;
constexpr auto kIcon = mirl::ElementKind::Icon;
constexpr auto kString = mirl::ElementKind::String;
constexpr auto kChild = mirl::MouseAreaKind::Child;

// The dots return these directly in some cases and a Lamp() result in others, so both take their
// values from the same pair.
constexpr double kDark = kLampDark, kLit = kLampLit;

// Altitude knob steps, by AltiVar.
constexpr int32_t kSmallAltitudeStepFt = 100;
// Used for any AltiVar value other than Hundred, both by the knob and by the step ring's picture.
constexpr int32_t kLargeAltitudeStepFt = 1000;

// The altitude dot blinks while the aircraft is this far from its target: lit for the first half of
// each period of element updates, dark for the second.
constexpr int32_t kAltitudeDotBandLowFt = 100;
// Both bounds are exclusive: a whole-foot difference of 101 to 799 blinks, while exactly 100 or
// 800 is steady.
constexpr int32_t kAltitudeDotBandHighFt = 800;
constexpr int32_t kBlinkDarkFrom = 9;
// With 9 and 18 the counter wraps before it reaches 18, so the dot is lit for counts 0 to 8 and
// dark for 9 to 17.
constexpr int32_t kBlinkPeriod = 18;

// The values are used in arithmetic: KnobPicture::Step adds them to an index and TurnAltitudeKnob
// multiplies the step by them. They have to stay -1 and 1.
enum class Turn : int32_t { Down = -1, Up = 1 };

// A knob's turn picture: an animation only, cycling through its pictures both ways.
struct KnobPicture {
  // A reference into State, so a const KnobPicture can still move the picture, and the knob's
  // element reads back the same field.
  int32_t& index;
  int32_t count;
  // C++ keeps the sign of the dividend in %, so count is added before the last % to bring a
  // negative result back into range. With 8 pictures, Down from 0 gives -1, then 7, and Up from 7
  // gives 8, then 0. An index that starts out of range is folded in first: 11 counts as 3. The
  // count must not be 0.
  void Step(Turn turn) const { index = ((index % count + static_cast<int32_t>(turn)) % count + count) % count; }
};
// With two pictures a turn either way flips to the other one. Only the heading knob, with eight,
// shows which way it was turned.
const KnobPicture SpeedKnob{.index = State.FcuSpeedKnobPicture, .count = 2};
const KnobPicture HeadingKnob{.index = State.FcuHeadingKnobPicture, .count = 8};
const KnobPicture AltitudeKnob{.index = State.FcuAltitudeKnobPicture, .count = 2};
const KnobPicture VsKnob{.index = State.FcuVsKnobPicture, .count = 2};

// Any stored value other than Knots counts as Mach. The window, label, dot, knob and push all ask
// here, so they agree on the unit.
bool MachSelected() { return State.SpdMachMode != SpdMachSelection::Knots; }
// Any stored value other than Heading counts as course. This one answer switches the heading
// window, both labels, the dot and everything the heading knob does.
bool CourseSelected() { return State.HdgTrackMode != HdgTrackSelection::Heading; }
// Goes by the module's own flight phase, not by the host's on-ground variable that the AP1 button
// checks. It gates the pulls that enter and leave the managed modes.
bool Airborne() { return State.FlightPhase != FlightPhase::Ground; }

constexpr mirl::StringGeometry Window(const geo::WindowPlace& w) {
  // Only the width and the number of characters differ between the four windows. Font, weight,
  // height and colours are common to all.
  return {.width = w.width,
          .height = kWindowHeight,
          .font = kWindowFont,
          .weight = kWindowWeight,
          .text_colour = kWindowTextColour,
          .background_colour = kWindowBackgroundColour,
          .char_count = w.characters,
          .opaque = 1};
}

// Windows.

double SpeedWindow(mirl::ElementRow* e) {
  // Managed speed is tested first, so the dashes show in knots and in Mach alike.
  if (State.SpeedManaged) {
    SHOW(e, "---");
  } else if (!MachSelected()) {
    // Cut off, not rounded: 249.9 shows as 249. Speeds below 100 get a leading zero, so 95 shows
    // as 095.
    SHOW(e, "%03d", TruncateToInt(Real(Var::AutopilotAirspeedTarget_kt)));
  } else {
    // The window has room for the decimals only: 0.78 shows as .78.
    SHOW_WRITTEN(e, WithoutFirstCharacter, "%3.2f", Real(Var::AutopilotMachTarget_mach));
  }
  // The text has already gone out through SHOW. The number returned by a window's update is the
  // same whatever it shows.
  return 0.0;
}

double HeadingWindow(mirl::ElementRow* e) {
  // Dashes belong to heading mode only. With the course selected the window shows the course even
  // while the heading is managed.
  if (!CourseSelected() && State.HeadingManaged) {
    SHOW(e, "---");
  } else {
    // The same choice as in TurnHeadingKnob, so the window shows the value that the knob is
    // moving.
    const Var shown = CourseSelected() ? Var::SelectedCourse_deg : Var::AutopilotHeadingTarget_deg;
    SHOW(e, "%03d", TruncateToInt(Real(shown)));
  }
  return 0.0;
}

double AltitudeWindow(mirl::ElementRow* e) {
  if (State.AltitudeManaged) {
    SHOW(e, "-----");
  } else {
    // The row in FcuElements fills its source with this same variable, so change the two together.
    // The target may go below zero, and -100 shows as -0100, which still fits the five characters.
    SHOW(e, "%05d", TruncateToInt(Real(e, Var::AutopilotAltitudeTarget_ft)));
  }
  return 0.0;
}

double VerticalSpeedWindow(mirl::ElementRow* e) {
  // The sign always shows and zeros fill up to five characters: 700 gives +0700, -1500 stays -1500
  // and 0 gives +0000.
  SHOW(e, "%0+5d", TruncateToInt(Real(e, Var::AutopilotVerticalSpeedTarget_fpm)));
  return 0.0;
}

// Lamps and labels.

double SpdMachLabel(mirl::ElementRow*) { return MachSelected() ? 1.0 : 0.0; }

double HdgCourseLabel(mirl::ElementRow*) { return CourseSelected() ? 1.0 : 0.0; }

// Follows the same selection as HdgCourseLabel, so the two labels change on the same press.
double HdgVsTrkFpaLabel(mirl::ElementRow*) { return CourseSelected() ? 1.0 : 0.0; }

double AltVsLabel(mirl::ElementRow*) { return 0.0; }

// Managed speed lights the dot whatever the host holds. Otherwise the dot follows the hold of the
// unit shown: with Mach in the window, an airspeed hold alone leaves it dark.
double SpeedDot(mirl::ElementRow*) {
  if (State.SpeedManaged) return kLit;
  return Lamp(MachSelected() ? Var::AutopilotMachHold_bool : Var::AutopilotAirspeedHold_bool);
}

double HeadingDot(mirl::ElementRow*) {
  // Course is tested before managed heading, so in course mode the dot reports the navigation hold
  // even if HeadingManaged is still set.
  if (CourseSelected()) return Lamp(Var::AutopilotNavHold_bool);
  if (State.HeadingManaged) return kLit;
  return Lamp(Var::AutopilotHeadingHold_bool);
}

// Blinks while the aircraft closes on its altitude target, steady otherwise.
double AltitudeDot(mirl::ElementRow*) {
  // Managed altitude keeps the dot in use even without the host's altitude hold. This exit leaves
  // the blink counter where it was.
  if (!On(Var::AutopilotAltitudeHold_bool) && !State.AltitudeManaged) return kDark;
  // The difference is cut to whole feet before the band is tested, and its sign is dropped, so
  // climbs and descents look alike. 100.9 ft off counts as 100 and is steady, while 799.9 counts
  // as 799 and blinks.
  const int32_t off_ft =
      TruncateToInt(std::fabs(Real(Var::AutopilotAltitudeTarget_ft) - Real(Var::IndicatedAltitude_ft)));
  if (off_ft > kAltitudeDotBandLowFt && off_ft < kAltitudeDotBandHighFt) {
    // The counter moves once per element update, so the blink rate follows the gauge's update rate
    // and not a clock.
    if (CountUp(State.AltitudeDotBlink) >= kBlinkPeriod) State.AltitudeDotBlink = 0;
    return State.AltitudeDotBlink < kBlinkDarkFrom ? kLit : kDark;
  }
  // Outside the band the counter goes back to zero, so the next blink begins with its lit half.
  State.AltitudeDotBlink = 0;
  return kLit;
}

double Ap1Lamp(mirl::ElementRow*) {
  // The lamp's update is what drives this watch. Removing the row, or no longer updating it, would
  // also stop the autopilot memo.
  AutopilotDisconnectWatch();
  return Lamp(Var::AutopilotEngaged_bool);
}

// Shows the module's own flag, which the AP2 button flips. Nothing is read from the host here.
double Ap2Lamp(mirl::ElementRow*) { return Lamp(State.Autopilot2Engaged); }

double AthrLamp(mirl::ElementRow*) {
  // As with AP1, the memo depends on this lamp being updated, so the call has to stay even though
  // the lamp does not use its result.
  AutothrustDisconnectWatch();
  return Lamp(Var::AutothrustArmed_bool);
}

// This lamp and the next two read through their row's filled source. The variable named here has
// to match the one in FcuElements.
double LocLamp(mirl::ElementRow* e) { return Lamp(e, Var::AutopilotLocaliserHold_bool); }

double LvlLamp(mirl::ElementRow* e) { return Lamp(e, Var::AutopilotWingLeveller_bool); }

// Follows the glideslope hold, while the APPR button sends the approach hold toggle. The lamp
// therefore lights when the glideslope hold is on, not merely because the button was pressed.
double ApprLamp(mirl::ElementRow* e) { return Lamp(e, Var::AutopilotGlideslopeHold_bool); }

// Uses the same test as TurnAltitudeKnob, so the ring points at the step that a turn will apply.
double AltitudeStepKnob(mirl::ElementRow*) { return State.AltiVar != AltitudeStep::Hundred ? 1.0 : 0.0; }

// The index goes out unchecked. KnobPicture::Step leaves it between 0 and count - 1 after each
// turn.
double SpeedKnobPicture(mirl::ElementRow*) { return SpeedKnob.index; }

double HeadingKnobPicture(mirl::ElementRow*) { return HeadingKnob.index; }

double AltitudeKnobPicture(mirl::ElementRow*) { return AltitudeKnob.index; }

double VsKnobPicture(mirl::ElementRow*) { return VsKnob.index; }

// clang-format off
mirl::ElementRow FcuElements[] = {
    Background(bitmap::FcuBackground),
    // Windows.
    {.name = "speed window", .kind = kString, .x = geo::kSpeedWindow.x, .y = geo::kSpeedWindow.y, .parent = kRoot,
     .sources = {{.update = WithLighting<SpeedWindow>}}, .detail = {.string = Window(geo::kSpeedWindow)}},
    {.name = "heading window", .kind = kString, .x = geo::kHeadingWindow.x, .y = geo::kHeadingWindow.y, .parent = kRoot,
     .sources = {{.update = WithLighting<HeadingWindow>}}, .detail = {.string = Window(geo::kHeadingWindow)}},
    {.name = "altitude window", .kind = kString, .x = geo::kAltitudeWindow.x, .y = geo::kAltitudeWindow.y, .parent = kRoot,
     .sources = {FilledSource(Var::AutopilotAltitudeTarget_ft, WithLighting<AltitudeWindow>)}, .detail = {.string = Window(geo::kAltitudeWindow)}},
    {.name = "vertical speed window", .kind = kString, .x = geo::kVerticalSpeedWindow.x, .y = geo::kVerticalSpeedWindow.y, .parent = kRoot,
     .sources = {FilledSource(Var::AutopilotVerticalSpeedTarget_fpm, WithLighting<VerticalSpeedWindow>)}, .detail = {.string = Window(geo::kVerticalSpeedWindow)}},
    // Lamps and labels.
    {.name = "SPD or MACH label", .kind = kIcon, .bitmap = bitmap::FcuSpdLabel, .x = geo::kSpdMachLabel.x, .y = geo::kSpdMachLabel.y, .parent = kRoot,
     .sources = {{.update = WithLighting<SpdMachLabel>}}},
    {.name = "HDG or COURSE label", .kind = kIcon, .bitmap = bitmap::FcuHdgLabel, .x = geo::kHdgCourseLabel.x, .y = geo::kHdgCourseLabel.y, .parent = kRoot,
     .sources = {{.update = WithLighting<HdgCourseLabel>}}},
    {.name = "HDG V/S or TRK FPA label", .kind = kIcon, .bitmap = bitmap::FcuHdgVsLabel, .x = geo::kHdgVsTrkFpaLabel.x, .y = geo::kHdgVsTrkFpaLabel.y,
     .parent = kRoot, .sources = {{.update = WithLighting<HdgVsTrkFpaLabel>}}},
    {.name = "ALT LVL/CH V/S label", .kind = kIcon, .bitmap = bitmap::FcuAltVsLabel, .x = geo::kAltVsLabel.x, .y = geo::kAltVsLabel.y,
     .parent = kRoot, .sources = {{.update = WithLighting<AltVsLabel>}}},
    {.name = "speed dot", .kind = kIcon, .bitmap = bitmap::FcuManagedDot, .x = geo::kSpeedDot.x, .y = geo::kSpeedDot.y, .parent = kRoot,
     .sources = {{.update = WithLighting<SpeedDot>}}},
    {.name = "heading dot", .kind = kIcon, .bitmap = bitmap::FcuManagedDot, .x = geo::kHeadingDot.x, .y = geo::kHeadingDot.y, .parent = kRoot,
     .sources = {{.update = WithLighting<HeadingDot>}}},
    {.name = "altitude dot", .kind = kIcon, .bitmap = bitmap::FcuManagedDot, .x = geo::kAltitudeDot.x, .y = geo::kAltitudeDot.y, .parent = kRoot,
     .sources = {{.update = WithLighting<AltitudeDot>}}},
    {.name = "AP1 lamp", .kind = kIcon, .bitmap = bitmap::FcuAp1Lamp, .x = geo::kAp1Lamp.x, .y = geo::kAp1Lamp.y, .parent = kRoot,
     .sources = {{.update = WithLighting<Ap1Lamp>}}},
    {.name = "AP2 lamp", .kind = kIcon, .bitmap = bitmap::FcuAp2Lamp, .x = geo::kAp2Lamp.x, .y = geo::kAp2Lamp.y, .parent = kRoot,
     .sources = {{.update = WithLighting<Ap2Lamp>}}},
    {.name = "A/THR lamp", .kind = kIcon, .bitmap = bitmap::FcuAthrLamp, .x = geo::kAthrLamp.x, .y = geo::kAthrLamp.y, .parent = kRoot,
     .sources = {{.update = WithLighting<AthrLamp>}}},
    {.name = "LOC lamp", .kind = kIcon, .bitmap = bitmap::FcuLocLamp, .x = geo::kLocLamp.x, .y = geo::kLocLamp.y, .parent = kRoot,
     .sources = {FilledSource(Var::AutopilotLocaliserHold_bool, WithLighting<LocLamp>)}},
    {.name = "LVL lamp", .kind = kIcon, .bitmap = bitmap::FcuLvlLamp, .x = geo::kLvlLamp.x, .y = geo::kLvlLamp.y, .parent = kRoot,
     .sources = {FilledSource(Var::AutopilotWingLeveller_bool, WithLighting<LvlLamp>)}},
    {.name = "APPR lamp", .kind = kIcon, .bitmap = bitmap::FcuApprLamp, .x = geo::kApprLamp.x, .y = geo::kApprLamp.y, .parent = kRoot,
     .sources = {FilledSource(Var::AutopilotGlideslopeHold_bool, WithLighting<ApprLamp>)}},
    {.name = "altitude step knob", .kind = kIcon, .bitmap = bitmap::FcuAltitudeStepRing, .x = geo::kAltitudeStepRing.x, .y = geo::kAltitudeStepRing.y,
     .parent = kRoot, .sources = {{.update = WithLighting<AltitudeStepKnob>}}},
    {.name = "speed knob", .kind = kIcon, .bitmap = bitmap::FcuSpeedKnob, .x = geo::kSpeedKnob.x, .y = geo::kSpeedKnob.y, .parent = kRoot,
     .sources = {{.update = WithLighting<SpeedKnobPicture>}}},
    {.name = "heading knob", .kind = kIcon, .bitmap = bitmap::FcuHeadingKnob, .x = geo::kHeadingKnob.x, .y = geo::kHeadingKnob.y, .parent = kRoot,
     .sources = {{.update = WithLighting<HeadingKnobPicture>}}},
    {.name = "altitude knob", .kind = kIcon, .bitmap = bitmap::FcuAltitudeKnob, .x = geo::kAltitudeKnob.x, .y = geo::kAltitudeKnob.y, .parent = kRoot,
     .sources = {{.update = WithLighting<AltitudeKnobPicture>}}},
    {.name = "V/S knob", .kind = kIcon, .bitmap = bitmap::FcuSpeedKnob, .x = geo::kVsKnob.x, .y = geo::kVsKnob.y, .parent = kRoot,
     .sources = {{.update = WithLighting<VsKnobPicture>}}},
};
// clang-format on

// Mouse handlers. Every one reports the click handled.

bool Push(uint32_t click) { return (click & host::MouseLeftClick) != 0; }

int32_t SpdMach(mirl::MouseAreaRow*, uint32_t) {
  // Changes the unit for the window, the dot and the knob, but sends the host nothing. A hold
  // already engaged in the other unit stays as it is until the knob is pushed.
  State.SpdMachMode = Toggled(State.SpdMachMode);
  WriteSettingInt("SpdMachMode", State.SpdMachMode);
  PlaySound(Sound::Button_Press);
  return 1;
}

// Selected speed only: a managed speed is the autoflight logic's to set.
void TurnSpeedKnob(Turn turn) {
  if (!State.SpeedManaged) {
    // The unit shown decides which of the host's two targets moves. The other one keeps its value.
    if (MachSelected()) Send(turn == Turn::Up ? Event::MachTargetIncrease : Event::MachTargetDecrease);
    else Send(turn == Turn::Up ? Event::AirspeedTargetIncrease : Event::AirspeedTargetDecrease);
  }
  // The picture and the sound come even when managed speed ignores the turn, so the knob still
  // feels alive.
  SpeedKnob.Step(turn);
  PlaySound(Sound::Button_Press);
}
int32_t SpeedKnobDown(mirl::MouseAreaRow*, uint32_t) {
  TurnSpeedKnob(Turn::Down);
  return 1;
}
int32_t SpeedKnobUp(mirl::MouseAreaRow*, uint32_t) {
  TurnSpeedKnob(Turn::Up);
  return 1;
}

int32_t SpeedKnobPushPull(mirl::MouseAreaRow*, uint32_t click) {
  // The area accepts left and right clicks, so whatever is not a left click is taken as a pull.
  if (Push(click)) {
    if (State.SpeedManaged) {
      // Only the flag is cleared. SelectSpeed is not called and no event is sent, so the host
      // keeps its present hold and the window returns to the host's target. It takes a second push
      // to toggle the hold.
      State.SpeedManaged = 0;
    } else {
      // The event is a toggle, so it is sent only when the autothrust is not armed. Without the
      // test, a push with it armed would disarm it.
      if (!On(Var::AutothrustArmed_bool)) Send(Event::AutothrustArmToggle);
      // Also a toggle: one push engages the hold of the unit shown and the next releases it. The
      // autothrust stays armed on release.
      Send(MachSelected() ? Event::MachHoldToggle : Event::AirspeedHoldToggle);
    }
    PlaySound(Sound::Button_Press);
  } else {
    // On the ground a pull makes its sound and changes nothing. Unlike the altitude and heading
    // pulls, this one does not need the autopilot engaged.
    if (Airborne()) {
      // The flag is flipped before the mode operation runs, so ManageSpeed and SelectSpeed already
      // find the new mode in State.
      State.SpeedManaged = Toggled(State.SpeedManaged);
      if (State.SpeedManaged) ManageSpeed();
      else SelectSpeed();
    }
    PlaySound(Sound::Button_Pull);
  }
  return 1;
}

void TurnHeadingKnob(Turn turn) {
  // Unlike the speed and altitude knobs, this one does not test its managed flag. In managed
  // heading a turn still moves the host's heading target behind the dashes, and a later push
  // replaces that target with the present heading.
  if (CourseSelected()) Send(turn == Turn::Up ? Event::CourseIncrease : Event::CourseDecrease);
  else Send(turn == Turn::Up ? Event::HeadingTargetIncrease : Event::HeadingTargetDecrease);
  HeadingKnob.Step(turn);
  PlaySound(Sound::Button_Press);
}
int32_t HeadingKnobDown(mirl::MouseAreaRow*, uint32_t) {
  TurnHeadingKnob(Turn::Down);
  return 1;
}
int32_t HeadingKnobUp(mirl::MouseAreaRow*, uint32_t) {
  TurnHeadingKnob(Turn::Up);
  return 1;
}

void PushHeadingKnob() {
  if (State.HeadingManaged) {
    // Back to the selected heading: the aircraft's present heading, flown on the heading hold.
    State.HeadingManaged = 0;
    // Sent only while the GPS drives the navigation hold, because the toggle would otherwise
    // switch it on.
    if (On(Var::GpsDrivesNav_bool)) Send(Event::GpsDrivesNavToggle);
    // Cut to whole degrees, so a heading of 274.8 becomes a target of 274.
    Send(Event::SetHeadingTarget, TruncateToInt(Real(Var::MagneticHeading_deg)));
  }
  // Comes after the new target, so a hold engaged here starts on that heading and not on the old
  // one. When the heading was not managed this is the whole push, and it engages or releases the
  // hold in turn.
  Send(Event::HeadingHoldToggle);
  PlaySound(Sound::Button_Press);
}

void PullHeadingKnob() {
  // Both conditions are needed to enter managed heading and also to leave it by a pull. A push can
  // leave it at any time.
  if (Airborne() && On(Var::AutopilotEngaged_bool)) {
    State.HeadingManaged = Toggled(State.HeadingManaged);
    // Read before the toggle: the navigation hold is engaged when the GPS did not drive it until now,
    // whether or not the host has acted on the toggle by the time it is asked again.
    const bool gps_was_driving = On(Var::GpsDrivesNav_bool);
    // Sent in both directions. Leaving managed heading by a pull sends only this, and sets no
    // heading target as the push does.
    Send(Event::GpsDrivesNavToggle);
    if (State.HeadingManaged && !gps_was_driving) Send(Event::NavHoldToggle);
  }
  PlaySound(Sound::Button_Pull);
}

int32_t HeadingKnobPushPull(mirl::MouseAreaRow*, uint32_t click) {
  // In course mode the knob never touches HeadingManaged. A push goes to the host's course knob, a
  // pull only makes its sound, and the return below skips the settings write.
  if (CourseSelected()) {
    if (Push(click)) {
      Send(Event::CourseKnobPush);
      PlaySound(Sound::Button_Press);
    } else {
      PlaySound(Sound::Button_Pull);
    }
    return 1;
  }
  if (Push(click)) PushHeadingKnob();
  else PullHeadingKnob();
  // Written after either action, even when the pull was refused and the value is unchanged.
  WriteSettingInt("HeadingManaged", State.HeadingManaged);
  return 1;
}

int32_t Ap1(mirl::MouseAreaRow*, uint32_t) {
  // On the ground the button does nothing but sound, for disengaging as well as engaging. The lamp
  // follows the host, so it lights only if the host took the toggle.
  if (!OnGround()) Send(Event::AutopilotToggle);
  PlaySound(Sound::Button_Press);
  return 1;
}

int32_t Ap2(mirl::MouseAreaRow*, uint32_t) {
  // A flag of the module's own: no event goes out, and neither AP1 nor being on the ground
  // matters.
  State.Autopilot2Engaged = Toggled(State.Autopilot2Engaged);
  PlaySound(Sound::Button_Press);
  return 1;
}

int32_t Athr(mirl::MouseAreaRow*, uint32_t) {
  // Tested before the toggle is sent, while the variable still tells the state being left.
  // Switching off gives the click, and arming is silent.
  if (On(Var::AutothrustArmed_bool)) PlaySound(Sound::Clicker);
  Send(Event::AutothrustArmToggle);
  return 1;
}

int32_t HdgVsTrkFpa(mirl::MouseAreaRow*, uint32_t) {
  // Switches the whole heading side between heading and course. HeadingManaged is left alone, so a
  // managed heading shows its dashes again on return to heading mode.
  State.HdgTrackMode = Toggled(State.HdgTrackMode);
  WriteSettingInt("HdgTrackMode", State.HdgTrackMode);
  PlaySound(Sound::Button_Press);
  return 1;
}

void SetAltitudeStep(AltitudeStep step) {
  // Clicking the mark already selected makes no sound and writes no setting.
  if (State.AltiVar == step) return;
  PlaySound(Sound::CLICK);
  State.AltiVar = step;
  WriteSettingInt("AltiVar", State.AltiVar);
}
int32_t HundredMark(mirl::MouseAreaRow*, uint32_t) {
  SetAltitudeStep(AltitudeStep::Hundred);
  return 1;
}
int32_t ThousandMark(mirl::MouseAreaRow*, uint32_t) {
  SetAltitudeStep(AltitudeStep::Thousand);
  return 1;
}

// The target moves by the step from wherever it is: neither rounded to the step nor held above 0.
void TurnAltitudeKnob(Turn turn) {
  if (!State.AltitudeManaged) {
    // The same rule as the step ring: anything but Hundred means 1000 ft.
    const int32_t step = State.AltiVar != AltitudeStep::Hundred ? kLargeAltitudeStepFt
                                                                                 : kSmallAltitudeStepFt;
    // Sets an absolute target where the other knobs send steps to the host, because the step size
    // is chosen here. From 12350 ft, one turn up gives 13350 with the large step and 12450 with
    // the small one. From 50 ft, a small step down gives -50.
    Send(Event::SetAltitudeTarget,
         TruncateToInt(Real(Var::AutopilotAltitudeTarget_ft) + static_cast<int32_t>(turn) * step));
  }
  // Reached in managed altitude too, where the knob turns and sounds but the target stays put.
  AltitudeKnob.Step(turn);
  PlaySound(Sound::Button_Press);
}
int32_t AltitudeKnobDown(mirl::MouseAreaRow*, uint32_t) {
  TurnAltitudeKnob(Turn::Down);
  return 1;
}
int32_t AltitudeKnobUp(mirl::MouseAreaRow*, uint32_t) {
  TurnAltitudeKnob(Turn::Up);
  return 1;
}

int32_t AltitudeKnobPushPull(mirl::MouseAreaRow*, uint32_t click) {
  if (Push(click)) {
    // As with speed, leaving managed altitude by a push clears the flag without calling
    // SelectAltitude. The host keeps the target it has, and the window shows that one. Only a push
    // in selected altitude toggles the hold.
    if (State.AltitudeManaged) State.AltitudeManaged = 0;
    else Send(Event::AltitudeHoldToggle);
    PlaySound(Sound::Button_Press);
  } else {
    // Managed altitude can be entered or left by a pull only in flight with the autopilot engaged.
    // Otherwise the pull just sounds.
    if (Airborne() && On(Var::AutopilotEngaged_bool)) {
      State.AltitudeManaged = Toggled(State.AltitudeManaged);
      // The mode has already changed when these run, as with the speed pull.
      if (State.AltitudeManaged) ManageAltitude();
      else SelectAltitude();
    }
    PlaySound(Sound::Button_Pull);
  }
  return 1;
}

void TurnVsKnob(Turn turn) {
  // Vertical speed has no managed mode, so every turn reaches the host, and the size of the step
  // is the host's.
  Send(turn == Turn::Up ? Event::VerticalSpeedIncrease : Event::VerticalSpeedDecrease);
  VsKnob.Step(turn);
  PlaySound(Sound::Button_Press);
}
int32_t VsKnobUp(mirl::MouseAreaRow*, uint32_t) {
  TurnVsKnob(Turn::Up);
  return 1;
}
int32_t VsKnobDown(mirl::MouseAreaRow*, uint32_t) {
  TurnVsKnob(Turn::Down);
  return 1;
}

// clang-format off
mirl::MouseAreaRow FcuAreas[] = {
    WholeGauge(bitmap::FcuBackground),
    {.name = "SPD MACH", .kind = kChild, .x = geo::kSpdMachButton.x, .y = geo::kSpdMachButton.y, .w = geo::kSpdMachButton.w, .h = geo::kSpdMachButton.h, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = SpdMach},
    {.name = "speed knob down", .kind = kChild, .x = 15, .y = 40, .w = 12, .h = 33, .cursor = host::CursorDown,
     .mouse_flags = host::MouseKnobHalf, .handler = SpeedKnobDown},
    {.name = "speed knob up", .kind = kChild, .x = 40, .y = 40, .w = 12, .h = 33, .cursor = host::CursorUp,
     .mouse_flags = host::MouseKnobHalf, .handler = SpeedKnobUp},
    {.name = "speed knob push/pull", .kind = kChild, .x = 27, .y = 50, .w = 13, .h = 13, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftOrRight, .handler = SpeedKnobPushPull},
    {.name = "heading knob down", .kind = kChild, .x = 66, .y = 40, .w = 15, .h = 33, .cursor = host::CursorDown,
     .mouse_flags = host::MouseKnobHalf, .handler = HeadingKnobDown},
    {.name = "heading knob up", .kind = kChild, .x = 93, .y = 40, .w = 15, .h = 33, .cursor = host::CursorUp,
     .mouse_flags = host::MouseKnobHalf, .handler = HeadingKnobUp},
    {.name = "heading knob push/pull", .kind = kChild, .x = 81, .y = 50, .w = 13, .h = 13,
     .cursor = host::CursorHand, .mouse_flags = host::MouseLeftOrRight, .handler = HeadingKnobPushPull},
    {.name = "AP1", .kind = kChild, .x = 154, .y = 52, .w = 26, .h = 21, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Ap1},
    {.name = "AP2", .kind = kChild, .x = 197, .y = 52, .w = 26, .h = 21, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Ap2},
    {.name = "A/THR", .kind = kChild, .x = 175, .y = 76, .w = 26, .h = 21, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = Athr},
    {.name = "LOC", .kind = kChild, .x = 74, .y = 76, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .event = host::Number(Event::LocaliserHoldToggle)},
    {.name = "LVL", .kind = kChild, .x = 110, .y = 76, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .event = host::Number(Event::WingLevellerToggle)},
    {.name = "APPR", .kind = kChild, .x = 332, .y = 76, .w = 26, .h = 16, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .event = host::Number(Event::ApproachHoldToggle)},
    {.name = "HDG V/S / TRK FPA", .kind = kChild, .x = geo::kHdgVsTrkFpaButton.x, .y = geo::kHdgVsTrkFpaButton.y, .w = geo::kHdgVsTrkFpaButton.w, .h = geo::kHdgVsTrkFpaButton.h, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = HdgVsTrkFpa},
    {.name = "100 mark", .kind = kChild, .x = geo::kMark100.x, .y = geo::kMark100.y, .w = geo::kMark100.w, .h = geo::kMark100.h, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = HundredMark},
    {.name = "1000 mark", .kind = kChild, .x = geo::kMark1000.x, .y = geo::kMark1000.y, .w = geo::kMark1000.w, .h = geo::kMark1000.h, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .handler = ThousandMark},
    {.name = "altitude knob down", .kind = kChild, .x = 240, .y = 38, .w = 15, .h = 32, .cursor = host::CursorDown,
     .mouse_flags = host::MouseKnobHalf, .handler = AltitudeKnobDown},
    {.name = "altitude knob up", .kind = kChild, .x = 268, .y = 38, .w = 15, .h = 32, .cursor = host::CursorUp,
     .mouse_flags = host::MouseKnobHalf, .handler = AltitudeKnobUp},
    {.name = "altitude knob push/pull", .kind = kChild, .x = 255, .y = 45, .w = 13, .h = 13,
     .cursor = host::CursorHand, .mouse_flags = host::MouseLeftOrRight, .handler = AltitudeKnobPushPull},
    {.name = "V/S knob up", .kind = kChild, .x = 328, .y = 31, .w = 30, .h = 14, .cursor = host::CursorUp,
     .mouse_flags = host::MouseKnobHalf, .handler = VsKnobUp},
    {.name = "V/S knob down", .kind = kChild, .x = 328, .y = 53, .w = 30, .h = 14, .cursor = host::CursorDown,
     .mouse_flags = host::MouseKnobHalf, .handler = VsKnobDown},
    {.name = "V/S knob push", .kind = kChild, .x = 338, .y = 45, .w = 13, .h = 13, .cursor = host::CursorHand,
     .mouse_flags = host::MouseLeftClick, .event = host::Number(Event::VerticalSpeedKnobPush)},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

void FcuCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    // Other gauges play from this bank as well, the altimeter setting knob among them, so their
    // sounds depend on the FCU being set up.
    case host::ServiceNumber::SetUp: LoadSoundBank(); break;
    // Done before the elements update, so that they are drawn with the lighting of the same pass.
    case host::ServiceNumber::PreUpdate: LightingFollowsIntegLight(gauge); break;
    case host::ServiceNumber::Shutdown: ReleaseSoundBank(); break;
    default: break;
  }
  // Outside the switch on purpose, so services without a case reach it too. On set-up it runs
  // after the sound bank is loaded, and on shutdown after the bank is released.
  AutoflightUpdate();
}

} // namespace

// The one name here that is visible outside this unit. The element table, the mouse areas and the
// callback are reached through it, so they have to be defined above it.
mirl::GaugeRow FcuGauge = MakeGauge("FCU", 379, FcuElements, FcuAreas, FcuCallback);

} // namespace mirl::guidance
