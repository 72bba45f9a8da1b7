// The FCU through its mouse areas and elements: what each click sends, plays and writes, and what the
// windows, lamps and dots show.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "guidance/fcu_geometry.h"
#include "module/bitmaps.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

namespace geo = mirl::guidance::fcu_geometry;

using namespace guidance_test;

// Base of the FCU tests, with a panel of its own in place of the fixture's default. ClickArea
// serves tests that look at what one click sends and plays.
class Fcu : public Glareshield {
 protected:
  // The E/WD builds the flap table that managed speeds are limited by.
  Fcu() : Glareshield(Panel{"KB", "FCU", "E/WD"}) {}

  // Clicks and reports what came of it.
  struct Outcome {
    EventLog events;
    SoundLog sounds;
  };
  // Empties the logs before the click, so the outcome holds what this click caused, and leaves the
  // write log for a later Writes(). It runs no frame: a test that looks at windows, lamps or knob
  // pictures has to call c.Frame() itself.
  Outcome ClickArea(const std::string& area, Button button = Button::Left) {
    Forget();
    c.Click("FCU", area, button);
    // Fills the fields of Outcome by position, so the events must stay first here and in the
    // struct.
    return {c.Events(), c.Sounds()};
  }
};

// Areas whose outcome depends only on a few host variables and flags set beforehand.
struct AreaCase {
  const char* what;
  // Prepares the new cockpit before the click. A std::function lets the table mix the named
  // helpers below with lambdas that combine or extend them.
  std::function<void(Cockpit&)> before;
  const char* area;
  Button button;
  EventLog events;
  SoundLog sounds;
};

// Used by rows that need no preparation, so the test can call before without checking for an empty
// function.
void Nothing(Cockpit&) {}
// Sets the state directly instead of clicking the button, which keeps the click's sound and its
// settings write out of the case.
void MachSelected(Cockpit& c) { c.Host().SetState("SpdMachMode", 1); }
void SpeedManaged(Cockpit& c) { c.Host().SetState("SpeedManaged", 1); }
void CourseSelected(Cockpit& c) { c.Host().SetState("HdgTrackMode", 1); }
void AutothrustArmed(Cockpit& c) { c.Set(Var::AutothrustArmed_bool, 1); }
// Managed altitude needs a cruise altitude, or the next frame reverts it.
void AltitudeManaged(Cockpit& c) {
  c.Host().SetState("AltitudeManaged", 1);
  c.Host().SetState("CruiseAltStatus", 1);
  c.Host().SetState("CruiseAltValue", 20000);
}

const AreaCase kAreaCases[] = {
    {"speed down in knots", Nothing, "speed knob down", Button::Left, {{Event::AirspeedTargetDecrease}}, {"Button_Press"}},
    {"speed up in knots", Nothing, "speed knob up", Button::Left, {{Event::AirspeedTargetIncrease}}, {"Button_Press"}},
    {"speed down in Mach", MachSelected, "speed knob down", Button::Left, {{Event::MachTargetDecrease}}, {"Button_Press"}},
    {"speed up in Mach", MachSelected, "speed knob up", Button::Left, {{Event::MachTargetIncrease}}, {"Button_Press"}},
    {"speed down while managed", SpeedManaged, "speed knob down", Button::Left, {}, {"Button_Press"}},
    {"speed up while managed", SpeedManaged, "speed knob up", Button::Left, {}, {"Button_Press"}},
    {"speed push, autothrust off", Nothing, "speed knob push/pull", Button::Left,
     {{Event::AutothrustArmToggle}, {Event::AirspeedHoldToggle}}, {"Button_Press"}},
    {"speed push, autothrust on", AutothrustArmed, "speed knob push/pull", Button::Left,
     {{Event::AirspeedHoldToggle}}, {"Button_Press"}},
    {"speed push in Mach", [](Cockpit& c) { MachSelected(c); AutothrustArmed(c); }, "speed knob push/pull",
     Button::Left, {{Event::MachHoldToggle}}, {"Button_Press"}},
    {"speed push while managed", SpeedManaged, "speed knob push/pull", Button::Left, {}, {"Button_Press"}},
    {"speed pull on the ground", Nothing, "speed knob push/pull", Button::Right, {}, {"Button_Pull"}},
    {"heading down", Nothing, "heading knob down", Button::Left, {{Event::HeadingTargetDecrease}}, {"Button_Press"}},
    {"heading up", Nothing, "heading knob up", Button::Left, {{Event::HeadingTargetIncrease}}, {"Button_Press"}},
    {"course down", CourseSelected, "heading knob down", Button::Left, {{Event::CourseDecrease}}, {"Button_Press"}},
    {"course up", CourseSelected, "heading knob up", Button::Left, {{Event::CourseIncrease}}, {"Button_Press"}},
    {"course push", CourseSelected, "heading knob push/pull", Button::Left, {{Event::CourseKnobPush}}, {"Button_Press"}},
    {"course pull", CourseSelected, "heading knob push/pull", Button::Right, {}, {"Button_Pull"}},
    {"heading push, selected", Nothing, "heading knob push/pull", Button::Left, {{Event::HeadingHoldToggle}},
     {"Button_Press"}},
    {"heading push, managed without the GPS",
     [](Cockpit& c) {
       c.Host().SetState("HeadingManaged", 1);
       c.Set(Var::MagneticHeading_deg, 90.5);
     },
     "heading knob push/pull", Button::Left, {{Event::SetHeadingTarget, 90}, {Event::HeadingHoldToggle}},
     {"Button_Press"}},
    {"heading pull on the ground", Nothing, "heading knob push/pull", Button::Right, {}, {"Button_Pull"}},
    {"AP1 on the ground", Nothing, "AP1", Button::Left, {}, {"Button_Press"}},
    {"A/THR while off", Nothing, "A/THR", Button::Left, {{Event::AutothrustArmToggle}}, {}},
    {"A/THR while armed", AutothrustArmed, "A/THR", Button::Left, {{Event::AutothrustArmToggle}}, {"Clicker"}},
    {"LOC", Nothing, "LOC", Button::Left, {{Event::LocaliserHoldToggle}}, {}},
    {"LVL", Nothing, "LVL", Button::Left, {{Event::WingLevellerToggle}}, {}},
    {"APPR", Nothing, "APPR", Button::Left, {{Event::ApproachHoldToggle}}, {}},
    {"altitude push, selected", Nothing, "altitude knob push/pull", Button::Left, {{Event::AltitudeHoldToggle}},
     {"Button_Press"}},
    {"altitude push while managed", AltitudeManaged, "altitude knob push/pull", Button::Left, {}, {"Button_Press"}},
    {"altitude pull on the ground", Nothing, "altitude knob push/pull", Button::Right, {}, {"Button_Pull"}},
    {"altitude down while managed", AltitudeManaged, "altitude knob down", Button::Left, {}, {"Button_Press"}},
    {"altitude up while managed", AltitudeManaged, "altitude knob up", Button::Left, {}, {"Button_Press"}},
    {"V/S up", Nothing, "V/S knob up", Button::Left, {{Event::VerticalSpeedIncrease}}, {"Button_Press"}},
    {"V/S down", Nothing, "V/S knob down", Button::Left, {{Event::VerticalSpeedDecrease}}, {"Button_Press"}},
    {"V/S push", Nothing, "V/S knob push", Button::Left, {{Event::VerticalSpeedKnobPush}}, {}},
};

// Runs on the FCU alone, without the fixture's panel, because these outcomes depend on nothing
// beyond what a row prepares.
TEST_F(Fcu, EachAreaSendsAndPlaysWhatItsControlDoes) {
  for (const AreaCase& k : kAreaCases) {
    SCOPED_TRACE(k.what);
    // The rows leave flags such as SpeedManaged set, so sharing one cockpit would make a row
    // depend on those before it.
    Cockpit fresh{Panel{"FCU"}};
    k.before(fresh);
    // Reading a log empties it. These two calls throw away whatever the preparation caused, before
    // the measured click.
    fresh.Events();
    fresh.Sounds();
    fresh.Click("FCU", k.area, k.button);
    EXPECT_EQ(fresh.Events(), k.events);
    EXPECT_EQ(fresh.Sounds(), k.sounds);
  }
}

// Where each control sits on the panel art, what the cursor shows over it and which clicks it takes:
// buttons a left click, knob halves a held left click that repeats, the push/pull centres either button.
const AreaPlace kFcuAreaPlaces[] = {
    {"FCU", "SPD MACH", geo::kSpdMachButton.x, geo::kSpdMachButton.y, geo::kSpdMachButton.w, geo::kSpdMachButton.h, host::CursorHand, host::MouseLeftClick},
    {"FCU", "speed knob down", 15, 40, 12, 33, host::CursorDown, host::MouseKnobHalf},
    {"FCU", "speed knob up", 40, 40, 12, 33, host::CursorUp, host::MouseKnobHalf},
    {"FCU", "speed knob push/pull", 27, 50, 13, 13, host::CursorHand, host::MouseLeftOrRight},
    {"FCU", "heading knob down", 66, 40, 15, 33, host::CursorDown, host::MouseKnobHalf},
    {"FCU", "heading knob up", 93, 40, 15, 33, host::CursorUp, host::MouseKnobHalf},
    {"FCU", "heading knob push/pull", 81, 50, 13, 13, host::CursorHand, host::MouseLeftOrRight},
    {"FCU", "AP1", 154, 52, 26, 21, host::CursorHand, host::MouseLeftClick},
    {"FCU", "AP2", 197, 52, 26, 21, host::CursorHand, host::MouseLeftClick},
    {"FCU", "A/THR", 175, 76, 26, 21, host::CursorHand, host::MouseLeftClick},
    {"FCU", "LOC", 74, 76, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"FCU", "LVL", 110, 76, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"FCU", "APPR", 332, 76, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"FCU", "HDG V/S / TRK FPA", geo::kHdgVsTrkFpaButton.x, geo::kHdgVsTrkFpaButton.y, geo::kHdgVsTrkFpaButton.w, geo::kHdgVsTrkFpaButton.h, host::CursorHand, host::MouseLeftClick},
    {"FCU", "100 mark", geo::kMark100.x, geo::kMark100.y, geo::kMark100.w, geo::kMark100.h, host::CursorHand, host::MouseLeftClick},
    {"FCU", "1000 mark", geo::kMark1000.x, geo::kMark1000.y, geo::kMark1000.w, geo::kMark1000.h, host::CursorHand, host::MouseLeftClick},
    {"FCU", "altitude knob down", 240, 38, 15, 32, host::CursorDown, host::MouseKnobHalf},
    {"FCU", "altitude knob up", 268, 38, 15, 32, host::CursorUp, host::MouseKnobHalf},
    {"FCU", "altitude knob push/pull", 255, 45, 13, 13, host::CursorHand, host::MouseLeftOrRight},
    {"FCU", "V/S knob up", 328, 31, 30, 14, host::CursorUp, host::MouseKnobHalf},
    {"FCU", "V/S knob down", 328, 53, 30, 14, host::CursorDown, host::MouseKnobHalf},
    {"FCU", "V/S knob push", 338, 45, 13, 13, host::CursorHand, host::MouseLeftClick},
};

TEST_F(Fcu, EveryControlSitsOnItsArtAndTakesItsClicks) {
  // The table above names the masks, so it would follow a changed constant without failing. This
  // pins their numbers at compile time. The knob half and the left-or-right mask both contain the
  // left click bit, 0x20000000, plus one more bit.
  static_assert(host::MouseLeftClick == 0x20000000u && host::MouseKnobHalf == 0x20200000u &&
                host::MouseLeftOrRight == 0xA0000000u);
  const mirl::GaugeRow* g = c.Host().FindGauge("FCU");
  ASSERT_NE(g, nullptr);
  std::size_t children = 0;
  for (int32_t i = 0; i < g->mouse_area_count; ++i) {
    if (g->mouse_areas[i].kind == mirl::MouseAreaKind::Child) ++children;
  }
  // Finds a control that the table does not list; the loop below can look only at listed ones.
  EXPECT_EQ(children, std::size(kFcuAreaPlaces)) << "no control more or less";
  for (const AreaPlace& k : kFcuAreaPlaces) ExpectAreaPlace(*g, k);
}

// Each window, lamp and label at its place on the panel art, with its picture.
struct ElementPlace {
  const char* name;
  int32_t x, y;
  int32_t bitmap;
};

// Positions come from fcu_geometry.h, so a move made there is followed, while an element placed
// elsewhere fails. Some pictures are shared: the three dots use one, and the V/S knob uses the
// speed knob's.
const ElementPlace kFcuElementPlaces[] = {
    {"speed window", geo::kSpeedWindow.x, geo::kSpeedWindow.y, bitmap::None},
    {"heading window", geo::kHeadingWindow.x, geo::kHeadingWindow.y, bitmap::None},
    {"altitude window", geo::kAltitudeWindow.x, geo::kAltitudeWindow.y, bitmap::None},
    {"vertical speed window", geo::kVerticalSpeedWindow.x, geo::kVerticalSpeedWindow.y, bitmap::None},
    {"SPD or MACH label", geo::kSpdMachLabel.x, geo::kSpdMachLabel.y, bitmap::FcuSpdLabel},
    {"HDG or COURSE label", geo::kHdgCourseLabel.x, geo::kHdgCourseLabel.y, bitmap::FcuHdgLabel},
    {"HDG V/S or TRK FPA label", geo::kHdgVsTrkFpaLabel.x, geo::kHdgVsTrkFpaLabel.y, bitmap::FcuHdgVsLabel},
    {"ALT LVL/CH V/S label", geo::kAltVsLabel.x, geo::kAltVsLabel.y, bitmap::FcuAltVsLabel},
    {"speed dot", geo::kSpeedDot.x, geo::kSpeedDot.y, bitmap::FcuManagedDot},
    {"heading dot", geo::kHeadingDot.x, geo::kHeadingDot.y, bitmap::FcuManagedDot},
    {"altitude dot", geo::kAltitudeDot.x, geo::kAltitudeDot.y, bitmap::FcuManagedDot},
    {"AP1 lamp", geo::kAp1Lamp.x, geo::kAp1Lamp.y, bitmap::FcuAp1Lamp},
    {"AP2 lamp", geo::kAp2Lamp.x, geo::kAp2Lamp.y, bitmap::FcuAp2Lamp},
    {"A/THR lamp", geo::kAthrLamp.x, geo::kAthrLamp.y, bitmap::FcuAthrLamp},
    {"LOC lamp", geo::kLocLamp.x, geo::kLocLamp.y, bitmap::FcuLocLamp},
    {"LVL lamp", geo::kLvlLamp.x, geo::kLvlLamp.y, bitmap::FcuLvlLamp},
    {"APPR lamp", geo::kApprLamp.x, geo::kApprLamp.y, bitmap::FcuApprLamp},
    {"altitude step knob", geo::kAltitudeStepRing.x, geo::kAltitudeStepRing.y, bitmap::FcuAltitudeStepRing},
    {"speed knob", geo::kSpeedKnob.x, geo::kSpeedKnob.y, bitmap::FcuSpeedKnob},
    {"heading knob", geo::kHeadingKnob.x, geo::kHeadingKnob.y, bitmap::FcuHeadingKnob},
    {"altitude knob", geo::kAltitudeKnob.x, geo::kAltitudeKnob.y, bitmap::FcuAltitudeKnob},
    {"V/S knob", geo::kVsKnob.x, geo::kVsKnob.y, bitmap::FcuSpeedKnob},
};

TEST_F(Fcu, EveryWindowAndLampSitsOnItsArt) {
  EXPECT_EQ(c.Host().FindGauge("FCU")->width_mm, 379);
  // The background is checked by its picture alone and is not in the table.
  EXPECT_EQ(c.Host().Element("FCU", "background").bitmap, bitmap::FcuBackground);
  for (const ElementPlace& k : kFcuElementPlaces) {
    SCOPED_TRACE(k.name);
    const mirl::ElementRow& e = c.Host().Element("FCU", k.name);
    EXPECT_EQ(e.x, k.x);
    EXPECT_EQ(e.y, k.y);
    EXPECT_EQ(e.bitmap, k.bitmap);
  }
  // Holds what differs between the windows: width and number of characters. Height, font, weight
  // and colours are the same for all four and are written into the checks.
  struct Window {
    const char* name;
    int32_t width, characters;
  };
  for (const Window& w : {Window{"speed window", geo::kSpeedWindow.width, geo::kSpeedWindow.characters},
                          Window{"heading window", geo::kHeadingWindow.width, geo::kHeadingWindow.characters},
                          Window{"altitude window", geo::kAltitudeWindow.width, geo::kAltitudeWindow.characters},
                          Window{"vertical speed window", geo::kVerticalSpeedWindow.width,
                                 geo::kVerticalSpeedWindow.characters}}) {
    SCOPED_TRACE(w.name);
    const mirl::StringGeometry& s = c.Host().Element("FCU", w.name).detail.string;
    EXPECT_EQ(s.width, w.width);
    EXPECT_EQ(s.height, 16);
    // This count also limits the text: a longer number is cut to it, as the infinite altitude in
    // WindowsShowZeroForANumberTheHostCannotHave shows.
    EXPECT_EQ(s.char_count, w.characters);
    EXPECT_EQ(std::string(s.font), "Quartz");
    EXPECT_EQ(s.weight, 700);
    EXPECT_EQ(s.text_colour, 0x3287FFu);
    EXPECT_EQ(s.background_colour, 0x14195Fu);
  }
}

TEST_F(Fcu, ModeButtonsToggleAndWriteTheirKeys) {
  // The second name of each pair is both the state and the settings key that the button switches.
  for (const auto& [area, key] : {std::pair{"SPD MACH", "SpdMachMode"}, std::pair{"HDG V/S / TRK FPA", "HdgTrackMode"}}) {
    SCOPED_TRACE(area);
    // Both modes start at 0, so two clicks go to 1 and back and leave the cockpit as the next pair
    // expects it.
    for (const char* expected : {"1", "0"}) {
      const Outcome o = ClickArea(area);
      EXPECT_EQ(o.events, EventLog{});
      EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
      EXPECT_EQ(c.State(key), expected);
      // This works after ClickArea because that empties the log before its click and not
      // afterwards.
      EXPECT_EQ(Writes(), std::vector<std::string>{std::string(key) + "=" + expected});
      EXPECT_EQ(c.Host().Setting(key), expected);
    }
  }
}

TEST_F(Fcu, ModeButtonsShowOnTheirLabels) {
  c.Click("FCU", "SPD MACH");
  c.Click("FCU", "HDG V/S / TRK FPA");
  // The labels take their pictures during an update, so both clicks need a frame before they show.
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "SPD or MACH label"), 1);
  // One button drives two labels: HDG V/S / TRK FPA changes both the label over the heading window
  // and the combined one. The ALT label reacts to neither button and stays on picture 0.
  EXPECT_EQ(c.ValueOf("FCU", "HDG or COURSE label"), 1);
  EXPECT_EQ(c.ValueOf("FCU", "HDG V/S or TRK FPA label"), 1);
  EXPECT_EQ(c.ValueOf("FCU", "ALT LVL/CH V/S label"), 0);
}

TEST_F(Fcu, AltitudeStepMarksClickOnlyWhenTheyChangeTheStep) {
  // The step starts at 100 ft, so this mark changes nothing and must neither sound nor write.
  EXPECT_EQ(ClickArea("100 mark").sounds, SoundLog{});
  EXPECT_EQ(Writes(), std::vector<std::string>{});

  EXPECT_EQ(ClickArea("1000 mark").sounds, SoundLog{"CLICK"});
  EXPECT_EQ(Writes(), std::vector<std::string>{"AltiVar=1"});
  // A second click on the same mark is silent too, so it is the change that counts, not the first
  // click.
  EXPECT_EQ(ClickArea("1000 mark").sounds, SoundLog{});
  EXPECT_EQ(Writes(), std::vector<std::string>{});
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "altitude step knob"), 1);

  EXPECT_EQ(ClickArea("100 mark").sounds, SoundLog{"CLICK"});
  EXPECT_EQ(Writes(), std::vector<std::string>{"AltiVar=0"});
  EXPECT_EQ(c.State("AltiVar"), "0");
}

// The next target is the present one plus or minus the step, sent as a whole number and not
// aligned to the step.
TEST_F(Fcu, AltitudeKnobStepsFromTheTargetWithoutRoundingOrAFloor) {
  struct Step {
    double target;
    const char* mark;
    const char* area;
    int32_t sent;
  };
  // 12345 with a step of 100 gives 12445 rather than a round 12400. The fraction is dropped, so
  // 12345.9 less 100 is sent as 12245. There is no floor at zero: 500 less 1000 is sent as -500.
  const Step steps[] = {
      {12345.0, "100 mark", "altitude knob up", 12445},
      {12345.9, "100 mark", "altitude knob down", 12245},
      {500.0, "1000 mark", "altitude knob down", -500},
      {-500.0, "1000 mark", "altitude knob up", 500},
      {50.0, "100 mark", "altitude knob down", -50},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.target);
    // Selects the step this row needs. When it is already selected the click does nothing, and
    // when it does change the step, its sound is dropped by ClickArea before the knob is turned.
    c.Click("FCU", s.mark);
    c.Set(Var::AutopilotAltitudeTarget_ft, s.target);
    const Outcome o = ClickArea(s.area);
    EXPECT_EQ(o.events, (EventLog{{Event::SetAltitudeTarget, s.sent}}));
    EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  }
}

// Each knob has a ring of pictures that shows it turning. The picture counts turns, not the
// target, so it has to wrap at both ends of the ring.
TEST_F(Fcu, KnobPicturesTurnBothWaysAndWrap) {
  struct Knob {
    const char* element;
    const char* down;
    const char* up;
    // Number of pictures in the ring: 8 for the heading knob, 2 for the others.
    int pictures;
  };
  const Knob knobs[] = {
      {"speed knob", "speed knob down", "speed knob up", 2},
      {"heading knob", "heading knob down", "heading knob up", 8},
      {"altitude knob", "altitude knob down", "altitude knob up", 2},
      {"V/S knob", "V/S knob down", "V/S knob up", 2},
  };
  for (const Knob& k : knobs) {
    SCOPED_TRACE(k.element);
    c.Frame();
    EXPECT_EQ(c.ValueOf("FCU", k.element), 0);
    c.Click("FCU", k.down);
    c.Frame();
    // One turn down from picture 0 wraps to the last one, which is 7 for the heading knob and 1
    // for the others.
    EXPECT_EQ(c.ValueOf("FCU", k.element), k.pictures - 1);
    // Two turns up pass from the last picture through 0 to 1. For the heading knob that is 7, 0,
    // 1.
    c.Click("FCU", k.up);
    c.Click("FCU", k.up);
    c.Frame();
    EXPECT_EQ(c.ValueOf("FCU", k.element), 1);
    for (int i = 0; i < k.pictures; ++i) c.Click("FCU", k.up);
    c.Frame();
    EXPECT_EQ(c.ValueOf("FCU", k.element), 1) << "a whole turn comes back to the same picture";
  }
}

TEST_F(Fcu, SpeedKnobTurnsWhileManagedOnlyClickAndTurnThePicture) {
  // Set directly, as a pull would not manage the speed from here: on the ground it just plays its
  // sound.
  c.Host().SetState("SpeedManaged", 1);
  Forget();
  c.Click("FCU", "speed knob up");
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
  // The knob still turns visibly although its target is locked, so the picture must not depend on
  // an event being sent.
  EXPECT_EQ(c.ValueOf("FCU", "speed knob"), 1);
}

TEST_F(Fcu, SpeedPullInTheAirManagesAndAPullBackSelects) {
  Airborne();
  // The right button is the pull and the left one the push.
  const Outcome managed = ClickArea("speed knob push/pull", Button::Right);
  // Climb below 10000 ft: 240 kt, on the host's airspeed hold with the autothrust armed.
  EXPECT_EQ(managed.events, (EventLog{{Event::AutothrustArmToggle},
                                      {Event::AirspeedHoldToggle},
                                      {Event::SetAirspeedTarget, 240}}));
  EXPECT_EQ(managed.sounds, SoundLog{"Button_Pull"});
  EXPECT_EQ(c.State("SpeedManaged"), "1");
  // The click has already changed the state, but the window and the dot show it after the next
  // update.
  c.Frame();
  EXPECT_EQ(c.TextOf("FCU", "speed window"), "---");
  EXPECT_EQ(c.ValueOf("FCU", "speed dot"), 1);

  // Going back sends one hold toggle. There is no second autothrust toggle, which would switch it
  // off again, and no new speed target.
  const Outcome selected = ClickArea("speed knob push/pull", Button::Right);
  EXPECT_EQ(selected.events, (EventLog{{Event::AirspeedHoldToggle}}));
  EXPECT_EQ(c.State("SpeedManaged"), "0");
}

// The Mach hold is released before the airspeed hold is engaged, and the target follows last. The
// autothrust is armed beforehand, so the arm toggle seen in the previous test is missing here.
TEST_F(Fcu, ManagedSpeedLeavesTheMachHold) {
  Airborne();
  c.Set(Var::AutothrustArmed_bool, 1);
  c.Set(Var::AutopilotMachHold_bool, 1);
  EXPECT_EQ(ClickArea("speed knob push/pull", Button::Right).events,
            (EventLog{{Event::MachHoldToggle}, {Event::AirspeedHoldToggle}, {Event::SetAirspeedTarget, 240}}));
}

TEST_F(Fcu, HeadingPullManagesTheHeadingOnTheGpsAndAPushSelectsThePresentHeading) {
  Airborne();
  const Outcome managed = ClickArea("heading knob push/pull", Button::Right);
  // Two toggles are needed: one puts the GPS in charge of navigation, the other engages the
  // navigation hold that follows it.
  EXPECT_EQ(managed.events, (EventLog{{Event::GpsDrivesNavToggle}, {Event::NavHoldToggle}}));
  EXPECT_EQ(managed.sounds, SoundLog{"Button_Pull"});
  EXPECT_EQ(c.State("HeadingManaged"), "1");
  EXPECT_EQ(Writes(), std::vector<std::string>{"HeadingManaged=1"});
  c.Frame();
  EXPECT_EQ(c.TextOf("FCU", "heading window"), "---");
  EXPECT_EQ(c.ValueOf("FCU", "heading dot"), 1);

  // The present heading becomes the target with its fraction dropped, so 271.9 is sent as 271.
  c.Set(Var::MagneticHeading_deg, 271.9);
  const Outcome selected = ClickArea("heading knob push/pull", Button::Left);
  // The GPS is taken off first and the target is set before the heading hold is toggled, so the
  // hold starts on the present heading and not on an old target.
  EXPECT_EQ(selected.events, (EventLog{{Event::GpsDrivesNavToggle},
                                       {Event::SetHeadingTarget, 271},
                                       {Event::HeadingHoldToggle}}));
  EXPECT_EQ(selected.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(c.State("HeadingManaged"), "0");
  EXPECT_EQ(Writes(), std::vector<std::string>{"HeadingManaged=0"});
}

// The event is a toggle and the panel sends it without regard to the present setting. With the GPS
// already driving, the pull turns it off and sends no navigation hold, yet the heading counts as
// managed.
TEST_F(Fcu, HeadingPullWhileTheGpsAlreadyDrivesOnlyTogglesTheGpsFlag) {
  Airborne();
  c.Set(Var::GpsDrivesNav_bool, 1);
  EXPECT_EQ(ClickArea("heading knob push/pull", Button::Right).events, (EventLog{{Event::GpsDrivesNavToggle}}));
  EXPECT_EQ(c.State("HeadingManaged"), "1");
  // Pulled again: back to selected, the GPS flag toggled once more.
  EXPECT_EQ(ClickArea("heading knob push/pull", Button::Right).events, (EventLog{{Event::GpsDrivesNavToggle}}));
  EXPECT_EQ(c.State("HeadingManaged"), "0");
}

TEST_F(Fcu, HeadingPullNeedsTheAirAndTheAutopilotButAlwaysWritesTheKey) {
  // In the air but with the autopilot off, which is enough to refuse managed heading.
  Airborne(false);
  const Outcome o = ClickArea("heading knob push/pull", Button::Right);
  EXPECT_EQ(o.events, EventLog{});
  EXPECT_EQ(o.sounds, SoundLog{"Button_Pull"});
  // The refused pull writes the unchanged 0, so the write does not show that the mode changed.
  EXPECT_EQ(Writes(), std::vector<std::string>{"HeadingManaged=0"});
}

TEST_F(Fcu, CourseSelectionPushAndPullWriteNothing) {
  // Makes the heading knob work on the course. Its push and pull then leave managed heading alone,
  // and with it the HeadingManaged key.
  c.Host().SetState("HdgTrackMode", 1);
  ClickArea("heading knob push/pull", Button::Left);
  ClickArea("heading knob push/pull", Button::Right);
  EXPECT_EQ(Writes(), std::vector<std::string>{});
}

TEST_F(Fcu, AltitudePullInTheAirWithTheAutopilotManagesAndAPullBackSelects) {
  Airborne();
  // The hold is on beforehand, so the single toggle expected from the pull releases it.
  c.Set(Var::AutopilotAltitudeHold_bool, 1);
  // Managed altitude flies to the cruise altitude. Without a valid one the next frame would switch
  // back to selected.
  c.Host().SetState("CruiseAltStatus", 1);
  c.Host().SetState("CruiseAltValue", 31000);
  const Outcome managed = ClickArea("altitude knob push/pull", Button::Right);
  EXPECT_EQ(managed.events, (EventLog{{Event::AltitudeHoldToggle}}));
  EXPECT_EQ(managed.sounds, SoundLog{"Button_Pull"});
  EXPECT_EQ(c.State("AltitudeManaged"), "1");
  c.Frame();
  EXPECT_EQ(c.TextOf("FCU", "altitude window"), "-----");
  // The cruise altitude is sent by the update and not by the pull, whose own events hold the
  // toggle alone.
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltitudeTarget, 31000}}));

  const Outcome selected = ClickArea("altitude knob push/pull", Button::Right);
  // The pull back sends the target once more and then toggles the hold, so the hold comes on at
  // 31000 ft rather than at an earlier target.
  EXPECT_EQ(selected.events, (EventLog{{Event::SetAltitudeTarget, 31000}, {Event::AltitudeHoldToggle}}));
  EXPECT_EQ(c.State("AltitudeManaged"), "0");
}

// Unlike the heading pull, which writes its key even when refused, this checks the altitude state
// itself: it stays at 0.
TEST_F(Fcu, AltitudePullWithoutTheAutopilotOnlyPlaysThePull) {
  Airborne(false);
  const Outcome o = ClickArea("altitude knob push/pull", Button::Right);
  EXPECT_EQ(o.events, EventLog{});
  EXPECT_EQ(o.sounds, SoundLog{"Button_Pull"});
  EXPECT_EQ(c.State("AltitudeManaged"), "0");
}

// The two buttons work differently. AP1 sends an event and its lamp shows the host's autopilot,
// while AP2 flips the panel's own Autopilot2Engaged and sends nothing.
TEST_F(Fcu, ApButtons) {
  // In the air with the autopilot off, as AP1 sends nothing on the ground.
  Airborne(false);
  EXPECT_EQ(ClickArea("AP1").events, (EventLog{{Event::AutopilotToggle}}));
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "AP1 lamp"), 1);

  const Outcome ap2 = ClickArea("AP2");
  EXPECT_EQ(ap2.events, EventLog{});
  EXPECT_EQ(ap2.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(c.State("Autopilot2Engaged"), "1");
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "AP2 lamp"), 1);
  ClickArea("AP2");
  EXPECT_EQ(c.State("Autopilot2Engaged"), "0");
}

TEST_F(Fcu, WindowsShowTheTargetsInTheirFormats) {
  struct Case {
    const char* window;
    std::function<void(Cockpit&)> set;
    const char* shown;
  };
  // Fractions are cut and not rounded, so 250.9 kt shows 250 and -99.9 fpm shows -0099. Short
  // numbers are filled with zeros, as in 005. A Mach number shows two decimals without the digit
  // in front, so 1.0 appears as .00.
  const Case cases[] = {
      {"speed window", [](Cockpit& k) { k.Set(Var::AutopilotAirspeedTarget_kt, 250.9); }, "250"},
      {"speed window", [](Cockpit& k) { k.Set(Var::AutopilotAirspeedTarget_kt, 5.0); }, "005"},
      {"speed window", [](Cockpit& k) { MachSelected(k); k.Set(Var::AutopilotMachTarget_mach, 0.78); }, ".78"},
      {"speed window", [](Cockpit& k) { MachSelected(k); k.Set(Var::AutopilotMachTarget_mach, 1.0); }, ".00"},
      {"speed window", SpeedManaged, "---"},
      {"heading window", [](Cockpit& k) { k.Set(Var::AutopilotHeadingTarget_deg, 45.7); }, "045"},
      {"heading window", [](Cockpit& k) { k.Host().SetState("HeadingManaged", 1); }, "---"},
      {"heading window",
       [](Cockpit& k) {
         // The course takes precedence: with HdgTrackMode on, the window shows 270 although the
         // heading is managed and would otherwise show dashes.
         CourseSelected(k);
         k.Host().SetState("HeadingManaged", 1);
         k.Set(Var::SelectedCourse_deg, 270.0);
       },
       "270"},
      {"altitude window", [](Cockpit& k) { k.Set(Var::AutopilotAltitudeTarget_ft, 12345.0); }, "12345"},
      {"altitude window", [](Cockpit& k) { k.Set(Var::AutopilotAltitudeTarget_ft, 800.0); }, "00800"},
      {"altitude window", AltitudeManaged, "-----"},
      {"vertical speed window", [](Cockpit& k) { k.Set(Var::AutopilotVerticalSpeedTarget_fpm, 1500.0); }, "+1500"},
      {"vertical speed window", [](Cockpit& k) { k.Set(Var::AutopilotVerticalSpeedTarget_fpm, -800.0); }, "-0800"},
      {"vertical speed window", [](Cockpit& k) { k.Set(Var::AutopilotVerticalSpeedTarget_fpm, -99.9); }, "-0099"},
  };
  for (const Case& k : cases) {
    // A new cockpit for each row, because a mode left on, such as Mach or managed speed, would
    // change what the next row shows.
    Cockpit fresh{Panel{"FCU"}};
    k.set(fresh);
    fresh.Frame();
    EXPECT_EQ(fresh.TextOf("FCU", k.window), k.shown) << k.window;
  }
}

// Converting a NaN or an oversized double to an integer is undefined in C++, so the windows have
// to deal with such values before they format them.
TEST_F(Fcu, WindowsShowZeroForANumberTheHostCannotHave) {
  for (Var var : {Var::AutopilotAirspeedTarget_kt, Var::AutopilotHeadingTarget_deg, Var::AutopilotAltitudeTarget_ft,
                  Var::AutopilotVerticalSpeedTarget_fpm, Var::IndicatedAltitude_ft}) {
    c.Set(var, std::numeric_limits<double>::quiet_NaN());
  }
  // Puts the altitude dot to use, since it compares the altitude with the target and both are NaN
  // here. It must still show one of its pictures, in this case lit.
  c.Set(Var::AutopilotAltitudeHold_bool, 1);
  c.Frame();
  EXPECT_EQ(c.TextOf("FCU", "speed window"), "000");
  EXPECT_EQ(c.TextOf("FCU", "heading window"), "000");
  EXPECT_EQ(c.TextOf("FCU", "altitude window"), "00000");
  EXPECT_EQ(c.TextOf("FCU", "vertical speed window"), "+0000");
  EXPECT_EQ(c.ValueOf("FCU", "altitude dot"), 1);
  // Infinity is limited to the largest 32-bit integer, and the window then shows the first five of
  // its ten digits.
  c.Set(Var::AutopilotAltitudeTarget_ft, std::numeric_limits<double>::infinity());
  c.Frame();
  EXPECT_EQ(c.TextOf("FCU", "altitude window"), "21474") << "2147483647 in the window's five characters";
}

TEST_F(Fcu, LampsShowTheHostAutopilot) {
  struct Lamp {
    const char* element;
    Var var;
  };
  const Lamp lamps[] = {
      {"AP1 lamp", Var::AutopilotEngaged_bool},     {"A/THR lamp", Var::AutothrustArmed_bool},
      {"LOC lamp", Var::AutopilotLocaliserHold_bool}, {"LVL lamp", Var::AutopilotWingLeveller_bool},
      {"APPR lamp", Var::AutopilotGlideslopeHold_bool},
  };
  for (const Lamp& l : lamps) {
    SCOPED_TRACE(l.element);
    // Starts from off, so that the change to lit is seen for this lamp and is not left over from
    // an earlier state.
    c.Set(l.var, 0);
    c.Frame();
    EXPECT_EQ(c.ValueOf("FCU", l.element), 0);
    c.Set(l.var, 7); // any nonzero value lights the lamp, and the picture stays one of the two
    c.Frame();
    EXPECT_EQ(c.ValueOf("FCU", l.element), 1);
    c.Set(l.var, 0);
  }
}

// Each dot watches one of two holds, chosen by the mode. Switching the mode while the first hold
// stays on must put the dot out, which shows that the choice is made anew on each update.
TEST_F(Fcu, SpeedAndHeadingDotsFollowTheirHolds) {
  c.Set(Var::AutopilotAirspeedHold_bool, 1);
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "speed dot"), 1);
  c.Host().SetState("SpdMachMode", 1); // now the Mach hold, which is off
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "speed dot"), 0);

  c.Set(Var::AutopilotHeadingHold_bool, 1);
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "heading dot"), 1);
  c.Host().SetState("HdgTrackMode", 1); // now the navigation hold, which is off
  c.Frame();
  EXPECT_EQ(c.ValueOf("FCU", "heading dot"), 0);
}

// Runs the frames and records L for lit and D for dark after each one. Like WindowPattern it moves
// the cockpit on, so the blink of one call affects the next.
std::string DotPattern(Cockpit& c, int frames) {
  std::string pattern;
  for (int i = 0; i < frames; ++i) {
    c.Frame();
    pattern += c.ValueOf("FCU", "altitude dot") != 0 ? 'L' : 'D';
  }
  return pattern;
}

TEST_F(Fcu, AltitudeDotBlinksOnlyWhileClosingOnTheTarget) {
  EXPECT_EQ(DotPattern(c, 3), "DDD") << "dark without altitude hold or managed altitude";

  // The target is 300 ft away, which is inside the blinking band. The first lit run has 8 frames
  // and not 9, because the ninth update brings the counter to 9. The pattern is 8 + 9 + 9 + 9 + 1
  // = 36 frames.
  c.Set(Var::AutopilotAltitudeHold_bool, 1);
  c.Set(Var::AutopilotAltitudeTarget_ft, 10000.0);
  c.Set(Var::IndicatedAltitude_ft, 9700.0);
  // Lit while the counter is below 9, dark from 9 to 17, lit again when it wraps at 18.
  EXPECT_EQ(DotPattern(c, 36), "LLLLLLLL" "DDDDDDDDD" "LLLLLLLLL" "DDDDDDDDD" "L");

  // Distances of 100 and 800 ft are steady on either side of the target, and so is 5000 ft. The
  // band therefore lies between 100 and 800 ft and leaves out both of those values.
  for (double altitude : {9900.0, 9200.0, 10100.0, 10800.0, 5000.0}) {
    c.Set(Var::IndicatedAltitude_ft, altitude);
    // Twenty frames are enough to tell: a blinking dot would go dark at the ninth.
    EXPECT_EQ(DotPattern(c, 20), std::string(20, 'L')) << "steady " << 10000.0 - altitude << " ft away";
  }

  // With the hold off, managed altitude alone has to light the dot. The cruise altitude of 10000
  // ft serves as its target, and 10500 ft is 500 ft above, inside the band from the other side.
  // The pattern starts with 8 lit frames, as the blink restarted after the steady stretch.
  c.Set(Var::AutopilotAltitudeHold_bool, 0);
  c.Host().SetState("AltitudeManaged", 1);
  c.Host().SetState("CruiseAltStatus", 1);
  c.Host().SetState("CruiseAltValue", 10000);
  c.Set(Var::IndicatedAltitude_ft, 10500.0);
  EXPECT_EQ(DotPattern(c, 10), "LLLLLLLLDD") << "managed altitude lights it too";
}

} // namespace

namespace {

// With the host's flight model on, what the FCU asks is what the aircraft flies.
TEST(FcuOnTheHost, TheAircraftFollowsTheManagedSpeedAndTheSelectedAltitudeAndHeading) {
  // Unlike the other tests this one turns on the flight model, so it checks where the aircraft
  // ends up and not which events were sent. The E/WD is there for the flap table that limits
  // managed speed.
  Cockpit c{Panel{"FCU", "E/WD"}, {.flight_model = true}};
  // In the air with the engines running and the gear up.
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::Engine1MasterLever_bool, 1);
  c.Set(Var::Engine2MasterLever_bool, 1);
  c.Set(Var::Engine1N2_pct, 80);
  c.Set(Var::Engine2N2_pct, 80);
  c.Set(Var::Engine1ThrottleLever_ratio, 0.6);
  c.Set(Var::Engine2ThrottleLever_ratio, 0.6);
  c.Set(Var::GearHandleDown_bool, 0);
  c.Set(Var::NoseGearPosition_pos16k, 0);
  c.Set(Var::LeftGearPosition_pos16k, 0);
  c.Set(Var::RightGearPosition_pos16k, 0);
  c.Set(Var::IndicatedAltitude_ft, 5000.0);
  c.Set(Var::IndicatedAirspeed_kt, 200.0);
  // The pilot's throttle in the climb detent, where the autothrust works.
  c.Host().Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), static_cast<uint16_t>(int16_t{11334}),
                                2);
  // Lets the gauges take in the new flight state before the first click, since the autopilot
  // button and the pull depend on being in the air.
  c.Frame();
  c.Click("FCU", "AP1");
  // The pull hands over the speed. Below 10000 ft in the climb the managed target is 240 kt, and
  // reaching 239 within the time limit counts as following it.
  c.Click("FCU", "speed knob push/pull", Button::Right);
  EXPECT_TRUE(c.AdvanceUntil([&] { return c.Get(Var::IndicatedAirspeed_kt) >= 239.0; }, 90.0));

  c.Click("FCU", "1000 mark");
  // Six steps of 1000 ft take the target from 0 to 6000, so this count relies on the target
  // starting at 0.
  for (int i = 0; i < 6; ++i) c.Click("FCU", "altitude knob up");
  // The push makes the aircraft go there: turning the knob has set the target but has not engaged
  // the altitude hold.
  c.Click("FCU", "altitude knob push/pull");
  EXPECT_EQ(c.Get(Var::AutopilotAltitudeTarget_ft), 6000.0);
  // An exact comparison, so the model must settle on the target and not merely pass close to it.
  EXPECT_TRUE(c.AdvanceUntil([&] { return c.Get(Var::IndicatedAltitude_ft) == 6000.0; }, 300.0));

  // Ten turns of one degree from a heading target of 0 give 10, and the push engages the heading
  // hold.
  for (int i = 0; i < 10; ++i) c.Click("FCU", "heading knob up");
  c.Click("FCU", "heading knob push/pull");
  EXPECT_TRUE(c.AdvanceUntil([&] { return c.Get(Var::MagneticHeading_deg) == 10.0; }, 120.0));
  c.Frame();
  EXPECT_EQ(c.TextOf("FCU", "heading window"), "010");
  EXPECT_EQ(c.TextOf("FCU", "altitude window"), "06000");
  // The speed is still managed after the altitude and heading changes, so its window shows dashes
  // while the others show their selected targets.
  EXPECT_EQ(c.TextOf("FCU", "speed window"), "---");
}

} // namespace
