// The E/WD as a pilot reads it: where each readout sits, what the engine columns, the thrust detent,
// fuel and flaps show, the title screen, the checklists, the memos; and its virtual-cockpit copy.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/units.h"
#include "module/bitmaps.h"
#include "tests/ecam/ewd_fixture.h"

namespace {

using namespace ewd_test;

// Every readout's box, as the display places it.
struct Box {
  const char* element;
  // The last three are compared with the string's width, height and char_count. The count includes
  // padding: the six of "fuel on board" hold "  7600", two spaces and four digits.
  int32_t x, y, w, h, chars;
};
const Box kBoxes[] = {
    {"N1 1", 22, 35, 23, 11, 3},       {"N1 2", 84, 35, 23, 11, 3},       {"EGT 1", 23, 81, 21, 11, 3},
    {"EGT 2", 84, 81, 21, 11, 3},      {"N2 1", 18, 95, 23, 11, 3},       {"N2 2", 85, 95, 23, 11, 3},
    {"fuel flow 1", 11, 113, 30, 11, 4}, {"fuel flow 2", 85, 113, 30, 11, 4}, {"fuel on board", 162, 57, 39, 11, 6},
    {"thrust detent", 137, 26, 28, 10, 4}, {"N1 limit", 172, 26, 28, 10, 4},
    {"message line 1", 10, 138, 120, 10, 17}, {"message line 5", 10, 178, 120, 10, 17},
    {"memo slot 0", 138, 138, 70, 10, 10},    {"memo slot 4", 138, 178, 70, 10, 10},
};

struct Picture {
  const char* element;
  int32_t bitmap, x, y;
};
// The needle and mark positions here are also the pivots from which the dial test below works out
// its angles, so moving a needle means changing both places.
const Picture kPictures[] = {
    {"background", bitmap::EwdBackground, 0, 0},
    {"N1 dial 1", bitmap::EwdDialFrame, 12, 8},        {"N1 dial 2", bitmap::EwdDialFrame, 74, 8},
    {"EGT dial 1", bitmap::EwdDialFrame, 12, 54},      {"EGT dial 2", bitmap::EwdDialFrame, 74, 54},
    {"reverser 1", bitmap::EwdReverser, 23, 24},       {"reverser 2", bitmap::EwdReverser, 85, 24},
    {"N1 needle 1", bitmap::EcamNeedle, 32, 28},       {"N1 needle 2", bitmap::EcamNeedle, 94, 28},
    {"thrust lever mark 1", bitmap::EwdThrustLeverMark, 32, 28},
    {"throttle axis mark 2", bitmap::EwdThrottleAxisMark, 94, 28},
    {"EGT needle 1", bitmap::EcamNeedle, 33, 74},      {"EGT needle 2", bitmap::EcamNeedle, 94, 74},
    {"flap symbol", bitmap::EwdFlapSymbol, 146, 88},   {"flap configuration", bitmap::EwdFlapConfig, 144, 97},
    {"flap handle", bitmap::EwdFlapHandle, 144, 97},
};

// Short names for reading the E/WD and setting its inputs. An engine counts as stopped until a
// test gives it an N1, which is why several tests set up one engine and use the other as the
// stopped case.
class Display : public Ewd {
 protected:
  const mirl::ElementRow& E(const std::string& name) const { return c.Host().Element("E/WD", name); }
  uint32_t ColourOf(const std::string& name) const { return E(name).detail.string.text_colour; }
  std::string Text(const std::string& name) const { return c.TextOf("E/WD", name); }
  // An engine running at this N1 with plausible N2, EGT and fuel flow.
  void Running(int engine, double n1) {
    // N2 is derived from N1, so that one argument gives a matching pair: 60 % N1 comes with 60 +
    // 60 / 3 = 80 % N2. Both values stay at or below 100 % for any N1 up to 100.
    const bool one = engine == 1;
    c.Set(one ? Var::Engine1N1_pct : Var::Engine2N1_pct, n1);
    c.Set(one ? Var::Engine1N2_pct : Var::Engine2N2_pct, 60 + n1 / 3);
  }
  // The offset is written as an unsigned 16-bit word, so a negative axis goes in as its two's
  // complement: -16193 becomes 49343. The gauge sees the new value at the next frame.
  void Axis(int16_t raw) { SetFsuipc(host::Offset::ThrottleAxisInput, static_cast<uint16_t>(raw)); }
};

TEST_F(Display, EveryReadoutAndPictureSitsWhereThePilotLooks) {
  for (const Box& b : kBoxes) {
    SCOPED_TRACE(b.element);
    const auto& s = E(b.element).detail.string;
    // Comparing the figures as one vector makes a failure print the whole box, not just the first
    // number that differs.
    EXPECT_EQ((std::vector<int32_t>{E(b.element).x, E(b.element).y, s.width, s.height, s.char_count}),
              (std::vector<int32_t>{b.x, b.y, b.w, b.h, b.chars}));
    EXPECT_STREQ(s.font, "Lucida Console");
    EXPECT_EQ(s.align, mirl::TextAlign::Centre);
    EXPECT_EQ(s.highlight_colour, 0x5A5A5Au);
  }
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.element);
    EXPECT_EQ((std::vector<int32_t>{E(p.element).bitmap, E(p.element).x, E(p.element).y}),
              (std::vector<int32_t>{p.bitmap, p.x, p.y}));
  }
}

// The needles point at the marks of their dials: N1 0 % down left, 50 % up left, 100 % up right.
TEST_F(Display, TheDialsNeedlesPointAtTheirScaleMarks) {
  // Looks up a point in the needle's table by exact value and does not interpolate, so a test can
  // ask just for values the table lists. A missing point fails the test, and the 0.0 returned
  // serves to let the lambda finish.
  const auto angle_of = [&](const std::string& name, double value) {
    const auto& n = E(name).detail.needle;
    for (int i = 0; i < n.point_count; ++i)
      if (n.points[i].value == value) return n.points[i].angle_deg;
    ADD_FAILURE() << name << " has no point for " << value;
    return 0.0;
  };
  // Screen y grows downwards, so the angle starts at the right and increases clockwise. From pivot
  // (32, 28) to the mark at (18, 14), atan2(-14, -14) is -135 degrees, which becomes 225. The
  // marks for 0, 50 and 100 % therefore lie at 135, 225 and 315.
  const auto towards = [](double px, double py, double x, double y) {
    const double a = std::atan2(y - py, x - px) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
  };
  EXPECT_NEAR(angle_of("N1 needle 1", 0), towards(32, 28, 18, 42), 1e-9);
  EXPECT_NEAR(angle_of("N1 needle 1", 50), towards(32, 28, 18, 14), 1e-9);
  EXPECT_NEAR(angle_of("N1 needle 1", 100), towards(32, 28, 46, 14), 1e-9);
  EXPECT_NEAR(angle_of("N1 needle 2", 100), towards(94, 28, 107, 14), 1e-9);
  EXPECT_NEAR(angle_of("thrust lever mark 2", 50), towards(94, 28, 80, 14), 1e-9);
  EXPECT_NEAR(angle_of("EGT needle 1", 0), towards(33, 74, 18, 88), 1e-9);
  EXPECT_NEAR(angle_of("EGT needle 2", 800), towards(94, 74, 80, 60), 1e-9);
  // The table must go on past 800 with a growing angle. If it ended or turned back there, a hot
  // engine's needle would stop or move the wrong way.
  EXPECT_GT(angle_of("EGT needle 1", 2200), angle_of("EGT needle 1", 800)) << "running temperatures stay on the dial";
}

// Checks the stopped look first, on untouched inputs, then starts engine 1 alone and at last
// engine 2 beyond its limit. The order matters: "XXX" on N1 2 after engine 1 has started proves
// that each column follows its own engine.
TEST_F(Display, AStoppedEngineShowsCrossesAndDimDialsARunningOneItsValues) {
  EXPECT_EQ(Text("N1 1"), "XXX");
  EXPECT_EQ(ColourOf("N1 1"), kAmber);
  EXPECT_EQ(Text("EGT 2"), "XXX");
  EXPECT_EQ(Text("N2 1"), "XXX");
  EXPECT_EQ(Text("fuel flow 2"), " XX ");
  EXPECT_EQ(ColourOf("fuel flow 2"), kAmber);
  EXPECT_EQ(c.ValueOf("E/WD", "N1 dial 1"), 0);
  EXPECT_FALSE(c.Visible("E/WD", "N1 needle 1"));
  EXPECT_FALSE(c.Visible("E/WD", "EGT needle 2"));
  EXPECT_FALSE(c.Visible("E/WD", "throttle axis mark 1"));
  // The readouts drop the fraction and do not round: 84.97 reads "084", 95.6 reads "095" and 650.9
  // reads "650". The inputs are chosen close below the next whole number so that rounding would
  // show.
  c.Set(Var::Engine1N1_pct, 84.97);
  c.Set(Var::Engine1N2_pct, 95.6);
  c.Set(Var::Engine1Egt_rankine, 459.67 + 32 + 650.9 * 1.8); // 650.9 degrees Celsius
  c.Set(Var::Engine1FuelFlow_pph, 2000);                     // 907.2 kg/h
  c.Frame();
  EXPECT_EQ(Text("N1 1"), "084");
  EXPECT_EQ(ColourOf("N1 1"), kGreen);
  EXPECT_EQ(Text("N2 1"), "095");
  EXPECT_EQ(Text("EGT 1"), "650");
  EXPECT_EQ(ColourOf("EGT 1"), kGreen);
  EXPECT_EQ(Text("fuel flow 1"), "0907");
  EXPECT_EQ(ColourOf("fuel flow 1"), kGreen);
  // The dial value picks the picture: 0 for a stopped engine, 1 and 2 for a running engine's N1
  // and EGT dials, 3 and 4 for the same two dials once the engine is beyond 100 %.
  EXPECT_EQ(c.ValueOf("E/WD", "N1 dial 1"), 1);
  EXPECT_EQ(c.ValueOf("E/WD", "EGT dial 1"), 2);
  EXPECT_TRUE(c.Visible("E/WD", "N1 needle 1"));
  // The needle gets the value with its fraction, unlike the text beside it.
  EXPECT_DOUBLE_EQ(c.ValueOf("E/WD", "N1 needle 1"), 84.97);
  EXPECT_EQ(Text("N1 2"), "XXX") << "engine 2 still stopped";
  c.Set(Var::Engine2N1_pct, 101.5);
  c.Set(Var::Engine2N2_pct, 100.2);
  c.Frame();
  EXPECT_EQ(Text("N1 2"), "101");
  EXPECT_EQ(ColourOf("N1 2"), kAmber) << "beyond 100 %";
  EXPECT_EQ(ColourOf("N2 2"), kAmber);
  EXPECT_EQ(c.ValueOf("E/WD", "N1 dial 2"), 3);
  EXPECT_EQ(c.ValueOf("E/WD", "EGT dial 2"), 4);
}

// The two marks have different sources: the thrust lever mark shows the lever ratio of its own
// engine times 100, the throttle axis mark the percent read through the interface module. The
// values 70 and 50 differ so that a mix-up would be noticed.
TEST_F(Display, TheThrustLeverMarkShowsOnlyWithAutothrustTheThrottleMarkWheneverTheEngineRuns) {
  Running(1, 60);
  c.Set(Var::Engine1ThrottleLever_ratio, 0.7);
  Axis(0);
  c.Frame();
  EXPECT_FALSE(c.Visible("E/WD", "thrust lever mark 1"));
  EXPECT_TRUE(c.Visible("E/WD", "throttle axis mark 1"));
  EXPECT_EQ(c.ValueOf("E/WD", "throttle axis mark 1"), 50);
  c.Set(Var::AutothrustArmed_bool, 1);
  c.Frame();
  EXPECT_TRUE(c.Visible("E/WD", "thrust lever mark 1"));
  EXPECT_NEAR(c.ValueOf("E/WD", "thrust lever mark 1"), 70, 1e-9);
  EXPECT_FALSE(c.Visible("E/WD", "thrust lever mark 2")) << "engine 2 stopped";
}

// The throttle axis as the interface module reports it, into percent.
TEST_F(Display, TheThrottleAxisEndsAndMiddleAreZeroHundredAndFiftyPercent) {
  // The expected figures fit (raw + 16193) * 100 / 32385 in whole numbers. Raw -15870 gives 32300
  // / 32385, which is 0, and one step more gives 32400 / 32385, which is 1.
  const struct {
    int16_t raw;
    int percent;
  } kAxis[] = {{-16193, 0}, {16192, 100}, {0, 50}, {-15870, 0}, {-15869, 1}, {16000, 99}};
  for (const auto& k : kAxis) {
    Axis(k.raw);
    c.Frame();
    EXPECT_EQ(c.StateNumber("ThrustLeverPercent"), k.percent) << k.raw;
  }
}

struct DetentCase {
  int16_t raw; // throttle axis
  const char* text;
  int detent;
  const char* n1_limit;
};
// 95 % and up TOGA, 86 to 94 FLX, 80 to 85 CL (climb detent), 5 to 79 CL (manual range), below 5 IDLE.
const DetentCase kDetentCases[] = {
    {16192, "TOGA", 5, "101%"}, {14573, "TOGA", 5, "101%"}, {14572, "FLX", 4, "095%"}, {11659, "FLX", 4, "095%"},
    {11658, "CL", 3, "092%"},   {9715, "CL", 3, "092%"},    {9714, "CL", 2, "092%"},   {-14573, "CL", 2, "092%"},
};

TEST_F(Display, TheThrustDetentAndN1LimitFollowTheThrottleWithoutAutothrust) {
  EXPECT_EQ(Text("thrust detent"), " XX ") << "no engine running";
  EXPECT_EQ(Text("N1 limit"), " XX ");
  EXPECT_EQ(ColourOf("N1 limit"), kAmber);
  // One running engine is enough to replace the crosses, and engine 2 stays stopped through the
  // whole table.
  Running(1, 40);
  for (const DetentCase& k : kDetentCases) {
    SCOPED_TRACE(k.raw);
    Axis(k.raw);
    c.Frame();
    EXPECT_EQ(Text("thrust detent"), k.text);
    EXPECT_EQ(ColourOf("thrust detent"), kWhite);
    EXPECT_EQ(c.StateNumber("ThrustDetent"), k.detent);
    EXPECT_EQ(Text("N1 limit"), k.n1_limit);
    EXPECT_EQ(ColourOf("N1 limit"), mirl::colour::Blue);
  }
}

// At idle the text blinks 0.25 s on, 0.25 s off, and from its fifth showing on stays lit.
TEST_F(Display, IdleBlinksFourTimesAndStaysLitFromItsFifthShowing) {
  Running(2, 20);
  Axis(-16193);
  std::vector<std::pair<double, bool>> seen;
  c.Host().SetTime(100.0);
  // At the 18 frames a second assumed further down, 72 frames are 4 s. Four showings with their
  // gaps take 4 * 0.5 = 2 s, which leaves about 2 s to see that the fifth one lasts.
  for (int i = 0; i < 72; ++i) {
    c.Frame();
    seen.emplace_back(c.Time(), Text("thrust detent") == "IDLE");
  }
  EXPECT_EQ(c.StateNumber("ThrustDetent"), 1);
  EXPECT_EQ(Text("N1 limit"), "092%");
  // Count the showings: each dark gap ends one.
  int showings = 0;
  bool lit = false;
  double steady_from = 0;
  for (const auto& [t, on] : seen) {
    // A change from dark to lit starts a showing. Since lit begins as false, text that is already
    // there in the first frame counts as the first one.
    if (on && !lit) {
      ++showings;
      if (showings == 5) steady_from = t;
    }
    lit = on;
  }
  EXPECT_EQ(showings, 5);
  for (const auto& [t, on] : seen)
    if (t >= steady_from) {
      EXPECT_TRUE(on) << "at " << t;
    }
  // Each of the first four is lit for about a quarter of a second, then dark as long.
  int lit_frames = 0;
  for (const auto& [t, on] : seen) {
    if (t >= steady_from) break;
    lit_frames += on;
  }
  // Four showings of 0.25 s at 18 frames a second make 18 lit frames. The tolerance of 4 allows
  // each showing to gain or lose one frame.
  EXPECT_NEAR(lit_frames, 4 * 0.25 * 18, 4);
  // One frame away from idle must reset the count. 0.3 s after the return the text is in its first
  // dark gap, between 0.25 and 0.5 s; with the old count kept it would still be lit.
  Axis(0);
  c.Frame();
  Axis(-16193);
  c.Frame();
  c.Advance(0.3);
  EXPECT_EQ(Text("thrust detent"), "") << "leaving idle starts the blinking over";
}

TEST(EwdAutothrust, PullingTheThrottleToIdleCutsTheAutothrustOnceWithAClick) {
  Cockpit c{Panel{"FCU", "E/WD"}};
  c.Advance(1);
  c.Set(Var::Engine1N1_pct, 60);
  c.Set(Var::AutothrustArmed_bool, 1);
  // Raw 10000 is 80 % of the axis, the lowest percent of the climb detent, so the throttle starts
  // out of idle and the later pull is a real change.
  c.Host().Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), 10000, 2);
  c.Advance(0.5);
  // Reading the logs also empties them, so the checks after the pull see just what that one frame
  // sent and played.
  c.Events();
  c.Sounds();
  EXPECT_EQ(c.TextOf("E/WD", "thrust detent"), "CL ");
  EXPECT_EQ(c.Host().Element("E/WD", "thrust detent").detail.string.text_colour, 0xFF961Eu);
  c.Host().Fsuipc().SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), static_cast<uint16_t>(-16193), 2);
  c.Frame();
  // The log is compared in order: the autothrust toggle goes out before the throttle is set to
  // idle.
  EXPECT_EQ(c.Events(), (EventLog{{Event::AutothrustArmToggle}, {Event::ThrottleIdle}}));
  EXPECT_EQ(c.Sounds(), (SoundLog{"Clicker"}));
  EXPECT_EQ(c.Get(Var::AutothrustArmed_bool), 0) << "the host disengaged it";
  // The cut belongs to the move into idle, not to being there. Without that memory the gauge would
  // send the toggle again as soon as the pilot re-engages.
  c.Set(Var::AutothrustArmed_bool, 1); // engaged again with the throttle still at idle
  c.Advance(1);
  EXPECT_EQ(c.Events(), EventLog{}) << "the cut happens once until the throttle leaves idle";
}

TEST(EwdAutothrust, AutolandKeepsTheAutothrustAtIdle) {
  Cockpit c{Panel{"E/WD"}};
  c.Set(Var::Engine1N1_pct, 30);
  c.Set(Var::AutothrustArmed_bool, 1);
  c.Host().SetState("AutolandActive", 1);
  c.Advance(1);
  EXPECT_EQ(c.Events(), EventLog{});
}

TEST_F(Display, AReverserOutShowsRevAndSetsTheDetentToReverse) {
  Running(1, 70);
  Running(2, 70);
  // The axis stays at 0 % throughout, which alone gives detent 1. Detent 0 with one reverser at
  // 0.5 shows that reverse takes precedence over idle, and 0.1 already counts as stowed.
  Axis(-16193);
  c.Set(Var::Engine2Reverser_ratio, 0.5);
  c.Frame();
  EXPECT_EQ(c.ValueOf("E/WD", "reverser 2"), 1);
  EXPECT_EQ(c.ValueOf("E/WD", "reverser 1"), 0);
  EXPECT_EQ(c.StateNumber("ThrustDetent"), 0);
  c.Set(Var::Engine2Reverser_ratio, 0.1);
  c.Frame();
  EXPECT_EQ(c.ValueOf("E/WD", "reverser 2"), 0);
  EXPECT_EQ(c.StateNumber("ThrustDetent"), 1);
}

// Fuel used grows by each running engine's flow over simulation time, and only grows.
TEST_F(Display, FuelUsedIsTheFlowOfEachRunningEngineOverTime) {
  Running(1, 50);
  // Dividing by the kilograms in a pound turns kg/h into the lb/h the variable holds, so the
  // amount used in kilograms equals the seconds passed.
  c.Set(Var::Engine1FuelFlow_pph, 3600 / host::units::kKilogramsPerPound); // 3600 kg/h: 1 kg a second
  c.Set(Var::Engine2FuelFlow_pph, 5000);          // engine 2 is not running
  c.Frame();
  const double before = c.StateNumber("FuelUsed1");
  c.Advance(10);
  // At about 18 frames a second one frame adds some 0.055 kg, so the tolerance covers a single
  // frame more or less.
  EXPECT_NEAR(c.StateNumber("FuelUsed1") - before, 10.0, 0.06);
  EXPECT_EQ(c.StateNumber("FuelUsed2"), 0);
  // Setting the clock back makes the elapsed time negative. Multiplied with the flow, it would
  // take about 50 kg off the total.
  c.Host().SetTime(c.Time() - 50); // a reloaded flight
  c.Frame();
  EXPECT_GE(c.StateNumber("FuelUsed1"), before + 9.9) << "never less";
  // A negative flow must add nothing: -1000 lb/h over 1 s would remove about 0.13 kg, more than
  // the tolerance. The expected 10.05 leaves room for one further frame at the old flow.
  c.Set(Var::Engine1FuelFlow_pph, -1000);
  c.Advance(1);
  EXPECT_NEAR(c.StateNumber("FuelUsed1") - before, 10.05, 0.06);
}

TEST_F(Display, FuelOnBoardTurnsAmberBelow3000AndRedBelow1000) {
  const struct {
    double gallons;
    const char* text;
    // The texts fit 3.04 kg a gallon with the fraction dropped: 986.5 * 3.04 = 2998.96 reads 2998.
    // A reading of exactly 3000 is still green and one of 1000 still amber.
    uint32_t colour;
  } kFuel[] = {{2500, "  7600", kGreen}, {987, "  3000", kGreen}, {986.5, "  2998", kAmber}, {329, "  1000", kAmber},
               {328.9, "   999", kRed}};
  // With the other tanks empty, the left tank alone makes up the total.
  c.Set(Var::RightTankQuantity_gal, 0);
  c.Set(Var::CentreTankQuantity_gal, 0);
  for (const auto& k : kFuel) {
    c.Set(Var::LeftTankQuantity_gal, k.gallons);
    c.Frame();
    EXPECT_EQ(Text("fuel on board"), k.text) << k.gallons;
    EXPECT_EQ(ColourOf("fuel on board"), k.colour) << k.gallons;
    // stoi skips the leading spaces, so the shared state must hold the same whole number the pilot
    // reads.
    EXPECT_EQ(c.StateNumber("FuelOnBoardKg"), std::stoi(k.text));
  }
}

// On the copy, whose callback sequences no flaps, so the handle stays where it is put.
TEST(EwdFlaps, TheFlapIndicatorShowsTheConfigurationReachedAndTheHandlesNotch) {
  Cockpit c{Panel{"E/WD for VC"}};
  const double step = host::units::kFullTravel / 5.0;
  const struct {
    double surface, handle;
    int configuration, handle_picture;
    // Surface and handle follow different rules. A configuration counts as reached from 5 units
    // below its notch: step - 4.9 gives 1, step - 6 still 0, and 9000 lies between the second and
    // third notch and gives 2. The handle must match a notch closely: 9830.0 misses the third one
    // at 9830.4 and draws picture 0.
    bool symbol;
  } kFlaps[] = {{0, 0, 0, 0, false},
                {step - 6, step, 0, 1, true},
                {step - 4.9, step, 1, 1, true},
                {2 * step, 2 * step, 2, 2, true},
                {host::units::kFullTravel, host::units::kFullTravel, 5, 5, true},
                {16379, 13107.2, 5, 4, true},
                {9000, 9830.0, 2, 0, true}};
  c.Set(Var::OnGround_bool, 1);
  for (const auto& k : kFlaps) {
    SCOPED_TRACE(k.surface);
    c.Set(Var::FlapSurface_pos16k, k.surface);
    c.Set(Var::FlapHandle_pos16k, k.handle);
    c.Frame();
    EXPECT_EQ(c.ValueOf("E/WD for VC", "flap configuration"), k.configuration);
    EXPECT_EQ(c.ValueOf("E/WD for VC", "flap handle"), k.handle_picture);
    EXPECT_EQ(c.Visible("E/WD for VC", "flap symbol"), k.symbol);
  }
}

// The title screen covers the message column for the first 3 s of the module's life.
TEST(EwdTitle, TheTitleShowsForThreeSecondsThenTheMessages) {
  Cockpit c{Panel{"E/WD"}};
  c.Frame();
  const auto line = [&](int n) { return c.TextOf("E/WD", "message line " + std::to_string(n)); };
  const auto colour = [&](int n) {
    return c.Host().Element("E/WD", "message line " + std::to_string(n)).detail.string.text_colour;
  };
  EXPECT_EQ(line(1), "- CORVEL GAUGE -");
  EXPECT_EQ(colour(1), kYellow);
  for (int n : {2, 3, 5}) {
    EXPECT_FALSE(line(n).empty()) << n;
    EXPECT_EQ(colour(n), kGreen) << n;
  }
  EXPECT_EQ(line(4), "");
  // 2.8 s is still inside the title's time, and another 0.3 s passes the 3 s limit.
  c.Advance(2.8);
  EXPECT_EQ(line(1), "- CORVEL GAUGE -");
  c.Advance(0.3);
  EXPECT_EQ(line(1), "GEAR DOWN LOCKED");
  EXPECT_EQ(colour(1), kGreen);
}

TEST_F(Display, TheTakeoffChecklistShowsEachItemGreenWhenDoneAndCyanWhileItIsNot) {
  c.Host().SetState("ChecklistState", 1);
  c.Frame();
  EXPECT_EQ(Shown(), (std::vector<Line>{{"TO CHECKLIST", kWhite},
                                        {"AUTOBRK......RTO", kCyan},
                                        {"FLAPS........TO", kCyan},
                                        {"LDG LIGHTS...ON", kCyan},
                                        {"SIGNS........ON", kCyan}}));
  c.Set(Var::AutobrakeSetting_enum, 0);
  c.Set(Var::FlapSurface_pos16k, 6553.6);
  c.Set(Var::LandingLights_bool, 1);
  c.Host().SetState("SeatBelt", 1);
  c.Frame();
  EXPECT_EQ(Shown()[4].colour, kCyan) << "both signs are needed";
  c.Host().SetState("NoSmoking", 1);
  c.Frame();
  EXPECT_EQ(Shown(), (std::vector<Line>{{"TO CHECKLIST", kWhite},
                                        {"AUTOBRK......RTO", kGreen},
                                        {"FLAPS........TO", kGreen},
                                        {"LDG LIGHTS...ON", kGreen},
                                        {"SIGNS........ON", kGreen}}));
  // Takeoff flaps have an upper limit as well: 6553.6, the second of five notches, passes, while
  // 13200, just beyond the fourth, does not. The landing checklist accepts the same 13200.
  c.Set(Var::FlapSurface_pos16k, 13200);
  c.Frame();
  EXPECT_EQ(Shown()[2].colour, kCyan) << "too much flap for takeoff";
}

// On the copy, so that the checklist and the master warning stay as set.
TEST(EwdChecklists, TheLandingChecklistAndAWarningThatTakesItsLinesUntilItClears) {
  Cockpit vc{Panel{"E/WD for VC"}};
  // Gets past the title screen, which would otherwise hold the message lines.
  vc.Advance(4);
  const auto shown = [&] {
    std::vector<Line> out;
    for (int n = 1; n <= 5; ++n) {
      const std::string name = "message line " + std::to_string(n);
      out.push_back({vc.TextOf("E/WD for VC", name), vc.Host().Element("E/WD for VC", name).detail.string.text_colour});
    }
    return out;
  };
  vc.Host().SetState("ChecklistState", 2);
  vc.Host().SetState("GearDownLocked", 1);
  vc.Set(Var::FlapSurface_pos16k, 13200);
  vc.Frame();
  EXPECT_EQ(shown(), (std::vector<Line>{{"LDG CHECKLIST", kWhite},
                                        {"GEAR.......DOWN", kGreen},
                                        {"FLAPS......LDG", kGreen},
                                        {"SPOILERS...ARMED", kCyan},
                                        {"LDG LIGHTS.ON", kCyan}}));
  vc.Set(Var::GroundSpoilersArmed_bool, 1);
  vc.Set(Var::LandingLights_bool, 1);
  vc.Host().SetState("GearDownLocked", 0);
  vc.Frame();
  EXPECT_EQ(shown()[1].colour, kCyan);
  EXPECT_EQ(shown()[3].colour, kGreen);
  EXPECT_EQ(shown()[4].colour, kGreen);
  vc.Host().SetState("WarningActive", 1);
  vc.Frame();
  // ChecklistState is still 2 here. The warning flag hides the checklist without ending it, which
  // is why clearing the flag alone brings the checklist back.
  EXPECT_EQ(shown()[0], (Line{"", kGreen})) << "the messages, here none";
  vc.Host().SetState("WarningActive", 0);
  vc.Frame();
  EXPECT_EQ(shown()[0], (Line{"LDG CHECKLIST", kWhite}));
}

TEST_F(Display, AWarningTakesTheChecklistsLinesUntilItClears) {
  c.Host().SetState("ChecklistState", 1);
  c.Frame();
  EXPECT_EQ(Shown()[0], (Line{"TO CHECKLIST", kWhite}));
  // Here the E/WD itself raises the warning from the fire input, so the message list is filled,
  // with the red warning ahead of the green gear line.
  c.Set(Var::Engine2Fire_bool, 1);
  c.Frame();
  EXPECT_EQ(Shown()[0], (Line{"ENGINE 2 FIRE", kRed}));
  EXPECT_EQ(Shown()[1], (Line{"GEAR DOWN LOCKED", kGreen}));
  c.Set(Var::Engine2Fire_bool, 0);
  c.Frame();
  EXPECT_EQ(Shown()[0], (Line{"TO CHECKLIST", kWhite}));
}

// "A/THR OFF" is written with its start time by the FCU's autothrust watch: the E/WD clears it 10 s
// later while it draws. "PRK BRK" has no start time and stays.
TEST(EwdMemos, ATimedMemoGoesTenSecondsAfterItsStartAndTheParkingBrakeMemoStays) {
  Cockpit c{Panel{"FCU", "E/WD"}};
  c.Set(Var::AutothrustArmed_bool, 1);
  // The autothrust has to be seen armed before it is switched off, because the memo is written on
  // that change.
  c.Advance(1);
  c.Set(Var::AutothrustArmed_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("MemoSlots[1]"), "A/THR OFF");
  EXPECT_EQ(c.TextOf("E/WD", "memo slot 1"), "A/THR OFF");
  EXPECT_EQ(c.Host().Element("E/WD", "memo slot 1").detail.string.text_colour, kYellow);
  EXPECT_EQ(c.Host().Element("E/WD", "memo slot 4").detail.string.text_colour, kGreen);
  c.Advance(9.8);
  EXPECT_EQ(c.State("MemoSlots[1]"), "A/THR OFF");
  c.Advance(0.3);
  EXPECT_EQ(c.State("MemoSlots[1]"), "");
  EXPECT_EQ(c.State("MemoSlotStart[1]"), "0");
  // The slot is emptied while it is being drawn, so another frame is needed before the display
  // shows it blank.
  c.Frame();
  EXPECT_EQ(c.TextOf("E/WD", "memo slot 1"), "");
  EXPECT_EQ(c.TextOf("E/WD", "memo slot 4"), "PRK BRK");
}

// Timed memos expire only where an E/WD draws, and the copy draws the same: a panel with the copy
// alone has no evaluation, but its memo column still clears timed memos.
TEST(EwdForVc, TheCopyShowsTheSharedStateButEvaluatesNothing) {
  Cockpit c{Panel{"E/WD for VC"}};
  c.Set(Var::Engine1Fire_bool, 1);
  c.Set(Var::Engine1N1_pct, 50);
  c.Advance(4);
  // The fire and the N1 are set on the host, yet no message and no running flag appear, as nothing
  // on this panel works them out. The crosses on N1 therefore come from the flag, not from a
  // missing value.
  EXPECT_EQ(c.State("MessageList[0]"), "");
  EXPECT_EQ(c.State("Engine1Running"), "0");
  EXPECT_EQ(c.TextOf("E/WD for VC", "N1 1"), "XXX");
  EXPECT_EQ(c.TextOf("E/WD for VC", "memo slot 4"), "") << "nothing wrote the parking brake memo";
  // With the flag written by hand, the 50 % set earlier appears at once.
  c.Host().SetState("Engine1Running", 1);
  c.Host().SetState("ChecklistState", 1);
  c.Frame();
  EXPECT_EQ(c.TextOf("E/WD for VC", "N1 1"), "050");
  EXPECT_EQ(c.TextOf("E/WD for VC", "message line 1"), "TO CHECKLIST");
}

TEST(EwdForVc, BesideTheEwdItShowsWhatTheEwdShows) {
  Cockpit c{Panel{"E/WD", "E/WD for VC"}};
  c.Set(Var::Engine1Fire_bool, 1);
  c.Set(Var::Engine1N1_pct, 50);
  c.Advance(4);
  for (const char* e : {"message line 1", "message line 2", "memo slot 4", "N1 1", "N1 2", "fuel on board",
                        "thrust detent", "N1 limit"})
    EXPECT_EQ(c.TextOf("E/WD for VC", e), c.TextOf("E/WD", e)) << e;
  // Two blank displays would also agree, so one line is checked against its actual text.
  EXPECT_EQ(c.TextOf("E/WD for VC", "message line 1"), "ENGINE 1 FIRE");
}

} // namespace
