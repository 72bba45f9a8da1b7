// The pedestal levers and knobs: Spoilers, Flaps, Parking Brake and Rudder Trim, and what the host
// does with them.
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "host/units.h"
#include "module/bitmaps.h"
#include "panels/pedestal_geometry.h"
#include "tests/panels/pedestal_fixture.h"

namespace {

using namespace pedestal_test;

constexpr uint32_t kLeft = host::MouseLeftClick, kKnob = host::MouseKnobHalf;

// Most tests here click a lever or knob, check the events and sounds of that click, and then read
// where the next frame draws the handle. A new cockpit starts with the spoilers at RET, the flaps
// up and the parking brake set.
class Levers : public testing::Test {
 protected:
  // Runs a frame first, so whatever counts frames moves on by one with each call. Source 1 of the
  // spoiler and flap handles carries the position along the slot, and multiplying it by the scale
  // used in the tests gives pixels.
  double Value(const char* gauge, const char* element, int source = 0) {
    c.Frame();
    return c.ValueOf(gauge, element, source);
  }
  Cockpit c{Panel{"FCU", "Spoilers", "Flaps", "Parking Brake", "Rudder Trim"}};
};

TEST_F(Levers, EveryLeverAndKnobSitsOnItsArt) {
  // The two lever areas leave a gap: the upper ends at 40 and the lower begins at 72, so clicks
  // between them belong to neither.
  ExpectAreas(c, "Spoilers",
              {{"Spoilers", "lever up", 20, 0, 52, 40, 2, kLeft}, {"Spoilers", "lever down", 20, 72, 52, 30, 1, kLeft}});
  ExpectAreas(c, "Flaps", {{"Flaps", "lever up", 20, 0, 52, 40, 2, kLeft}, {"Flaps", "lever down", 20, 72, 52, 30, 1, kLeft}});
  ExpectAreas(c, "Parking Brake", {{"Parking Brake", "parking brake handle", 0, 10, 49, 36, 5, kLeft}});
  // The knob halves meet at x 21 without overlapping, so a click on the knob turns it one way or
  // the other, never both.
  ExpectAreas(c, "Rudder Trim",
              {{"Rudder Trim", "trim knob left", 0, 19, 21, 37, 2, kKnob},
               {"Rudder Trim", "trim knob right", 21, 19, 21, 37, 1, kKnob},
               {"Rudder Trim", "RESET", 45, 37, 15, 15, 5, kLeft}});
  ExpectElementPlaces(c, "Spoilers", {{"background", 0, 0, 7456}, {"speed brake handle", 32, 10, 7472}});
  ExpectElementPlaces(c, "Flaps", {{"background", 0, 0, 7888}, {"flap handle", 31, 20, bitmap::FlapHandle}});
  ExpectElementPlaces(c, "Parking Brake", {{"background", 0, 0, 5632}, {"parking brake handle", 18, 29, 5648}});
  ExpectElementPlaces(c, "Rudder Trim",
                      {{"background", 0, 0, 7232}, {"trim display", 3, 3, bitmap::None}, {"trim knob", 9, 26, 7281}});
  struct Help {
    const char* gauge;
    int32_t id;
  } helps[] = {{"Spoilers", 43874}, {"Flaps", 43812}, {"Rudder Trim", 43896}};
  for (const Help& h : helps) EXPECT_EQ(c.Host().FindGauge(h.gauge)->mouse_areas[0].help_id, h.id) << h.gauge;
  EXPECT_EQ(c.Host().Area("Parking Brake", "parking brake handle").help_id, 43857);
  const mirl::StringGeometry& s = c.Host().Element("Rudder Trim", "trim display").detail.string;
  // Four characters hold the longest reading, a letter and three digits such as L015.
  EXPECT_EQ((std::vector<int32_t>{s.width, s.height, s.char_count}), (std::vector<int32_t>{57, 14, 4}));
  EXPECT_EQ(s.highlight_colour, 0x5A5A5Au);
  EXPECT_EQ(s.background_colour, 0x080808u);
}

// The positions are 0, 8283, 10983, 13683 and kLastPosition. The first step is the long one, and
// the others are 2700 apart.
TEST_F(Levers, SpoilerLeverStepsThroughItsPositionsAndStopsAtFull) {
  // From RET, each click moves the lever one position on.
  for (const double p : std::span(mirl::pedestal::spoilers::kPositions).subspan(1)) {
    // The event carries the new handle position itself. The host stores it, and the next click
    // steps on from there.
    const Outcome o = ClickOn(c, "Spoilers", "lever down");
    EXPECT_EQ(o.events, (EventLog{{Event::SetSpoilerHandle, static_cast<int32_t>(p)}}));
    EXPECT_EQ(o.sounds, SoundLog{"set_flap"});
  }
  const Outcome beyond = ClickOn(c, "Spoilers", "lever down");
  EXPECT_EQ(beyond.events, EventLog{});
  EXPECT_EQ(beyond.sounds, SoundLog{}) << "beyond the end: no sound either";
  EXPECT_NEAR(Value("Spoilers", "speed brake handle", 1) * 0.002564, 42.0, 0.01) << "FULL, 42 px down";
  // Coming back from 8283 the lever goes straight to RET and does not stop 2700 lower.
  for (const double p : {13683, 10983, 8283, 0}) {
    EXPECT_EQ(ClickOn(c, "Spoilers", "lever up").events, (EventLog{{Event::SetSpoilerHandle, static_cast<int32_t>(p)}}));
  }
  EXPECT_EQ(Value("Spoilers", "speed brake handle", 1), 0.0) << "RET";
}

// Armed is drawn as a negative position, about -3900, which the scale turns into 10 px above RET.
// Lever down from there only disarms; it takes a further click to leave RET.
TEST_F(Levers, LeverUpAtRetArmsAndDrawsTheHandleAtArmed) {
  const Outcome arm = ClickOn(c, "Spoilers", "lever up");
  EXPECT_EQ(arm.events, (EventLog{{Event::ArmSpoilers}}));
  EXPECT_EQ(arm.sounds, SoundLog{"set_flap"});
  EXPECT_NEAR(Value("Spoilers", "speed brake handle", 1) * 0.002564, -10.0, 0.001) << "10 px above RET";
  EXPECT_EQ(ClickOn(c, "Spoilers", "lever up").events, (EventLog{{Event::ArmSpoilers}})) << "armed stays armed";
  const Outcome disarm = ClickOn(c, "Spoilers", "lever down");
  EXPECT_EQ(disarm.events, (EventLog{{Event::DisarmSpoilers}}));
  EXPECT_EQ(disarm.sounds, SoundLog{"set_flap"});
  EXPECT_EQ(Value("Spoilers", "speed brake handle", 1), 0.0);
}

// Away from the listed positions a click moves the handle by 2700 and holds the result between 0
// and kLastPosition: 15000 would become 17700 and stops at the end.
TEST_F(Levers, SpoilerStepsFromAnOddHandleStayInsideTheTravel) {
  c.Set(Var::SpoilerHandle_pos16k, 15000);
  EXPECT_EQ(ClickOn(c, "Spoilers", "lever down").events,
            (EventLog{{Event::SetSpoilerHandle, static_cast<int32_t>(host::units::kLastPosition)}}));
  // 1000 less 2700 is below zero, so the handle goes to 0.
  c.Set(Var::SpoilerHandle_pos16k, 1000);
  EXPECT_EQ(ClickOn(c, "Spoilers", "lever up").events, (EventLog{{Event::SetSpoilerHandle, 0}}));
  // 5000.7 less 2700 is 2300.7, and the event takes the whole part, 2300.
  c.Set(Var::SpoilerHandle_pos16k, 5000.7);
  EXPECT_EQ(ClickOn(c, "Spoilers", "lever up").events, (EventLog{{Event::SetSpoilerHandle, 2300}}));
}

// The ground spoiler check runs on every call of the gauge, twice a frame.
struct GroundSpoilerCase {
  const char* what;
  // The flags are doubles so that a case can give them a value such as 2, which is nonzero but not
  // 1.
  double on_ground, armed, speed_mps;
  int takeoff_roll;
  bool deploys;
};

// Deploying needs four things at once: the ground flag at 1, the armed flag at 1, a speed above
// 30.86 m/s (about 60 kt) and no takeoff roll. Each later case changes one of them from the
// landing roll, so a failure points to its condition.
TEST_F(Levers, GroundSpoilersDeployOnAFastRollThatIsNotATakeoff) {
  const GroundSpoilerCase cases[] = {
      {"landing roll", 1, 1, 40, 0, true},
      {"takeoff roll", 1, 1, 40, 1, false},
      {"not armed", 1, 0, 40, 0, false},
      {"airborne", 0, 1, 40, 0, false},
      {"slow", 1, 1, 30.86, 0, false},
      {"ground flag not exactly 1", 2, 1, 40, 0, false},
      {"armed flag not exactly 1", 1, 2, 40, 0, false},
  };
  for (const GroundSpoilerCase& k : cases) {
    SCOPED_TRACE(k.what);
    // A cockpit of its own for each case keeps a deployed handle from reaching the next one.
    Cockpit fresh{Panel{"Spoilers"}};
    fresh.Set(Var::OnGround_bool, k.on_ground);
    fresh.Set(Var::GroundSpoilersArmed_bool, k.armed);
    fresh.Set(Var::GroundSpeedMetric_mps, k.speed_mps);
    fresh.Host().SetState("TakeoffRoll", k.takeoff_roll);
    fresh.Events();
    fresh.Frame();
    // The two events come from the two calls in a frame. The first does not stop the second, as
    // the conditions still hold.
    const EventLog deploy{{Event::DeployGroundSpoilers}, {Event::DeployGroundSpoilers}};
    EXPECT_EQ(fresh.Events(), k.deploys ? deploy : EventLog{});
  }
}

// The host's handle has notches a fifth of the full travel apart, while the artwork has five
// detents. Notches 1 and 2 are both drawn at detent 1, and notches 3, 4 and 5 at detents 2, 3 and
// 4.
TEST_F(Levers, FlapLeverStepsWithinItsEndsAndSixPositionsShareFiveDetents) {
  const auto& kDetent = mirl::pedestal::flaps::kDetentValue;
  EXPECT_EQ(ClickOn(c, "Flaps", "lever up").sounds, SoundLog{}) << "already up";
  struct Notch {
    double drawn_at;
  } notches[] = {{kDetent[1]}, {kDetent[1]}, {kDetent[2]}, {kDetent[3]}, {kDetent[4]}};
  for (const Notch& n : notches) {
    const Outcome o = ClickOn(c, "Flaps", "lever down");
    EXPECT_EQ(o.events, (EventLog{{Event::FlapsIncrease}}));
    EXPECT_EQ(o.sounds, SoundLog{"set_flap"});
    EXPECT_NEAR(Value("Flaps", "flap handle", 1), n.drawn_at, 1e-6) << c.Get(Var::FlapHandle_pos16k);
  }
  EXPECT_NEAR(Value("Flaps", "flap handle", 1) * 0.003479, 57.0, 0.01) << "FULL, 57 px down";
  EXPECT_EQ(ClickOn(c, "Flaps", "lever down").events, EventLog{}) << "at the full travel";
  EXPECT_EQ(ClickOn(c, "Flaps", "lever up").events, (EventLog{{Event::FlapsDecrease}}));
  // Between notches, and with another number of positions, the handle is drawn where it is.
  c.Set(Var::FlapHandle_pos16k, 5000);
  // 5000 lies on no notch, so it is not pulled to a detent.
  EXPECT_EQ(Value("Flaps", "flap handle", 1), 5000);
  // With six positions a fifth of the travel is notch 1 and would be drawn at detent 1. With five
  // the table does not apply, and the raw position shows.
  c.Host().SetState("FlapPositionCount", 5);
  c.Set(Var::FlapHandle_pos16k, host::units::kFullTravel / 5);
  EXPECT_NEAR(Value("Flaps", "flap handle", 1), host::units::kFullTravel / 5, 1e-6);
  // A flap table without steps draws the handle as it is rather than dividing by zero.
  c.Host().SetState("FlapPositionCount", 6);
  c.Host().SetState("FlapSteps", 0);
  EXPECT_NEAR(Value("Flaps", "flap handle", 1), host::units::kFullTravel / 5, 1e-6);
}

// The needle maps the brake value to an angle: 0 gives 0 degrees, pointing right, and the full
// brake gives 90 degrees, pointing down, so angles grow clockwise on the screen.
TEST_F(Levers, ParkingBrakeHandleTurnsFromOffToOn) {
  const mirl::NeedleGeometry& n = c.Host().Element("Parking Brake", "parking brake handle").detail.needle;
  EXPECT_EQ(n.pivot_x, 18);
  EXPECT_EQ(n.pivot_y, 9);
  // An ASSERT, since the lines below index both points.
  ASSERT_EQ(n.point_count, 2);
  // Value 0 points from the pivot (18,29) at (34,29): right. The full brake at (18,45): straight down.
  EXPECT_EQ(n.points[0].value, 0.0);
  EXPECT_EQ(n.points[0].angle_deg, 0.0);
  EXPECT_EQ(n.points[1].value, host::units::kFullBrake);
  EXPECT_EQ(n.points[1].angle_deg, 90.0);
  EXPECT_EQ(Value("Parking Brake", "parking brake handle"), host::units::kFullBrake) << "set at the gate";
  EXPECT_EQ(ClickOn(c, "Parking Brake", "parking brake handle").events, (EventLog{{Event::ParkingBrakeToggle}}));
  EXPECT_EQ(Value("Parking Brake", "parking brake handle"), 0.0);
}

// The display shows whole tenths of a degree after the side: 2.4 becomes R024. Less than a tenth
// reads CTRD, and beyond 99.9 degrees the digits stay at 999, which also covers values too large
// for an integer.
TEST_F(Levers, RudderTrimDisplayReadsTenthsOfADegreeLeftOrRight) {
  struct Case {
    double degrees;
    const char* shown;
  } cases[] = {{-1.5, "L015"}, {0.0, "CTRD"}, {0.05, "CTRD"}, {2.4, "R024"}, {-20.0, "L200"}, {1e12, "R999"}, {-1e300, "L999"}};
  for (const Case& k : cases) {
    // The variable holds radians, so the degrees of the case are converted first.
    c.Set(Var::RudderTrim_rad, k.degrees * 3.14159265358979 / 180.0);
    c.Frame();
    EXPECT_EQ(c.TextOf("Rudder Trim", "trim display"), k.shown) << k.degrees;
  }
}

// The click on RESET sends no trim event; it starts a reset that the following frames carry out,
// reading the trim again each time to choose the direction or to end.
TEST_F(Levers, ResetSendsOneStepAFrameUntilCentred) {
  c.Set(Var::RudderTrim_rad, -1.5 * 3.14159265358979 / 180.0);
  c.Frame();
  const Outcome o = ClickOn(c, "Rudder Trim", "RESET");
  EXPECT_EQ(o.events, EventLog{});
  EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  int frames = 0;
  // The limit of 100 frames ends the loop if the trim never reaches the centre. From 1.5 degrees
  // left, 15 steps of a tenth are expected.
  while (c.TextOf("Rudder Trim", "trim display") != "CTRD" && frames < 100) {
    c.Frame();
    EXPECT_EQ(c.Events(), (EventLog{{Event::RudderTrimRight}})) << "frame " << frames;
    ++frames;
  }
  EXPECT_EQ(frames, 15) << "one tenth of a degree a step";
  c.Frame();
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{}) << "the reset ends at CTRD";
  // From the right it steps left; a turn of the knob stops it.
  c.Set(Var::RudderTrim_rad, 0.5 * 3.14159265358979 / 180.0);
  c.Click("Rudder Trim", "RESET");
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::RudderTrimLeft}}));
  // The click sends its own step to the right. The quiet frame after it shows that the reset no
  // longer steps left, so the two do not work against each other.
  const Outcome turn = ClickOn(c, "Rudder Trim", "trim knob right");
  EXPECT_EQ(turn.events, (EventLog{{Event::RudderTrimRight}}));
  EXPECT_EQ(turn.sounds, SoundLog{"CLICK"});
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{});
}

// The picture is 0 turned left, 1 centred and 2 turned right. The return is counted in updates,
// not seconds.
TEST_F(Levers, TrimKnobSpringsBackAfter19Updates) {
  EXPECT_EQ(Value("Rudder Trim", "trim knob"), 1.0);
  for (const auto& [area, picture, event] :
       {std::tuple{"trim knob left", 0.0, Event::RudderTrimLeft}, {"trim knob right", 2.0, Event::RudderTrimRight}}) {
    SCOPED_TRACE(area);
    const Outcome o = ClickOn(c, "Rudder Trim", area);
    EXPECT_EQ(o.events, (EventLog{{event}}));
    EXPECT_EQ(o.sounds, SoundLog{"CLICK"});
    int turned = 0;
    // Value runs one frame per pass, so this counts the frames that still show the turned knob.
    // Thirty passes reach beyond the 19th update and leave the knob centred for the next case.
    for (int i = 0; i < 30; ++i) turned += Value("Rudder Trim", "trim knob") == picture;
    EXPECT_EQ(turned, 18) << "back to centre on the 19th update";
    EXPECT_EQ(c.ValueOf("Rudder Trim", "trim knob"), 1.0);
  }
}

// The host's pedestal: flaps and spoilers move their surfaces, the ground spoilers and the autobrake
// stop the aircraft on the roll-out, and the autobrake lets go of its brakes when switched off.
TEST(HostPedestal, AutobrakeAndGroundSpoilersStopTheAircraftOnTheRollOut) {
  simhost::HostOptions options;
  options.flight_model = true;
  // Flies the same approach each time, with an autobrake button or none, and returns the cockpit
  // at a standstill. Its Time() is then approach plus roll-out, so two runs can be compared
  // directly.
  const auto landing = [&](const char* button) {
    auto c = std::make_unique<Cockpit>(Panel{"Landing Gear", "Spoilers"}, options);
    c->Set(Var::ParkingBrake_raw, 0);
    c->Set(Var::OnGround_bool, 0);
    c->Set(Var::IndicatedAirspeed_kt, 135);
    c->Set(Var::IndicatedAltitude_ft, 380);
    // Turns 700 ft/min down into the raw unit: divided by 60 it is about 11.7 ft/s, then about 3.6
    // m/s, then scaled.
    c->Set(Var::VerticalSpeed_raw, -700.0 / 60 / host::units::kFeetPerMetre * host::units::kVerticalSpeedRawPerMps);
    // The button has to be pressed while airborne: on the ground MAX would select RTO, and a LO
    // armed there would not disarm after the stop.
    if (button != nullptr) c->Click("Landing Gear", button);
    // From RET this arms the ground spoilers, and the Spoilers gauge deploys them on the fast part
    // of the roll.
    c->Click("Spoilers", "lever up");
    EXPECT_TRUE(c->AdvanceUntil([&] { return c->Get(Var::OnGround_bool) == 1.0; }, 60.0));
    EXPECT_TRUE(c->AdvanceUntil([&] { return c->Get(Var::IndicatedAirspeed_kt) == 0.0; }, 300.0));
    return c;
  };
  auto plain = landing(nullptr);
  const double plain_s = plain->Time();
  EXPECT_EQ(plain->Get(Var::SpoilerHandle_pos16k), host::units::kLastPosition) << "the ground spoilers deployed";
  EXPECT_EQ(plain->Get(Var::LeftSpoiler_pos16k), host::units::kLastPosition);

  auto lo = landing("LO");
  const double lo_s = lo->Time();
  auto max = landing("MAX");
  const double max_s = max->Time();
  // The same approach each time: the roll-outs differ by the brakes alone.
  // About 68 s of roll-out without the autobrake, 37 s with LO, 21 s with MAX.
  EXPECT_LT(lo_s, plain_s - 20.0);
  // The margins leave room around the measured times: 37 s against 21 s is a gap of 16, and 10 is
  // asked for.
  EXPECT_LT(max_s, lo_s - 10.0);
  // Stopped: the LO armed in flight disarms itself, and the host lets go of the brakes.
  lo->Advance(1.0);
  // The extra second gives the gauge frames at standstill in which to step the selector from 2 to
  // 1.
  EXPECT_EQ(lo->Get(Var::AutobrakeSetting_enum), 1.0);
  EXPECT_EQ(lo->Get(Var::LeftBrake_raw), 0.0);
  EXPECT_EQ(lo->State("MemoSlots[2]"), "AUTOBK OFF");
}

TEST(HostPedestal, FlapsAndSpoilerSurfacesFollowTheirHandles) {
  simhost::HostOptions options;
  options.flight_model = true;
  Cockpit c{Panel{"Flaps", "Spoilers"}, options};
  c.Click("Flaps", "lever down");
  c.Click("Spoilers", "lever down");
  // Half a second catches the flap surface on its way, between 0 and the first notch. The later
  // check, six seconds on, finds it arrived, so the surface moves gradually instead of jumping.
  c.Advance(0.5);
  EXPECT_GT(c.Get(Var::FlapSurface_pos16k), 0.0);
  EXPECT_LT(c.Get(Var::FlapSurface_pos16k), host::units::kFullTravel / 5);
  c.Advance(6.0);
  EXPECT_NEAR(c.Get(Var::FlapSurface_pos16k), host::units::kFullTravel / 5, 1e-6);
  EXPECT_EQ(c.Get(Var::LeftSpoiler_pos16k), 8283.0);
  EXPECT_EQ(c.Get(Var::RightSpoiler_pos16k), 8283.0);
}

TEST(HostPedestal, RudderTrimYawsTheAircraftWithoutTheAutopilot) {
  simhost::HostOptions options;
  options.flight_model = true;
  Cockpit c{Panel{"Rudder Trim"}, options};
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::IndicatedAltitude_ft, 5000);
  c.Set(Var::IndicatedAirspeed_kt, 250);
  c.Set(Var::MagneticHeading_deg, 90);
  // Each click trims by a tenth of a degree, so twenty give 2 degrees. The heading starts at 90
  // and must gain more than 3 degrees in ten seconds.
  for (int i = 0; i < 20; ++i) c.Click("Rudder Trim", "trim knob right");
  c.Advance(10.0);
  EXPECT_GT(c.Get(Var::MagneticHeading_deg), 93.0) << "2 degrees of right trim";
}

} // namespace
