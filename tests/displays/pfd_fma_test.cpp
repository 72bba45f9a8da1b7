// The flight mode annunciator, the thrust-mode box, and the notch of the thrust levers.
#include <gtest/gtest.h>

#include <string>

#include "tests/displays/pfd_test_support.h"

namespace {

using namespace pfd_test;
using harness::SoundLog;

// One cockpit runs through all the rows, so each row sets all six inputs and nothing is left over
// from the row before. The rows fix the precedence: stopped engines beat a hold in the first
// column, a hold beats the detent text, and a speed hold beats a Mach hold. The second column goes
// blank under a hold, even with the engines stopped.
TEST(PfdFma, ThrustColumns) {
  struct Case {
    const char* what;
    int on_ground, engines, speed_hold, mach_hold, managed, detent;
    const char* first;
    uint32_t first_colour;
    const char* second;
    uint32_t second_colour;
  };
  const Case cases[] = {
      {"ground, manual range", 1, 2, 0, 0, 0, 2, "     ", kWhite, "    ", kWhite},
      {"air, manual range", 0, 2, 0, 0, 0, 2, " THR ", kWhite, "LVR ", kWhite},
      {"reverse", 1, 2, 0, 0, 0, 0, " MAX ", kWhite, "REV ", kWhite},
      {"idle", 1, 1, 0, 0, 0, 1, " THR ", kWhite, "IDLE", kWhite},
      {"climb", 0, 1, 0, 0, 0, 3, " MAN ", kWhite, " CL ", kWhite},
      {"flex", 1, 2, 0, 0, 0, 4, " MAN ", kWhite, "FLEX", kWhite},
      {"take-off", 1, 2, 0, 0, 0, 5, " MAN ", kWhite, "TOGA", kWhite},
      {"speed, selected", 0, 2, 1, 0, 0, 3, "SPEED", kGreen, "    ", kWhite},
      {"speed, managed", 0, 2, 1, 0, 1, 3, "SPEED", kCyan, "    ", kWhite},
      {"Mach", 0, 2, 0, 1, 0, 3, "MACH ", kGreen, "    ", kWhite},
      {"speed and Mach holds", 0, 2, 1, 1, 1, 3, "SPEED", kCyan, "    ", kWhite},
      {"engines stopped, speed hold", 0, 0, 1, 0, 1, 3, " XX ", kAmber, "    ", kWhite},
      {"engines stopped, no hold", 1, 0, 0, 0, 0, 1, " XX ", kAmber, "XXX", kAmber},
      {"engines stopped, Mach hold", 1, 0, 0, 1, 0, 1, " XX ", kAmber, "    ", kWhite},
  };
  Cockpit c{Panel{"PFD"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.Set(Var::OnGround_bool, k.on_ground);
    c.Host().SetState("Engine1Running", k.engines >= 1);
    c.Host().SetState("Engine2Running", k.engines >= 2);
    c.Set(Var::AutopilotAirspeedHold_bool, k.speed_hold);
    c.Set(Var::AutopilotMachHold_bool, k.mach_hold);
    c.Host().SetState("SpeedManaged", k.managed);
    c.Host().SetState("ThrustDetent", k.detent);
    c.Frame();
    EXPECT_EQ(c.TextOf(kPfd, "thrust mode"), k.first);
    EXPECT_EQ(ColourOf(c, "thrust mode"), k.first_colour);
    EXPECT_EQ(c.TextOf(kPfd, "thrust mode second line"), k.second);
    EXPECT_EQ(ColourOf(c, "thrust mode second line"), k.second_colour);
  }
}

// The box's start time is kept in FmaBoxStart, where 0 stands for no box running. The test follows
// one box from the frame that starts it to the frame that no longer draws it.
TEST(PfdFma, ThrustBoxShowsFiveSecondsAfterADetentChange) {
  // Frames of 0.125 s add up exactly in binary, so the elapsed time lands on 5.0 itself and the
  // last frame can be told from the one before.
  Cockpit c{Panel{"PFD"}, EighthSecondFrames()};
  c.Set(Var::OnGround_bool, 0);
  // Time has to move off zero before the box starts, or a start at time 0 would look the same as
  // no box.
  c.Advance(1.0);
  EXPECT_FALSE(c.Visible(kPfd, "thrust mode box")) << "no engine running";
  c.Host().SetState("Engine2Running", 1);
  c.Host().SetState("ThrustDetent", 3);
  c.Frame();
  const double start = c.Time();
  EXPECT_TRUE(c.Visible(kPfd, "thrust mode box"));
  EXPECT_DOUBLE_EQ(c.StateNumber("FmaBoxStart"), start);
  // Stops one frame short of the limit: the frames in the loop fall at 0.125 to 4.875 s after the
  // start, 39 of them.
  while (c.Time() + 0.125 < start + 5.0) {
    c.Frame();
    ASSERT_TRUE(c.Visible(kPfd, "thrust mode box")) << c.Time() - start << " s";
  }
  c.Frame(); // 5 s: still drawn, and gone from the next draw
  EXPECT_TRUE(c.Visible(kPfd, "thrust mode box"));
  EXPECT_EQ(c.StateNumber("FmaBoxStart"), 0.0);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "thrust mode box"));
}

// OnGround_bool is not set, so this relies on the cockpit starting on the ground. Detent 2 differs
// from the starting 0 and both engines run, yet the manual range on the ground opens no box.
TEST(PfdFma, NoBoxForTheManualRangeOnTheGround) {
  Cockpit c{Panel{"PFD"}};
  c.Host().SetState("Engine1Running", 1);
  c.Host().SetState("Engine2Running", 1);
  c.Host().SetState("ThrustDetent", 2);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "thrust mode box"));
  EXPECT_EQ(c.TextOf(kPfd, "thrust mode"), "     ");
  EXPECT_EQ(c.TextOf(kPfd, "thrust mode second line"), "    ");
  // A box already running ends at once when the levers come back to the manual range on the ground.
  c.Host().SetState("ThrustDetent", 5);
  // Detent 5 needs a frame of its own; without it no box would be running and the last check would
  // prove nothing.
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "thrust mode box"));
  c.Host().SetState("ThrustDetent", 2);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "thrust mode box"));
}

// The last box detent starts at 0, so the first draw with an engine running and another detent is
// a change.
TEST(PfdFma, ABoxAtTheFirstDrawWithAnEngineRunningOutOfReverse) {
  Cockpit c{Panel{"PFD"}};
  c.Host().SetState("Engine1Running", 1);
  c.Host().SetState("ThrustDetent", 1);
  c.Frame();
  EXPECT_TRUE(c.Visible(kPfd, "thrust mode box"));
}

// A detent is remembered even by draws with the engines stopped. When engine 1 starts, 1 is
// compared with 1 and no box opens; without the frame in between, one would.
TEST(PfdFma, NoBoxForADetentSetWhileTheEnginesWereStopped) {
  Cockpit c{Panel{"PFD"}};
  c.Host().SetState("ThrustDetent", 1);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "thrust mode box"));
  c.Host().SetState("Engine1Running", 1);
  c.Frame();
  EXPECT_FALSE(c.Visible(kPfd, "thrust mode box")) << "the detent has not changed since the last draw";
}

// With several lateral holds on, HDG comes before LVL and LVL before NAV. The managed flag turns
// ALT from green to cyan but brings up no text without the altitude hold, and the GPS changes
// NAV's colour in the same way.
TEST(PfdFma, VerticalLateralAndSecondLineModes) {
  struct Case {
    const char* what;
    int alt_hold, alt_managed, hdg, lvl, nav, gps;
    const char* vertical;
    uint32_t vertical_colour;
    const char* lateral;
    uint32_t lateral_colour;
  };
  const Case cases[] = {
      {"nothing engaged", 0, 0, 0, 0, 0, 0, "", kGreen, "", kGreen},
      {"ALT selected, HDG", 1, 0, 1, 1, 1, 1, "ALT", kGreen, "HDG", kGreen},
      {"ALT managed, LVL", 1, 1, 0, 1, 1, 1, "ALT", kCyan, "LVL", kGreen},
      {"NAV on the radio", 0, 1, 0, 0, 1, 0, "", kGreen, "NAV", kGreen},
      {"NAV on the GPS", 0, 0, 0, 0, 1, 1, "", kGreen, "NAV", kCyan},
  };
  Cockpit c{Panel{"PFD"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.Set(Var::AutopilotAltitudeHold_bool, k.alt_hold);
    c.Host().SetState("AltitudeManaged", k.alt_managed);
    c.Set(Var::AutopilotHeadingHold_bool, k.hdg);
    c.Set(Var::AutopilotWingLeveller_bool, k.lvl);
    c.Set(Var::AutopilotNavHold_bool, k.nav);
    c.Set(Var::GpsDrivesNav_bool, k.gps);
    c.Frame();
    EXPECT_EQ(c.TextOf(kPfd, "vertical mode"), k.vertical);
    if (*k.vertical) {
      EXPECT_EQ(ColourOf(c, "vertical mode"), k.vertical_colour);
    }
    EXPECT_EQ(c.TextOf(kPfd, "lateral mode"), k.lateral);
    if (*k.lateral) {
      EXPECT_EQ(ColourOf(c, "lateral mode"), k.lateral_colour);
    }
  }
  c.Set(Var::AutopilotGlideslopeHold_bool, 1);
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "glide slope mode"), "G/S");
  EXPECT_EQ(c.TextOf(kPfd, "localiser mode"), "");
  c.Set(Var::AutopilotGlideslopeHold_bool, 0);
  c.Set(Var::AutopilotLocaliserHold_bool, 1);
  c.Frame();
  EXPECT_EQ(c.TextOf(kPfd, "glide slope mode"), "");
  EXPECT_EQ(c.TextOf(kPfd, "localiser mode"), "LOC");
}

// An armed autothrust gives a green A/THR, also at detent 5. Unarmed, detents 4 and 5 give it in
// cyan, while 1 and 3 leave it empty. AP1 follows the autopilot and not the detent.
TEST(PfdFma, EngagementStatus) {
  struct Case {
    int autopilot, autothrust, detent;
    const char* ap1;
    const char* athr;
    uint32_t athr_colour;
  };
  // The cyan "A/THR " is seen in the element's five character cells.
  const Case cases[] = {
      {0, 0, 1, "", "", 0},          {1, 0, 3, "AP1", "", 0},          {0, 1, 3, "", "A/THR", kGreen},
      {0, 0, 4, "", "A/THR", kCyan}, {1, 0, 5, "AP1", "A/THR", kCyan}, {0, 1, 5, "", "A/THR", kGreen},
  };
  Cockpit c{Panel{"PFD"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "AP " << k.autopilot << " A/THR " << k.autothrust << " detent " << k.detent);
    c.Set(Var::AutopilotEngaged_bool, k.autopilot);
    c.Set(Var::AutothrustArmed_bool, k.autothrust);
    c.Host().SetState("ThrustDetent", k.detent);
    c.Frame();
    EXPECT_EQ(c.TextOf(kPfd, "AP1"), k.ap1);
    EXPECT_EQ(c.Visible(kPfd, "AP1"), *k.ap1 != '\0');
    EXPECT_EQ(c.TextOf(kPfd, "A/THR"), k.athr);
    if (*k.athr) {
      EXPECT_EQ(ColourOf(c, "A/THR"), k.athr_colour);
    }
  }
}

TEST(PfdNotch, TheLeversClickIntoEveryDetentButTheManualRange) {
  Cockpit c{Panel{"FCU", "PFD"}};
  // Reading the log also empties it, so this throws away whatever sounded while the cockpit was
  // being set up.
  c.Sounds();
  // Returns just the sounds of the one frame that follows the lever move, since each call leaves
  // the log empty for the next.
  const auto detent = [&](int d) {
    c.Host().SetState("ThrustDetent", d);
    c.Frame();
    return c.Sounds();
  };
  EXPECT_EQ(detent(1), (SoundLog{})) << "where the levers were at the first frame";
  EXPECT_EQ(detent(2), (SoundLog{})) << "into the manual range";
  EXPECT_EQ(detent(3), (SoundLog{"notch"}));
  c.Advance(2.0);
  EXPECT_EQ(c.Sounds(), (SoundLog{})) << "the levers stay put";
  // Passing over detent 4 gives one click, not two: what counts is where the levers stand at the
  // frame, as the jump from 5 to 0 shows again.
  EXPECT_EQ(detent(5), (SoundLog{"notch"}));
  EXPECT_EQ(detent(0), (SoundLog{"notch"}));
  EXPECT_EQ(detent(2), (SoundLog{}));
  EXPECT_EQ(detent(1), (SoundLog{"notch"}));
}

// Each detent gets a new cockpit, because a cockpit has its first frame once. That frame takes the
// levers' place as the starting point, so even 5 is no move.
TEST(PfdNotch, NoClickAtTheFirstFrameWhateverTheDetent) {
  for (int d : {0, 1, 3, 5}) {
    Cockpit c{Panel{"FCU", "PFD"}};
    c.Host().SetState("ThrustDetent", d);
    c.Frame();
    EXPECT_EQ(c.Sounds(), (SoundLog{})) << "detent " << d;
  }
}

} // namespace
