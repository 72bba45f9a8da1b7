// The ND's host-drawn elements through the host: which element shows in which mode, the text fields
// in all five modes, the arrival time and chronometer, the station fields; ND for VC and ND Fake.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "displays/nd_elements.h"
#include "host/units.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Panel;
using host::Var;

// The values serve three uses at once: the NDmode state, the index into kStyleOf, and the column
// in the visibility table below. Reordering them breaks all three.
enum Mode { Ls, Vor, Nav, Arc, Plan };
// LS, VOR and NAV share map style 0, the rose; ARC takes 1 and PLAN 2.
constexpr int kStyleOf[] = {0, 0, 0, 1, 2};

// Mode and map style are separate states, so both are set together to keep a test from running on
// a mismatched pair. A failed ASSERT here leaves only this helper, not the calling test. The
// displays follow at the next Frame.
void SetMode(Cockpit& c, int mode) {
  ASSERT_TRUE(c.Host().SetState("NDmode", mode));
  ASSERT_TRUE(c.Host().SetState("NDmapStyle", kStyleOf[mode]));
}

// Every element the modes decide, airborne, ADF on the left and VOR on the right, heading hold on,
// an ILS tuned with its glide slope, wind blowing, NAV 1 guiding (not the GPS).
TEST(NdElements, VisibilityInEachMode) {
  Cockpit c{Panel{"ND"}};
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::AutopilotHeadingHold_bool, 1);
  c.Set(Var::Nav1IsLandingSystem_bool, 1);
  c.Set(Var::GlideslopeValid_bool, 1);
  c.Set(Var::WindSpeed_kt, 12);
  // Source 1 is the ADF and 2 the VOR. With the left side on the ADF, the VOR 1 pointers are
  // expected hidden in all five modes, while the VOR 2 pointers follow the layout.
  ASSERT_TRUE(c.Host().SetState("NAV1", 1));
  ASSERT_TRUE(c.Host().SetState("NAV2", 2));
  // Each string holds one character per mode in enum order, so "..xx." means shown in NAV and ARC
  // only. An element missing from this table is not checked, since the loop below takes its names
  // from here.
  const std::map<std::string, std::string> shown_in = {
      // LS VOR NAV ARC PLAN, as x or .
      {"glide slope scale", "xxxxx"},
      {"glide slope diamond", "xxxxx"},
      {"plan compass", "....x"},
      {"arc compass card", "...x."},
      {"arc range labels", "...x."},
      {"rose compass card", "xxx.."},
      {"rose range labels", "xxx.x"},
      {"ADF pointer arc", "...x."},
      {"ADF pointer rose", "xxx.."},
      {"VOR 1 pointer arc", "....."},
      {"VOR 2 pointer arc", "...x."},
      {"VOR 2 pointer rose", "xxx.."},
      {"VOR 1 pointer rose", "....."},
      {"deviation bar", "x...."},
      {"course pointer", "x...."},
      {"heading target arc selected", "...x."},
      {"heading target arc preset", "....."},
      {"heading target rose selected", "xxx.."},
      {"heading target rose preset", "....."},
      {"track arc", "...x."},
      {"track rose", "xxx.."},
      {"wind arrow", "xxxxx"},
      {"arc overlay", "...x."},
      {"rose overlay", "xxx.."},
      {"GS label", "xxxxx"},
      {"ground speed", "xxxxx"},
      {"true airspeed", "xxxxx"},
      {"wind direction", "xxxxx"},
      {"wind speed", "xxxxx"},
      {"waypoint identifier", "..xx."},
      {"waypoint course", "..xx."},
      {"waypoint distance", "..xx."},
      {"arrival time", "..xx."},
      {"VOR label", ".x..."},
      {"VOR frequency", ".x..."},
      {"VOR course", ".x..."},
      {"ILS identifier", "x...."},
      {"ILS course", "x...."},
      {"chronometer", "xxxxx"},
      {"left pointer symbol", "xxxxx"},
      {"right pointer symbol", "xxxxx"},
      {"left station", "xxxxx"},
      {"right distance", "xxxxx"},
  };
  std::map<std::string, std::string> seen;
  // One cockpit passes through all the modes in turn, so an element that failed to hide after a
  // mode change would show up as a stray x. Each pass appends one character to every string, which
  // gives five at the end.
  for (int mode = Ls; mode <= Plan; ++mode) {
    SetMode(c, mode);
    c.Frame();
    for (const auto& [element, _] : shown_in) seen[element] += c.Visible("ND", element) ? 'x' : '.';
  }
  // Comparing whole maps lets a failure print every element's row instead of stopping at the first
  // wrong one.
  EXPECT_EQ(seen, shown_in);
}

TEST(NdElements, CourseFollowsTheGpsWhenItGuides) {
  Cockpit c{Panel{"ND"}};
  c.Set(Var::MagneticHeading_deg, 10);
  c.Set(Var::Nav1Course_deg, 40);
  // -1 stands for FROM, which turns the deviation bar by 180 degrees but leaves the course pointer
  // alone.
  c.Set(Var::Nav1ToFrom_enum, -1);
  SetMode(c, Ls);
  c.Frame();
  // The angle is course less heading less a quarter turn: 40 - 10 - 90 = -60. The bar below,
  // turned round, comes to 120.
  EXPECT_DOUBLE_EQ(c.ValueOf("ND", "course pointer"), 40 - 10 - 90);
  EXPECT_DOUBLE_EQ(c.ValueOf("ND", "deviation bar", 2), 40 + 180 - 10 - 90) << "turned round while FROM";
  SetMode(c, Vor);
  c.Frame();
  EXPECT_FALSE(c.Visible("ND", "course pointer")) << "VOR mode without the GPS: no course";
  EXPECT_FALSE(c.Visible("ND", "deviation bar"));
  c.Set(Var::GpsDrivesNav_bool, 1);
  // A quarter turn in radians, so 90 degrees. NAV 1 still reads FROM, so if the bar kept using
  // that flag it would stand 180 degrees away from the pointer.
  c.Set(Var::GpsDesiredTrack_rad, 1.5707963267948966);
  c.Frame();
  EXPECT_TRUE(c.Visible("ND", "course pointer"));
  // The track passes through a conversion from radians, hence a tolerance here where the NAV 1
  // course was compared as a plain double.
  EXPECT_NEAR(c.ValueOf("ND", "course pointer"), 90 - 10 - 90, 1e-9);
  EXPECT_NEAR(c.ValueOf("ND", "deviation bar", 2), 90 - 10 - 90, 1e-9) << "the GPS course is never turned round";
  // The GPS still guides at this point, so it is the change to NAV mode alone that hides the
  // pointer.
  SetMode(c, Nav);
  c.Frame();
  EXPECT_FALSE(c.Visible("ND", "course pointer"));
}

TEST(NdElements, PlanModeHidesPointersTargetsAndTrack) {
  Cockpit c{Panel{"ND"}};
  c.Set(Var::OnGround_bool, 0);
  SetMode(c, Plan);
  c.Frame();
  for (const char* e : {"ADF pointer arc", "ADF pointer rose", "VOR 1 pointer arc", "VOR 2 pointer arc",
                        "VOR 1 pointer rose", "VOR 2 pointer rose", "heading target arc selected",
                        "heading target arc preset", "heading target rose selected", "heading target rose preset",
                        "track arc", "track rose", "course pointer", "deviation bar"})
    EXPECT_FALSE(c.Visible("ND", e)) << e;
  // Two elements that must remain, so that a display showing nothing at all cannot pass the checks
  // above.
  EXPECT_TRUE(c.Visible("ND", "plan compass"));
  EXPECT_TRUE(c.Visible("ND", "rose range labels"));
}

TEST(NdTexts, SpeedsWindAndTheGpsBlock) {
  Cockpit c{Panel{"ND"}};
  c.Set(Var::GroundSpeed_fps, 400);       // 237.05 kt
  c.Set(Var::MagneticHeading_deg, 90);
  c.Set(Var::WindDirection_deg, 90);      // straight ahead
  c.Set(Var::WindSpeed_kt, 30);
  c.SetText(Var::GpsWaypointIdent_text, "NIZ  ");
  c.Set(Var::GpsDesiredTrack_rad, 0.5);   // 28.6 degrees
  c.Set(Var::GpsWaypointDistance_m, 20000); // 10.8 NM
  SetMode(c, Nav);
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "ground speed"), "237");
  // Wind direction equals heading, so the whole 30 kt is headwind and adds to the ground speed:
  // 237 + 30 = 267.
  EXPECT_EQ(c.TextOf("ND", "true airspeed"), "267");
  EXPECT_EQ(c.TextOf("ND", "wind direction"), "090");
  EXPECT_EQ(c.TextOf("ND", "wind slash"), "/");
  EXPECT_EQ(c.TextOf("ND", "wind speed"), "030");
  // The padding after the identifier is dropped and the rest is right-aligned in five characters.
  EXPECT_EQ(c.TextOf("ND", "waypoint identifier"), "  NIZ");
  // Fractions are cut, not rounded: 28.6 degrees reads 028, and 10.8 NM reads 010 on the next
  // line.
  EXPECT_EQ(c.TextOf("ND", "waypoint course"), "028\xB0");
  EXPECT_EQ(c.TextOf("ND", "waypoint distance"), "010NM");

  // A tailwind stronger than the ground speed does not make the airspeed negative.
  c.Set(Var::WindDirection_deg, 270);
  // The wind now comes from directly behind: 237 - 300 would be -63, and the readout stops at 000.
  c.Set(Var::WindSpeed_kt, 300);
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "true airspeed"), "000");
  // Calm air removes the arrow, but the speed text stays and reads zero.
  c.Set(Var::WindSpeed_kt, 0);
  c.Frame();
  EXPECT_FALSE(c.Visible("ND", "wind arrow"));
  EXPECT_EQ(c.TextOf("ND", "wind speed"), "000");
}

TEST(NdTexts, ArrivalTime) {
  Cockpit c{Panel{"ND"}};
  c.Set(Var::ClockHours_count, 23);
  c.Set(Var::ClockMinutes_count, 50);
  // At 100 m/s this takes 360.3 s, just over 6 minutes. The spare 30 m keep the whole minutes from
  // dropping to 5 through a rounding error in the unit conversions.
  c.Set(Var::GpsWaypointDistance_m, 36030); // a few seconds over 6 and 60 minutes
  c.Set(Var::GroundSpeed_fps, host::units::kFeetPerMetre * 100); // 100 m/s: 360 s to go
  SetMode(c, Arc);
  c.Frame();
  // Both states count minutes since midnight: 23 * 60 + 50 = 1430, and six minutes more give 1436.
  EXPECT_EQ(c.State("ClockMinutes"), "1430");
  EXPECT_EQ(c.State("ActiveWaypointEta"), "1436");
  EXPECT_EQ(c.TextOf("ND", "arrival time"), "23:56");
  c.Set(Var::GroundSpeed_fps, host::units::kFeetPerMetre * 10); // 10 m/s: an hour to go, past midnight
  c.Frame();
  // 1430 + 60 = 1490 runs past the 1440 minutes of a day, so the text wraps to minute 50.
  EXPECT_EQ(c.TextOf("ND", "arrival time"), "00:50");
  c.Set(Var::GroundSpeed_fps, host::units::kFeetPerMetre); // 1 m/s: standing, the arrival is now
  c.Frame();
  // Dividing by this speed would give some ten hours; it counts as standing still instead, and the
  // clock time itself is shown.
  EXPECT_EQ(c.TextOf("ND", "arrival time"), "23:50");
  // Computed in every mode, shown only in NAV and ARC.
  SetMode(c, Ls);
  // The speed is still 1 m/s, so the arrival equals the new clock time, 23 * 60 + 55 = 1435. The
  // changed minute proves that the state was computed again in LS mode.
  c.Set(Var::ClockMinutes_count, 55);
  c.Frame();
  EXPECT_EQ(c.State("ActiveWaypointEta"), "1435");
  EXPECT_FALSE(c.Visible("ND", "arrival time"));
}

TEST(NdTexts, VorAndLandingSystemBlocks) {
  Cockpit c{Panel{"ND"}};
  // Four BCD digits with the leading hundred left out: 0x1240 stands for 112.40 and 0x1350 for
  // 113.50.
  c.Set(Var::Nav1ActiveFrequency_bcd, 0x1240);
  c.Set(Var::Nav2ActiveFrequency_bcd, 0x1350);
  c.Set(Var::Nav1RelativeBearing_deg, 45);
  c.Set(Var::Nav2RelativeBearing_deg, 300);
  c.Set(Var::Nav1DmeDistance_nm, 12.0);
  c.Set(Var::Nav2DmeDistance_nm, 30.0);
  SetMode(c, Vor);
  c.Frame();
  // The block describes the nearer station: 12 NM against 30 NM picks the first. Label, frequency
  // and course must all switch together when the choice changes.
  EXPECT_EQ(c.TextOf("ND", "VOR label"), "VOR1");
  EXPECT_EQ(c.TextOf("ND", "VOR frequency"), "112.40");
  EXPECT_EQ(c.TextOf("ND", "VOR course"), "CRS 045");
  c.Set(Var::Nav2DmeDistance_nm, 12.0);
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "VOR label"), "VOR2") << "equal distances give the second";
  EXPECT_EQ(c.TextOf("ND", "VOR frequency"), "113.50");
  EXPECT_EQ(c.TextOf("ND", "VOR course"), "CRS 300");

  SetMode(c, Ls);
  // The trailing blank is removed and the identifier moves right, which leaves two blanks after
  // "ILS".
  c.SetText(Var::Nav1LandingSystemIdent_text, "NI ");
  c.Set(Var::Nav1Course_deg, 45);
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "ILS identifier"), "ILS  NI");
  EXPECT_FALSE(c.Visible("ND", "ILS course")) << "no landing system tuned";
  // The course was already set to 45, so this flag alone decides whether it appears.
  c.Set(Var::Nav1IsLandingSystem_bool, 1);
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "ILS course"), "CRS 045");
}

TEST(NdTexts, ChronometerForms) {
  Cockpit c{Panel{"ND"}};
  c.SetTime(4000);
  ASSERT_TRUE(c.Host().SetState("ChronoMode", 1));
  // Elapsed time is 3725 s, or 1 h 2 min 5 s. From an hour upward the form is hours and minutes,
  // and the seconds are dropped.
  ASSERT_TRUE(c.Host().SetState("ChronoStart", 4000 - 3725 + 0.01));
  c.Frame(); // the frame's own step adds a few hundredths
  EXPECT_EQ(c.TextOf("ND", "chronometer"), "01H02");
  // Measured from the current time rather than from 4000, because the frame above has moved the
  // clock on. 125 s reads as 2 minutes 5 seconds.
  ASSERT_TRUE(c.Host().SetState("ChronoStart", c.Time() - 125 + 0.01));
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "chronometer"), "02'05");
  // ChronoStart keeps its value; mode 0 shows zero whatever the start time is.
  ASSERT_TRUE(c.Host().SetState("ChronoMode", 0));
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "chronometer"), "00'00");
}

TEST(NdTexts, StationFieldsBySource) {
  Cockpit c{Panel{"ND"}};
  c.Set(Var::AdfFrequency_bcd, 0x0379);
  c.Set(Var::AdfFrequencyExtension_bcd, 0x0105); // thousands 1, tenths 5
  c.Set(Var::Nav1ActiveFrequency_bcd, 0x1240);
  // The two DME distances differ so that the right field shows which receiver it reads. NAV 2's
  // frequency is not set here: the 113.50 expected below is the reading the cockpit starts with.
  c.Set(Var::Nav2DmeDistance_nm, 7.25);
  c.Set(Var::Nav1DmeDistance_nm, 3.0);
  ASSERT_TRUE(c.Host().SetState("NAV1", 1));
  ASSERT_TRUE(c.Host().SetState("NAV2", 2));
  c.Frame();
  // Source names are padded to four characters on the side facing inward: "ADF " on the left, "
  // ADF" on the right.
  EXPECT_EQ(c.TextOf("ND", "left source"), "ADF ");
  EXPECT_EQ(c.TextOf("ND", "right source"), "VOR2");
  // The extension supplies the digits at both ends: thousands 1, then 379 from the main word, then
  // tenths 5.
  EXPECT_EQ(c.TextOf("ND", "left station"), "1379.5");
  EXPECT_EQ(c.TextOf("ND", "right station"), "113.50");
  EXPECT_EQ(c.TextOf("ND", "left distance"), "") << "an ADF gives no distance";
  EXPECT_EQ(c.TextOf("ND", "right distance"), "07.2NM");
  EXPECT_DOUBLE_EQ(c.ValueOf("ND", "left pointer symbol"), 2);
  EXPECT_DOUBLE_EQ(c.ValueOf("ND", "right pointer symbol"), 1);

  // Once a station has an identifier, it replaces the frequency in the station field.
  c.SetText(Var::AdfIdent_text, "CT");
  c.SetText(Var::Nav2Ident_text, "NIZ  ");
  // Both sides now use the ADF. The same "CT" stands flush on the left but is right-aligned to six
  // characters on the right.
  ASSERT_TRUE(c.Host().SetState("NAV2", 1));
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "left station"), "CT");
  EXPECT_EQ(c.TextOf("ND", "right station"), "    CT");
  EXPECT_EQ(c.TextOf("ND", "right source"), " ADF");
  ASSERT_TRUE(c.Host().SetState("NAV2", 2));
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "right station"), "   NIZ") << "trailing blanks removed, then right-aligned";

  // Source 0 is off: dashes for the name, an empty station and no symbol. A number outside the
  // known sources must also leave its symbol hidden.
  ASSERT_TRUE(c.Host().SetState("NAV1", 0));
  ASSERT_TRUE(c.Host().SetState("NAV2", 7)); // no such source
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "left source"), "----");
  EXPECT_EQ(c.TextOf("ND", "left station"), "");
  EXPECT_FALSE(c.Visible("ND", "left pointer symbol"));
  EXPECT_FALSE(c.Visible("ND", "right pointer symbol"));
}

TEST(NdTexts, TrimTrailingBlanks) {
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"NIZ  ", "NIZ"}, {"", ""}, {"   ", ""}, {" A B ", " A B"}, {"LFMN", "LFMN"}}) {
    // Trimming works in place on a zero-terminated buffer. Leading and inner blanks stay, and a
    // text of blanks alone becomes empty.
    char text[16];
    std::snprintf(text, sizeof text, "%s", in.c_str());
    mirl::displays::nd::TrimTrailingBlanks(text);
    EXPECT_EQ(std::string(text), out);
  }
}

TEST(NdVariants, NdForVcShowsWhatAnNdComputedAndKeepsItsOwnChronometer) {
  {
    // The inner scope ends this cockpit before the second one is built, so no ND has run when
    // these checks are made.
    Cockpit c{Panel{"ND for VC"}};
    c.Set(Var::ClockHours_count, 10);
    c.Host().Gps().SetPlan({{"A", 43.0, 7.0}, {"B", 43.5, 7.0}});
    SetMode(c, Nav);
    c.Frame();
    EXPECT_EQ(c.TextOf("ND for VC", "arrival time"), "00:00") << "no ND computes it";
    EXPECT_EQ(c.State("FlightPlanCount"), "0") << "and none copies the flight plan";
    EXPECT_EQ(c.Host().SurfaceOf("ND for VC", 1), nullptr) << "its map layer stays undrawn";
    SetMode(c, Plan);
    c.Frame();
    // Unlike the ND, which keeps its rose range labels in PLAN mode.
    EXPECT_FALSE(c.Visible("ND for VC", "rose range labels"));
  }
  Cockpit c{Panel{"ND", "ND for VC"}};
  c.Set(Var::ClockHours_count, 10);
  c.Set(Var::ClockMinutes_count, 5);
  SetMode(c, Nav);
  c.Frame();
  // With the ND on the panel the arrival is computed, and here it equals the clock: 10:05.
  EXPECT_EQ(c.TextOf("ND for VC", "arrival time"), "10:05");
  // Frozen readouts: each display holds its own, caught at the moment it first ran stopped.
  c.SetTime(1000);
  ASSERT_TRUE(c.Host().SetState("ChronoStart", 1000 - 61));
  // Mode 2 stops the chronometer. The first frame in this mode fixes the reading at 61 s, or
  // 01'01.
  ASSERT_TRUE(c.Host().SetState("ChronoMode", 2));
  c.Frame();
  EXPECT_EQ(c.TextOf("ND", "chronometer"), "01'01");
  EXPECT_EQ(c.TextOf("ND for VC", "chronometer"), "01'01");
  // A running chronometer would read 01'06 by now.
  c.Advance(5);
  EXPECT_EQ(c.TextOf("ND", "chronometer"), "01'01") << "stopped";
  EXPECT_EQ(c.TextOf("ND for VC", "chronometer"), "01'01");
}

TEST(NdVariants, NdFakeArtworkAndRangeLabels) {
  Cockpit c{Panel{"ND Fake"}};
  SetMode(c, Nav);
  c.Frame();
  // Artwork 0 is the rose and 1 the arc.
  EXPECT_DOUBLE_EQ(c.ValueOf("ND Fake", "compass artwork"), 0);
  EXPECT_TRUE(c.Visible("ND Fake", "rose range labels"));
  EXPECT_FALSE(c.Visible("ND Fake", "arc range labels"));
  SetMode(c, Plan);
  c.Frame();
  EXPECT_DOUBLE_EQ(c.ValueOf("ND Fake", "compass artwork"), 1) << "the plan layout shows the arc";
  EXPECT_FALSE(c.Visible("ND Fake", "rose range labels"));
  EXPECT_FALSE(c.Visible("ND Fake", "arc range labels"));
  SetMode(c, Arc);
  // Range settings count from 1 and the label pictures from 0, so setting 6 selects picture 5.
  ASSERT_TRUE(c.Host().SetState("NDrange", 6));
  c.Frame();
  EXPECT_TRUE(c.Visible("ND Fake", "arc range labels"));
  EXPECT_DOUBLE_EQ(c.ValueOf("ND Fake", "arc range labels"), 5);
  EXPECT_TRUE(c.Visible("ND Fake", "arc overlay"));
  EXPECT_FALSE(c.Visible("ND Fake", "rose overlay"));
}

// The map layer: drawn each pass, its redraw mark cleared for the host to take the picture; the
// drawing objects made again after a release.
TEST(NdMapLayer, DrawnAgainAfterTheGaugeIsReleased) {
  Cockpit c{Panel{"ND"}};
  c.Host().Gps().SetPlan({{"A", 43.6584, 7.2159}, {"B", 43.75, 7.30}});
  // Asks the host for the surface on each call, since the one seen before the unload must not be
  // used after it. A missing surface counts as no pixels, which fails the checks rather than
  // crashing.
  const auto magenta_pixels = [&] {
    const simhost::SurfacePicture* p = c.Host().SurfaceOf("ND", 1);
    int n = 0;
    if (p != nullptr)
      for (uint32_t px : p->pixels) n += px == 0xFF00FF;
    return n;
  };
  c.Frame();
  EXPECT_GT(magenta_pixels(), 20) << "the first and last waypoints' magenta marks";
  c.Unload();
  c.Host().Place({{.name = "ND"}});
  c.Frame();
  EXPECT_GT(magenta_pixels(), 20);
}

// A map whose inputs stand still is drawn once: the host is not asked to take it again, and what the
// pass writes stays what it would write. An input that moves a pixel draws it anew; one that moves
// none asks for nothing.
TEST(NdMapLayer, IsTakenAgainOnlyWhenItsPictureChanges) {
  Cockpit c{Panel{"ND"}};
  c.Host().Gps().SetPlan({{"A", 43.6584, 7.2159}, {"B", 43.75, 7.30}});
  c.Set(Var::TrueHeading_deg, 10.0);
  // Counts how often the host has taken the picture. No surface gives 0, which the ASSERT below
  // rejects.
  const auto taken = [&] {
    const simhost::SurfacePicture* p = c.Host().SurfaceOf("ND", 1);
    return p == nullptr ? uint64_t{0} : p->taken;
  };
  c.Frame();
  c.Frame(); // the plan copied at the first pass is drawn from at the second
  const uint64_t first = taken();
  ASSERT_GT(first, 0u);
  // A copy of the pixels, so that it still holds the old picture after the map is redrawn.
  const std::vector<uint32_t> parked = c.Host().SurfaceOf("ND", 1)->pixels;
  c.Advance(2.0);
  EXPECT_EQ(taken(), first) << "nothing changed: nothing taken";

  c.Set(Var::Altitude_m, 3000.0); // no traffic to label: the same picture
  c.Frame();
  EXPECT_EQ(taken(), first);

  // Nothing in the picture depends on this value here, yet the pass must still put it back to 0.
  // Skipping the redraw must not skip the pass's writes to the shared state.
  ASSERT_TRUE(c.Host().SetState("TrafficAlert", 1));
  c.Frame();
  EXPECT_EQ(c.State("TrafficAlert"), "0") << "the pass still writes what it computes";

  c.Set(Var::TrueHeading_deg, 40.0);
  c.Frame();
  // Exactly one more: the turn costs a single redraw, and the second of standing still that
  // follows adds none.
  EXPECT_EQ(taken(), first + 1);
  EXPECT_NE(c.Host().SurfaceOf("ND", 1)->pixels, parked) << "the plan turned with the map";
  c.Advance(1.0);
  EXPECT_EQ(taken(), first + 1);
}

} // namespace
