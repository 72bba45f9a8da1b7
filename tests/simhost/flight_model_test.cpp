// The host's flight model: an airliner's forces flown through the autopilot's modes, and everything
// the displays read kept consistent with them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/units.h"
#include "simhost/aircraft_data.h"
#include "simhost/event_effects.h"
#include "simhost/flight_model.h"
#include "simhost/host.h"
#include "simhost/navaids.h"
#include "simhost/systems.h"

namespace {

using host::Var;

using host::units::kFeetPerMetre;
// Turns a raw vertical speed into feet per minute: dividing by the raw units per metre per second
// gives m/s, then come feet and 60 seconds. Dividing by it turns feet per minute back into raw, as
// the tests do when they set a climb or a sink.
constexpr double kFpmPerRaw = kFeetPerMetre * 60.0 / host::units::kVerticalSpeedRawPerMps;
// With 60 nautical miles to a degree of latitude, this turns a difference in latitude into metres.
constexpr double kMetresPerNm = host::units::kMetresPerNauticalMile;
using host::units::kLatitudeRawPerDegree;

// For the approach test, which does not use the fixture. Inside Flight the member of the same name
// hides it.
double Fpm(const simhost::Host& h) { return h.Get(Var::VerticalSpeed_raw) * kFpmPerRaw; }

// A new host for each test, standing on the ground with the parking brake set until a test says
// otherwise. Tests write the starting state with Set and let the model fly on from there.
class Flight : public ::testing::Test {
 protected:
  Flight() : h(Options()) {}
  // Static because the constructor calls it to build h, before any member exists.
  static simhost::HostOptions Options() {
    simhost::HostOptions o;
    o.flight_model = true;
    return o;
  }
  double Fpm() const { return h.Get(Var::VerticalSpeed_raw) * kFpmPerRaw; }
  double Ias() const { return h.Get(Var::IndicatedAirspeed_kt); }
  // Opens the fuel and sets N2 to 80, so a test begins with engines past their start and need not
  // wait for one.
  void EnginesRunning() {
    for (Var v : {Var::Engine1MasterLever_bool, Var::Engine2MasterLever_bool}) h.Set(v, 1);
    for (Var v : {Var::Engine1N2_pct, Var::Engine2N2_pct}) h.Set(v, 80);
  }
  // Airborne at 8000 ft, 250 kt, heading 350, clean, engines running, the autopilot and the
  // autothrust holding 250 kt and 8000 ft.
  void Cruise() {
    EnginesRunning();
    h.Set(Var::OnGround_bool, 0);
    h.Set(Var::ParkingBrake_raw, 0);
    h.Set(Var::GearHandleDown_bool, 0);
    // The gear positions are set as well as the handle, so the aircraft is clean at once and has
    // no gear still travelling in the wind.
    for (Var v : {Var::NoseGearPosition_pos16k, Var::LeftGearPosition_pos16k, Var::RightGearPosition_pos16k})
      h.Set(v, 0);
    h.Set(Var::IndicatedAltitude_ft, 8000);
    h.Set(Var::IndicatedAirspeed_kt, 250);
    h.Set(Var::MagneticHeading_deg, 350);
    h.Set(Var::AutopilotEngaged_bool, 1);
    h.Set(Var::AutopilotAltitudeHold_bool, 1);
    h.Set(Var::AutopilotAltitudeTarget_ft, 8000);
    h.Set(Var::AutothrustArmed_bool, 1);
    h.Set(Var::AutopilotAirspeedHold_bool, 1);
    h.Set(Var::AutopilotAirspeedTarget_kt, 250);
    h.Advance(60); // settled: the levers where level flight at 250 kt needs them
  }
  // An event as the module sends it: its effect on the host's variables, then the systems'.
  void Send(host::Event event, int32_t value) {
    // The variables change first, so the systems' handler already sees the new target or mode.
    // Tests use this instead of Set where the model must learn of the event and not just find a
    // new value.
    simhost::ApplyEventEffect(h, host::Number(event), value);
    simhost::SystemsEvent(h, host::Number(event), value);
  }
  simhost::Host h;
};

// Speed and latitude are compared exactly: the brake must hold the aircraft still, without even a
// small creep per frame.
TEST_F(Flight, AParkedAircraftStaysPutEvenAtTakeoffThrust) {
  EnginesRunning();
  h.Set(Var::Engine1ThrottleLever_ratio, 1);
  h.Set(Var::Engine2ThrottleLever_ratio, 1);
  const double latitude = h.Get(Var::Latitude_raw);
  h.Advance(20);
  EXPECT_EQ(Ias(), 0.0) << "the parking brake is set at the gate";
  EXPECT_EQ(h.Get(Var::Latitude_raw), latitude);
}

TEST_F(Flight, TakeoffThrustRollsLiftsOffAndClimbsAwayAtTheTakeoffSpeed) {
  EnginesRunning();
  h.Set(Var::ParkingBrake_raw, 0);
  // Handle and surface are set alike, so the flaps are already out when the roll begins.
  h.Set(Var::FlapHandle_pos16k, 4096); // CONF 1
  h.Set(Var::FlapSurface_pos16k, 4096);
  h.Set(Var::Engine1ThrottleLever_ratio, 1);
  h.Set(Var::Engine2ThrottleLever_ratio, 1);
  const double start = h.Get(Var::Latitude_raw);
  double lift_off_s = 0;
  while (h.Get(Var::OnGround_bool) != 0 && h.Time() < 90) h.RunFrame();
  // The loop gives up at 90 s, so an aircraft that never lifts off fails the limits below and does
  // not hang the test.
  lift_off_s = h.Time();
  // Only latitude is measured, so this is the northward part of the roll.
  const double roll_m = (h.Get(Var::Latitude_raw) - start) / kLatitudeRawPerDegree * 60 * kMetresPerNm;
  // An airliner of this class at this weight: 25 to 45 s and 0.9 to 2.2 km to lift off, near 140 kt.
  EXPECT_GT(lift_off_s, 25);
  EXPECT_LT(lift_off_s, 45);
  EXPECT_GT(roll_m, 900);
  EXPECT_LT(roll_m, 2200);
  EXPECT_NEAR(Ias(), 140, 15);
  h.Advance(30);
  EXPECT_GT(h.Get(Var::IndicatedAltitude_ft), 1000);
  EXPECT_GT(h.Get(Var::Pitch_deg), 10.0) << "nose up in the climb";
  // The expected speed follows the model's own stall speed and so its weight and flaps. A stall
  // speed of 120 kt, for example, would ask for 1.13 * 120 + 10 = 145.6 kt.
  EXPECT_NEAR(Ias(), 1.13 * h.Flight().stall_speed_kt + 10, 8) << "the flight director's V2 + 10";
}

TEST_F(Flight, AltitudeHoldClimbsAtTheSetRateAndLevelsOffOnTarget) {
  Cruise();
  h.Set(Var::AutopilotAltitudeTarget_ft, 10000);
  h.Set(Var::AutopilotVerticalSpeedTarget_fpm, 1500);
  double highest = 0, fastest = 0;
  // At 18 frames a second this is three minutes. 2000 ft at 1500 ft/min take about 80 s, which
  // leaves time to level off and settle.
  for (int i = 0; i < 18 * 180; ++i) {
    h.RunFrame();
    // The peaks are kept frame by frame, since an overshoot that was flown back would not show in
    // the final altitude.
    highest = std::max(highest, h.Get(Var::IndicatedAltitude_ft));
    fastest = std::max(fastest, Fpm());
  }
  EXPECT_NEAR(fastest, 1500, 30) << "no faster than the vertical speed target";
  EXPECT_LT(highest, 10000 + 20) << "no overshoot worth the name";
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 10000, 5);
  EXPECT_NEAR(Ias(), 250, 3) << "the autothrust held the speed through the climb";
  EXPECT_GT(h.Get(Var::Engine1N1_pct), 50) << "level at 250 kt takes thrust";
}

// Without the altitude hold the autopilot changes level when asked, by a new altitude target or the
// hold's release, as the managed altitude asks. Up at climb thrust, the pitch flying the speed; down at idle; level on the
// target, then held.
TEST_F(Flight, ALevelChangeClimbsOrDescendsToItsTargetAndHoldsIt) {
  Cruise();
  // Cruise left the hold on, so this toggle releases it; the assertion after it stops the test if
  // it did not, as the rest depends on it.
  Send(host::Event::AltitudeHoldToggle, 0);
  ASSERT_EQ(h.Get(Var::AutopilotAltitudeHold_bool), 0);
  h.Advance(30);
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 8000, 1) << "the hold released on its own target: level";

  struct Case {
    double target_ft, lever;
  };
  // Both cases fly on the same host, so the second starts from the 12000 ft the first reached and
  // descends 6000 ft.
  for (const Case c : {Case{.target_ft = 12000, .lever = 0.85}, Case{.target_ft = 6000, .lever = 0.0}}) {
    SCOPED_TRACE(c.target_ft);
    const double from = h.Get(Var::IndicatedAltitude_ft);
    Send(host::Event::SetAltitudeTarget, static_cast<int32_t>(c.target_ft));
    // Short enough to be still on the way, where the lever must stand exactly at its climb or idle
    // setting.
    h.Advance(40);
    EXPECT_EQ(h.Get(Var::Engine1ThrottleLever_ratio), c.lever) << "climb thrust up, idle down";
    EXPECT_NEAR(Ias(), 250, 5) << "the pitch flies the speed";
    EXPECT_GT(std::fabs(Fpm()), 800);
    EXPECT_EQ(Fpm() > 0, c.target_ft > from);
    double beyond = 0;
    for (int i = 0; i < 18 * 300; ++i) {
      h.RunFrame();
      // The sign makes an overshoot positive either way: 12020 ft on the climb to 12000 and 5980
      // ft on the descent to 6000 both count as 20. Values short of the target are negative and
      // leave the maximum at 0.
      beyond = std::max(beyond, (h.Get(Var::IndicatedAltitude_ft) - c.target_ft) * (c.target_ft > from ? 1 : -1));
    }
    EXPECT_LT(beyond, 20) << "no overshoot worth the name";
    EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), c.target_ft, 1) << "captured and held";
    EXPECT_NEAR(Fpm(), 0, 1);
    EXPECT_NEAR(Ias(), 250, 3) << "the autothrust flies the speed again";
  }
}

// The autopilot still has its altitude and speed holds but no thrust to meet them, so it must
// choose which to give up.
TEST_F(Flight, EnginesOutTheAircraftGlidesDownAboveItsLowestSpeed) {
  Cruise();
  for (Var v : {Var::Engine1MasterLever_bool, Var::Engine2MasterLever_bool}) h.Set(v, 0);
  // Starts above any speed flown here, so the first frame replaces it.
  double lowest = 1000;
  for (int i = 0; i < 18 * 240; ++i) {
    h.RunFrame();
    lowest = std::min(lowest, Ias());
  }
  EXPECT_LT(h.Get(Var::Engine1N1_pct), 1.0);
  EXPECT_LT(h.Get(Var::IndicatedAltitude_ft), 8000 - 3000)
      << "slowed to its lowest speed, then four minutes of gliding";
  EXPECT_LT(Fpm(), -500);
  // The floor moves with the stall speed: at 145 kt it would be 1.23 * 145 - 5, about 173 kt.
  EXPECT_GT(lowest, 1.23 * h.Flight().stall_speed_kt - 5) << "the pitch law gives up height, not speed";
  EXPECT_EQ(h.Get(Var::StallWarning_bool), 0.0);
}

TEST_F(Flight, IdleThrustAt60KnotsStallsAndSinks) {
  Cruise();
  // Autopilot and autothrust are both switched off, or they would work against the low speed this
  // test sets.
  h.Set(Var::AutopilotEngaged_bool, 0);
  h.Set(Var::AutothrustArmed_bool, 0);
  h.Set(Var::Engine1ThrottleLever_ratio, 0);
  h.Set(Var::Engine2ThrottleLever_ratio, 0);
  h.Set(Var::IndicatedAirspeed_kt, 60);
  // One frame has to be enough for the warning; the sink needs time to build up and is checked
  // later.
  h.RunFrame();
  EXPECT_EQ(h.Get(Var::StallWarning_bool), 1.0);
  EXPECT_LT(h.Get(Var::StallMonitor_raw), 25000) << "below the cockpit's stall warning threshold";
  h.Advance(5);
  EXPECT_LT(Fpm(), -1000) << "the wing no longer carries the weight";
  EXPECT_LT(h.Get(Var::IndicatedAltitude_ft), 8000);
}

TEST_F(Flight, BrakesAt140KnotsStopTheAircraftOverAPlausibleDistance) {
  // The parking brake is released so that the stop comes from the two pedals. The aircraft is on
  // the ground from the start, as Cruise is not called.
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::IndicatedAirspeed_kt, 140);
  h.Set(Var::LeftBrake_raw, host::units::kFullBrake);
  h.Set(Var::RightBrake_raw, host::units::kFullBrake);
  const double start = h.Get(Var::Latitude_raw);
  // The first frame is checked on its own, because a model that simply zeroed the speed would
  // still pass the loop.
  h.RunFrame();
  EXPECT_GT(Ias(), 135) << "no stop in one frame";
  while (Ias() > 0 && h.Time() < 120) h.RunFrame();
  const double stop_m = (h.Get(Var::Latitude_raw) - start) / kLatitudeRawPerDegree * 60 * kMetresPerNm;
  // 140 kt is 72 m/s. A steady 0.45 g would stop that in about 16 s and 590 m, well inside both
  // ranges.
  EXPECT_GT(h.Time(), 12);
  EXPECT_LT(h.Time(), 25);
  EXPECT_GT(stop_m, 450) << "full braking on a dry runway: 0.4 to 0.5 g";
  EXPECT_LT(stop_m, 900);
}

TEST_F(Flight, HeadingHoldTurnsTheShorterWayBankingRightThenLevelsTheWings) {
  Cruise();
  h.Set(Var::AutopilotHeadingHold_bool, 1);
  h.Set(Var::AutopilotHeadingTarget_deg, 20); // 30 degrees right, through north
  double steepest = 0;
  bool crossed_north = false;
  double previous = h.Get(Var::MagneticHeading_deg);
  for (int i = 0; i < 18 * 60; ++i) {
    h.RunFrame();
    const double heading = h.Get(Var::MagneticHeading_deg);
    // Passing north shows as a drop of nearly 360 from one frame to the next. The long way round
    // to the left goes down in small steps and would never set this.
    crossed_north = crossed_north || heading < previous - 180;
    previous = heading;
    // Right bank is negative, so the steepest right bank is the minimum.
    steepest = std::min(steepest, h.Get(Var::Bank_deg));
    EXPECT_LE(h.Get(Var::Bank_deg), 0.01) << "a right turn banks right: negative";
  }
  EXPECT_TRUE(crossed_north);
  EXPECT_NEAR(steepest, -25, 0.5);
  EXPECT_NEAR(h.Get(Var::MagneticHeading_deg), 20, 0.3);
  EXPECT_NEAR(h.Get(Var::Bank_deg), 0, 0.5);
  // The wrapped copy holds the same angle from 0 up to 360: a bank of -25 reads 335.
  EXPECT_NEAR(h.Get(Var::BankAngleWrapped_deg), std::fmod(h.Get(Var::Bank_deg) + 360, 360), 1e-9);
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 8000, 30) << "the turn costs no height";
}

TEST_F(Flight, MachHoldFliesTheSpeedOfItsMachNumber) {
  Cruise();
  // The airspeed hold is released first, so that only the Mach hold commands the speed.
  h.Set(Var::AutopilotAirspeedHold_bool, 0);
  h.Set(Var::AutopilotMachHold_bool, 1);
  h.Set(Var::AutopilotMachTarget_mach, 0.78);
  // Altitude and target are moved together, so the aircraft is level at 35000 ft at once and the
  // two minutes go to settling the speed.
  h.Set(Var::IndicatedAltitude_ft, 35000);
  h.Set(Var::AutopilotAltitudeTarget_ft, 35000);
  h.Set(Var::IndicatedAirspeed_kt, 260);
  h.Advance(120);
  EXPECT_NEAR(h.Get(Var::MachNumber_raw) * host::units::kMachPerMachRaw, 0.78, 0.005);
  EXPECT_LT(Ias(), 300) << "high up, Mach 0.78 is a low indicated speed";
  EXPECT_GT(h.Get(Var::GroundSpeed_fps) * host::units::kKnotsPerFootPerSecond, Ias()) << "true speed above indicated";
  const double flow_kgh =
      (h.Get(Var::Engine1FuelFlow_pph) + h.Get(Var::Engine2FuelFlow_pph)) * host::units::kKilogramsPerPound;
  // The band of 15 % is 2125 to 2875 kg an hour for both engines together.
  EXPECT_NEAR(flow_kgh, 2500, 2500 * 0.15) << "an airliner of this class cruising";
}

TEST_F(Flight, FuelBurnsAndTheAircraftGetsLighter) {
  Cruise();
  const double mass = h.Flight().mass_kg;
  h.Advance(600);
  // 200 kg in ten minutes is 1200 kg an hour.
  EXPECT_LT(h.Flight().mass_kg, mass - 200) << "ten minutes at more than a tonne an hour";
}

TEST_F(Flight, WithoutTheAutopilotTheAircraftKeepsItsPath) {
  Cruise();
  h.Set(Var::AutopilotEngaged_bool, 0);
  // The climb is set as a starting state, with no target to hold it. The autothrust stays armed
  // and keeps the speed. 500 ft/min for 6 s is 50 ft, hence the 8050 below.
  h.Set(Var::VerticalSpeed_raw, 500 / kFpmPerRaw);
  h.Advance(6);
  EXPECT_NEAR(h.Get(Var::MagneticHeading_deg), 350, 1e-9);
  EXPECT_NEAR(Fpm(), 500, 100) << "the climb the thrust pays for at the speed held";
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 8050, 10.0);
}

// Several variables describe the same thing in other units or from another reference, and all must
// come from one state. True heading is magnetic plus variation: 350 - 5 = 345. Radio altitude is
// height less ground: about 2438 - 100 = 2338 m.
TEST_F(Flight, DerivedValuesAgreeWithEachOther) {
  Cruise();
  h.Set(Var::MagneticVariation_deg, -5);
  h.Set(Var::GroundElevation_raw, 100 * host::units::kElevationRawPerMetre);
  h.Set(Var::WindSpeed_kt, 0);
  h.RunFrame();
  EXPECT_NEAR(h.Get(Var::TrueHeading_deg), 345, 1e-6);
  EXPECT_NEAR(h.Get(Var::RadioAltitude_m), 8000 / kFeetPerMetre - 100, 1);
  EXPECT_NEAR(h.Get(Var::GroundSpeedMetric_mps) / host::units::kMetresPerSecondPerKnot,
              h.Get(Var::GroundSpeed_fps) * host::units::kKnotsPerFootPerSecond, 0.01);
  EXPECT_EQ(h.Get(Var::LateralSpeed_fps), 0.0) << "no wind, no drift";
  h.Set(Var::WindSpeed_kt, 20);
  // 345 + 90 is 75, so the wind blows straight across from the right, and a negative lateral speed
  // means drift to the left.
  h.Set(Var::WindDirection_deg, 75); // from the right of a 345 true heading
  h.RunFrame();
  EXPECT_LT(h.Get(Var::LateralSpeed_fps), 0.0) << "pushed to the left";
  EXPECT_LT(h.Get(Var::StaticAirTemperature_degc), 0.0) << "cold at 8000 ft";
}

TEST_F(Flight, ASinkingAircraftLandsAndTheReversersSlowIt) {
  Cruise();
  h.Set(Var::AutopilotEngaged_bool, 0);
  h.Set(Var::AutothrustArmed_bool, 0);
  h.Set(Var::IndicatedAltitude_ft, 60);
  h.Set(Var::IndicatedAirspeed_kt, 140);
  h.Set(Var::VerticalSpeed_raw, -600 / kFpmPerRaw);
  // 600 ft/min is 10 ft a second, so at that rate 60 ft are gone in 6 s, and the ten seconds leave
  // time to be on the ground.
  h.Advance(10);
  EXPECT_EQ(h.Get(Var::OnGround_bool), 1.0);
  // The test sets no ground elevation, so 937 has to match the raw elevation the host starts with.
  EXPECT_NEAR(h.Get(Var::IndicatedAltitude_ft), 937 / host::units::kElevationRawPerMetre * kFeetPerMetre, 0.01)
      << "on the ground elevation";
  EXPECT_EQ(Fpm(), 0.0);
  // Negative lever values ask for reverse thrust.
  h.Set(Var::Engine1ThrottleLever_ratio, -1);
  h.Set(Var::Engine2ThrottleLever_ratio, -1);
  const double rolling = Ias();
  h.Advance(10);
  EXPECT_GT(h.Get(Var::Engine1Reverser_ratio), 0.5);
  EXPECT_LT(Ias(), rolling - 15) << "reverse thrust and drag, no brakes";
  EXPECT_GT(Ias(), 0.0);
}

// Position, speed and heading are carried from frame to frame, so one NaN let in would stay for
// good. The inputs cover NaN, infinity and a finite value far out of range, and each output listed
// must still be finite after a second of frames.
TEST_F(Flight, NonsenseInputsNeverTurnIntoNonsenseOutputs) {
  Cruise();
  h.Set(Var::IndicatedAirspeed_kt, NAN);
  h.Set(Var::MagneticHeading_deg, INFINITY);
  h.Set(Var::AutopilotHeadingHold_bool, 1);
  h.Set(Var::AutopilotHeadingTarget_deg, NAN);
  h.Set(Var::FlapSurface_pos16k, -1e300);
  h.Set(Var::LeftTankQuantity_gal, INFINITY);
  h.Advance(1);
  for (Var v : {Var::IndicatedAirspeed_kt, Var::MagneticHeading_deg, Var::Bank_deg, Var::MachNumber_raw,
                Var::Latitude_raw, Var::Longitude_raw, Var::Pitch_deg, Var::IndicatedAltitude_ft})
    EXPECT_TRUE(std::isfinite(h.Get(v))) << host::FindVariable(host::Number(v))->name;
}

// Brake off and N1 at 96 would set the aircraft rolling if the model ran. Without the option the
// speed has to stay exactly 0, so that tests which set their own values keep them.
TEST(FlightModel, IsOffUnlessAsked) {
  simhost::Host h;
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::Engine1N1_pct, 96);
  h.Advance(5);
  EXPECT_EQ(h.Get(Var::IndicatedAirspeed_kt), 0.0);
}

// The aircraft file: every entry once, known and possible; a refusal names the file and line.
TEST(AircraftFile, TheCommittedAircraftReadsAndFliesThePublishedSpeeds) {
  const simhost::AircraftData& a = simhost::DefaultAircraft();
  EXPECT_DOUBLE_EQ(a.wing_area_m2, 122.6);
  EXPECT_DOUBLE_EQ(a.max_takeoff_mass_kg, 78000);
  EXPECT_NEAR(a.ThrustN(96, 1.0, 0.0), 120000, 1);
  EXPECT_NEAR(a.thrust_share.At(19.5), 0.035, 1e-9);
  // 0.125 lies midway between two flap positions, so a straight line between their lift values
  // gives 1.775.
  EXPECT_NEAR(a.max_lift.At(0.125), (1.50 + 2.05) / 2, 1e-9) << "between two flap positions";
}

// A change is an entry's name followed by its new values, and message is a part of the text the
// refusal must contain. The message "no entry" also means that no line number is expected.
struct BadFile {
  const char* change; // replaces the line of the entry it names; alone, removes it; after '+', is added
  const char* message;
};

class AircraftRefusal : public ::testing::TestWithParam<BadFile> {};

// The committed file is read and one thing is changed in memory, so the refusal can only be due to
// that change and the file on disk is left alone.
TEST_P(AircraftRefusal, NamesTheFileAndLine) {
  std::ifstream in(std::filesystem::path(MIRL_DATA_DIR) / "aircraft" / "a320.cfg");
  std::string text, line;
  std::string change = GetParam().change;
  const bool added = change[0] == '+';
  if (added) change.erase(0, 1);
  // With no space in the change, find gives npos and the whole text becomes the name; a later
  // comparison takes that as a request to remove the entry.
  const std::string name = change.substr(0, change.find(' '));
  int at = 0, n = 0;
  bool replaced = false;
  while (std::getline(in, line)) {
    ++n;
    // The space after the name keeps an entry from matching a longer one that begins with the same
    // letters.
    if (!added && !replaced && line.rfind(name + " ", 0) == 0) {
      // A removed entry leaves an empty line, so the lines after it keep their numbers.
      line = change == name ? "" : change;
      replaced = true;
      at = n;
    }
    text += line + "\n";
  }
  // Reached by a change marked '+' and by a name the file does not have, such as wing_span_m. Both
  // go on a new last line, one past the n lines read.
  if (!replaced) {
    text += change + "\n";
    at = n + 1;
  }
  try {
    simhost::ParseAircraft(text, "a320.cfg");
    FAIL() << "accepted: " << change;
  } catch (const simhost::AircraftError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    if (std::string(GetParam().message) != "no entry") {
      EXPECT_EQ(what.rfind("a320.cfg:" + std::to_string(at) + ":", 0), 0u) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, AircraftRefusal,
                         ::testing::Values(BadFile{"wing_span_m 34", "unknown entry"},
                                           BadFile{"wing_area_m2 -5", "outside"},
                                           BadFile{"wing_area_m2 lots", "not a number"},
                                           BadFile{"wing_area_m2", "no entry"},
                                           BadFile{"payload_kg 40000", "exceed the maximum takeoff mass"},
                                           BadFile{"thrust_share 0 0.5 1", "numbers for"},
                                           BadFile{"flap_positions 0 0.5 0.25 0.75 1", "greater than the one before"},
                                           BadFile{"rotation_speed_factor 1.1 1.2", "takes one number"},
                                           BadFile{"+gear_drag 0.01", "given twice"}));

} // namespace

namespace {

// An ILS approach on the real station of the navigation data: Marseille's runway 13L (ML, 110.30),
// joined at 3000 ft 12 NM out, 8 degrees north of the centre line, closing it at 30 degrees, the localiser and glide slope held,
// the flare flown by radio altitude: the wheels touch in the runway's touchdown zone, on its centre
// line, gently.
TEST(IlsApproach, CapturesTheLocaliserAndGlideSlopeOfTheRealStationAndLandsOnTheRunway) {
  // Built here and not taken from the Flight fixture, because this host also needs the navigation
  // data. The same data is read again below, so the expected runway and the station the host
  // receives come from one source.
  simhost::Host h({.flight_model = true, .navigation_data = simhost::DefaultNavigationData()});
  const simhost::NavaidTable stations = simhost::NavaidTable::Read(simhost::DefaultNavigationData());
  const simhost::Navaid* ml = nullptr;
  // Stations can share a frequency, so the identifier decides. ml points into the table, which
  // therefore has to live as long as the test uses it.
  for (const simhost::Navaid* n : stations.OnVhf(11030))
    if (n->identifier == "ML") ml = n;
  ASSERT_NE(ml, nullptr);
  ASSERT_TRUE(ml->has_glide_slope);
  const double threshold_lat = ml->glide_slope.threshold_latitude_deg,
               threshold_lon = ml->glide_slope.threshold_longitude_deg;
  const double course_true_deg = ml->course_true_deg, variation_deg = 2.0;
  // The bearing from the threshold back to the starting point, in radians: the reverse of the
  // runway's course, turned by 8 degrees.
  const double back = (course_true_deg + 180.0 + 8.0) * 3.14159265358979 / 180.0; // within the localiser's beam
  // A degree of longitude shrinks with the cosine of the latitude. The start divides by this to
  // turn east miles into degrees, and the landing check multiplies by it to go back.
  const double cos_lat = std::cos(threshold_lat * 3.14159265358979 / 180.0);
  // 12 NM at 60 NM to the degree is 0.2 degrees, split into its north and east parts.
  h.Set(Var::Latitude_raw, (threshold_lat + 12.0 * std::cos(back) / 60.0) * host::units::kLatitudeRawPerDegree);
  h.Set(Var::Longitude_raw,
        (threshold_lon + 12.0 * std::sin(back) / 60.0 / cos_lat) * host::units::kLongitudeRawPerDegree);
  h.Set(Var::GroundElevation_raw, 74 / kFeetPerMetre * host::units::kElevationRawPerMetre);
  h.Set(Var::MagneticVariation_deg, variation_deg);
  h.Set(Var::OnGround_bool, 0);
  h.Set(Var::ParkingBrake_raw, 0);
  h.Set(Var::IndicatedAltitude_ft, 3000);
  h.Set(Var::IndicatedAirspeed_kt, 140);
  h.Set(Var::MagneticHeading_deg, 160); // closing the localiser at 30 degrees
  h.Set(Var::FlapHandle_pos16k, host::units::kFullTravel);
  h.Set(Var::FlapSurface_pos16k, host::units::kFullTravel);
  for (Var v : {Var::Engine1MasterLever_bool, Var::Engine2MasterLever_bool}) h.Set(v, 1);
  for (Var v : {Var::Engine1N2_pct, Var::Engine2N2_pct}) h.Set(v, 80);
  // Binary-coded decimal without the leading 1: the hexadecimal digits 1030 stand for 110.30.
  h.Set(Var::Nav1ActiveFrequency_bcd, 0x1030); // 110.30
  // The course is set as magnetic, true less the variation, to agree with the variation given
  // above.
  h.Set(Var::Nav1Course_deg, course_true_deg - variation_deg);
  h.Set(Var::AutopilotEngaged_bool, 1);
  h.Set(Var::AutopilotAltitudeHold_bool, 1);
  h.Set(Var::AutopilotAltitudeTarget_ft, 3000);
  h.Set(Var::AutothrustArmed_bool, 1);
  h.Set(Var::AutopilotAirspeedHold_bool, 1);
  h.Set(Var::AutopilotAirspeedTarget_kt, 140);
  h.Set(Var::AutopilotLocaliserHold_bool, 1);
  h.Set(Var::AutopilotGlideslopeHold_bool, 1);
  // The receiver's values are written as time advances, so a second is run before the identifier
  // is read.
  h.Advance(1);
  EXPECT_EQ(h.GetText(Var::Nav1Ident_text), "ML") << "the station of the navigation data";

  bool localiser_captured = false, descending_on_the_path = false;
  double sink_fpm = 0.0;
  // 12 NM at 140 kt take about 310 s, so the limit of 600 s only ends an approach that never
  // lands.
  while (h.Get(Var::OnGround_bool) == 0 && h.Time() < 600) {
    if (h.Get(Var::LocaliserValid_bool) != 0 && std::fabs(h.Get(Var::LocaliserDeviation_raw)) < 0.05)
      localiser_captured = true;
    // Counted only after the localiser and only while sinking at more than 500 ft/min, so crossing
    // the glide slope in level flight is not taken for following it.
    if (localiser_captured && h.Get(Var::GlideslopeValid_bool) != 0 && Fpm(h) < -500 &&
        std::fabs(h.Get(Var::GlideslopeDeviation_raw)) < 0.1)
      descending_on_the_path = true;
    // Kept from before the frame, because touching down sets the vertical speed to 0 and the sink
    // at contact would be lost.
    sink_fpm = Fpm(h);
    h.RunFrame();
  }
  EXPECT_TRUE(localiser_captured);
  EXPECT_TRUE(descending_on_the_path);
  ASSERT_EQ(h.Get(Var::OnGround_bool), 1.0) << "landed";
  EXPECT_GT(sink_fpm, -400) << "a flare, not an arrival";
  // Where: along the runway from its threshold, and off its centre line.
  const double lat = h.Get(Var::Latitude_raw) / host::units::kLatitudeRawPerDegree;
  const double lon = h.Get(Var::Longitude_raw) / host::units::kLongitudeRawPerDegree;
  const double north_m = (lat - threshold_lat) * 60 * kMetresPerNm,
               east_m = (lon - threshold_lon) * 60 * kMetresPerNm * cos_lat;
  const double course = course_true_deg * 3.14159265358979 / 180.0;
  // The offset north and east is projected on the runway's direction and on the line to its right.
  // For a course of 90 degrees, along is the east part and across is minus the north part, so a
  // point north of the centre line comes out negative, to the left.
  const double along_m = north_m * std::cos(course) + east_m * std::sin(course);
  const double across_m = -north_m * std::sin(course) + east_m * std::cos(course);
  EXPECT_GT(along_m, 150) << "past the threshold";
  EXPECT_LT(along_m, 900) << "in the touchdown zone of a 3500 m runway";
  EXPECT_LT(std::fabs(across_m), 25) << "on the centre line";
}

} // namespace
