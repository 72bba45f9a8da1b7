// The EFIS control panel gauges MCP, Baro and FD: knobs, buttons and selectors with their sounds and
// settings keys, the derived map style and range, and the altimeter setting window.
#include <string>
#include <tuple>
#include <vector>

#include "module/bitmaps.h"
#include "module/gauge_table.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

using namespace guidance_test;

// Adds nothing to Glareshield; the name gives these tests a suite of their own. GoogleTest builds
// a new fixture for each TEST_F, so no knob position or log carries over from one test to the
// next.
class Efis : public Glareshield {};

// Checks the two values that are worked out from the knobs rather than loaded: the style from
// NDmode and the range in NM from NDrange. They must be right after the first frame, before any
// knob has been clicked.
TEST(EfisStart, MapStyleAndRangeAreDerivedFromTheLoadedKnobs) {
  struct Case {
    const char* mode;
    const char* range;
    const char* style;
    const char* nm;
  };
  // Modes 0 to 2 share style 0, mode 3 gives style 1 and mode 4 gives style 2. Ranges 1 to 6
  // double from 10 NM, so range 3 gives 40 and range 6 gives 320. The last two rows load values
  // outside the knobs, such as mode 7 and range 9, and expect the fallback of style 0 and 10 NM.
  const Case cases[] = {
      {"0", "1", "0", "10"}, {"1", "2", "0", "20"}, {"2", "3", "0", "40"},  {"3", "4", "1", "80"},
      {"4", "5", "2", "160"}, {"4", "6", "2", "320"}, {"7", "9", "0", "10"}, {"-1", "0", "0", "10"},
  };
  for (const Case& k : cases) {
    Cockpit c{Panel{"KB", "MCP"}};
    // The settings go in before the first frame, because this test is about what the gauges make
    // of a loaded file. A cockpit that has already run a frame would not show that.
    c.Host().PutSetting("NDmode", k.mode);
    c.Host().PutSetting("NDrange", k.range);
    c.Frame();
    EXPECT_EQ(c.State("NDmapStyle"), k.style) << "mode " << k.mode;
    EXPECT_EQ(c.State("NDrangeNm"), k.nm) << "range " << k.range;
    // Whatever the file held, the knob pictures stay among the knob's own.
    EXPECT_GE(c.ValueOf("MCP", "mode knob"), 0);
    // The mode knob has pictures 0 to 4, one for each mode. A loaded mode of 7 therefore has to be
    // limited before it picks a picture.
    EXPECT_LE(c.ValueOf("MCP", "mode knob"), 4);
    EXPECT_GE(c.ValueOf("MCP", "range knob"), 0);
    // Range pictures count from 0 while NDrange counts from 1, so the six ranges use pictures 0 to
    // 5.
    EXPECT_LE(c.ValueOf("MCP", "range knob"), 5);
  }
}

TEST_F(Efis, ModeKnobStepsThroughTheModesAndStopsAtTheEnds) {
  struct Step {
    const char* area;
    int mode, style;
    bool clicks;
  };
  // The rows form one walk and depend on their order. It starts from mode 2, goes right to 3 and
  // 4, is refused at 4, then goes left down to 0 and is refused there. Inserting or moving a row
  // changes what all later rows should expect.
  const Step steps[] = {
      {"mode knob right", 3, 1, true},  {"mode knob right", 4, 2, true}, {"mode knob right", 4, 2, false},
      {"mode knob left", 3, 1, true},   {"mode knob left", 2, 0, true},  {"mode knob left", 1, 0, true},
      {"mode knob left", 0, 0, true},   {"mode knob left", 0, 0, false},
  };
  for (const Step& s : steps) {
    c.Click("MCP", s.area);
    // The click changes NDmode, but the style and the knob picture are read after a frame, when
    // the gauge has been updated.
    c.Frame();
    EXPECT_EQ(c.StateNumber("NDmode"), s.mode);
    EXPECT_EQ(c.StateNumber("NDmapStyle"), s.style);
    EXPECT_EQ(c.ValueOf("MCP", "mode knob"), s.mode);
    // The sound tells a real step from a turn against the stop: at mode 4 another turn right plays
    // nothing.
    EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{}) << s.area << " to " << s.mode;
    // The write does not depend on movement. The refused turn at mode 4 still logs NDmode=4, so a
    // silent click must not be taken for one that did nothing.
    EXPECT_EQ(Writes(), std::vector<std::string>{"NDmode=" + std::to_string(s.mode)}) << "written in every case";
    // The write log is compared as a whole, so it has to be emptied here or the next step would
    // also see this step's entry.
    Forget();
  }
}

// Like the mode walk, but with a side effect to watch: a step to a larger range sets
// NavaidRefreshRequest. A smaller range does not, and neither does a turn against the upper stop,
// where the range stays the same.
TEST_F(Efis, RangeKnobStepsAndOnlyAGrowingRangeAsksForANavaidSearch) {
  struct Step {
    const char* area;
    int range, nm;
    bool clicks, search;
  };
  // Starts from range 3, as the first turn left gives 2. The fifth row jumps from 2 to 6, which
  // the loop below bridges with extra clicks.
  const Step steps[] = {
      {"range knob left", 2, 20, true, false},  {"range knob left", 1, 10, true, false},
      {"range knob left", 1, 10, false, false}, {"range knob right", 2, 20, true, true},
      {"range knob right", 6, 320, true, true},  {"range knob right", 6, 320, false, false},
  };
  for (const Step& s : steps) {
    // Brings the knob from 2 to 5 with three unmeasured clicks, for r = 3, 4 and 5, so that the
    // measured click is the step from 5 to 6. The last row also has range 6 but does not click, so
    // it skips this and starts at the stop.
    if (s.range == 6 && s.clicks) {
      for (int r = 3; r < 6; ++r) c.Click("MCP", "range knob right");
    }
    // The request stays set once a growing range has raised it, so it is cleared before the
    // measured click. Otherwise a row that expects no search would find the request of an earlier
    // row.
    c.Host().SetState("NavaidRefreshRequest", 0);
    // Drops the sounds and writes of the bridging clicks, leaving those of the measured click.
    Forget();
    c.Click("MCP", s.area);
    c.Frame();
    EXPECT_EQ(c.StateNumber("NDrange"), s.range);
    EXPECT_EQ(c.StateNumber("NDrangeNm"), s.nm);
    // NDrange counts from 1 and the pictures from 0, so range 2 shows picture 1.
    EXPECT_EQ(c.ValueOf("MCP", "range knob"), s.range - 1);
    EXPECT_EQ(c.State("NavaidRefreshRequest"), s.search ? "1" : "0") << s.area << " to " << s.nm << " NM";
    EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{});
    EXPECT_EQ(Writes(), std::vector<std::string>{"NDrange=" + std::to_string(s.range)});
  }
  // The walk ends against the upper stop, and the stored setting must hold that last position, not
  // just the write log.
  EXPECT_EQ(c.Host().Setting("NDrange"), "6");
}

// Where each control of the three gauges sits, what the cursor shows over it and which clicks it takes:
// the MCP takes left clicks only; the Baro setting halves repeat while held, like any knob half.
const AreaPlace kAreaPlaces[] = {
    {"MCP", "mode knob left", 7, 28, 33, 54, host::CursorDown, host::MouseLeftClick},
    {"MCP", "mode knob right", 40, 28, 33, 54, host::CursorUp, host::MouseLeftClick},
    {"MCP", "range knob left", 80, 28, 33, 54, host::CursorDown, host::MouseLeftClick},
    {"MCP", "range knob right", 113, 28, 33, 54, host::CursorUp, host::MouseLeftClick},
    {"MCP", "CSTR", 7, 7, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"MCP", "WPT", 34, 7, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"MCP", "VORD", 61, 7, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"MCP", "NDB", 88, 7, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"MCP", "ARPT", 115, 7, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"MCP", "left selector to the left", 18, 79, 22, 16, host::CursorDown, host::MouseLeftClick},
    {"MCP", "left selector to the right", 40, 79, 22, 16, host::CursorUp, host::MouseLeftClick},
    {"MCP", "right selector to the left", 91, 79, 22, 16, host::CursorDown, host::MouseLeftClick},
    {"MCP", "right selector to the right", 113, 79, 22, 16, host::CursorUp, host::MouseLeftClick},
    {"FD", "FD", 0, 0, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"FD", "LS", 32, 0, 26, 16, host::CursorHand, host::MouseLeftClick},
    {"Baro", "inHg mark", 0, 26, 24, 12, host::CursorHand, host::MouseLeftClick},
    {"Baro", "hPa mark", 36, 26, 22, 12, host::CursorHand, host::MouseLeftClick},
    {"Baro", "STD knob push", 17, 39, 27, 26, host::CursorHand, host::MouseLeftClick},
    {"Baro", "setting down", 0, 39, 17, 28, host::CursorDown, host::MouseKnobHalf},
    {"Baro", "setting up", 44, 39, 14, 28, host::CursorUp, host::MouseKnobHalf},
};

// Works in two directions. The counts find a control that the table lacks, and the row by row
// comparison finds a listed control with the wrong place, cursor or clicks. Either check alone
// would miss the other's errors.
TEST_F(Efis, EveryControlSitsOnItsArtAndTakesItsClicks) {
  for (const char* gauge : {"MCP", "Baro", "FD"}) {
    const mirl::GaugeRow* g = c.Host().FindGauge(gauge);
    // Leaves the test when the gauge is not found, since the loops below and the unchecked lookup
    // in the last line need a row to read.
    ASSERT_NE(g, nullptr) << gauge;
    std::size_t children = 0, listed = 0;
    for (int32_t i = 0; i < g->mouse_area_count; ++i) {
      // A gauge's list can hold rows of other kinds; those marked Child are the controls that the
      // table lists.
      if (g->mouse_areas[i].kind == mirl::MouseAreaKind::Child) ++children;
    }
    for (const AreaPlace& k : kAreaPlaces) {
      // Turning one side into a std::string makes this compare the text. Two plain const char*
      // would compare addresses, which need not match for equal names.
      if (k.gauge == std::string(gauge)) ++listed;
    }
    EXPECT_EQ(children, listed) << gauge << ": no control more or less";
  }
  for (const AreaPlace& k : kAreaPlaces) ExpectAreaPlace(*c.Host().FindGauge(k.gauge), k);
}

// One expected element: gauge and name find it, the rest is compared. An element's x and y need
// not match its click areas: the mode knob sits at 28,49 while its left half starts at 7,28.
struct ElementPlace {
  const char* gauge;
  const char* name;
  int32_t x, y;
  int32_t bitmap;
};

// The two MCP knobs share one picture and so do the two needle selectors, so position is what
// tells each pair apart here. The setting window draws text and has no picture.
const ElementPlace kElementPlaces[] = {
    {"MCP", "background", 0, 0, bitmap::McpBackground},
    {"MCP", "mode knob", 28, 49, bitmap::McpKnob},
    {"MCP", "range knob", 101, 49, bitmap::McpKnob},
    {"MCP", "CSTR lamp", 7, 7, bitmap::McpCstrLamp},
    {"MCP", "WPT lamp", 34, 7, bitmap::McpWptLamp},
    {"MCP", "VORD lamp", 61, 7, bitmap::McpVordLamp},
    {"MCP", "NDB lamp", 88, 7, bitmap::McpNdbLamp},
    {"MCP", "ARPT lamp", 115, 7, bitmap::McpArptLamp},
    {"MCP", "left needle selector", 26, 83, bitmap::McpNeedleSelectorAdf},
    {"MCP", "right needle selector", 99, 83, bitmap::McpNeedleSelectorAdf},
    {"FD", "FD lamp", 0, 0, bitmap::FdLamp},
    {"FD", "LS lamp", 32, 0, bitmap::LsLamp},
    {"Baro", "setting window", 4, 5, bitmap::None},
    {"Baro", "unit selector", 15, 37, bitmap::BaroUnitSelector},
    {"Baro", "STD knob", 30, 52, bitmap::BaroStdKnob},
};

TEST_F(Efis, EveryLampKnobAndWindowSitsOnItsArt) {
  for (const auto& [gauge, mm] : {std::pair{"MCP", 142}, std::pair{"Baro", 92}, std::pair{"FD", 53}}) {
    EXPECT_EQ(c.Host().FindGauge(gauge)->width_mm, mm) << gauge;
  }
  for (const ElementPlace& k : kElementPlaces) {
    // Names the gauge and element in any failure of the three comparisons below, which would
    // otherwise show bare numbers.
    SCOPED_TRACE(std::string(k.gauge) + " " + k.name);
    const mirl::ElementRow& e = c.Host().Element(k.gauge, k.name);
    EXPECT_EQ(e.x, k.x);
    EXPECT_EQ(e.y, k.y);
    EXPECT_EQ(e.bitmap, k.bitmap);
  }
  // The STD knob is a needle element: it turns about a pivot, and its points tie hPa values to
  // angles. The values 948 and 1013 are fixed here, their angles in StdKnobTurnsWithTheSetting.
  const mirl::ElementRow& knob = c.Host().Element("Baro", "STD knob");
  EXPECT_EQ(knob.detail.needle.pivot_x, 13);
  EXPECT_EQ(knob.detail.needle.pivot_y, 12);
  EXPECT_EQ(knob.detail.needle.points[0].value, 948.0);
  EXPECT_EQ(knob.detail.needle.points[1].value, 1013.0);
  // The same height, font, weight and colours are expected of the four FCU windows in
  // fcu_test.cpp, so a change of look has to be made in both tests.
  const mirl::StringGeometry& w = c.Host().Element("Baro", "setting window").detail.string;
  EXPECT_EQ(w.width, 50);
  EXPECT_EQ(w.height, 16);
  EXPECT_EQ(w.char_count, 5);
  EXPECT_EQ(std::string(w.font), "Quartz");
  EXPECT_EQ(w.weight, 700);
  EXPECT_EQ(w.text_colour, 0x3287FFu);
  EXPECT_EQ(w.background_colour, 0x14195Fu);
}

// A hand-edited settings file can leave a knob past its stops. Its picture shows the nearer stop, and the
// first turn moves it one notch from there, or not at all against that stop.
TEST(EfisStart, AKnobPastItsStopsTurnsFromTheStopItShows) {
  struct Case {
    const char* key;
    int loaded;
    const char* area;
    // Knob value after the click. Against a stop it is still the loaded number, such as 7, and not
    // the stop that the picture shows.
    int position;
    const char* derived; // the state derived from the knob
    int derived_value;
    bool clicks;
  };
  // A loaded mode of 7 counts as 4 when turned left, which gives 3 and style 1. Turned right it
  // stays 7 in silence, and the style remains the fallback 0. In the same way range 9 counts as 6,
  // so one notch left gives 5 and 160 NM.
  const Case cases[] = {
      {"NDmode", 7, "mode knob left", 3, "NDmapStyle", 1, true},
      {"NDmode", 7, "mode knob right", 7, "NDmapStyle", 0, false},
      {"NDmode", -1, "mode knob right", 1, "NDmapStyle", 0, true},
      {"NDmode", -1, "mode knob left", -1, "NDmapStyle", 0, false},
      {"NDrange", 9, "range knob left", 5, "NDrangeNm", 160, true},
      {"NDrange", 9, "range knob right", 9, "NDrangeNm", 10, false},
      {"NDrange", 0, "range knob right", 2, "NDrangeNm", 20, true},
      {"NDrange", -4, "range knob left", -4, "NDrangeNm", 10, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.key) + " " + std::to_string(k.loaded) + ", " + k.area);
    Cockpit c{Panel{"KB", "FCU", "MCP"}}; // the FCU loads the sounds
    c.Host().PutSetting(k.key, std::to_string(k.loaded));
    c.Frame();
    // Loading keeps the number as it is. If it were limited on load, the cases below would no
    // longer test a turn from outside the range.
    ASSERT_EQ(c.StateNumber(k.key), k.loaded);
    // Reading the sounds empties their log, so the check after the click sees that click alone.
    c.Sounds();
    c.Click("MCP", k.area);
    c.Frame();
    EXPECT_EQ(c.StateNumber(k.key), k.position);
    EXPECT_EQ(c.StateNumber(k.derived), k.derived_value);
    EXPECT_EQ(c.Sounds(), k.clicks ? SoundLog{"CLICK"} : SoundLog{});
    // Reads the stored setting rather than the write log. Against a stop the file goes on holding
    // the loaded number, for example -4.
    EXPECT_EQ(c.Host().Setting(k.key), std::to_string(k.position)) << "written in every case";
  }
}

TEST_F(Efis, OptionButtonsToggleWriteAndLeaveTheClickToTheHost) {
  struct Option {
    const char* area;
    const char* lamp;
    // Serves as both the state name and the settings key. It is mostly the area's name, but the
    // VORD button works on VOR.
    const char* key;
  };
  const Option options[] = {
      {"CSTR", "CSTR lamp", "CSTR"}, {"WPT", "WPT lamp", "WPT"}, {"VORD", "VORD lamp", "VOR"},
      {"NDB", "NDB lamp", "NDB"},    {"ARPT", "ARPT lamp", "ARPT"},
  };
  for (const Option& o : options) {
    SCOPED_TRACE(o.area);
    // The options start switched on, so the first click gives 0 and the second restores 1.
    for (const char* expected : {"0", "1"}) {
      c.Click("MCP", o.area);
      c.Frame();
      EXPECT_EQ(c.State(o.key), expected);
      EXPECT_EQ(c.ValueOf("MCP", o.lamp), expected == std::string("1") ? 1 : 0);
      // A button sounds on both clicks, unlike the knobs, which are silent when they cannot move.
      EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
      EXPECT_EQ(Writes(), std::vector<std::string>{std::string(o.key) + "=" + expected});
      Forget();
    }
  }
  // Toggling an option changes state and a setting inside the panel and sends the host no event.
  EXPECT_EQ(c.Events(), EventLog{});
}

// Calls the handlers directly, because their return value is what matters here: zero means not
// handled. The calls really operate the controls, so the fixture's state is changed along the way.
TEST_F(Efis, OnlyTheOptionButtonsReportTheirClicksAsNotHandled) {
  for (const char* gauge : {"MCP", "Baro", "FD"}) {
    const mirl::GaugeRow* g = c.Host().FindGauge(gauge);
    ASSERT_NE(g, nullptr);
    for (int32_t i = 0; i < g->mouse_area_count; ++i) {
      // Not const, because the handler takes a pointer to a row it may change.
      mirl::MouseAreaRow& a = g->mouse_areas[i];
      if (a.kind != mirl::MouseAreaKind::Child) continue;
      const std::string name = a.name;
      const bool option = name == "CSTR" || name == "WPT" || name == "VORD" || name == "NDB" || name == "ARPT";
      ASSERT_NE(a.handler, nullptr) << name;
      // For CSTR, option is true and the handler returns 0, so both sides are false. For the mode
      // knob both are true.
      EXPECT_EQ(a.handler(&a, host::MouseLeftClick) != 0, !option) << gauge << " " << name;
    }
  }
}

TEST_F(Efis, NeedleSelectorsMoveOneNotchAcrossAdfOffVor) {
  // Source and picture number the positions differently. From left to right the selector has ADF,
  // OFF, VOR, which are sources 1, 0, 2 but pictures 0, 1, 2. One notch left from VOR thus takes
  // the source from 2 to 0 and the picture from 2 to 1.
  struct Step {
    const char* area;
    int source; // 0 OFF, 1 ADF, 2 VOR
    int picture; // 0 ADF, 1 OFF, 2 VOR
    bool clicks;
  };
  // One walk that starts on VOR, so the first turn right is refused. It goes left to ADF, is
  // refused again, and returns to VOR.
  const Step steps[] = {
      {"to the right", 2, 2, false}, {"to the left", 0, 1, true}, {"to the left", 1, 0, true},
      {"to the left", 1, 0, false},  {"to the right", 0, 1, true}, {"to the right", 2, 2, true},
  };
  // The side ends in a space because it is joined to the step's words to form an area name such as
  // "left selector to the right".
  for (const auto& [side, key, element] : {std::tuple{"left selector ", "NAV1", "left needle selector"},
                                           std::tuple{"right selector ", "NAV2", "right needle selector"}}) {
    for (const Step& s : steps) {
      const std::string area = std::string(side) + s.area;
      c.Click("MCP", area);
      c.Frame();
      EXPECT_EQ(c.StateNumber(key), s.source) << area;
      EXPECT_EQ(c.ValueOf("MCP", element), s.picture) << area;
      EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{}) << area;
      // As with the knobs, a refused turn still writes the unchanged source.
      EXPECT_EQ(Writes(), std::vector<std::string>{std::string(key) + "=" + std::to_string(s.source)}) << area;
      Forget();
    }
  }
}

// A hand-edited settings file can leave a selector on a value it has no position for. It shows OFF, and
// it moves from OFF like any other selector on OFF, one notch either way.
TEST_F(Efis, ANeedleSelectorOutsideItsPositionsMovesFromTheOffItShows) {
  struct Case {
    const char* key;
    int loaded;
    const char* area;
    const char* element;
    int source, picture;
  };
  // The four rows cover both selectors and both directions. From the OFF shown for 5, one notch
  // left gives ADF, which is source 1 and picture 0; from -1, one notch right gives VOR, source 2
  // and picture 2.
  const Case cases[] = {
      {"NAV1", 5, "left selector to the left", "left needle selector", 1, 0},
      {"NAV1", -1, "left selector to the right", "left needle selector", 2, 2},
      {"NAV2", 3, "right selector to the left", "right needle selector", 1, 0},
      {"NAV2", 99, "right selector to the right", "right needle selector", 2, 2},
  };
  for (const Case& k : cases) {
    // The fixture's own cockpit is not used, as the odd value has to be in the settings before the
    // first frame loads them.
    Cockpit fresh{Panel{"KB", "FCU", "MCP"}}; // the FCU loads the sounds
    fresh.Host().PutSetting(k.key, std::to_string(k.loaded));
    fresh.Frame();
    // The state keeps the odd number until the selector is turned; the picture alone falls back to
    // OFF.
    ASSERT_EQ(fresh.StateNumber(k.key), k.loaded) << k.key;
    EXPECT_EQ(fresh.ValueOf("MCP", k.element), 1) << k.key << " " << k.loaded << " shows OFF";
    fresh.Sounds();
    fresh.Click("MCP", k.area);
    fresh.Frame();
    EXPECT_EQ(fresh.StateNumber(k.key), k.source) << k.area << " from " << k.loaded;
    EXPECT_EQ(fresh.ValueOf("MCP", k.element), k.picture) << k.area << " from " << k.loaded;
    // OFF is the middle position, so either turn has somewhere to go and must sound.
    EXPECT_EQ(fresh.Sounds(), SoundLog{"CLICK"}) << k.area << " from " << k.loaded;
    EXPECT_EQ(fresh.Host().Setting(k.key), std::to_string(k.source)) << k.area << " from " << k.loaded;
  }
}

// The area names FD and LS also serve as state names and settings keys. Both start switched off,
// so the first click gives 1, the reverse of the option buttons.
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
  // The window is five characters wide, so a four-digit hPa value has a blank in front, while
  // 29.92 fills it.
  EXPECT_EQ(c.TextOf("Baro", "setting window"), " 1013");
  EXPECT_EQ(c.ValueOf("Baro", "unit selector"), 0);

  c.Click("Baro", "inHg mark");
  c.Frame();
  EXPECT_EQ(c.TextOf("Baro", "setting window"), "29.92");
  // The selector picture follows MainAltiMode: 0 for hPa and 1 for inHg.
  EXPECT_EQ(c.ValueOf("Baro", "unit selector"), 1);
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  EXPECT_EQ(Writes(), std::vector<std::string>{"MainAltiMode=1"});
  Forget();
  // A click on the unit already in use neither sounds nor writes. The MCP knobs differ: they write
  // even when they do not move.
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
  // Two frames give two updates and so two events below; the push itself adds none.
  c.Frame();
  c.Frame();
  EXPECT_EQ(c.TextOf("Baro", "setting window"), " Std ");
  // Standard is sent again on every update, so the host's setting cannot drift from 1013.2 hPa.
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetAltimeterSetting, 16211}, {Event::SetAltimeterSetting, 16211}}));
  // The event carries sixteenths of a hPa: 16211 / 16 = 1013.1875, which explains why the result
  // is not exactly 1013.2.
  EXPECT_NEAR(c.Get(Var::AltimeterSetting_hpa), 1013.1875, 1e-9);
}

TEST_F(Efis, BaroKnobTurnsTheSettingExceptOnStd) {
  c.Click("Baro", "setting up");
  c.Click("Baro", "setting down");
  EXPECT_EQ(c.Events(), (EventLog{{Event::AltimeterSettingIncrease}, {Event::AltimeterSettingDecrease}}));
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
  c.Click("Baro", "STD knob push");
  // No frame runs between the push and the turns, because each update on STD sends the standard
  // setting and would put events in the log that is expected to be empty.
  Forget();
  c.Click("Baro", "setting up");
  c.Click("Baro", "setting down");
  EXPECT_EQ(c.Events(), EventLog{});
  // On STD the knob still sounds when turned, although nothing reaches the host.
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
}

TEST_F(Efis, StdKnobTurnsWithTheSetting) {
  c.Set(Var::AltimeterSetting_hpa, 990.0);
  c.Frame();
  EXPECT_EQ(c.ValueOf("Baro", "STD knob"), 990.0);
  const mirl::ElementRow& knob = c.Host().Element("Baro", "STD knob");
  // Both points are indexed below, so the test stops here if there are not two of them.
  ASSERT_EQ(knob.detail.needle.point_count, 2);
  // Angles start at 0 pointing right and grow downwards, reaching between 85 and 86 degrees at 948
  // hPa.
  EXPECT_NEAR(knob.detail.needle.points[1].angle_deg, 0.0, 1e-9) << "1013 hPa points right";
  EXPECT_GT(knob.detail.needle.points[0].angle_deg, 85.0) << "948 hPa points nearly down";
  EXPECT_LT(knob.detail.needle.points[0].angle_deg, 86.0);
}

// Runs the given number of frames and notes after each whether the window shows, S for shown and -
// for hidden. It moves the cockpit on, so a second call continues from where the first one ended.
std::string WindowPattern(Cockpit& c, int frames) {
  std::string pattern;
  for (int i = 0; i < frames; ++i) {
    c.Frame();
    pattern += c.Visible("Baro", "setting window") ? 'S' : '-';
  }
  return pattern;
}

TEST_F(Efis, BaroWindowBlinksWhenTheSettingDoesNotSuitTheAltitude) {
  // The 35 frames are 8 shown, 9 hidden, 9 shown and 9 hidden. The first run is one short because
  // the ninth frame already hides the window.
  const std::string blinking = std::string(8, 'S') + std::string(9, '-') + std::string(9, 'S') + std::string(9, '-');
  // One foot over the limit is enough for a local setting to blink, while exactly 18000 ft is
  // steady with either setting. The later cases mirror this for standard, which blinks at 17999
  // ft.
  c.Set(Var::IndicatedAltitude_ft, 18001.0);
  EXPECT_EQ(WindowPattern(c, 35), blinking) << "local setting above the transition altitude";
  c.Set(Var::IndicatedAltitude_ft, 18000.0);
  EXPECT_EQ(WindowPattern(c, 40), std::string(40, 'S')) << "exactly 18000 ft, local";
  c.Click("Baro", "STD knob push");
  EXPECT_EQ(WindowPattern(c, 40), std::string(40, 'S')) << "exactly 18000 ft, standard";
  c.Set(Var::IndicatedAltitude_ft, 35000.0);
  EXPECT_EQ(WindowPattern(c, 40), std::string(40, 'S')) << "standard above";
  c.Set(Var::IndicatedAltitude_ft, 17999.0);
  // After the long steady stretch the pattern begins with 8 shown frames again, so the blink has
  // to restart rather than run on unseen.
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
  // Mixes elements that follow the lighting with some that do not, so that neither lighting
  // everything nor lighting nothing could pass.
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
    // Tests the one bit, as other flags may be set on the same element.
    const bool luminous = (c.Host().Element(r.gauge, r.element).flags & host::ImageUseBright) != 0;
    EXPECT_EQ(luminous, r.follows) << r.gauge << " " << r.element;
  }
  for (const char* gauge : {"FCU", "MCP", "Baro"}) {
    EXPECT_NE(c.Host().Element(gauge, "background").flags & host::ImageUseBright, 0u) << gauge;
  }
  EXPECT_EQ(c.Host().Element("FD", "background").flags & host::ImageUseBright, 0u) << "the FD callback does nothing";
  // Switching the lighting off must clear the bit again. The elements that keep their own look are
  // checked too and must still be without it.
  c.Host().SetState("IntegLight", 0);
  c.Frame();
  for (const Row& r : rows) {
    EXPECT_EQ(c.Host().Element(r.gauge, r.element).flags & host::ImageUseBright, 0u) << r.gauge << " " << r.element;
  }
}

} // namespace
