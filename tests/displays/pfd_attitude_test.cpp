// The centre of the PFD: start-up, attitude, flight director, landing system, sidestick, radio height
// and the heading scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/units.h"
#include "tests/displays/pfd_test_support.h"

namespace {

using namespace pfd_test;

// These pick which of the sphere's values ValueOf returns: with pitch 5 and bank -10 set, source 1
// reads 5 and source 2 reads -10 once the attitude is live.
constexpr int kSphereOffset = 1, kSphereRotation = 2; // sources of the attitude sphere

// The frame step is an eighth of a second, a fraction binary floating point holds exactly, so the
// times summed here can be compared for equality. Pitch and bank are set before the first frame,
// so a zero on the sphere or the bank pointer means the display is holding them back, not that
// there is nothing to show.
TEST(PfdStartup, TheImageTurnsOnceRestsThreeSecondsThenTheAttitudeComesAlive) {
  Cockpit c{Panel{"PFD"}, EighthSecondFrames()};
  c.Set(Var::Pitch_deg, 5.0);
  c.Set(Var::Bank_deg, -10.0);
  // Run after each draw up to the end of the rest: the start-up state is still 0, the attitude
  // reads zero in spite of the inputs, and the image is on top.
  const auto frozen = [&] {
    EXPECT_EQ(c.State("PfdStarted"), "0");
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "attitude sphere", kSphereOffset), 0.0);
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "attitude sphere", kSphereRotation), 0.0);
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "bank pointer"), 0.0);
    EXPECT_TRUE(c.Visible(kPfd, "start-up image"));
  };
  // 7 degrees a draw: 51 draws reach 357.
  for (int draw = 1; draw <= 51; ++draw) {
    c.Frame();
    ASSERT_DOUBLE_EQ(c.ValueOf(kPfd, "start-up image"), 7.0 * draw);
    frozen();
  }
  c.Frame(); // 364: the turn is complete, and the image rests upright
  // The rest is timed from the draw that completed the turn, not from the first frame, so the
  // three seconds below are counted from here.
  const double turned = c.Time();
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "start-up image"), 0.0);
  frozen();
  // Stops one frame short of three seconds: 23 frames of 0.125 s reach 2.875 s, still frozen, and
  // the 24th is drawn on its own below because it changes the state.
  while (c.Time() + 0.125 < turned + 3.0) {
    c.Frame();
    frozen();
  }
  c.Frame(); // 3 s after the turn: the image, drawn over the attitude, ends the rest
  EXPECT_DOUBLE_EQ(c.Time(), turned + 3.0);
  EXPECT_EQ(c.State("PfdStarted"), "1");
  // The state is already 1, yet the sphere still reads zero in this draw, since it had been drawn
  // before the image changed the state. Live values therefore come one frame later than
  // PfdStarted.
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "attitude sphere", kSphereOffset), 0.0);
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "bank pointer"), 0.0);
  c.Frame(); // and on the next draw the attitude is live
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "attitude sphere", kSphereOffset), 5.0);
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "attitude sphere", kSphereRotation), -10.0);
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "bank pointer"), -10.0);
  EXPECT_FALSE(c.Visible(kPfd, "start-up image"));
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "start-up image"), 0.0);
  c.Advance(60.0);
  EXPECT_FALSE(c.Visible(kPfd, "start-up image")) << "the animation runs once per module load";
}

// Nothing is set before the first frame, so the first check also holds the default: the bar is
// shown until Elac1On goes to 0.
TEST(PfdAttitude, MarkerBarFollowsElac1) {
  Cockpit c{Panel{"PFD"}};
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "marker bar"));
  c.Host().SetState("Elac1On", 0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "marker bar"));
}

// The commands are non-zero from the start, so the first frame shows that FD alone keeps the bars
// and the 1FD2 text away, whatever is being commanded.
TEST(PfdFlightDirector, BarsFollowTheCommandsWhileFdIsOn) {
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::FlightDirectorBank_deg, 12.0);
  c.Set(Var::FlightDirectorPitch_deg, -4.0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "flight director bank bar"));
  EXPECT_FALSE(c.Visible(kPfd, "flight director pitch bar"));
  EXPECT_EQ(c.TextOf(kPfd, "1FD2"), "");
  c.Host().SetState("FD", 1);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "flight director bank bar"));
  EXPECT_TRUE(c.Visible(kPfd, "flight director pitch bar"));
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "flight director bank bar", 0), 12.0);
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "flight director pitch bar", 1), -4.0);
  EXPECT_EQ(c.TextOf(kPfd, "1FD2"), "1FD2");
  c.Host().SetState("FD", 0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "flight director bank bar"));
  EXPECT_FALSE(c.Visible(kPfd, "flight director pitch bar"));
  EXPECT_EQ(c.TextOf(kPfd, "1FD2"), "");
}

TEST(PfdLandingSystem, ScalesDiamondsAndCat3) {
  struct Case {
    int ls, tuned, localiser, glide_slope;
    bool scales, loc_diamond, gs_diamond;
    const char* cat3;
  };
  // LS alone brings up both scales, even with nothing tuned. Each diamond needs LS, the tuned
  // landing system and its own valid signal, so either can appear without the other. CAT 3 needs
  // all four inputs, and the first row shows that LS off hides everything although the rest are
  // valid.
  const Case cases[] = {
      {0, 1, 1, 1, false, false, false, ""},   {1, 0, 1, 1, true, false, false, ""},
      {1, 1, 1, 0, true, true, false, ""},     {1, 1, 0, 1, true, false, true, ""},
      {1, 1, 1, 1, true, true, true, "CAT 3"},
  };
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::LocaliserDeviation_raw, 0.25);
  c.Set(Var::GlideslopeDeviation_raw, -0.5);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "LS " << k.ls << " tuned " << k.tuned << " LOC " << k.localiser << " G/S "
                                    << k.glide_slope);
    c.Host().SetState("LS", k.ls);
    c.Set(Var::Nav1IsLandingSystem_bool, k.tuned);
    c.Set(Var::LocaliserValid_bool, k.localiser);
    c.Set(Var::GlideslopeValid_bool, k.glide_slope);
    c.Frame();
    EXPECT_EQ(c.Visible(kPfd, "glide slope scale"), k.scales);
    EXPECT_EQ(c.Visible(kPfd, "localiser scale"), k.scales);
    EXPECT_EQ(c.Visible(kPfd, "localiser diamond"), k.loc_diamond);
    EXPECT_EQ(c.Visible(kPfd, "glide slope diamond"), k.gs_diamond);
    // The deviations are set once, before the loop, and never cleared; a hidden diamond must read
    // 0 and not the 0.25 or -0.5 still present at its input.
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "localiser diamond", 0), k.loc_diamond ? 0.25 : 0.0);
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "glide slope diamond", 1), k.gs_diamond ? -0.5 : 0.0);
    EXPECT_EQ(c.TextOf(kPfd, "CAT 3"), k.cat3);
    EXPECT_EQ(c.Visible(kPfd, "CAT 3"), *k.cat3 != '\0');
  }
}

TEST(PfdSidestick, ShownOnTheGroundWithTheAxisInputs) {
  Cockpit c{Panel{"PFD"}};
  c.Host().SetState("AileronAxisInput", 16383);
  c.Host().SetState("ElevatorAxisInput", -16383);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "sidestick frame"));
  EXPECT_TRUE(c.Visible(kPfd, "sidestick cross"));
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "sidestick cross", 0), 16383);
  EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "sidestick cross", 1), -16383);
  const mirl::SliderGeometry& s = c.Host().Element(kPfd, "sidestick cross").detail.slider;
  // The values above are raw axis units; the slider's scale turns them into pixels. A deflection
  // of 16383 must move the cross about 30 px sideways, some 0.00183 px per unit, and about 27 px
  // vertically.
  EXPECT_NEAR(16383 * s.px_per_unit_x, 30.0, 0.1);
  EXPECT_NEAR(16383 * s.px_per_unit_y, 27.0, 0.1);
  c.Set(Var::OnGround_bool, 0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "sidestick frame"));
  EXPECT_FALSE(c.Visible(kPfd, "sidestick cross"));
}

TEST(PfdRadioHeight, ReadoutBelow2500FeetAndDecisionHeightBelow2000) {
  struct Case {
    double feet;
    bool readout;
    const char* text;
    bool dh;
  };
  // The two limits differ in kind from their neighbours by one foot: 2500 still shows the readout,
  // while 2000 does not yet show the decision height and 1999 does. The text is whole feet cut,
  // not rounded, and padded to four digits, so 15.9 gives 0015.
  const Case cases[] = {
      {2501, false, "", false}, {2500, true, "2500", false}, {2000, true, "2000", false},
      {1999, true, "1999", true}, {0, true, "0000", true},    {15.9, true, "0015", true},
  };
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::DecisionHeight_m, 200 / host::units::kFeetPerMetre);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.feet);
    // The variable is in metres and the limits are in feet, so each case goes through the
    // conversion and must come back on the same side of its limit.
    c.Set(Var::RadioAltitude_m, k.feet / host::units::kFeetPerMetre);
    c.Frame();
    EXPECT_EQ(c.Visible(kPfd, "radio height readout"), k.readout);
    if (k.readout) {
      EXPECT_EQ(c.TextOf(kPfd, "radio height readout"), k.text);
    }
    EXPECT_EQ(c.Visible(kPfd, "DH label"), k.dh);
    EXPECT_EQ(c.Visible(kPfd, "decision height readout"), k.dh);
    if (k.dh) {
      EXPECT_EQ(c.TextOf(kPfd, "DH label"), "DH");
      EXPECT_EQ(c.TextOf(kPfd, "decision height readout"), "200");
    }
  }
}

TEST(PfdLandingSystem, InformationLinesWhileTunedToALandingSystem) {
  Cockpit c{Panel{"PFD"}};
  c.SetText(Var::Nav1LandingSystemIdent_text, "IKLO");
  // The digits are BCD with the leading 1 left out: 0x0890 reads as 108.90.
  c.Set(Var::Nav1ActiveFrequency_bcd, 0x0890);
  c.Set(Var::Nav1LandingSystemDme_nm, 7.36);
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "landing system ident"), "");
  EXPECT_EQ(c.TextOf(kPfd, "landing system frequency"), "");
  EXPECT_EQ(c.TextOf(kPfd, "landing system distance"), "");
  c.Set(Var::Nav1IsLandingSystem_bool, 1);
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "landing system ident"), "IKLO");
  EXPECT_EQ(c.TextOf(kPfd, "landing system frequency"), "108.90");
  EXPECT_EQ(c.TextOf(kPfd, "landing system distance"), "07.4 NM");
  // A distance of zero blanks the line instead of showing 00.0 NM, even while the landing system
  // stays tuned.
  c.Set(Var::Nav1LandingSystemDme_nm, 0.0);
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "landing system distance"), "");
  // An identifier longer than the buffer is cut at the element's ten characters, never overrun.
  c.SetText(Var::Nav1LandingSystemIdent_text, std::string(300, 'Z'));
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "landing system ident"), std::string(10, 'Z'));
}

// 24.25 is the centre of the scale; 2 px per degree, less to the right.
TEST(PfdHeadingScale, TargetsTakeTheShorterWayRound) {
  struct Case {
    double heading, target, value;
  };
  // The value is 24.25 less the turn to the target, taken within half a circle. From 5 to 200 is
  // 195 degrees right, so it counts as 165 left: 24.25 + 165 = 189.25. The value itself goes on
  // past the 40 degrees of the edge cases.
  const Case cases[] = {
      {350, 10, 4.25},    // 20 degrees right across north
      {10, 350, 44.25},   // 20 degrees left across north
      {90, 90, 24.25},    {0, 360, 24.25},   {360, 0, 24.25},
      {90, 130, -15.75},  // 40 degrees right: pinned at the right edge
      {90, 50, 64.25},    // 40 degrees left: pinned at the left edge
      {30, 350, 64.25},   // 40 degrees left across north: still the left edge
      {340, 20, -15.75},  // 40 degrees right across north: still the right edge
      {5, 200, 189.25},   // 165 degrees left
  };
  Cockpit c{Panel{"PFD"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << k.heading << " target " << k.target);
    c.Set(Var::MagneticHeading_deg, k.heading);
    c.Set(Var::AutopilotHeadingTarget_deg, k.target);
    c.Set(Var::SelectedCourse_deg, k.target);
    // The previous case left the hold on, so it is switched off again here; the hold decides which
    // of the two target marks carries the same value.
    c.Set(Var::AutopilotHeadingHold_bool, 0);
    c.Frame();
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "heading tape"), k.heading);
    EXPECT_TRUE(c.Visible(kPfd, "preset heading target"));
    EXPECT_FALSE(c.Visible(kPfd, "selected heading target"));
    EXPECT_NEAR(c.ValueOf(kPfd, "preset heading target"), k.value, 1e-9);
    EXPECT_NEAR(c.ValueOf(kPfd, "red cross"), k.value, 1e-9);
    c.Set(Var::AutopilotHeadingHold_bool, 1);
    c.Frame();
    EXPECT_TRUE(c.Visible(kPfd, "selected heading target"));
    EXPECT_FALSE(c.Visible(kPfd, "preset heading target"));
    EXPECT_NEAR(c.ValueOf(kPfd, "selected heading target"), k.value, 1e-9);
  }
}

TEST(PfdHeadingScale, TrackDiamondAndDriftInFlightAbove80FeetPerSecond) {
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::GroundSpeed_fps, 200.0);
  c.Set(Var::LateralSpeed_fps, 20.0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "track diamond")) << "on the ground";
  EXPECT_DOUBLE_EQ(c.StateNumber("DriftAngle"), 0.0);
  c.Set(Var::OnGround_bool, 0);
  c.Frame();
  // Worked through, atan2(200, 20) is about 84.29 degrees, so the drift is about 5.71 to the right
  // and the diamond stands at about 18.54.
  const double drift = 90.0 - std::atan2(200.0, 20.0) * 180.0 / 3.14159265358979323846;
  EXPECT_TRUE(c.Visible(kPfd, "track diamond"));
  EXPECT_NEAR(c.StateNumber("DriftAngle"), drift, 1e-3);
  EXPECT_NEAR(c.ValueOf(kPfd, "track diamond"), 24.25 - drift, 1e-9);
  // Slow: hidden, and the drift keeps its last value for the navigation display.
  c.Set(Var::GroundSpeed_fps, 79.9);
  // The sideways speed changes sign while the aircraft is too slow, so a drift that was still
  // being computed would show up as a negative state.
  c.Set(Var::LateralSpeed_fps, -30.0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "track diamond"));
  EXPECT_NEAR(c.StateNumber("DriftAngle"), drift, 1e-3);
  // 80 is itself fast enough. The drift is computed afresh from 80 and -30, about -20.6 degrees,
  // which proves the held value was let go.
  c.Set(Var::GroundSpeed_fps, 80.0);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "track diamond"));
  EXPECT_LT(c.StateNumber("DriftAngle"), 0.0);
}

} // namespace
