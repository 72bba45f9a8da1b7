// The standby instruments: Airspeed, Stdby Altimeter with its own setting, Standby Attitude and DDRMI,
// as a pilot reads and works them.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "host/units.h"
#include "module/bitmaps.h"
#include "module/gauge_table.h"
#include "simhost/render/renderer.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

using namespace guidance_test;

// Feeds flight values, stored settings and clicks to four standby gauges and checks their digits,
// needles, sounds and stored settings, out-of-range and NaN input included. Most tests share the
// fixture's cockpit and first run the altimeter past its RESET display where they need its digits.
// Tests that need other stored settings build a cockpit of their own and put the settings in
// before the power-up ends. Needle art is checked by geometry: the helpers turn a value into an
// angle and compare the line it draws with a point on the face.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The updates the altimeter's digits spend reading RESET after a load.
constexpr int kPowerUpUpdates = 109;

// Holds the cockpit with the four standby gauges and short readers for the altimeter's two digit
// windows. Its set-up has already run one frame when a test body starts, which the power-up count
// has to allow for.
class Standby : public Glareshield {
 protected:
  Standby() : Glareshield(Panel{"KB", "FCU", "Airspeed", "Stdby Altimeter", "Standby Attitude", "DDRMI"}) {}

  // Runs the altimeter through its power-up display, so that its stored setting stands.
  void PowerUp() {
    // At 18 updates a second the 109 updates take about 6.06 s; the extra second makes sure that
    // the display has changed over.
    c.Advance(kPowerUpUpdates / 18.0 + 1.0);
    // Drops the sounds and setting writes recorded so far, so that a test sees only what its own
    // clicks cause.
    Forget();
  }

  std::string Altitude() { return c.TextOf("Stdby Altimeter", "altitude digits"); }
  std::string Setting() { return c.TextOf("Stdby Altimeter", "setting digits"); }
};

// The design pixel a needle drawn at `angle_deg` about `pivot` passes through at `radius`.
struct Aim {
  double x, y;
};
// Screen y grows downward, so angles run clockwise from the right. About (34, 34) with a radius of
// 27, -90 degrees gives (34, 7), straight up.
Aim Along(double pivot_x, double pivot_y, double angle_deg, double radius) {
  const double a = angle_deg * std::numbers::pi / 180.0;
  return {pivot_x + radius * std::cos(a), pivot_y + radius * std::sin(a)};
}

// The reference points into the gauge's own table, so it also shows what later frames change
// there. Elements may have no name and are then passed over. A name that is not found throws,
// which fails the test with the name in the message.
const mirl::ElementRow& ElementOf(const mirl::GaugeRow& g, const std::string& name) {
  for (int32_t i = 0; i < g.element_count; ++i) {
    if (g.elements[i].name != nullptr && name == g.elements[i].name) return g.elements[i];
  }
  throw std::runtime_error("no element " + name);
}

// The needle, drawn for `value`, points at (x, y) of the face: the point lies on the needle's line.
void ExpectAimsAt(const mirl::ElementRow& needle, double value, double x, double y) {
  const double angle = simhost::render::NeedleAngle(needle.detail.needle, value);
  // The radius is taken from the target point itself, so only the direction is tested: the
  // needle's length does not count, and one pointing the opposite way fails.
  const double radius = std::hypot(x - needle.x, y - needle.y);
  const Aim at = Along(needle.x, needle.y, angle, radius);
  EXPECT_NEAR(at.x, x, 0.05) << needle.name << " at " << value;
  EXPECT_NEAR(at.y, y, 0.05) << needle.name << " at " << value;
}

TEST_F(Standby, AirspeedNeedlesHoldAtTheEndsOfTheDial) {
  struct Case {
    double ias_kt, max_raw;
    double needle, pointer;
  };
  // Both needles are held within 60 to 400 kt, and NaN goes to the low end. The pointer's input is
  // knots times a raw factor, so the second row lies just one raw unit above 400 kt.
  const Case cases[] = {
      {45.0, 0.0, 60.0, 60.0},
      {420.0, 400.0 * host::units::kMaxSpeedRawPerKnot + 1, 400.0, 400.0},
      {250.0, 350.0 * host::units::kMaxSpeedRawPerKnot, 250.0, 350.0},
      {kNaN, kNaN, 60.0, 60.0},
      {-30.0, -host::units::kMaxSpeedRawPerKnot, 60.0, 60.0},
      {1e300, 1e12, 400.0, 400.0},
  };
  for (const Case& k : cases) {
    c.Set(Var::IndicatedAirspeed_kt, k.ias_kt);
    c.Set(Var::MaxOperatingSpeed_raw, k.max_raw);
    c.Frame();
    EXPECT_EQ(c.ValueOf("Airspeed", "airspeed needle"), k.needle) << k.ias_kt << " kt";
    EXPECT_EQ(c.ValueOf("Airspeed", "maximum speed pointer"), k.pointer) << k.max_raw;
  }
}

TEST_F(Standby, AirspeedNeedlesAimAtTheirCalibrationPoints) {
  const mirl::GaugeRow& g = *c.Host().FindGauge("Airspeed");
  struct Point {
    double kt, x, y;
  };
  // Speed, then the point on the face. The scale starts just right of the top, passes due right at
  // 140 kt and due left at 300 kt, and ends just left of the top.
  const Point points[] = {{60, 38, 9}, {140, 60, 34}, {200, 25, 59}, {250, 12, 50},
                          {300, 7, 34}, {350, 11, 19}, {400, 24, 9}};
  for (const char* name : {"airspeed needle", "maximum speed pointer"}) {
    const mirl::ElementRow& needle = ElementOf(g, name);
    EXPECT_EQ((std::vector<int32_t>{needle.x, needle.y}), (std::vector<int32_t>{34, 34}));
    for (const Point& p : points) ExpectAimsAt(needle, p.kt, p.x, p.y);
    // Between two points the needle sweeps on clockwise, never back round the dial.
    for (double kt = 60; kt < 400; kt += 5) {
      // The angles must keep growing past 180 degrees. The 300 kt point lies at 180 and the 350 kt
      // point at about 213; taken as -147 instead, the needle would swing back round the dial
      // between them.
      EXPECT_LT(simhost::render::NeedleAngle(needle.detail.needle, kt),
                simhost::render::NeedleAngle(needle.detail.needle, kt + 5))
          << name << " at " << kt;
    }
  }
  EXPECT_EQ(ElementOf(g, "airspeed needle").bitmap, bitmap::StandbyNeedle);
  EXPECT_EQ(ElementOf(g, "maximum speed pointer").bitmap, bitmap::MaxSpeedPointer);
}

TEST_F(Standby, AltimeterReadsResetThroughItsPowerUpThenTheStandbyAltitude) {
  c.Set(Var::Altitude_m, 1000.0);
  // The set-up ran the first frame.
  ASSERT_EQ(Altitude(), "RESET");
  // Counting starts at 2 because the set-up's frame was the first update. Update 109 still reads
  // RESET and the one after it shows the altitude.
  for (int update = 2; update <= kPowerUpUpdates; ++update) {
    c.Frame();
    ASSERT_EQ(Altitude(), "RESET") << "update " << update;
  }
  c.Frame();
  EXPECT_EQ(Altitude(), "03280") << "1000 m is 3280.8 ft, truncated";
  // Nothing stored: the main altimeter's setting in hPa, no offset.
  EXPECT_EQ(Setting(), "1013");
  EXPECT_EQ(c.ValueOf("Stdby Altimeter", "unit switch"), 0);
}

TEST(StdbyAltimeter, PowerUpAppliesTheStoredSettingAndUnit) {
  struct Case {
    const char* hpa;
    const char* hg;
    const char* delta;
    const char* mode;
    const char* setting;
    const char* altitude;
    double picture;
  };
  // With a true altitude of 0 the digits show the stored offset alone, cut toward zero: 206.5
  // reads 00206 and -18.44 reads -0018, the sign taking one of the five places.
  const Case cases[] = {
      {"1020.000000", "30.120000", "206.500000", "0", "1020", "00206", 0},
      {"1020.000000", "30.120000", "-18.440000", "1", "3012", "-0018", 1},
      {"1020.000000", "29.500000", "0.000000", "7", "2950", "00000", 1}, // any unit but 0 is inHg
      {"nonsense", "", "", "", "1013", "00000", 0},                      // the defaults
  };
  for (const Case& k : cases) {
    // Each case needs a new cockpit, because the stored settings are taken up once, around the
    // power-up.
    Cockpit c{Panel{"KB", "Stdby Altimeter"}};
    c.Set(Var::Altitude_m, 0.0);
    c.Host().PutSetting("StdbyAltiSettingHpa", k.hpa);
    // Only a field with text in it is stored; otherwise the key stays absent and the gauge has to
    // use its default.
    if (*k.hg) c.Host().PutSetting("StdbyAltiSettingHg", k.hg);
    if (*k.delta) c.Host().PutSetting("StdbyAltiSettingDelta", k.delta);
    if (*k.mode) c.Host().PutSetting("StdbyAltiMode", k.mode);
    // 8 s is longer than the roughly 6.1 s of RESET, so the digits are readable afterwards.
    c.Advance(8.0);
    EXPECT_EQ(c.TextOf("Stdby Altimeter", "setting digits"), k.setting) << k.mode;
    EXPECT_EQ(c.TextOf("Stdby Altimeter", "altitude digits"), k.altitude) << k.delta;
    EXPECT_EQ(c.ValueOf("Stdby Altimeter", "unit switch"), k.picture) << k.mode;
  }
}

TEST_F(Standby, TurningTheSettingUpTenHectopascalsRaisesTheAltitude295Feet) {
  c.Set(Var::Altitude_m, 0.0);
  PowerUp();
  EXPECT_EQ(Altitude(), "00000");
  for (int i = 0; i < 10; ++i) {
    c.Click("Stdby Altimeter", "setting up");
    EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
    const auto writes = Writes();
    // The writes are indexed below, so a wrong count has to end the test here. The order is fixed
    // too: inches, hectopascals, then offset.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].rfind("StdbyAltiSettingHg=", 0), 0u);
    // The main altimeter's 1013.25 is the starting point, and its fraction is kept through every
    // click although the window shows only whole hectopascals.
    EXPECT_EQ(writes[1], "StdbyAltiSettingHpa=" + std::to_string(1014 + i) + ".250000");
    EXPECT_EQ(writes[2].rfind("StdbyAltiSettingDelta=", 0), 0u);
    Forget();
  }
  c.Frame();
  EXPECT_EQ(Setting(), "1023");
  EXPECT_EQ(Altitude(), "00295");
  // Each hectopascal adds 29.5 ft, so ten clicks make 295. The click down that follows leaves
  // 265.5, which the digits cut to 00265.
  EXPECT_EQ(c.Host().Setting("StdbyAltiSettingDelta"), "295.000000");
  c.Click("Stdby Altimeter", "setting down");
  c.Frame();
  EXPECT_EQ(Altitude(), "00265");
}

TEST_F(Standby, InchesTurnByHundredthsAndTheSettingStopsAtItsLimits) {
  struct Case {
    const char* mode;
    const char* from;
    const char* area;
    const char* shown;
    const char* delta;
  };
  // The setting runs from 948 to 1084 hPa or from 28.00 to 32.00 inHg, shown in hundredths without
  // a point. A click that moves it changes the offset by 29.5 ft per hectopascal or 9.22 ft per
  // hundredth of an inch; at a limit the offset must stay at 0, or the altitude would drift away
  // from the setting.
  const Case cases[] = {
      {"0", "1084.000000", "setting up", "1084", "0.000000"},  {"0", "1084.000000", "setting down", "1083", "-29.500000"},
      {"0", "948.000000", "setting down", " 948", "0.000000"},  {"0", "948.000000", "setting up", " 949", "29.500000"},
      {"1", "32.000000", "setting up", "3200", "0.000000"},    {"1", "32.000000", "setting down", "3199", "-9.220000"},
      {"1", "28.000000", "setting down", "2800", "0.000000"},  {"1", "28.000000", "setting up", "2801", "9.220000"},
  };
  for (const Case& k : cases) {
    // This cockpit hides the fixture's member of the same name; every call in the loop goes to the
    // new one.
    Cockpit c{Panel{"KB", "FCU", "Stdby Altimeter"}};
    c.Host().PutSetting("StdbyAltiMode", k.mode);
    c.Host().PutSetting(*k.mode == '0' ? "StdbyAltiSettingHpa" : "StdbyAltiSettingHg", k.from);
    c.Advance(8.0);
    // Reading the sounds empties their log, so the check below hears only the click.
    c.Sounds();
    c.Click("Stdby Altimeter", k.area);
    c.Frame();
    SCOPED_TRACE(std::string(k.from) + " " + k.area);
    EXPECT_EQ(c.TextOf("Stdby Altimeter", "setting digits"), k.shown);
    // At a limit the turn does nothing but the sound and the store.
    EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
    EXPECT_EQ(c.Host().Setting("StdbyAltiSettingDelta"), k.delta);
  }
}

TEST_F(Standby, TheUnitSwitchCarriesTheSettingOverAndKeepsTheOffset) {
  // With nothing stored, the standby takes over this setting at power-up. A whole 1013 keeps the
  // conversions below easy to follow.
  c.Set(Var::AltimeterSetting_hpa, 1013.0);
  c.Set(Var::Altitude_m, 0.0);
  PowerUp();
  c.Click("Stdby Altimeter", "setting up");
  Forget();
  c.Click("Stdby Altimeter", "unit switch");
  c.Frame();
  // 1014 hPa is 29.943 inHg.
  EXPECT_EQ(Setting(), "2994");
  EXPECT_EQ(c.ValueOf("Stdby Altimeter", "unit switch"), 1);
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  // The switch stores only the unit; the setting and the offset are not written again.
  EXPECT_EQ(Writes(), std::vector<std::string>{"StdbyAltiMode=1"});
  // The one click up gave 29.5 ft, and changing the unit must leave that as it is.
  EXPECT_EQ(Altitude(), "00029");
  Forget();
  c.Click("Stdby Altimeter", "unit switch");
  c.Frame();
  // The setting has to survive the round trip unrounded. Carried back from the 29.94 on display it
  // would be about 1013.9 hPa and read 1013.
  EXPECT_EQ(Setting(), "1014");
  EXPECT_EQ(c.ValueOf("Stdby Altimeter", "unit switch"), 0);
  EXPECT_EQ(Writes(), std::vector<std::string>{"StdbyAltiMode=0"});
}

TEST_F(Standby, SwitchingToInchesAt1013HectopascalsShows2991) {
  // The value has to be 1013 and not the standard 1013.25: 1013 hPa is 29.914 inHg and reads 2991,
  // while 1013.25 is 29.921 and would read 2992.
  c.Set(Var::AltimeterSetting_hpa, 1013.0);
  PowerUp();
  c.Click("Stdby Altimeter", "unit switch");
  c.Frame();
  EXPECT_EQ(Setting(), "2991");
}

TEST_F(Standby, AligningMakesTheStandbyReadWhatTheMainAltimeterReads) {
  PowerUp();
  struct Case {
    double true_m, indicated_ft, hpa, hg;
    const char* digits;
    const char* setting;
  };
  // Aligning sets the offset to the indicated altitude less the true one: 1500 m is 4921.26 ft, so
  // reading 5280 takes an offset of 358.74 ft. The last row has the main altimeter below zero.
  const Case cases[] = {
      {1500.0, 5280.0, 1005.0, 29.68, "05280", "1005"},
      {304.8, 1013.0, 1030.0, 30.42, "01013", "1030"},
      {11000.0, 37000.0, 1013.25, 29.92, "37000", "1013"},
      {0.3, -120.0, 1040.0, 30.71, "-0120", "1040"},
  };
  for (const Case& k : cases) {
    c.Set(Var::Altitude_m, k.true_m);
    c.Set(Var::IndicatedAltitude_ft, k.indicated_ft);
    c.Set(Var::AltimeterSetting_hpa, k.hpa);
    c.Set(Var::AltimeterSetting_inhg, k.hg);
    // The cases share one cockpit, so each align has to replace the offset of the one before;
    // adding to it would spoil every row after the first.
    c.Click("Stdby Altimeter", "align");
    c.Frame();
    EXPECT_EQ(Altitude(), k.digits) << k.indicated_ft;
    EXPECT_EQ(Setting(), k.setting);
    EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[1], "StdbyAltiSettingHpa=" + std::to_string(k.hpa));
    Forget();
  }
}

TEST(StdbyAltimeter, ATurnDuringThePowerUpStartsFromTheStoredSetting) {
  Cockpit c{Panel{"KB", "Stdby Altimeter"}};
  c.Host().PutSetting("StdbyAltiSettingHpa", "1020.000000");
  c.Host().PutSetting("StdbyAltiSettingDelta", "206.500000");
  c.Set(Var::Altitude_m, 0.0);
  c.Advance(1.0);
  ASSERT_EQ(c.TextOf("Stdby Altimeter", "altitude digits"), "RESET");
  // The click comes about a second into the power-up, when the stored values are not yet on
  // display. It still has to count from them: 1020 becomes 1021 and 206.5 becomes 236.
  c.Click("Stdby Altimeter", "setting up");
  EXPECT_EQ(c.Host().Setting("StdbyAltiSettingHpa"), "1021.000000");
  EXPECT_EQ(c.Host().Setting("StdbyAltiSettingDelta"), "236.000000");
  // The rest of the power-up must not bring the old stored values back over the turn.
  c.Advance(8.0);
  EXPECT_EQ(c.TextOf("Stdby Altimeter", "setting digits"), "1021");
  EXPECT_EQ(c.TextOf("Stdby Altimeter", "altitude digits"), "00236");
}

TEST_F(Standby, AltitudeNeedleTurnsOncePerThousandFeet) {
  const mirl::ElementRow& needle = ElementOf(*c.Host().FindGauge("Stdby Altimeter"), "altitude needle");
  ExpectAimsAt(needle, 0, 34, 7);
  ExpectAimsAt(needle, 500, 34, 62);
  ExpectAimsAt(needle, 250, 61, 34);
  PowerUp();
  struct Case {
    double feet, value;
  };
  // The needle shows the remainder within a thousand feet, and below zero it counts back from the
  // top: -250 ft stands at 750.
  for (const Case& k : {Case{1250.0, 250.0}, Case{-250.0, 750.0}, Case{37000.0, 0.0}}) {
    c.Set(Var::Altitude_m, k.feet / host::units::kFeetPerMetre);
    c.Frame();
    // The altitude goes through metres and back, so a small rounding error is allowed.
    EXPECT_NEAR(c.ValueOf("Stdby Altimeter", "altitude needle"), k.value, 1e-6) << k.feet;
  }
  c.Set(Var::Altitude_m, kNaN);
  c.Frame();
  EXPECT_EQ(c.ValueOf("Stdby Altimeter", "altitude needle"), 0.0);
}

TEST_F(Standby, AttitudeSphereHoldsItsPitchAtFortyThreeDegrees) {
  struct Case {
    double pitch, bank;
    double shown_pitch, shown_bank;
  };
  // Only the pitch is held, at 43 degrees either way; the bank passes through as given. NaN levels
  // the sphere on both axes.
  const Case cases[] = {
      {50.0, 30.0, 43.0, 30.0}, {-50.0, -30.0, -43.0, -30.0}, {12.5, 0.0, 12.5, 0.0}, {kNaN, kNaN, 0.0, 0.0},
  };
  for (const Case& k : cases) {
    c.Set(Var::Pitch_deg, k.pitch);
    c.Set(Var::Bank_deg, k.bank);
    c.Frame();
    // The sphere takes two values, and the last argument picks one: 1 is the pitch and 2 the bank.
    EXPECT_EQ(c.ValueOf("Standby Attitude", "attitude sphere", 1), k.shown_pitch) << k.pitch;
    EXPECT_EQ(c.ValueOf("Standby Attitude", "attitude sphere", 2), k.shown_bank) << k.bank;
  }
  const mirl::ElementRow& sphere = ElementOf(*c.Host().FindGauge("Standby Attitude"), "attitude sphere");
  EXPECT_EQ(sphere.bitmap, bitmap::StandbyAttitudeSphere);
  EXPECT_EQ((std::vector<int32_t>{sphere.detail.sprite.centre_x, sphere.detail.sprite.centre_y}),
            (std::vector<int32_t>{41, 41}));
}

TEST_F(Standby, DmeWindowsShowTheDistanceOrDashes) {
  struct Case {
    double nm;
    const char* shown;
  };
  // Zero is a real distance, while a negative one or NaN means none and shows dashes. Tenths are
  // rounded, not cut: 199.96 becomes 200.0 and fills all five places.
  const Case cases[] = {{12.34, " 12.3"}, {0.0, "  0.0"}, {-1.0, " --.-"}, {kNaN, " --.-"}, {199.96, "200.0"}};
  for (const Case& k : cases) {
    c.Set(Var::Nav1DmeDistance_nm, k.nm);
    c.Set(Var::Nav2DmeDistance_nm, k.nm);
    c.Frame();
    EXPECT_EQ(c.TextOf("DDRMI", "DME 1 distance"), k.shown) << k.nm;
    EXPECT_EQ(c.TextOf("DDRMI", "DME 2 distance"), k.shown) << k.nm;
  }
  // Both windows had the same input so far; different ones show that each reads its own receiver.
  c.Set(Var::Nav1DmeDistance_nm, 5.0);
  c.Set(Var::Nav2DmeDistance_nm, -1.0);
  c.Frame();
  EXPECT_EQ(c.TextOf("DDRMI", "DME 1 distance"), "  5.0");
  EXPECT_EQ(c.TextOf("DDRMI", "DME 2 distance"), " --.-");
}

TEST_F(Standby, DdrmiNeedlesFollowTheirSelectors) {
  c.Set(Var::MagneticHeading_deg, 270.0);
  c.Set(Var::Nav1RelativeBearing_deg, 10.0);
  c.Set(Var::Nav2RelativeBearing_deg, 20.0);
  c.Set(Var::AdfRelativeBearing_deg, 30.0);
  c.Frame();
  // The card turns against the heading, so that 270 comes to the top.
  EXPECT_EQ(c.ValueOf("DDRMI", "compass card"), -270.0);
  // At load: needle 1 on VOR 1, needle 2 on the ADF; a bearing of 0 points up.
  EXPECT_EQ(c.ValueOf("DDRMI", "needle 1"), 10.0 - 90.0);
  EXPECT_EQ(c.ValueOf("DDRMI", "needle 2"), 30.0 - 90.0);
  EXPECT_EQ(c.ValueOf("DDRMI", "left selector"), 0);
  EXPECT_EQ(c.ValueOf("DDRMI", "right selector"), 1);
  c.Click("DDRMI", "left selector");
  c.Click("DDRMI", "right selector");
  c.Frame();
  EXPECT_EQ(c.Sounds(), (SoundLog{"CLICK", "CLICK"}));
  // Each selector moves its own needle between its VOR and the shared ADF: needle 1 now shows the
  // ADF's 30 degrees, and needle 2 leaves it for VOR 2.
  EXPECT_EQ(c.ValueOf("DDRMI", "needle 1"), 30.0 - 90.0);
  EXPECT_EQ(c.ValueOf("DDRMI", "needle 2"), 20.0 - 90.0);
  EXPECT_EQ(c.ValueOf("DDRMI", "left selector"), 1);
  EXPECT_EQ(c.ValueOf("DDRMI", "right selector"), 0);
  c.Click("DDRMI", "left selector");
  c.Frame();
  EXPECT_EQ(c.ValueOf("DDRMI", "needle 1"), 10.0 - 90.0);
  EXPECT_TRUE(c.Events().empty());
  EXPECT_TRUE(Writes().empty()) << "the selectors are not stored";
}

// The test at the end counts these rows per gauge, so an area added to one of the four gauges
// needs its row here. Airspeed and Standby Attitude have none and must have no clickable children.
const AreaPlace kAreaPlaces[] = {
    {"Stdby Altimeter", "setting down", 4, 53, 6, 11, host::CursorDown, host::MouseKnobHalf},
    {"Stdby Altimeter", "setting up", 10, 53, 6, 11, host::CursorUp, host::MouseKnobHalf},
    {"Stdby Altimeter", "unit switch", 51, 53, 18, 16, host::CursorHand, host::MouseLeftClick},
    {"Stdby Altimeter", "align", 0, 0, 18, 18, host::CursorHand, host::MouseLeftClick},
    {"DDRMI", "left selector", 0, 90, 33, 33, host::CursorHand, host::MouseLeftClick},
    {"DDRMI", "right selector", 66, 90, 33, 33, host::CursorHand, host::MouseLeftClick},
};

// What a gauge's face must carry: its help number and a background bitmap of a given size in
// pixels.
struct Face {
  const char* gauge;
  int32_t help_id;
  int32_t background;
  int32_t width, height;
};
const Face kFaces[] = {
    {"Airspeed", 43778, bitmap::AirspeedBackground, 69, 69},
    {"Stdby Altimeter", 43783, bitmap::StdbyAltimeterBackground, 69, 69},
    {"Standby Attitude", 43789, bitmap::StandbyAttitudeBackground, 83, 83},
    {"DDRMI", 43866, bitmap::DdrmiBackground, 99, 123},
};

TEST_F(Standby, EveryControlSitsOnItsArtAndEveryFaceCarriesItsHelp) {
  for (const Face& f : kFaces) {
    const mirl::GaugeRow& g = *c.Host().FindGauge(f.gauge);
    ASSERT_GT(g.mouse_area_count, 0) << f.gauge;
    // The first area is the parent that spans the whole face and carries the help number; the
    // controls are its children.
    const mirl::MouseAreaRow& parent = g.mouse_areas[0];
    EXPECT_EQ(parent.kind, mirl::MouseAreaKind::Parent);
    EXPECT_EQ(parent.help_id, f.help_id) << f.gauge;
    EXPECT_EQ((std::vector<int32_t>{parent.w, parent.h}), (std::vector<int32_t>{f.width, f.height})) << f.gauge;
    EXPECT_EQ(g.elements[0].bitmap, f.background);
    EXPECT_EQ(c.Host().BitmapSize(f.background).width, f.width) << f.gauge;
    EXPECT_EQ(c.Host().BitmapSize(f.background).height, f.height) << f.gauge;
    std::size_t children = 0, listed = 0;
    for (int32_t i = 0; i < g.mouse_area_count; ++i) children += g.mouse_areas[i].kind == mirl::MouseAreaKind::Child;
    for (const AreaPlace& k : kAreaPlaces) listed += k.gauge == std::string(f.gauge);
    // Equal counts catch a control that the table does not list; the loop at the end then checks
    // where each listed one sits.
    EXPECT_EQ(children, listed) << f.gauge;
  }
  for (const AreaPlace& k : kAreaPlaces) ExpectAreaPlace(*c.Host().FindGauge(k.gauge), k);
}

} // namespace
