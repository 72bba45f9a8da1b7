// The cockpit reset by one call: every piece of cockpit state the read-out shows returns, byte for
// byte, to what a freshly loaded module holds.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/harness/cockpit.h"

namespace {

using harness::Button;
using harness::Cockpit;
using harness::Panel;
using harness::Var;

using Snapshot = std::map<std::string, std::vector<unsigned char>>;

// Every read-out row's bytes, by name.
Snapshot Take(const simhost::Host& host) {
  Snapshot s;
  for (const std::string& name : host.StateNames()) {
    uint32_t stride = 0;
    int32_t count = 0;
    const auto* at = static_cast<const unsigned char*>(host.StateArray(name, &stride, &count));
    if (at == nullptr) continue;
    s[name].assign(at, at + static_cast<std::size_t>(stride) * static_cast<std::size_t>(count));
  }
  return s;
}

std::set<std::string> Differing(const Snapshot& a, const Snapshot& b) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second != bytes) names.insert(name);
  }
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names.insert(name);
  return names;
}

// A flight's worth of clicks and frames through every subsystem, then the reset.
TEST(CockpitReset, OneCallReturnsEveryPieceOfStateToTheFreshModules) {
  Cockpit fresh{Panel{}}; // loaded, no gauge placed: nothing has run
  Cockpit c{harness::FullPanel()};
  ASSERT_EQ(Differing(Take(c.Host()), Take(fresh.Host())).count("FcuSpeedKnobPicture"), 0u);

  c.Set(Var::Engine1N2_pct, 60.0);
  c.Advance(6.0);
  c.Click("FCU", "speed knob up");
  c.Click("FCU", "heading knob up");
  c.Click("Radio", "ADF key");
  c.Click("XPNDR", "mode knob right");
  c.Click("XPNDR", "mode knob right");
  c.Click("XPNDR", "key 1");
  c.Click("Fuel Hyd", "L TK PUMP 1");
  c.Click("Engine Starters", "mode selector right");
  c.Click("Clock", "mode switch");
  c.Click("Clock", "stopwatch button");
  c.Click("DDRMI", "left selector");
  c.Click("MCDU", "F-PLAN");
  c.Advance(2.0);
  // Key lights and the trim knob go back by themselves after a while.
  c.Click("Audio", "VOICE");
  c.Click("Rudder Trim", "trim knob left");

  const std::set<std::string> dirtied = Differing(Take(c.Host()), Take(fresh.Host()));
  // The shared rows, the rows one gauge keeps for itself in every subsystem, and the MCDU's unit.
  for (const char* row : {"SimulationTime",          "StartupDone",      "FcuSpeedKnobPicture", "FcuHeadingKnobPicture",
                          "AttitudeStartupAngle",    "NotchDetentSeen",  "SpeedTrendUpTime",    "WarningRowShown",
                          "EwdTitleStart",           "FlapTableBuilt",   "RadioSelection",      "XpndrDigits",
                          "XpndrDigitCount",         "AudioVoiceLight",  "LeftTankPumps",       "EngineStartSelector",
                          "RudderTrimKnob",          "ClockDisplayMode", "ClockStopwatchState", "DdrmiLeftSelector",
                          "StdbyAltiSettingsLoaded", "McduCurrentPage",  "McduPageTable",       "NavDataOpened"})
    EXPECT_TRUE(dirtied.contains(row)) << row << " was not changed, so the reset of it is not tried";

  ASSERT_TRUE(c.Host().ResetCockpit());
  EXPECT_EQ(Differing(Take(c.Host()), Take(fresh.Host())), std::set<std::string>{});
}

// After the reset the cockpit starts again as a loaded one does: the settings are loaded again and
// the knobs turn from their first picture.
TEST(CockpitReset, TheCockpitRunsOnFromTheStart) {
  Cockpit c{Panel{"FCU", "KB"}};
  c.Advance(1.0);
  c.Click("FCU", "heading knob up");
  ASSERT_EQ(c.StateNumber("StartupDone"), 1.0);
  ASSERT_EQ(c.StateNumber("FcuHeadingKnobPicture"), 1.0);
  ASSERT_TRUE(c.Host().ResetCockpit());
  EXPECT_EQ(c.StateNumber("StartupDone"), 0.0);
  c.Advance(1.0);
  EXPECT_EQ(c.StateNumber("StartupDone"), 1.0);
  c.Click("FCU", "heading knob down");
  EXPECT_EQ(c.StateNumber("FcuHeadingKnobPicture"), 7.0);
}

} // namespace
