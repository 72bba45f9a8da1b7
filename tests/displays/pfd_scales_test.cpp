// The PFD's side scales: speed tape and symbols, trend arrows, readouts, altitude tape, vertical speed
// and altimeter setting, driven through the host as the simulator drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "displays/pfd_updates.h"
#include "host/units.h"
#include "module/speed_for_mach.h"
#include "tests/displays/pfd_test_support.h"

namespace {

using namespace pfd_test;
using mirl::displays::pfd::ThousandsDigitFor;
using mirl::displays::pfd::VsDirection;

constexpr double kMachRaw = 1.0 / mirl::kMachRawScale; // host Mach units per Mach
// The host's vertical speed for a rate of climb.
double VsRaw(double fpm) { return fpm / 60.0 / host::units::kFeetPerMetre * host::units::kVerticalSpeedRawPerMps; }

// The offset is taken off the radio height and added to the terrain under the ground line. A text
// that gives no number, or one beyond 1000 ft either way, counts as 0; the limit itself is still
// accepted, as the -1000 row shows.
TEST(PfdParameter, TheTextIsTheRadioAltimeterOffsetInFeet) {
  struct Case {
    const char* text;
    double offset;
    const char* radio_height; // 100 m above the ground
  };
  // 100 m is 328.08 ft and the readout drops the fraction: with 12.5 the height is 315.58 and
  // shows 0315, with -1000 it is 1328.08 and shows 1328.
  const Case cases[] = {
      {"", 0.0, "0328"},
      {"12.5", 12.5, "0315"},
      {"not a number", 0.0, "0328"},
      // No antenna sits a thousand feet from its wheels: such a text is a mistake, not an offset.
      {"-1000", -1000.0, "1328"},
      {"1000.5", 0.0, "0328"},
      {"1e308", 0.0, "0328"},
      {"-1e308", 0.0, "0328"},
      {"inf", 0.0, "0328"},
      {"nan", 0.0, "0328"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    Cockpit c{Panel{"E/WD", "PFD"}.With("PFD", k.text)};
    c.Set(Var::RadioAltitude_m, 100.0);
    // Terrain and radio altitude are both 100 m, so 328.08 ft stands for either in the sums below.
    // With an offset of 12.5 the ground line is expected at 546 - (1000 - 340.58) = -113.42.
    c.Set(Var::GroundElevation_raw, 100.0 * host::units::kElevationRawPerMetre);
    c.Set(Var::IndicatedAltitude_ft, 1000.0);
    c.Frame();
    EXPECT_DOUBLE_EQ(c.StateNumber("RadioAltOffset"), k.offset);
    EXPECT_EQ(c.TextOf(kPfd, "radio height readout"), k.radio_height);
    // The ground line stands the offset higher: 546 - (altitude - (terrain + offset)).
    EXPECT_NEAR(c.ValueOf(kPfd, "ground line", kAlongY), 546.0 - (1000.0 - (328.08 + k.offset)), 1e-9);
  }
}

// The height is cut toward zero and held at -999 from below, so -1 m, or -3.28 ft, shows -003. NaN
// reads as zero, while a huge positive height hides the readout altogether.
TEST(PfdRadioHeight, TheReadoutKeepsToItsFourCharactersWhateverTheHostSays) {
  struct Case {
    double radio_altitude_m;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {100.0, true, "0328"},
      {-1.0, true, "-003"},
      {-1e300, true, "-999"},
      {-std::numeric_limits<double>::infinity(), true, "-999"},
      {std::numeric_limits<double>::quiet_NaN(), true, "0000"},
      {1e300, false, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.radio_altitude_m);
    Cockpit c{Panel{"PFD"}};
    c.Set(Var::RadioAltitude_m, k.radio_altitude_m);
    c.Frame();
    EXPECT_EQ(c.Visible(kPfd, "radio height readout"), k.shown);
    if (k.shown) {
      EXPECT_EQ(c.TextOf(kPfd, "radio height readout"), k.text);
    }
  }
}

TEST(PfdSpeedTape, ShowsWholeKnotsFromThirtyToSixHundred) {
  Cockpit c{Panel{"PFD"}};
  // The tape value is cut to whole knots and held between 30 and 600, so 250.9 gives 250. The
  // first pair names its type and lets the bare braces after it take the same one.
  for (const auto& [ias, shown] : {std::pair{0.0, 30.0}, {25.0, 30.0}, {30.0, 30.0}, {250.9, 250.0},
                                  {600.0, 600.0}, {750.0, 600.0}}) {
    c.Set(Var::IndicatedAirspeed_kt, ias);
    c.Frame();
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "airspeed tape", kAlongY), shown) << ias << " kt";
  }
}

TEST(PfdSpeedTape, FlapsSetTheMaximumAndStallSpeedsWhateverTheHostsOperatingSpeed) {
  struct Case {
    double flaps;
    double max_speed;
    double stall_speed;
  };
  // Default flap table: configuration j from j x 3276.8 - 5 host units (in single precision).
  const Case cases[] = {
      {0, 350, 169},      {3271.7, 350, 169},  {3272, 230, 139},  {6553.6, 215, 130},
      {9830.4, 200, 122}, {13107.2, 185, 121}, {16379, 177, 119}, {host::units::kFullTravel, 177, 119},
  };
  Cockpit c{Panel{"E/WD", "PFD"}};
  c.Set(Var::OnGround_bool, 0);
  c.Set(Var::IndicatedAirspeed_kt, 150.0);
  c.Set(Var::MaxOperatingSpeed_raw, 350 * host::units::kMaxSpeedRawPerKnot);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flaps);
    c.Set(Var::FlapSurface_pos16k, k.flaps);
    c.Frame();
    EXPECT_DOUBLE_EQ(c.StateNumber("MaxSpeed"), k.max_speed);
    // A symbol stands at 43.07 plus its speed less the 150 kt flown, held to the strip from 0 to
    // 86.14. A maximum of 177 gives 70.07; 350 would give 243.07 and stops at 86.14.
    const auto symbol = [](double speed) { return std::clamp(43.07 - (150.0 - speed), 0.0, 86.14); };
    EXPECT_NEAR(c.ValueOf(kPfd, "maximum speed strip", kAlongY), symbol(k.max_speed), 1e-9);
    EXPECT_NEAR(c.ValueOf(kPfd, "stall strip", kAlongY), symbol(k.stall_speed), 1e-9);
    EXPECT_NEAR(c.ValueOf(kPfd, "lowest selectable speed line", kAlongY), symbol(1.3 * k.stall_speed), 1e-9);
  }
  c.Set(Var::MaxOperatingSpeed_raw, 100 * host::units::kMaxSpeedRawPerKnot);
  c.Frame();
  EXPECT_DOUBLE_EQ(c.StateNumber("MaxSpeed"), 177.0) << "full flap wins over a lower operating speed";
}

// The cockpit starts on the ground, so the first half sets no OnGround_bool. The maximum speed
// strip is checked there as well, to show that the stall symbols are hidden on their own and not
// with the whole scale.
TEST(PfdSpeedTape, StallSymbolsShowOnlyInTheAir) {
  Cockpit c{Panel{"E/WD", "PFD"}};
  c.Set(Var::IndicatedAirspeed_kt, 140.0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "stall strip"));
  EXPECT_FALSE(c.Visible(kPfd, "lowest selectable speed line"));
  EXPECT_TRUE(c.Visible(kPfd, "maximum speed strip"));
  c.Set(Var::OnGround_bool, 0);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "stall strip"));
  EXPECT_TRUE(c.Visible(kPfd, "lowest selectable speed line"));
}

TEST(PfdSpeedTape, ManagedSpeedDotFromThirtyKnots) {
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::IndicatedAirspeed_kt, 20.0);
  c.Host().SetState("ManagedSpeedTarget", 29.9);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "managed speed dot"));
  c.Host().SetState("ManagedSpeedTarget", 40.0);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "managed speed dot"));
  // Placed against the tape's 30 kt, not the 20 kt flown.
  EXPECT_NEAR(c.ValueOf(kPfd, "managed speed dot", kAlongY), 53.07, 1e-9);
}

// The holds decide which of two symbols is drawn: the selected one, read out in cyan, with a speed
// or Mach hold, and the preset one, in magenta, with neither. Its place is 43.07 + target -
// airspeed, and when that falls outside the tape's window the readout gives the target in figures.
TEST(PfdSpeedTape, SpeedTargetSymbolAndReadout) {
  struct Case {
    const char* what;
    int speed_hold, mach_hold;
    double speed_target, mach_target;
    const char* symbol;   // the one shown
    double v;             // its value
    int in_view;
    const char* readout;  // "" when hidden
    uint32_t colour;
  };
  // IAS 250 kt at Mach 0.6, so Mach 0.5 is 208.33 kt and Mach 0.8 is 333.33 kt.
  const Case cases[] = {
      {"preset 50 kt above", 0, 0, 300, 0, "preset speed target", 93.07, 0, "300", kMagenta},
      {"preset in view", 0, 0, 270, 0, "preset speed target", 63.07, 1, "", 0},
      {"selected 50 kt above", 1, 0, 300, 0, "selected speed target", 93.07, 0, "300", kCyan},
      {"selected in view", 1, 0, 230, 0, "selected speed target", 23.07, 1, "", 0},
      {"Mach above", 0, 1, 250, 0.8, "selected speed target", 43.07 + 333.3333333 - 250, 0, "333", kCyan},
      // The preset target, hidden, would be in view; the readout follows the symbol shown.
      {"Mach in view", 0, 1, 300, 0.5, "selected speed target", 43.07 + 208.3333333 - 250, 1, "", 0},
      {"below the tape's window", 0, 0, 200, 0, "preset speed target", -6.93, 0, "200", kMagenta},
      // Both holds: the speed target, not the Mach one, is the selected target and its readout.
      {"speed and Mach holds", 1, 1, 300, 0.5, "selected speed target", 93.07, 0, "300", kCyan},
  };
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::IndicatedAirspeed_kt, 250.0);
  // The flown pair fixes the knots per Mach, 250 / 0.6 = 416.67, for the Mach rows. Mach 0.5 then
  // stands at 43.07 + 208.33 - 250 = 1.40, just inside the window.
  c.Set(Var::MachNumber_raw, 0.6 * kMachRaw);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.Set(Var::AutopilotAirspeedHold_bool, k.speed_hold);
    c.Set(Var::AutopilotMachHold_bool, k.mach_hold);
    c.Set(Var::AutopilotAirspeedTarget_kt, k.speed_target);
    c.Set(Var::AutopilotMachTarget_mach, k.mach_target);
    c.Frame();
    const std::string other =
        std::string(k.symbol) == "preset speed target" ? "selected speed target" : "preset speed target";
    EXPECT_TRUE(c.Visible(kPfd, k.symbol));
    EXPECT_FALSE(c.Visible(kPfd, other));
    // The Mach rows carry thirds of a knot written to seven decimals, so the tolerance has to be
    // wider than 1e-9.
    EXPECT_NEAR(c.ValueOf(kPfd, k.symbol, kAlongY), k.v, 1e-6);
    EXPECT_EQ(c.State("SpeedTargetInView"), std::to_string(k.in_view));
    EXPECT_EQ(c.Visible(kPfd, "speed target readout"), k.in_view == 0);
    if (k.in_view == 0) {
      EXPECT_EQ(c.TextOf(kPfd, "speed target readout"), k.readout);
      EXPECT_EQ(ColourOf(c, "speed target readout"), k.colour);
    }
  }
}

// With the tape held at 30 kt, a 40 kt target belongs at 43.07 + 10 = 53.07. Measured from the 20
// kt flown it would be 63.07, beside the wrong mark.
TEST(PfdSpeedTape, SpeedTargetsArePlacedAgainstThirtyKnotsBelowIt) {
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::IndicatedAirspeed_kt, 20.0);
  c.Set(Var::AutopilotAirspeedTarget_kt, 40.0);
  c.Frame();
  EXPECT_NEAR(c.ValueOf(kPfd, "preset speed target", kAlongY), 53.07, 1e-9);
}

// Each arrow keeps its own trend: the up arrow works from 30 kt, the down arrow from 0.
TEST(PfdTrendArrows, BelowThirtyKnotsTheArrowsWorkFromTheirOwnSpeeds) {
  // The steps run in order on one cockpit: each trend is the change since the step before, so
  // moving or dropping a row changes what the next one must expect.
  struct Step {
    double ias;          // set, then half a second of frames
    bool up_shown;
    double up;
    bool down_shown;
    double down;
  };
  // A change over half a second is stretched to 8 s, a factor of 16, and the arrow stops at 43.07.
  // So 100 to 99 kt gives -16, and 99 to 80 kt gives -304, cut to -43.07. With no change neither
  // arrow shows.
  const Step steps[] = {
      // First computation, against the zero state at time 0: up from 30 kt, capped.
      {25, true, 43.07, false, 0},
      {25, false, 0, false, 0},
      // +1 kt above the tape's 30 kt in 0.5 s: 16 kt in 8 s.
      {31, true, 16, false, 0},
      // Down to 25 kt: the up arrow saw 31 -> 30, the down arrow 31 -> 0, limited to its speed 0.
      {25, false, 0, true, 0},
      {100, true, 43.07, false, 0},
      {99, false, 0, true, -16},
      {80, false, 0, true, -43.07},
      {80, false, 0, false, 0},
  };
  // Four frames of 0.125 s make exactly half a second, so each Advance(0.5) below takes in one new
  // computation.
  Cockpit c{Panel{"PFD"}, EighthSecondFrames()};
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(i++) + " at " + std::to_string(s.ias) + " kt");
    c.Set(Var::IndicatedAirspeed_kt, s.ias);
    c.Advance(0.5);
    EXPECT_EQ(c.Visible(kPfd, "speed trend arrow up"), s.up_shown);
    EXPECT_EQ(c.Visible(kPfd, "speed trend arrow down"), s.down_shown);
    if (s.up_shown) {
      EXPECT_NEAR(c.ValueOf(kPfd, "speed trend arrow up", kAlongY), s.up, 1e-9);
    }
    if (s.down_shown) {
      EXPECT_NEAR(c.ValueOf(kPfd, "speed trend arrow down", kAlongY), s.down, 1e-9);
    }
  }
}

TEST(PfdTrendArrows, BetweenComputationsTheArrowKeepsItsValue) {
  Cockpit c{Panel{"PFD"}, EighthSecondFrames()};
  c.Set(Var::IndicatedAirspeed_kt, 200.0);
  // A full second at 200 kt lets the jump from the starting state pass, so the next computation
  // sees a plain rise of 1 kt.
  c.Advance(1.0);
  c.Set(Var::IndicatedAirspeed_kt, 201.0);
  c.Advance(0.5); // computed at 1.5 s: 16 kt
  ASSERT_NEAR(c.ValueOf(kPfd, "speed trend arrow up", kAlongY), 16.0, 1e-9);
  c.Set(Var::IndicatedAirspeed_kt, 180.0);
  c.Advance(0.375); // not yet half a second
  EXPECT_TRUE(c.Visible(kPfd, "speed trend arrow up"));
  EXPECT_NEAR(c.ValueOf(kPfd, "speed trend arrow up", kAlongY), 16.0, 1e-9);
  EXPECT_FALSE(c.Visible(kPfd, "speed trend arrow down"));
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "speed trend arrow up"));
  EXPECT_TRUE(c.Visible(kPfd, "speed trend arrow down"));
}

TEST(PfdReadouts, MachDropsTheLeadingDigit) {
  Cockpit c{Panel{"PFD"}};
  for (const auto& [mach, text] : {std::pair{0.78, ".78"}, {0.0, ".00"}, {0.824, ".82"}}) {
    c.Set(Var::MachNumber_raw, mach * kMachRaw);
    c.Frame();
    EXPECT_EQ(c.TextOf(kPfd, "Mach readout"), text) << mach;
  }
}

TEST(PfdAltitudeTape, TapeDrumAndHundreds) {
  struct Case {
    double altitude;
    double tape, drum;
    const char* hundreds;
  };
  // The tape stops at 42900 ft while the hundreds go on counting, so 45000 ft still reads 450.
  // Drum and hundreds are cut toward zero: -150 ft gives a drum of -50 and hundreds of -1, and
  // 12345.6 ft gives 45 and 123.
  const Case cases[] = {
      {12345.6, 12345.6, 45, "123"}, {99.9, 99.9, 99, "000"},   {-150, -150, -50, "-01"},
      {45000, 42900, 0, "450"},      {42900, 42900, 0, "429"},
  };
  Cockpit c{Panel{"PFD"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.altitude);
    c.Set(Var::IndicatedAltitude_ft, k.altitude);
    c.Frame();
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "altitude tape", kAlongY), k.tape);
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, "altitude drum", kAlongY), k.drum);
    EXPECT_EQ(c.TextOf(kPfd, "altitude hundreds readout"), k.hundreds);
  }
}

TEST(PfdAltitudeTape, AltitudeTargetBracketAndReadout) {
  struct Case {
    int hold;
    double target;
    const char* bracket;
    double v;
    int in_view;
    const char* readout;
    uint32_t colour;
  };
  // A bracket stands at 546 + target - altitude. The last row lies at 546 + 546 = 1092 and already
  // counts as out of view. The readout pads to five digits, so 9000 shows as 09000.
  const Case cases[] = {
      {0, 10400, "preset altitude target", 946, 1, "", 0},
      {1, 9500, "selected altitude target", 46, 1, "", 0},
      {0, 11000, "preset altitude target", 1546, 0, "11000", kMagenta},
      {1, 9000, "selected altitude target", -454, 0, "09000", kCyan},
      {1, 10546, "selected altitude target", 1092, 0, "10546", kCyan},
  };
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::IndicatedAltitude_ft, 10000.0);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.target);
    c.Set(Var::AutopilotAltitudeHold_bool, k.hold);
    c.Set(Var::AutopilotAltitudeTarget_ft, k.target);
    c.Frame();
    const std::string other =
        std::string(k.bracket) == "preset altitude target" ? "selected altitude target" : "preset altitude target";
    EXPECT_TRUE(c.Visible(kPfd, k.bracket));
    EXPECT_FALSE(c.Visible(kPfd, other));
    EXPECT_DOUBLE_EQ(c.ValueOf(kPfd, k.bracket, kAlongY), k.v);
    EXPECT_EQ(c.State("AltitudeTargetInView"), std::to_string(k.in_view));
    EXPECT_EQ(c.Visible(kPfd, "altitude target readout"), k.in_view == 0);
    if (k.in_view == 0) {
      EXPECT_EQ(c.TextOf(kPfd, "altitude target readout"), k.readout);
      EXPECT_EQ(ColourOf(c, "altitude target readout"), k.colour);
    }
  }
}

// The bands close below when climbing and toward zero when descending.
TEST(PfdVerticalSpeed, ThousandsBandsAtTheirEdges) {
  struct Case {
    double vs;
    int digit;
    VsDirection direction;
    char shown;
  };
  // A climb digit d holds from 1000 d - 20 up to, but not including, 1000 d + 980, and a descent
  // mirrors it. At 1980 digit 1 has gone and digit 2 has come, so the bands meet without
  // overlapping. At 6980 digit 6 ends with none to follow it, and NaN falls in no band.
  const Case cases[] = {
      {980, 1, VsDirection::Climb, '1'},      {979.99, 1, VsDirection::Climb, ' '},
      {1979.99, 1, VsDirection::Climb, '1'},  {1980, 1, VsDirection::Climb, ' '},
      {1980, 2, VsDirection::Climb, '2'},     {-980, 1, VsDirection::Descent, '1'},
      {-979.99, 1, VsDirection::Descent, ' '}, {-1980, 1, VsDirection::Descent, ' '},
      {-1980, 2, VsDirection::Descent, '2'},  {980, 1, VsDirection::Descent, ' '},
      {-980, 1, VsDirection::Climb, ' '},     {5980, 6, VsDirection::Climb, '6'},
      {6980, 6, VsDirection::Climb, ' '},     {-6980, 6, VsDirection::Descent, ' '},
      {-6979.99, 6, VsDirection::Descent, '6'},
      {std::numeric_limits<double>::quiet_NaN(), 1, VsDirection::Climb, ' '},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ThousandsDigitFor(k.vs, k.digit, k.direction), k.shown)
        << k.vs << " ft/min, digit " << k.digit << (k.direction == VsDirection::Climb ? " climbing" : " descending");
  }
}

TEST(PfdVerticalSpeed, OneDigitStringShowsAndThePointerStopsAtSixThousand) {
  struct Case {
    double host_raw;   // vertical speed as the host gives it
    const char* shown; // the one string with a digit, or null
  };
  // The host values beside an edge are neighbouring whole units: 1274 is just below 980 ft/min and
  // 1275 just above. 3500 and -4500 are rounded to the nearest unit, which lies far inside their
  // bands.
  const Case cases[] = {
      {0, nullptr},
      {1275, "climb digit 1"}, // 980.4 ft/min
      {1274, nullptr},         // 979.6 ft/min
      {-1275, "descent digit 1"},
      {std::round(VsRaw(3500)), "climb digit 3"},
      {std::round(VsRaw(-4500)), "descent digit 4"},
      {9077, "climb digit 6"}, // 6979.5 ft/min
      {9078, nullptr},         // 6980.3 ft/min: no digit, the pointer at 6000
      {-9078, nullptr},
  };
  Cockpit c{Panel{"PFD"}};
  const char* const digits[] = {"climb digit 1", "descent digit 1", "climb digit 2", "descent digit 2",
                                "climb digit 3", "descent digit 3", "climb digit 4", "descent digit 4",
                                "climb digit 5", "descent digit 5", "climb digit 6", "descent digit 6"};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.host_raw);
    c.Set(Var::VerticalSpeed_raw, k.host_raw);
    c.Frame();
    for (const char* d : digits) {
      const bool this_one = k.shown != nullptr && std::string(d) == k.shown;
      const std::string name(d);
      // The expected digit is the last character of the element's name, so a renamed element must
      // keep its digit at the end. Strings not meant to show must hold a single blank.
      EXPECT_EQ(c.TextOf(kPfd, d), this_one ? name.substr(name.size() - 1) : " ") << d;
    }
    const double fpm = k.host_raw / host::units::kVerticalSpeedRawPerMps * host::units::kFeetPerMetre * 60;
    EXPECT_NEAR(c.ValueOf(kPfd, "vertical speed pointer"), std::clamp(fpm, -6000.0, 6000.0), 1e-9);
  }
}

// Every point of the pointer's table puts its tip on the scale's line x = 187 at the table's height.
TEST(PfdVerticalSpeed, PointerTableLeadsTheTipDownTheScale) {
  struct Row {
    double vs;
    double tip_y;
  };
  const Row rows[] = {{-6000, 146}, {-4000, 138}, {-2000, 130}, {-1000, 115}, {0, 100},
                      {1000, 85},   {2000, 70},   {4000, 62},   {6000, 54}};
  Cockpit c{Panel{"PFD"}};
  const mirl::ElementRow& e = c.Host().Element(kPfd, "vertical speed pointer");
  ASSERT_EQ(e.kind, mirl::ElementKind::Needle);
  EXPECT_EQ(e.x, 214);
  EXPECT_EQ(e.y, 100);
  ASSERT_EQ(e.detail.needle.point_count, static_cast<int32_t>(std::size(rows)));
  for (int i = 0; i < e.detail.needle.point_count; ++i) {
    const mirl::ScalePoint& p = e.detail.needle.points[i];
    SCOPED_TRACE(p.value);
    EXPECT_DOUBLE_EQ(p.value, rows[i].vs);
    const double a = p.angle_deg * 3.14159265358979323846 / 180.0;
    // An angle half a turn off would give the same height below, as reach and sine both change
    // sign; the sign of the cosine is what catches it.
    ASSERT_LT(std::cos(a), 0.0) << "the pointer points left, toward the scale";
    // The line from the pivot at (214, 100) is followed until x = 187. At 180 degrees the reach is
    // 27 and the height 100, the row for 0 ft/min.
    const double reach = (187.0 - 214.0) / std::cos(a);
    EXPECT_NEAR(100.0 + reach * std::sin(a), rows[i].tip_y, 1e-9);
  }
}

// The setting is cut, not rounded, to whole hectopascals: 1013.9 shows 1013. MainAltiMode at 1
// switches to inches, and MainAltiStd at 1 then puts STD in place of both label and setting.
TEST(PfdAltimeterSetting, StdOrTheSettingInTheSelectedUnit) {
  Cockpit c{Panel{"PFD"}};
  c.Set(Var::AltimeterSetting_hpa, 1013.9);
  c.Set(Var::AltimeterSetting_inhg, 29.92);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "STD label"));
  EXPECT_TRUE(c.Visible(kPfd, "QNH label"));
  EXPECT_EQ(c.TextOf(kPfd, "QNH label"), "QNH");
  EXPECT_EQ(c.TextOf(kPfd, "altimeter setting"), " 1013");
  c.Host().SetState("MainAltiMode", 1);
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "altimeter setting"), " 29.92");
  c.Host().SetState("MainAltiStd", 1);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "STD label"));
  EXPECT_FALSE(c.Visible(kPfd, "QNH label"));
  EXPECT_FALSE(c.Visible(kPfd, "altimeter setting"));
}

} // namespace
