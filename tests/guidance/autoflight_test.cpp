// The autoflight logic as the FCU callback runs it every frame: flight phases, managed speed and
// altitude targets, autoland with flare and roll-out, the retard callout and the disconnect memos.
#include <string>
#include <vector>

#include "host/units.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

using namespace guidance_test;

// The host's Mach variable for a Mach number.
constexpr double MachRaw(double mach) { return mach * host::units::kMachRawPerMach; }
// Heights are mostly given in feet here, while the host variables for radio altitude and decision
// height are in metres: 30 ft is 9.144 m.
constexpr double kMetresPerFoot = 1.0 / host::units::kFeetPerMetre;
constexpr double kFpsPerKnot = 1.0 / host::units::kKnotsPerFootPerSecond;

// These tests act as the simulator: they set host variables and gauge state, run frames, and check
// states, events and sounds. State such as the flight phase and autoland carries over from frame
// to frame, so the order of the steps in a test matters.
class Autoflight : public Glareshield {
 protected:
  // The E/WD builds the flap table with its default six positions.
  Autoflight() : Glareshield(Panel{"KB", "FCU", "E/WD"}) {}

  void SetUp() override {
    Glareshield::SetUp();
    // Above the highest target in the speed table, 307.5 kt, so the cap stays out of the way
    // unless a test lowers it.
    c.Host().SetState("MaxSpeed", 350.0);
  }

  // Airborne in a phase that stays: no cruise altitude is entered.
  void InPhase(int phase, double altitude_ft, double ias_kt, double mach) {
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::RadioAltitude_m, altitude_ft * kMetresPerFoot);
    c.Set(Var::IndicatedAltitude_ft, altitude_ft);
    c.Set(Var::IndicatedAirspeed_kt, ias_kt);
    c.Set(Var::MachNumber_raw, MachRaw(mach));
    c.Frame(); // on the ground the phase would be 0; this frame makes it 1 and the next keeps what is set
    c.Host().SetState("FlightPhase", phase);
    c.Frame();
  }

  // Every condition of the autoland engagement but the radio height.
  void ReadyForAutoland() {
    // Leaves the aircraft at 1000 ft with the decision height at 200 ft, so a test engages
    // autoland just by lowering the radio altitude. Autobrake setting 3 counts as not off, and
    // setting 1 is the off case in AutolandNeedsEveryCondition. The events and sounds of this
    // frame are dropped.
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::AutopilotEngaged_bool, 1);
    c.Set(Var::AutobrakeSetting_enum, 3);
    c.Set(Var::AutopilotGlideslopeHold_bool, 1);
    c.Set(Var::AutopilotLocaliserHold_bool, 1);
    c.Set(Var::Nav1IsLandingSystem_bool, 1);
    c.Set(Var::GlideslopeValid_bool, 1);
    c.Set(Var::LocaliserValid_bool, 1);
    c.Set(Var::AutothrustArmed_bool, 1);
    c.Set(Var::DecisionHeight_m, 200.0 * kMetresPerFoot);
    c.Set(Var::RadioAltitude_m, 1000.0 * kMetresPerFoot);
    c.Host().SetState("Autopilot2Engaged", 1);
    c.Frame();
    Forget();
  }
};

struct SpeedCase {
  int phase;
  double altitude_ft;
  double ias_kt, mach; // the speed of Mach 0.82 is ias x 0.82 / mach
  double target_kt;
};

// Above the crossover the Mach speed is below 280 kt: cruise holds at least 280, climb and descent at most.
const SpeedCase kSpeedCases[] = {
    {1, 9999, 250, 0.40, 240.0},      {1, 20000, 300, 0.80, 280.0},  {1, 36000, 250, 0.80, 256.25},
    {2, 9000, 250, 0.40, 240.0},      {2, 20000, 300, 0.80, 307.5},  {2, 36000, 250, 0.80, 280.0},
    {3, 11999, 250, 0.40, 240.0},     {3, 13000, 250, 0.40, 260.0},  {3, 14000, 300, 0.80, 280.0},
    {3, 36000, 250, 0.80, 256.25},
};

TEST_F(Autoflight, ManagedSpeedTargetFollowsThePhaseAndAltitude) {
  c.Set(Var::IndicatedAltitude_ft, 20000.0);
  c.Frame();
  EXPECT_EQ(c.StateNumber("ManagedSpeedTarget"), 0.0) << "on the ground";
  // Climb, phase 1, takes the smaller of 280 and the Mach 0.82 speed: 300 x 0.82 / 0.80 is 307.5,
  // so 280 wins, while 250 gives 256.25. Cruise, phase 2, takes the larger, so the same inputs
  // give 307.5 and 280. Lower down fixed speeds apply, such as 240 at 11999 ft and 260 at 13000 ft
  // in descent.
  for (const SpeedCase& k : kSpeedCases) {
    SCOPED_TRACE("phase " + std::to_string(k.phase) + " at " + std::to_string(k.altitude_ft) + " ft");
    InPhase(k.phase, k.altitude_ft, k.ias_kt, k.mach);
    EXPECT_EQ(c.State("FlightPhase"), std::to_string(k.phase));
    EXPECT_NEAR(c.StateNumber("ManagedSpeedTarget"), k.target_kt, 1e-6);
  }
}

TEST_F(Autoflight, MaximumSpeedCapsTheTargetWithAMargin) {
  // The target without a cap would be 280. As that exceeds 250, the result is 95 % of the maximum,
  // 237.5.
  c.Host().SetState("MaxSpeed", 250.0);
  InPhase(1, 20000, 300, 0.80);
  EXPECT_NEAR(c.StateNumber("ManagedSpeedTarget"), 237.5, 1e-9);
  // 280 merely equals the target, so the margin is not taken off either; 95 % of it would be 266.
  c.Host().SetState("MaxSpeed", 280.0); // not exceeded: no cap
  c.Frame();
  EXPECT_NEAR(c.StateNumber("ManagedSpeedTarget"), 280.0, 1e-9);
}

TEST_F(Autoflight, AMaximumSpeedNotYetKnownCapsNothing) {
  // Taken as a real limit, zero would pull the target down to 0 instead of leaving it at 240.
  c.Host().SetState("MaxSpeed", 0.0); // the PFD has not drawn its maximum speed strip yet
  InPhase(1, 5000, 250, 0.40);
  EXPECT_NEAR(c.StateNumber("ManagedSpeedTarget"), 240.0, 1e-9);
}

TEST_F(Autoflight, FlapSpeedsWinEvenOverALowerMaximumSpeed) {
  struct FlapCase {
    int configuration;
    double speed_kt;
  };
  // Configuration 1 lies at 16384 / 5 = 3276.8 and counts from 3271.8, so the value set for it,
  // 3272.8, is one unit inside. The maximum of 150 kt is lower than the slowest of these speeds,
  // 160, so a cap applied after the flap speed would show in every row.
  const FlapCase flaps[] = {{1, 220}, {2, 200}, {3, 185}, {4, 170}, {5, 160}};
  c.Host().SetState("MaxSpeed", 150.0);
  InPhase(1, 5000, 250, 0.40);
  EXPECT_NEAR(c.StateNumber("ManagedSpeedTarget"), 142.5, 1e-9) << "flaps up: the cap alone";
  for (const FlapCase& f : flaps) {
    // Each configuration counts from 5 host units below its flap position.
    c.Set(Var::FlapSurface_pos16k, f.configuration * host::units::kFullTravel / 5 - 4.0);
    c.Frame();
    EXPECT_EQ(c.StateNumber("ManagedSpeedTarget"), f.speed_kt) << "configuration " << f.configuration;
  }
}

TEST_F(Autoflight, ManagedSpeedIsSentOnlyWhenItChanges) {
  InPhase(1, 5000, 250, 0.40);
  // With both already on, the pull has nothing to arm, and the target is the only event it sends.
  c.Set(Var::AutothrustArmed_bool, 1);
  c.Set(Var::AutopilotAirspeedHold_bool, 1);
  Forget();
  c.Click("FCU", "speed knob push/pull", Button::Right);
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAirspeedTarget, 240}}));
  c.Advance(2.0);
  // The pull sent it; the first update after it, which has not sent it yet itself, sends it once more.
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAirspeedTarget, 240}}));
  c.Advance(2.0);
  EXPECT_EQ(c.Events(), EventLog{});
  c.Set(Var::IndicatedAltitude_ft, 20000.0);
  // The result, 259.49, is under the 280 kt climb limit, so the Mach speed becomes the target in
  // place of 240.
  c.Set(Var::IndicatedAirspeed_kt, 250.0);
  c.Set(Var::MachNumber_raw, MachRaw(0.79));
  c.Advance(2.0);
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAirspeedTarget, 259}})) << "250 x 0.82 / 0.79, truncated";
}

TEST_F(Autoflight, FlightPhasesFromGroundToClimbCruiseDescentAndBack) {
  c.Host().SetState("CruiseAltStatus", 1);
  c.Host().SetState("CruiseAltValue", 30000);
  // The autopilot target equals the cruise altitude, so reaching cruise does not turn into a
  // descent at once.
  c.Set(Var::AutopilotAltitudeTarget_ft, 30000.0);
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "0");

  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::IndicatedAltitude_ft, 1000.0);
  c.Set(Var::RadioAltitude_m, 1000.0);
  Forget();
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "1");
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "leaving the ground has no chime";

  c.Set(Var::IndicatedAltitude_ft, 29500.0); // not yet within 500 ft
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "1");
  c.Set(Var::IndicatedAltitude_ft, 29501.0);
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "2");
  EXPECT_EQ(c.Sounds(), SoundLog{"CHIME"});

  c.Set(Var::AutopilotAltitudeTarget_ft, 30000.0); // the cruise altitude itself is no descent
  c.Advance(1.0);
  EXPECT_EQ(c.State("FlightPhase"), "2");
  // Descent starts when the selected target falls below the cruise altitude, here by 100 ft, with
  // the aircraft still at 29501 ft.
  c.Set(Var::AutopilotAltitudeTarget_ft, 29900.0);
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "3");
  EXPECT_EQ(c.Sounds(), SoundLog{"CHIME"});

  c.Set(Var::AutopilotAltitudeTarget_ft, 35000.0); // descent stays until the ground
  c.Set(Var::IndicatedAltitude_ft, 30000.0);
  c.Advance(1.0);
  EXPECT_EQ(c.State("FlightPhase"), "3");
  EXPECT_EQ(c.Sounds(), SoundLog{});

  c.Set(Var::OnGround_bool, 1);
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "0");
}

TEST_F(Autoflight, WithoutACruiseAltitudeTheClimbNeverEnds) {
  // CruiseAltStatus is left unset, so the value does not count although the aircraft flies exactly
  // at it.
  c.Host().SetState("CruiseAltValue", 30000);
  InPhase(1, 30000, 250, 0.80);
  c.Advance(1.0);
  EXPECT_EQ(c.State("FlightPhase"), "1");
}

TEST_F(Autoflight, AnyOtherPhaseInTheAirBecomesClimb) {
  c.Host().SetState("FlightPhase", 9); // as a hand-edited settings file could leave it
  c.Set(Var::OnGround_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("FlightPhase"), "1");
}

TEST_F(Autoflight, ManagedAltitudeSendsTheCruiseAltitudeWhenItChanges) {
  Airborne();
  c.Host().SetState("CruiseAltStatus", 1);
  c.Host().SetState("CruiseAltValue", 33000);
  c.Click("FCU", "altitude knob push/pull", Button::Right);
  c.Advance(1.0);
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltitudeTarget, 33000}}));
  c.Host().SetState("CruiseAltValue", 35000);
  // Managed altitude is still on, so the new value goes out without another pull. One event in a
  // whole second shows that an unchanged value is not repeated.
  c.Advance(1.0);
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltitudeTarget, 35000}}));
  EXPECT_EQ(c.Sounds(), SoundLog{"Button_Pull"});
}

TEST_F(Autoflight, ManagedAltitudeWithoutACruiseAltitudeBeepsAndReverts) {
  Airborne();
  c.Host().SetState("CruiseAltValue", 12000); // a value, but not entered
  c.Click("FCU", "altitude knob push/pull", Button::Right);
  EXPECT_EQ(c.State("AltitudeManaged"), "1");
  // The click only switches managed altitude on; the missing cruise altitude is noticed in the
  // next frame, which switches it back.
  c.Frame();
  EXPECT_EQ(c.State("AltitudeManaged"), "0");
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Pull", "beep3"}));
  // Going back sends an altitude target and then toggles the altitude hold, the same pair as when
  // the autopilot drops out.
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltitudeTarget, 12000}, {Event::AltitudeHoldToggle}}));
  c.Advance(1.0);
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "once";
}

TEST_F(Autoflight, AutolandEngagesBelowTheDecisionHeightWithAChime) {
  ReadyForAutoland();
  EXPECT_EQ(c.State("AutolandActive"), "0");
  c.Set(Var::RadioAltitude_m, 150.0 * kMetresPerFoot);
  c.Advance(1.0);
  EXPECT_EQ(c.State("AutolandActive"), "1");
  EXPECT_EQ(c.Sounds(), SoundLog{"CHIME"});
  EXPECT_EQ(c.Events(), EventLog{});
}

TEST_F(Autoflight, AutolandNeedsEveryCondition) {
  struct Missing {
    const char* what;
    std::function<void(Cockpit&)> undo;
  };
  const Missing missing[] = {
      {"autopilot", [](Cockpit& k) { k.Set(Var::AutopilotEngaged_bool, 0); }},
      {"autobrake OFF", [](Cockpit& k) { k.Set(Var::AutobrakeSetting_enum, 1); }},
      {"glide slope hold", [](Cockpit& k) { k.Set(Var::AutopilotGlideslopeHold_bool, 0); }},
      {"localiser hold", [](Cockpit& k) { k.Set(Var::AutopilotLocaliserHold_bool, 0); }},
      {"landing system", [](Cockpit& k) { k.Set(Var::Nav1IsLandingSystem_bool, 0); }},
      {"glide slope signal", [](Cockpit& k) { k.Set(Var::GlideslopeValid_bool, 0); }},
      {"localiser signal", [](Cockpit& k) { k.Set(Var::LocaliserValid_bool, 0); }},
      {"autothrust above 30 ft", [](Cockpit& k) { k.Set(Var::AutothrustArmed_bool, 0); }},
      {"second autopilot", [](Cockpit& k) { k.Host().SetState("Autopilot2Engaged", 0); }},
  };
  for (const Missing& m : missing) {
    SCOPED_TRACE(m.what);
    // A cockpit of its own keeps the state of one case, such as an autoland that was lost, from
    // deciding the next.
    Cockpit fresh{Panel{"FCU"}};
    fresh.Set(Var::OnGround_bool, 0);
    for (Var v : {Var::AutopilotEngaged_bool, Var::AutopilotGlideslopeHold_bool, Var::AutopilotLocaliserHold_bool,
                  Var::Nav1IsLandingSystem_bool, Var::GlideslopeValid_bool, Var::LocaliserValid_bool,
                  Var::AutothrustArmed_bool}) {
      fresh.Set(v, 1);
    }
    fresh.Set(Var::AutobrakeSetting_enum, 2);
    fresh.Set(Var::DecisionHeight_m, 60.0);
    // 50 m is below the decision height of 60 m but well above 30 ft, about 9.1 m, so the
    // autothrust condition still counts.
    fresh.Set(Var::RadioAltitude_m, 50.0);
    fresh.Host().SetState("Autopilot2Engaged", 1);
    // Undone before the first frame, so there is no moment at which the full set of conditions
    // holds.
    m.undo(fresh);
    fresh.Advance(1.0);
    EXPECT_EQ(fresh.State("AutolandActive"), "0");
  }
}

TEST_F(Autoflight, FlareCutsTheThrustOnceAndHoldsIdle) {
  ReadyForAutoland();
  // At 100 ft autoland engages above the flare; its chime is then dropped so that the checks see
  // the flare alone.
  c.Set(Var::RadioAltitude_m, 100.0 * kMetresPerFoot);
  c.Frame();
  Forget();
  c.Set(Var::RadioAltitude_m, 29.0 * kMetresPerFoot);
  c.Frame(); // the FCU callback runs twice a frame, for services 6 and 10
  EXPECT_EQ(c.Events(), (EventLog{{Event::AutothrustArmToggle}, {Event::ThrottleIdle}, {Event::ThrottleIdle}}));
  EXPECT_EQ(c.Sounds(), SoundLog{"Clicker"});
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::ThrottleIdle}, {Event::ThrottleIdle}}));
  EXPECT_EQ(c.Sounds(), SoundLog{});
  EXPECT_EQ(c.State("AutolandActive"), "1") << "below 30 ft autoland holds without the autothrust";
}

TEST_F(Autoflight, AutolandEngagingBelowThirtyFeetWithTheAutothrustOffTogglesItOnce) {
  ReadyForAutoland();
  c.Set(Var::AutothrustArmed_bool, 0);
  // Below 30 ft the autothrust is no longer a condition for engaging, so autoland comes on with it
  // off.
  c.Set(Var::RadioAltitude_m, 20.0 * kMetresPerFoot);
  c.Frame();
  EXPECT_EQ(c.State("AutolandActive"), "1");
  EXPECT_EQ(c.Events(), (EventLog{{Event::AutothrustArmToggle}, {Event::ThrottleIdle}, {Event::ThrottleIdle}}));
  EXPECT_EQ(c.Get(Var::AutothrustArmed_bool), 1) << "the toggle arms it";
  c.Advance(1.0);
  for (const auto& e : c.Events()) EXPECT_EQ(e.event, Event::ThrottleIdle);
}

TEST_F(Autoflight, RolloutBrakesThenStopsAndDisengages) {
  ReadyForAutoland();
  c.Set(Var::RadioAltitude_m, 20.0 * kMetresPerFoot);
  c.Frame();
  c.Set(Var::OnGround_bool, 1);
  c.Set(Var::RadioAltitude_m, 0.0);
  c.Set(Var::GroundSpeed_fps, 120.0 * kFpsPerKnot);
  Forget();
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::RolloutFastStep}, {Event::RolloutFastStep}}));
  c.Set(Var::GroundSpeed_fps, 60.0 * kFpsPerKnot);
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::RolloutSlowStep}, {Event::RolloutSlowStep}}));
  // This one is in feet per second, unlike the two speeds above, and comes to about 1.7 kt.
  c.Set(Var::GroundSpeed_fps, 2.9);
  c.Frame();
  // The first callback call of the frame produces this whole list, a last slow step included, and
  // clears the autoland state. The second call then finds nothing to do, so no event appears
  // twice.
  EXPECT_EQ(c.Events(), (EventLog{{Event::RolloutSlowStep},
                                  {Event::AutopilotToggle},
                                  {Event::ThrottleIdle},
                                  {Event::RolloutStopped}}));
  EXPECT_EQ(c.State("AutolandActive"), "0");
  EXPECT_EQ(c.State("Autopilot2Engaged"), "0");
  c.Advance(1.0);
  EXPECT_EQ(c.Events(), EventLog{});
}

TEST_F(Autoflight, AnAutopilotDroppingOutOnTheGroundEndsTheRolloutAfterOneLastStep) {
  ReadyForAutoland();
  c.Set(Var::RadioAltitude_m, 20.0 * kMetresPerFoot);
  c.Frame();
  c.Set(Var::OnGround_bool, 1);
  c.Set(Var::GroundSpeed_fps, 100.0 * kFpsPerKnot);
  // The first call of the frame still brakes once and then clears autoland, so the second adds no
  // step: one event in place of two. At 100 kt it is a fast step, where 60 kt gave a slow one.
  c.Host().SetState("Autopilot2Engaged", 0);
  Forget();
  c.Frame();
  EXPECT_EQ(c.State("AutolandActive"), "0");
  EXPECT_EQ(c.Events(), (EventLog{{Event::RolloutFastStep}}));
  c.Frame();
  EXPECT_EQ(c.Events(), EventLog{});
}

TEST_F(Autoflight, AutolandLostInTheAirStaysOffUntilTheNextLanding) {
  ReadyForAutoland();
  c.Set(Var::RadioAltitude_m, 150.0 * kMetresPerFoot);
  c.Frame();
  ASSERT_EQ(c.State("AutolandActive"), "1");
  // Losing one condition in the air drops autoland and also bars it: the return of the signal,
  // still below the decision height, does not bring it back.
  c.Set(Var::LocaliserValid_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("AutolandActive"), "0");
  c.Set(Var::LocaliserValid_bool, 1);
  c.Advance(1.0);
  EXPECT_EQ(c.State("AutolandActive"), "0") << "no second engagement in the same approach";

  // Land without the localiser, then fly the next approach.
  c.Set(Var::LocaliserValid_bool, 0);
  // The frame on the ground lifts the bar. The other conditions, the radio altitude of 150 ft
  // included, stay as they were, so one airborne frame with the localiser back is enough.
  c.Set(Var::OnGround_bool, 1);
  c.Frame();
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::LocaliserValid_bool, 1);
  Forget();
  c.Frame();
  EXPECT_EQ(c.State("AutolandActive"), "1");
  EXPECT_EQ(c.Sounds(), SoundLog{"CHIME"});
}

TEST_F(Autoflight, RetardCalloutWhileTheLeversStayUpInTheFlare) {
  Cockpit k{Panel{"FCU"}}; // without the E/WD, whose warning logic owns the two values set here
  k.Set(Var::OnGround_bool, 0);
  k.Set(Var::RadioAltitude_m, 20.0 * kMetresPerFoot);
  k.Host().SetState("LandingArmed", 1);
  k.Host().SetState("ThrustLeverPercent", 5);
  k.Frame();
  k.Sounds();
  k.Frame();
  EXPECT_EQ(k.Sounds(), SoundLog{}) << "5 % counts as retarded";
  k.Host().SetState("ThrustLeverPercent", 6);
  k.Frame(); // on each of the two callback calls of a frame
  EXPECT_EQ(k.Sounds(), (SoundLog{"Retard", "Retard"}));
  k.Host().SetState("LandingArmed", 0);
  k.Frame();
  EXPECT_EQ(k.Sounds(), SoundLog{});
}

TEST_F(Autoflight, ApOffOnlyAfterAnAirborneEngagement) {
  c.Set(Var::AutopilotEngaged_bool, 1);
  c.Advance(1.0);
  c.Set(Var::AutopilotEngaged_bool, 0);
  c.Advance(1.0);
  EXPECT_EQ(c.State("MemoSlots[0]"), "") << "engaged and dropped on the ground";

  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::AutopilotEngaged_bool, 1);
  c.Advance(1.0);
  c.Set(Var::OnGround_bool, 1); // after touchdown too
  c.Advance(1.0);
  // Having been engaged in the air is what counts, not the place of the drop-out: both drops in
  // this test happen on the ground.
  c.Set(Var::AutopilotEngaged_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("MemoSlots[0]"), "A/P OFF");
  // Slot 0 carries the autopilot memo and slot 1 the autothrust one; the start time is that of the
  // frame that noticed the drop-out.
  EXPECT_NEAR(c.StateNumber("MemoSlotStart[0]"), c.Time(), 1e-6);

  c.Set(Var::AutopilotEngaged_bool, 1);
  c.Frame();
  EXPECT_EQ(c.State("MemoSlots[0]"), "") << "cleared by the next engagement";
  EXPECT_EQ(c.StateNumber("MemoSlotStart[0]"), 0);
}

TEST_F(Autoflight, ApOffRevertsManagedAltitude) {
  Airborne();
  c.Host().SetState("CruiseAltStatus", 1);
  c.Host().SetState("CruiseAltValue", 25000);
  c.Click("FCU", "altitude knob push/pull", Button::Right);
  c.Frame();
  Forget();
  c.Set(Var::AutopilotEngaged_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("AltitudeManaged"), "0");
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltitudeTarget, 25000}, {Event::AltitudeHoldToggle}}));
  EXPECT_EQ(c.State("MemoSlots[0]"), "A/P OFF");
}

TEST_F(Autoflight, AthrOffRevertsManagedSpeedAndShowsItsMemo) {
  Airborne();
  c.Click("FCU", "speed knob push/pull", Button::Right); // arms the autothrust and the airspeed hold
  c.Frame();
  EXPECT_EQ(c.State("MemoSlots[1]"), "");
  Forget();
  c.Click("FCU", "A/THR"); // disarms it
  c.Frame();
  EXPECT_EQ(c.State("SpeedManaged"), "0");
  // The first toggle is the button's own. The second comes from the fall-back to selected speed,
  // which also releases the airspeed hold that the pull had switched on.
  EXPECT_EQ(c.Events(), (EventLog{{Event::AutothrustArmToggle}, {Event::AirspeedHoldToggle}}));
  EXPECT_EQ(c.State("MemoSlots[1]"), "A/THR OFF");
  EXPECT_NEAR(c.StateNumber("MemoSlotStart[1]"), c.Time(), 1e-6);
  c.Advance(1.0);
  EXPECT_EQ(c.Events(), EventLog{}) << "once per drop-out";
}

} // namespace
