// The overhead pushbuttons' lit legends: bright whatever the panel lighting while lit, and for most
// buttons also while dark; the ADIRS position readouts and the ELAC 1 pushbutton.
#include <string>

#include "host/units.h"
#include "tests/panels/overhead_fixture.h"

namespace {

using namespace overhead_test;

// The shared fixture has already run its first frame and emptied the logs. A test changes a host
// variable or a module state, runs a frame, then reads back the element's picture number and
// bright flag.
class OverheadPushbuttons : public Overhead {
 protected:
  // The frame brings the bright flags up to date, and also carries any host variable set just
  // before the call.
  void Lighting(bool on) {
    c.Host().SetState("IntegLight", on ? 1 : 0);
    c.Frame();
  }
};

TEST_F(OverheadPushbuttons, LitLegendsAreBrightAndOnlyXFeedAndElacDarkFacesFollowThePanelLighting) {
  struct Case {
    const char* gauge;
    const char* element;
    Var source; // turned to its dark picture first (the variable 0)
    // The bright flag expected at picture 0 with the panel lighting off.
    bool dark_face_bright;
  };
  const Case cases[] = {
      {"Heat", "WING anti-ice pushbutton", Var::WingAntiIce_bool, true},
      {"Heat", "MAN V/S pushbutton", Var::WingAntiIce_bool, true},
      {"AC Elec", "BAT 1 pushbutton", Var::BatterySwitch_bool, true},
      {"AC Elec", "GEN 2 pushbutton", Var::Generator2Switch_bool, true},
      {"Fuel Hyd", "L TK PUMP 1 pushbutton", Var::FuelTankSelector_enum, true},
      {"Fuel Hyd", "X FEED pushbutton", Var::CrossFeedOpen_bool, false},
  };
  c.Set(Var::FuelTankSelector_enum, 1); // every pump feeding: dark faces
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.gauge) + " " + k.element);
    // The fuel selector has to stay at 1 through the loop: a 0 here would undo the setting made
    // above.
    if (k.source != Var::FuelTankSelector_enum) c.Set(k.source, 0);
    Lighting(false);
    // Asserted because the brightness of a lit face would say nothing about the dark one.
    ASSERT_EQ(Picture(k.gauge, k.element), 0);
    EXPECT_EQ(Luminous(k.gauge, k.element), k.dark_face_bright);
    Lighting(true);
    EXPECT_TRUE(Luminous(k.gauge, k.element)) << "the panel lighting lights every face";
  }
  // Lit legends, with the panel lighting off.
  Lighting(false);
  // These three come after the last frame, so the legends need the frame below to show them.
  // Selector 2 lights R TK PUMP 1.
  c.Set(Var::CrossFeedOpen_bool, 1);
  c.Set(Var::FuelTankSelector_enum, 2);
  c.Set(Var::Engine1AntiIce_bool, 1);
  c.Frame();
  EXPECT_TRUE(Luminous("Fuel Hyd", "X FEED pushbutton"));
  EXPECT_TRUE(Luminous("Fuel Hyd", "R TK PUMP 1 pushbutton"));
  EXPECT_TRUE(Luminous("Heat", "ENG 1 anti-ice pushbutton"));
  // The voltmeters follow the panel lighting; the light switches stay as drawn.
  EXPECT_FALSE(Luminous("AC Elec", "BAT 1 voltmeter"));
  EXPECT_FALSE(Luminous("Lights", "STROBE switch"));
  Lighting(true);
  EXPECT_TRUE(Luminous("AC Elec", "BAT 1 voltmeter"));
  EXPECT_FALSE(Luminous("Lights", "STROBE switch"));
}

// The picture runs opposite to the state: "1" shows picture 0 and "0" shows picture 1.
TEST_F(OverheadPushbuttons, ElacOneTogglesWithoutASoundAndShowsOffWhileOff) {
  EXPECT_EQ(c.State("Elac1On"), "1");
  EXPECT_EQ(Picture("ADIRS", "ELAC1 pushbutton"), 0);
  EXPECT_FALSE(Luminous("ADIRS", "ELAC1 pushbutton"));
  c.Click("ADIRS", "ELAC1");
  c.Frame();
  EXPECT_EQ(c.State("Elac1On"), "0");
  EXPECT_EQ(Picture("ADIRS", "ELAC1 pushbutton"), 1);
  EXPECT_TRUE(Luminous("ADIRS", "ELAC1 pushbutton")) << "the OFF legend is lit";
  c.Click("ADIRS", "ELAC1");
  c.Frame();
  EXPECT_EQ(c.State("Elac1On"), "1");
  // The logs were last emptied in SetUp, so these two checks cover both clicks.
  EXPECT_EQ(c.Sounds(), SoundLog{});
  EXPECT_EQ(c.Events(), EventLog{});
}

TEST_F(OverheadPushbuttons, ThePositionDisplayShowsDegreesAndHemispheres) {
  struct Case {
    double latitude_deg, longitude_deg;
    const char* latitude;
    const char* longitude;
  };
  const Case cases[] = {
      {43.665, 7.215, "43.66500 N", " 7.21500 E"},
      {-33.9461, -151.177, "33.94610 S", "151.17700 "}, // ten characters: the hemisphere is cut
      {0.0, 0.0, " 0.00000 S", " 0.00000 W"},
  };
  for (const Case& k : cases) {
    c.Set(Var::Latitude_raw, k.latitude_deg * host::units::kLatitudeRawPerDegree);
    c.Set(Var::Longitude_raw, k.longitude_deg * host::units::kLongitudeRawPerDegree);
    c.Frame();
    EXPECT_EQ(c.TextOf("ADIRS", "latitude readout").substr(0, 10), k.latitude);
    EXPECT_EQ(c.TextOf("ADIRS", "longitude readout").substr(0, 10), k.longitude);
  }
}

// One decimal, rounded and padded to four characters: 25.56 reads "25.6" and 0.0 reads " 0.0".
TEST_F(OverheadPushbuttons, TheVoltmetersReadTheBatteries) {
  c.Set(Var::Battery1Voltage_volt, 25.56);
  c.Set(Var::Battery2Voltage_volt, 0.0);
  c.Frame();
  EXPECT_EQ(c.TextOf("AC Elec", "BAT 1 voltmeter"), "25.6");
  EXPECT_EQ(c.TextOf("AC Elec", "BAT 2 voltmeter"), " 0.0");
}

} // namespace
