// The Debugger gauge: its flap and longitude read-outs and the navaid beep switch.
#include <gtest/gtest.h>

#include <string>

#include "host/units.h"
#include "module/flap_table.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Panel;
using harness::Var;

TEST(Debugger, FlapsReadRetractedUpToTheFourthThresholdAndDeployedBeyond) {
  // Without an E/WD the default flap table stands.
  Cockpit c{Panel{"FCU", "Debugger"}};
  // The expected texts below spell this threshold out as 13102.20, so a change to the default
  // table's entry 4 fails the test until they are updated.
  const double threshold = mirl::DefaultFlapThreshold(4);
  struct Case {
    double flaps;
    std::string shown;
  };
  // The boundary is inclusive on the retracted side: exactly 13102.20 still reads RETR, and 0.01
  // more, the smallest step two decimals can show, reads DEPL.
  const Case cases[] = {
      {0.0, "Flaps:0.00 - RETR"},
      {threshold, "Flaps:13102.20 - RETR"},
      {threshold + 0.01, "Flaps:13102.21 - DEPL"},
      {host::units::kFullTravel, "Flaps:16384.00 - DEPL"},
  };
  for (const Case& k : cases) {
    c.Set(Var::FlapSurface_pos16k, k.flaps);
    c.Frame();
    EXPECT_EQ(c.TextOf("Debugger", "flaps line"), k.shown) << k.flaps;
  }
}

TEST(Debugger, LongitudeLineShowsDegrees) {
  Cockpit c{Panel{"Debugger"}};
  c.Set(Var::Longitude_raw, 7.25 * host::units::kLongitudeRawPerDegree);
  c.Frame();
  EXPECT_EQ(c.TextOf("Debugger", "longitude line"), "lon=7.250000");
  // The western value checks that the sign survives the conversion from raw units.
  c.Set(Var::Longitude_raw, -90.5 * host::units::kLongitudeRawPerDegree);
  c.Frame();
  EXPECT_EQ(c.TextOf("Debugger", "longitude line"), "lon=-90.500000");
}

TEST(Debugger, BeepSwitchTogglesDebugBeepSilently) {
  Cockpit c{Panel{"FCU", "Debugger"}};
  c.Frame();
  // Drops whatever sounded during the first frame, so the check after the loop covers the clicks
  // alone. Events are not drained, so theirs reaches back to loading.
  c.Sounds();
  // The third click shows that the switch keeps alternating after returning to 0.
  for (const char* beep : {"1", "0", "1"}) {
    c.Click("Debugger", "beep switch");
    c.Frame();
    EXPECT_EQ(c.State("DebugBeep"), beep);
    EXPECT_EQ(c.ValueOf("Debugger", "beep switch lamp"), std::string(beep) == "1" ? 1.0 : 0.0);
  }
  EXPECT_TRUE(c.Sounds().empty());
  EXPECT_TRUE(c.Events().empty());
  const mirl::MouseAreaRow& a = c.Host().Area("Debugger", "beep switch");
  EXPECT_EQ((std::vector<int32_t>{a.x, a.y, a.w, a.h, a.cursor}), (std::vector<int32_t>{185, 0, 11, 16, 5}));
}

} // namespace
