// The Clock with its stopwatch, mode switch and setting knob, and the Chrono pushbutton with the
// chronometer that the settings file carries across a reload.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "module/bitmaps.h"
#include "module/gauge_table.h"
#include "simhost/render/renderer.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

using namespace guidance_test;

// Plays a pilot's clicks and the passing of simulation time on the Clock and Chrono gauges and
// checks what they show, sound, send and store. The fixture builds one cockpit for each test; a
// click acts at once on sounds, events and stored state, while drawn texts and needle values are
// read after a frame has run. The reload test builds two cockpits of its own, one after the other
// on the same folder, because the settings left there are all that passes between them.
class Clocks : public Glareshield {
 protected:
  Clocks() : Glareshield(Panel{"KB", "FCU", "Clock", "Chrono"}) {}

  double Hand() { return c.ValueOf("Clock", "seconds hand"); }
};

TEST_F(Clocks, WindowShowsTheTimeOfDayOrTheSecondValue) {
  c.Set(Var::ClockHours_count, 7);
  c.Set(Var::ClockMinutes_count, 5);
  c.Set(Var::ClockAlternateValue_raw, 3.14159);
  c.Frame();
  EXPECT_EQ(c.TextOf("Clock", "window"), "07:05");
  EXPECT_EQ(c.ValueOf("Clock", "mode switch"), 0);
  c.Click("Clock", "mode switch");
  c.Frame();
  EXPECT_EQ(c.TextOf("Clock", "window"), " 3.14");
  EXPECT_EQ(c.ValueOf("Clock", "mode switch"), 1);
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  c.Click("Clock", "mode switch");
  c.Frame();
  EXPECT_EQ(c.TextOf("Clock", "window"), "07:05") << "back to the time it showed before";
  c.Set(Var::ClockHours_count, 23);
  c.Set(Var::ClockMinutes_count, 59);
  c.Frame();
  EXPECT_EQ(c.TextOf("Clock", "window"), "23:59");
}

TEST_F(Clocks, ThreeStopwatchPressesStartStopAndResetTheSecondsHand) {
  c.SetTime(100.75);
  c.Frame();
  EXPECT_EQ(Hand(), 0);
  c.Click("Clock", "stopwatch button"); // starts from the whole second, 100
  EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
  c.SetTime(120.5);
  c.Frame();
  // 20.5 s have passed since 100; the hand moves in whole seconds.
  EXPECT_EQ(Hand(), 20);
  c.SetTime(195.0);
  c.Frame();
  EXPECT_EQ(Hand(), 35) << "95 s is 35 on the dial";
  c.Click("Clock", "stopwatch button");
  c.Advance(12.0);
  EXPECT_EQ(Hand(), 35) << "stopped: the hand stays where it stopped";
  c.Click("Clock", "stopwatch button");
  c.Frame();
  EXPECT_EQ(Hand(), 0);
  // Reading the sounds empties their log: the first press was taken above, which leaves the two
  // since.
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
  c.Advance(5.0);
  EXPECT_EQ(Hand(), 0) << "reset: it does not run";
  // Time running backwards (a reloaded flight) still leaves the hand on the dial.
  c.Click("Clock", "stopwatch button");
  // The stopwatch was just started at about 212 s, so the elapsed time is now about -202 s. A
  // plain C++ remainder by 60 would be about -22, off the dial.
  c.SetTime(10.0);
  c.Frame();
  EXPECT_GE(Hand(), 0);
  EXPECT_LT(Hand(), 60);
  EXPECT_TRUE(c.Events().empty());
}

TEST_F(Clocks, SecondsHandTurnsSixDegreesASecondFromTheTop) {
  const mirl::GaugeRow& g = *c.Host().FindGauge("Clock");
  const mirl::ElementRow* hand = nullptr;
  for (int32_t i = 0; i < g.element_count; ++i) {
    if (g.elements[i].name == std::string("seconds hand")) hand = &g.elements[i];
  }
  // The assertion ends the test on a missing hand, before the lines below dereference the pointer.
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->bitmap, bitmap::ClockSecondsHand);
  EXPECT_EQ((std::vector<int32_t>{hand->x, hand->y}), (std::vector<int32_t>{34, 34}));
  for (int s = 0; s < 60; ++s) {
    // An angle of 0 points right and grows clockwise, so the top is -90: 15 s gives 0 and 30 s
    // gives 90.
    EXPECT_NEAR(simhost::render::NeedleAngle(hand->detail.needle, s), -90.0 + 6.0 * s, 1e-9) << s << " s";
  }
}

TEST_F(Clocks, SettingKnobSendsTheEventOfTheWindowsMode) {
  c.Click("Clock", "setting knob left");
  c.Click("Clock", "setting knob right");
  EXPECT_EQ(c.Events(), (EventLog{{Event::ClockKnobLeftTimeMode}, {Event::ClockKnobRightTimeMode}}));
  EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Press", "Button_Press"}));
  c.Click("Clock", "mode switch");
  c.Click("Clock", "setting knob left");
  c.Click("Clock", "setting knob right");
  // The earlier read emptied the event log, so only the two turns made after the mode switch are
  // left.
  EXPECT_EQ(c.Events(), (EventLog{{Event::ClockKnobLeftAltMode}, {Event::ClockKnobRightAltMode}}));
  EXPECT_TRUE(Writes().empty()) << "nothing of the clock is stored";
}

TEST_F(Clocks, ThreeChronoPressesStartStopAndResetEachWritingTheMode) {
  c.SetTime(500.25);
  const char* modes[] = {"1", "2", "0"};
  for (const char* mode : modes) {
    c.Click("Chrono", "CHRONO");
    EXPECT_EQ(c.State("ChronoMode"), mode);
    EXPECT_EQ(Writes(), std::vector<std::string>{std::string("ChronoMode=") + mode});
    EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
    // The later presses come about 3 s and 6 s after the first, so a start time rewritten by a
    // stop or a reset would show here.
    EXPECT_EQ(c.State("ChronoStart"), "500.25") << "set when it starts, and only then";
    Forget();
    c.Advance(3.0);
  }
  EXPECT_EQ(c.Host().Setting("ChronoMode"), "0");
}

TEST_F(Clocks, ChronoModeFromTheFileOutsideItsThreeResetsAtTheNextPress) {
  for (double stored : {7.0, -1.0}) {
    // This overwrites the 1 that the previous round left. The second press shows that the normal
    // cycle goes on after the reset.
    c.Host().SetState("ChronoMode", stored);
    c.Click("Chrono", "CHRONO");
    EXPECT_EQ(c.State("ChronoMode"), "0") << stored;
    c.Click("Chrono", "CHRONO");
    EXPECT_EQ(c.State("ChronoMode"), "1");
  }
}

TEST(Chrono, AReloadedPanelResumesARunningChronometerAtItsSavedSecondsAndCountsOn) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("mirl-chrono-reload-" + std::to_string(getpid()));
  // A folder left by an earlier run with the same process number would bring its own settings into
  // the first cockpit.
  std::filesystem::remove_all(folder);
  {
    // Frames of 2 s put the periodic saves 12 s apart, so one lands on 300 s.
    Cockpit c{Panel{"KB", "Chrono"}, {.frame_period_s = 2.0, .simulator_folder = folder}};
    for (int i = 0; i < 7; ++i) c.Frame();
    c.Click("Chrono", "CHRONO");
    // The limit of 400 s leaves room beyond the 300 s needed, so a chronometer that never saves
    // 300 fails instead of looping on.
    ASSERT_TRUE(c.AdvanceUntil([&] { return c.Host().Setting("ChronoValue") == "300"; }, 400.0));
    EXPECT_EQ(c.Host().Setting("ChronoMode"), "1");
  }
  {
    Cockpit c{Panel{"KB", "Chrono", "ND"}, {.frame_period_s = 2.0, .simulator_folder = folder}};
    // The new clock has nothing to do with the old one. The 2 s frame that follows brings it to
    // 5002 s, and the start has to be moved to 4702 s so that 300 s stand elapsed.
    c.SetTime(5000.0);
    c.Frame();
    EXPECT_EQ(c.State("ChronoMode"), "1");
    EXPECT_EQ(c.StateNumber("ChronoStart"), 5002.0 - 300.0) << "300 s at the first frame";
    EXPECT_EQ(c.TextOf("ND", "chronometer"), "05'00");
    c.Advance(30.0);
    EXPECT_EQ(c.TextOf("ND", "chronometer"), "05'30");
    c.Advance(15.0);
    // The saves count on from 300 s.
    int saves = 0;
    for (const simhost::SettingWrite& w : c.Host().SettingWrites()) {
      if (w.key != "ChronoValue") continue;
      ++saves;
      // Each save must hold the whole seconds since the moved start: one written at 5014 s reads
      // 312.
      EXPECT_EQ(w.value, std::to_string(static_cast<int>(w.time_s - (5002.0 - 300.0)))) << "at " << w.time_s;
      EXPECT_GT(std::stoi(w.value), 300);
    }
    // The 45 s advanced since the first frame span more than two save periods of 12 s.
    EXPECT_GE(saves, 2);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(Clocks, EveryControlSitsOnItsArt) {
  // After the names come left, top, width and height. The two halves of the setting knob meet
  // without a gap or overlap: the left one covers 0 to 10 and the right one starts at 11.
  const AreaPlace places[] = {
      {"Clock", "stopwatch button", 2, 2, 18, 16, host::CursorHand, host::MouseLeftClick},
      {"Clock", "mode switch", 51, 53, 18, 16, host::CursorHand, host::MouseLeftClick},
      {"Clock", "setting knob left", 0, 51, 11, 18, host::CursorDown, host::MouseLeftClick},
      {"Clock", "setting knob right", 11, 51, 11, 18, host::CursorUp, host::MouseLeftClick},
      {"Chrono", "CHRONO", 18, 7, 28, 26, host::CursorHand, host::MouseLeftClick},
  };
  for (const AreaPlace& k : places) ExpectAreaPlace(*c.Host().FindGauge(k.gauge), k);
  EXPECT_EQ(c.Host().FindGauge("Clock")->mouse_areas[0].help_id, 43798);
  EXPECT_EQ(c.Host().BitmapSize(bitmap::ChronoBackground).width, 65);
  EXPECT_EQ(c.Host().BitmapSize(bitmap::ChronoBackground).height, 77);
}

TEST_F(Clocks, ChronoFollowsThePanelLighting) {
  c.Host().SetState("IntegLight", 1);
  c.Frame();
  EXPECT_NE(c.Host().FindGauge("Chrono")->elements[0].flags & host::ImageUseBright, 0u);
  // Switching back off matters as much: the flag has to be cleared again, not just set once.
  c.Host().SetState("IntegLight", 0);
  c.Frame();
  EXPECT_EQ(c.Host().FindGauge("Chrono")->elements[0].flags & host::ImageUseBright, 0u);
}

} // namespace
