// The EFIS control panel gauges MCP, Baro and FD: knobs, buttons and selectors with their sounds and
// settings keys, the derived map style and range, and the altimeter setting window.
#include <string>
#include <tuple>
#include <vector>

#include "host/gauge_interface.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

using namespace guidance_test;

class Efis : public Glareshield {};

TEST(EfisStart, MapStyleAndRangeAreDerivedFromTheLoadedKnobs) {
  struct Case {
    const char* mode;
    const char* range;
    const char* style;
    const char* nm;
  };
  const Case cases[] = {
      {"0", "1", "0", "10"}, {"1", "2", "0", "20"}, {"2", "3", "0", "40"},  {"3", "4", "1", "80"},
      {"4", "5", "2", "160"}, {"4", "6", "2", "320"}, {"7", "9", "0", "10"}, {"-1", "0", "0", "10"},
  };
  for (const Case& k : cases) {
    Cockpit c{Panel{"KB", "MCP"}};
    c.Host().PutSetting("NDmode", k.mode);
    c.Host().PutSetting("NDrange", k.range);
    c.Frame();
    EXPECT_EQ(c.State("NDmapStyle"), k.style) << "mode " << k.mode;
    EXPECT_EQ(c.State("NDrangeNm"), k.nm) << "range " << k.range;
    // Whatever the file held, the knob pictures stay among the knob's own.
    EXPECT_GE(c.ValueOf("MCP", "mode knob"), 0);
    EXPECT_LE(c.ValueOf("MCP", "mode knob"), 4);
    EXPECT_GE(c.ValueOf("MCP", "range knob"), 0);
    EXPECT_LE(c.ValueOf("MCP", "range knob"), 5);
  }
}

TEST_F(Efis, ModeKnobStepsThroughTheModesAndStopsAtTheEnds) {
  struct Step {
    const char* area;
    int mode, style;
    bool clicks;
  };
  const Step steps[] = {
      {"mode knob right", 3, 1, true},  {"mode knob right", 4, 2, true}, {"mode knob right", 4, 2, false},
      {"mode knob left", 3, 1, true},   {"mode knob left", 2, 0, true},  {"mode knob left", 1, 0, true},
      {"mode knob left", 0, 0, true},   {"mode knob left", 0, 0, false},
  };
  for (const Step& s : steps) {
    c.Click("MCP", s.area);
    c.Frame();
    EXPECT_EQ(c.StateNumber("NDmode"), s.mode);
    EXPECT_EQ(c.StateNumber("NDmapStyle"), s.style);
    EXPECT_EQ(c.ValueOf("MCP", "mode knob"), s.mode);
    EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{}) << s.area << " to " << s.mode;
    EXPECT_EQ(Writes(), std::vector<std::string>{"NDmode=" + std::to_string(s.mode)}) << "written in every case";
    Forget();
  }
}

TEST_F(Efis, RangeKnobStepsAndOnlyAGrowingRangeAsksForANavaidSearch) {
  struct Step {
    const char* area;
    int range, nm;
    bool clicks, search;
  };
  const Step steps[] = {
      {"range knob left", 2, 20, true, false},  {"range knob left", 1, 10, true, false},
      {"range knob left", 1, 10, false, false}, {"range knob right", 2, 20, true, true},
      {"range knob right", 6, 320, true, true},  {"range knob right", 6, 320, false, false},
  };
  for (const Step& s : steps) {
    if (s.range == 6 && s.clicks) {
      for (int r = 3; r < 6; ++r) c.Click("MCP", "range knob right");
    }
    c.Host().SetState("NavaidRefreshRequest", 0);
    Forget();
    c.Click("MCP", s.area);
    c.Frame();
    EXPECT_EQ(c.StateNumber("NDrange"), s.range);
    EXPECT_EQ(c.StateNumber("NDrangeNm"), s.nm);
    EXPECT_EQ(c.ValueOf("MCP", "range knob"), s.range - 1);
    EXPECT_EQ(c.State("NavaidRefreshRequest"), s.search ? "1" : "0") << s.area << " to " << s.nm << " NM";
    EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{});
    EXPECT_EQ(Writes(), std::vector<std::string>{"NDrange=" + std::to_string(s.range)});
  }
  EXPECT_EQ(c.Host().Setting("NDrange"), "6");
}

TEST_F(Efis, OptionButtonsToggleWriteAndLeaveTheClickToTheHost) {
  struct Option {
    const char* area;
    const char* lamp;
    const char* key;
  };
  const Option options[] = {
      {"CSTR", "CSTR lamp", "CSTR"}, {"WPT", "WPT lamp", "WPT"}, {"VORD", "VORD lamp", "VOR"},
      {"NDB", "NDB lamp", "NDB"},    {"ARPT", "ARPT lamp", "ARPT"},
  };
  for (const Option& o : options) {
    SCOPED_TRACE(o.area);
    for (const char* expected : {"0", "1"}) {
      c.Click("MCP", o.area);
      c.Frame();
      EXPECT_EQ(c.State(o.key), expected);
      EXPECT_EQ(c.ValueOf("MCP", o.lamp), expected == std::string("1") ? 1 : 0);
      EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
      EXPECT_EQ(Writes(), std::vector<std::string>{std::string(o.key) + "=" + expected});
      Forget();
    }
  }
  EXPECT_EQ(c.Events(), EventLog{});
}

TEST_F(Efis, OnlyTheOptionButtonsReportTheirClicksAsNotHandled) {
  for (const char* gauge : {"MCP", "Baro", "FD"}) {
    const host::GaugeDefinition* g = c.Host().FindGauge(gauge);
    ASSERT_NE(g, nullptr);
    for (int32_t i = 0; i < g->mouse_area_count; ++i) {
      host::MouseArea& a = g->mouse_areas[i];
      if (a.kind != host::MouseAreaKind::Child) continue;
      const std::string name = a.name;
      const bool option = name == "CSTR" || name == "WPT" || name == "VORD" || name == "NDB" || name == "ARPT";
      ASSERT_NE(a.handler, nullptr) << name;
      EXPECT_EQ(a.handler(&a, host::MouseLeftClick) != 0, !option) << gauge << " " << name;
    }
  }
}

TEST_F(Efis, NeedleSelectorsMoveOneNotchAcrossAdfOffVor) {
  struct Step {
    const char* area;
    int source; // 0 OFF, 1 ADF, 2 VOR
    int picture; // 0 ADF, 1 OFF, 2 VOR
    bool clicks;
  };
  const Step steps[] = {
      {"to the right", 2, 2, false}, {"to the left", 0, 1, true}, {"to the left", 1, 0, true},
      {"to the left", 1, 0, false},  {"to the right", 0, 1, true}, {"to the right", 2, 2, true},
  };
  for (const auto& [side, key, element] : {std::tuple{"left selector ", "NAV1", "left needle selector"},
                                           std::tuple{"right selector ", "NAV2", "right needle selector"}}) {
    for (const Step& s : steps) {
      const std::string area = std::string(side) + s.area;
      c.Click("MCP", area);
      c.Frame();
      EXPECT_EQ(c.StateNumber(key), s.source) << area;
      EXPECT_EQ(c.ValueOf("MCP", element), s.picture) << area;
      EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{}) << area;
      EXPECT_EQ(Writes(), std::vector<std::string>{std::string(key) + "=" + std::to_string(s.source)}) << area;
      Forget();
    }
  }
}

TEST_F(Efis, FlightDirectorAndLandingSystemButtons) {
  for (const auto& [area, lamp] : {std::pair{"FD", "FD lamp"}, std::pair{"LS", "LS lamp"}}) {
    for (const char* expected : {"1", "0"}) {
      c.Click("FD", area);
      c.Frame();
      EXPECT_EQ(c.State(area), expected);
      EXPECT_EQ(c.ValueOf("FD", lamp), expected == std::string("1") ? 1 : 0);
      EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
      EXPECT_EQ(Writes(), std::vector<std::string>{std::string(area) + "=" + expected});
      Forget();
    }
  }
}

TEST_F(Efis, BaroWindowShowsTheSettingInItsUnitOrStd) {
  c.Set(Var::AltimeterSetting_hpa, 1013.25);
  c.Set(Var::AltimeterSetting_inhg, 29.92);
  c.Frame();
  EXPECT_EQ(c.TextOf("Baro", "setting window"), " 1013");
  EXPECT_EQ(c.ValueOf("Baro", "unit selector"), 0);

  c.Click("Baro", "inHg mark");
  c.Frame();
  EXPECT_EQ(c.TextOf("Baro", "setting window"), "29.92");
  EXPECT_EQ(c.ValueOf("Baro", "unit selector"), 1);
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  EXPECT_EQ(Writes(), std::vector<std::string>{"MainAltiMode=1"});
  Forget();
  c.Click("Baro", "inHg mark");
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "already on inHg";
  EXPECT_EQ(Writes(), std::vector<std::string>{});
  c.Click("Baro", "hPa mark");
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  EXPECT_EQ(Writes(), std::vector<std::string>{"MainAltiMode=0"});
  Forget();

  c.Click("Baro", "STD knob push");
  EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
  EXPECT_EQ(Writes(), std::vector<std::string>{"MainAltiStd=1"});
  c.Frame();
  c.Frame();
  EXPECT_EQ(c.TextOf("Baro", "setting window"), " Std ");
  // Standard is sent again on every update, so the host's setting cannot drift from 1013.2 hPa.
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltimeterSetting, 16211}, {Event::SetAltimeterSetting, 16211}}));
  EXPECT_NEAR(c.Get(Var::AltimeterSetting_hpa), 1013.1875, 1e-9);
}

TEST_F(Efis, BaroKnobTurnsTheSettingExceptOnStd) {
  c.Click("Baro", "setting up");
  c.Click("Baro", "setting down");
  EXPECT_EQ(c.Events(), (EventLog{{Event::AltimeterSettingIncrease}, {Event::AltimeterSettingDecrease}}));
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
  c.Click("Baro", "STD knob push");
  Forget();
  c.Click("Baro", "setting up");
  c.Click("Baro", "setting down");
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
}

TEST_F(Efis, StdKnobTurnsWithTheSetting) {
  c.Set(Var::AltimeterSetting_hpa, 990.0);
  c.Frame();
  EXPECT_EQ(c.ValueOf("Baro", "STD knob"), 990.0);
  const host::GaugeElement& knob = c.Host().Element("Baro", "STD knob");
  ASSERT_EQ(knob.detail.needle.point_count, 2);
  EXPECT_NEAR(knob.detail.needle.points[1].angle_deg, 0.0, 1e-9) << "1013 hPa points right";
  EXPECT_GT(knob.detail.needle.points[0].angle_deg, 85.0) << "948 hPa points nearly down";
  EXPECT_LT(knob.detail.needle.points[0].angle_deg, 86.0);
}

std::string WindowPattern(Cockpit& c, int frames) {
  std::string pattern;
  for (int i = 0; i < frames; ++i) {
    c.Frame();
    pattern += c.Visible("Baro", "setting window") ? 'S' : '-';
  }
  return pattern;
}

TEST_F(Efis, BaroWindowBlinksWhenTheSettingDoesNotSuitTheAltitude) {
  const std::string blinking = std::string(8, 'S') + std::string(9, '-') + std::string(9, 'S') + std::string(9, '-');
  c.Set(Var::IndicatedAltitude_ft, 18001.0);
  EXPECT_EQ(WindowPattern(c, 35), blinking) << "local setting above the transition altitude";
  c.Set(Var::IndicatedAltitude_ft, 18000.0);
  EXPECT_EQ(WindowPattern(c, 40), std::string(40, 'S')) << "exactly 18000 ft, local";
  c.Click("Baro", "STD knob push");
  EXPECT_EQ(WindowPattern(c, 40), std::string(40, 'S')) << "exactly 18000 ft, standard";
  c.Set(Var::IndicatedAltitude_ft, 35000.0);
  EXPECT_EQ(WindowPattern(c, 40), std::string(40, 'S')) << "standard above";
  c.Set(Var::IndicatedAltitude_ft, 17999.0);
  EXPECT_EQ(WindowPattern(c, 35), blinking) << "standard below";
}

} // namespace

namespace {

// The integral lighting lights the windows, labels, lamps and FCU knobs; the MCP knobs and needle
// selectors and the STD knob keep their own look.
TEST(GlareshieldLighting, ElementsFollowThePanelLightingOrKeepTheirLook) {
  struct Row {
    const char* gauge;
    const char* element;
    bool follows;
  };
  const Row rows[] = {
      {"FCU", "speed window", true},       {"FCU", "vertical speed window", true}, {"FCU", "SPD or MACH label", true},
      {"FCU", "altitude dot", true},       {"FCU", "AP1 lamp", true},              {"FCU", "A/THR lamp", true},
      {"FCU", "altitude step knob", true}, {"FCU", "V/S knob", true},              {"MCP", "CSTR lamp", true},
      {"MCP", "ARPT lamp", true},          {"MCP", "mode knob", false},            {"MCP", "range knob", false},
      {"MCP", "left needle selector", false}, {"Baro", "setting window", true},    {"Baro", "unit selector", true},
      {"Baro", "STD knob", false},         {"FD", "FD lamp", true},                {"FD", "LS lamp", true},
  };
  Cockpit c{Panel{"FCU", "MCP", "Baro", "FD"}};
  c.Host().SetState("IntegLight", 1);
  c.Frame();
  for (const Row& r : rows) {
    const bool luminous = (c.Host().Element(r.gauge, r.element).flags & host::FlagLuminous) != 0;
    EXPECT_EQ(luminous, r.follows) << r.gauge << " " << r.element;
  }
  for (const char* gauge : {"FCU", "MCP", "Baro"}) {
    EXPECT_NE(c.Host().Element(gauge, "background").flags & host::FlagLuminous, 0u) << gauge;
  }
  EXPECT_EQ(c.Host().Element("FD", "background").flags & host::FlagLuminous, 0u) << "the FD callback does nothing";
  c.Host().SetState("IntegLight", 0);
  c.Frame();
  for (const Row& r : rows) {
    EXPECT_EQ(c.Host().Element(r.gauge, r.element).flags & host::FlagLuminous, 0u) << r.gauge << " " << r.element;
  }
}

} // namespace
