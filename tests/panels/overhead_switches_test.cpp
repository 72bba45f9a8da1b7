// The thin switches of the overhead: each click sends its host event and plays its sound, each picture
// follows its host variable; the landing lights keep their memo, the cabin signs their settings keys.
#include <string>
#include <vector>

#include "tests/panels/overhead_fixture.h"

namespace {

using namespace overhead_test;

// A click with the host switch off, and then the picture with the switch off and on.
struct SwitchCase {
  const char* gauge;
  // The mouse area clicked. It need not belong to the picture: LAND serves both landing light
  // pictures, and one BAT 1 row watches the BAT 2 picture because both follow the battery
  // variable.
  const char* area;
  const char* picture; // element
  Var source;          // the host variable the picture shows
  // The whole log after one click, in order: NAV-LOGO sends the nav event and then the logo event.
  // The master levers list their On event because the click is made with the lever down.
  EventLog events;
  SoundLog sounds;
};

// clang-format off
const SwitchCase kSwitches[] = {
    {"Lights", "STROBE", "STROBE switch", Var::StrobeLights_bool, {{Event::StrobeLightsToggle}}, {"CLICK"}},
    {"Lights", "BEACON", "BEACON switch", Var::BeaconLights_bool, {{Event::BeaconLightsToggle}}, {"CLICK"}},
    {"Lights", "WING", "WING switch", Var::WingLights_bool, {{Event::WingLightsToggle}}, {"CLICK"}},
    {"Lights", "NAV-LOGO", "NAV-LOGO switch", Var::NavLogoLights_bool,
     {{Event::NavLightsToggle}, {Event::LogoLightsToggle}}, {"CLICK"}},
    {"Lights", "RWY TURN", "RWY TURN switch", Var::RunwayTurnoffLights_bool, {{Event::RunwayTurnoffLightsToggle}},
     {"CLICK"}},
    {"Lights", "LAND", "LAND L switch", Var::LandingLights_bool, {{Event::LandingLightsToggle}}, {"CLICK"}},
    {"Lights", "LAND", "LAND R switch", Var::LandingLights_bool, {{Event::LandingLightsToggle}}, {"CLICK"}},
    {"Lights", "NOSE", "NOSE switch", Var::NoseLights_bool, {{Event::NoseLightsToggle}}, {"CLICK"}},
    {"Lights", "PANEL", "PANEL switch", Var::PanelLights_bool, {{Event::PanelLightsToggle}}, {"CLICK"}},
    {"Heat", "WING anti-ice", "WING anti-ice pushbutton", Var::WingAntiIce_bool, {{Event::WingAntiIceToggle}},
     {"Button_Press"}},
    {"Heat", "ENG 1 anti-ice", "ENG 1 anti-ice pushbutton", Var::Engine1AntiIce_bool,
     {{Event::Engine1AntiIceToggle}}, {"Button_Press"}},
    {"Heat", "ENG 2 anti-ice", "ENG 2 anti-ice pushbutton", Var::Engine2AntiIce_bool,
     {{Event::Engine2AntiIceToggle}}, {"Button_Press"}},
    {"Heat", "PROBE heat", "PROBE heat pushbutton", Var::ProbeHeat_bool, {{Event::ProbeHeatToggle}},
     {"Button_Press"}},
    {"AC Elec", "BAT 1", "BAT 1 pushbutton", Var::BatterySwitch_bool, {{Event::BatteryToggle}}, {"Button_Press"}},
    {"AC Elec", "BAT 2", "BAT 2 pushbutton", Var::BatterySwitch_bool, {{Event::BatteryToggle}}, {"Button_Press"}},
    {"AC Elec", "BAT 1", "BAT 2 pushbutton", Var::BatterySwitch_bool, {{Event::BatteryToggle}}, {"Button_Press"}},
    {"AC Elec", "GEN 1", "GEN 1 pushbutton", Var::Generator1Switch_bool, {{Event::Generator1Toggle}},
     {"Button_Press"}},
    {"AC Elec", "GEN 2", "GEN 2 pushbutton", Var::Generator2Switch_bool, {{Event::Generator2Toggle}},
     {"Button_Press"}},
    {"Engine Starters", "ENG 1 master lever", "ENG 1 master lever", Var::Engine1MasterLever_bool,
     {{Event::Engine1MasterOn}}, {"CLICK"}},
    {"Engine Starters", "ENG 2 master lever", "ENG 2 master lever", Var::Engine2MasterLever_bool,
     {{Event::Engine2MasterOn}}, {"CLICK"}},
};
// clang-format on

class OverheadSwitches : public Overhead {};

// Each row runs the same round: variable at 0 and picture 0, one click with its events and sounds,
// then the picture at 1 and at 7. The click and the picture are checked apart, so a row may pair
// an area with a picture of another name.
TEST_F(OverheadSwitches, EachClickSendsItsEventAndEachPictureShowsItsVariable) {
  for (const SwitchCase& k : kSwitches) {
    SCOPED_TRACE(std::string(k.gauge) + " " + k.area + " / " + k.picture);
    // The start value matters to the click as well as to the picture, since a master lever sends
    // On or Off by its position.
    c.Set(k.source, 0);
    c.Frame();
    EXPECT_EQ(Picture(k.gauge, k.picture), 0);
    // Without this, anything logged by the frame above would be counted with the click.
    Forget();
    c.Click(k.gauge, k.area);
    EXPECT_EQ(c.Events(), k.events);
    EXPECT_EQ(c.Sounds(), k.sounds);
    EXPECT_TRUE(c.Writes().empty());
    // Whatever the host made of the event, the picture shows the variable; a value the picture
    // table has no picture for shows on.
    for (const double on : {1.0, 7.0}) {
      c.Set(k.source, on);
      c.Frame();
      EXPECT_EQ(Picture(k.gauge, k.picture), 1) << "at " << on;
    }
    c.Set(k.source, 0);
    c.Frame();
  }
}

// No frame runs between setting the levers and clicking them, so the click itself has to go by the
// host's current value. Both clicks are read from one log, in click order.
TEST_F(OverheadSwitches, AMasterLeverUpGoesDownAndOneBelowZeroGoesUp) {
  c.Set(Var::Engine1MasterLever_bool, 1);
  c.Set(Var::Engine2MasterLever_bool, 1);
  c.Click("Engine Starters", "ENG 1 master lever");
  c.Click("Engine Starters", "ENG 2 master lever");
  EXPECT_EQ(c.Events(), (EventLog{{Event::Engine1MasterOff}, {Event::Engine2MasterOff}}));
  EXPECT_EQ(c.Sounds(), (SoundLog{"CLICK", "CLICK"}));
  c.Frame();
  EXPECT_EQ(Picture("Engine Starters", "ENG 1 master lever"), 0) << "the host took the lever down";
  // Below 0 is not up: the lever shows down and goes up.
  c.Set(Var::Engine1MasterLever_bool, -1);
  c.Frame();
  EXPECT_EQ(Picture("Engine Starters", "ENG 1 master lever"), 0);
  c.Click("Engine Starters", "ENG 1 master lever");
  // The two Off events left the log when it was read above, so this click's On stands alone.
  EXPECT_EQ(c.Events(), (EventLog{{Event::Engine1MasterOn}}));
}

TEST_F(OverheadSwitches, TheLandingLightMemoIsListedOnceWhileTheSwitchReadsExactlyOn) {
  // Counts the memo instead of just finding it, so that a second copy shows up. The comparison
  // adds 1 for a match and 0 otherwise.
  const auto count = [this] {
    int n = 0;
    for (const std::string& m : c.Messages()) n += m == "LDG LIGHTS ON";
    return n;
  };
  EXPECT_EQ(count(), 0);
  c.Click("Lights", "LAND");
  // Two pictures over five frames give ten chances to add the memo again; the count must still be
  // 1.
  for (int i = 0; i < 5; ++i) c.Frame(); // both pictures, every frame
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(Picture("Lights", "LAND L switch"), 1);
  EXPECT_EQ(Picture("Lights", "LAND R switch"), 1);
  // Removed when the switch goes off.
  c.Click("Lights", "LAND");
  c.Frame();
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(Picture("Lights", "LAND L switch"), 0);
  // Anything but exactly 1 is no memo, though the picture shows the lights on.
  c.Set(Var::LandingLights_bool, 2);
  c.Frame();
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(Picture("Lights", "LAND R switch"), 1);
  // Going from 2 to 1 brings the memo back without a click: it follows the variable's value, not
  // the event.
  c.Set(Var::LandingLights_bool, 1);
  c.Frame();
  EXPECT_EQ(count(), 1);
}

// The signs are module states, not host variables, hence the empty event log. Both go on before
// either goes off, so the two middle steps run while the other sign is on and must still write
// just their own key.
TEST_F(OverheadSwitches, TheCabinSignsToggleWithTwoSoundsAndKeepTheirKeys) {
  struct Step {
    const char* area;
    const char* picture;
    // Names the module state and also the key in the settings file.
    const char* flag;
    const char* value;
    const char* write;
  };
  const Step steps[] = {
      {"SEAT BELTS", "SEAT BELTS switch", "SeatBelt", "1", "SeatBelt=1"},
      {"NO SMOKING", "NO SMOKING switch", "NoSmoking", "1", "NoSmoking=1"},
      {"SEAT BELTS", "SEAT BELTS switch", "SeatBelt", "0", "SeatBelt=0"},
      {"NO SMOKING", "NO SMOKING switch", "NoSmoking", "0", "NoSmoking=0"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.area) + " to " + s.value);
    c.Click("Lights", s.area);
    // Read before any frame: the click changes the state at once, while the picture is checked
    // after the frame below.
    EXPECT_EQ(c.State(s.flag), s.value);
    EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "SIGN"}));
    EXPECT_EQ(c.Events(), EventLog{});
    EXPECT_EQ(c.Writes(), std::vector<std::string>{s.write});
    c.Frame();
    EXPECT_EQ(Picture("Lights", s.picture), std::stoi(s.value));
    Forget();
  }
}

// Builds its own cockpit instead of using the fixture, whose SetUp runs the first frame. The
// settings have to be in place before that frame, when KB loads them.
TEST(OverheadStart, TheCabinSignsComeBackFromTheSettingsFile) {
  Cockpit c{Panel{"KB", "Lights"}};
  c.Host().PutSetting("SeatBelt", "1");
  c.Host().PutSetting("NoSmoking", "1");
  // KB loads the file on a frame. After a second one the Lights pictures have had a frame with the
  // loaded values, whichever gauge runs first.
  c.Frame();
  c.Frame();
  EXPECT_EQ(c.State("SeatBelt"), "1");
  EXPECT_EQ(c.State("NoSmoking"), "1");
  EXPECT_EQ(c.ValueOf("Lights", "SEAT BELTS switch"), 1);
  EXPECT_EQ(c.ValueOf("Lights", "NO SMOKING switch"), 1);
  EXPECT_EQ(c.ValueOf("Lights", "DOME switch"), 0) << "the dome light has one picture";
}

} // namespace
