// The engine mode selector and the two-engine start sequence of the Engine Starters panel.
#include <string>

#include "tests/panels/overhead_fixture.h"

namespace {

using namespace overhead_test;

class EngineStarters : public Overhead {
 protected:
  EngineStarters() : Overhead(Panel{"FCU", "Engine Starters"}) {}
  int Selector() { return Picture("Engine Starters", "mode selector"); }
  // 0 means no start is under way, 1 that engine one is being cranked and 2 that engine two is.
  int Sequence() { return static_cast<int>(c.StateNumber("EngineStartSequence")); }
};

TEST_F(EngineStarters, TheSelectorStepsBetweenItsStopsAndClicksOnlyWhenItMoves) {
  struct Step {
    const char* area;
    int position; // 0 CRANK, 1 NORM, 2 IGN/START
    bool clicks;
  };
  // No row turns right from NORM, because the next stop is IGN/START and would begin the sequence
  // that the loop expects to stay at 0. The second row pushes left while already at CRANK, so the
  // position holds and the sound log stays empty.
  const Step steps[] = {
      {"mode selector left", 0, true},  {"mode selector left", 0, false}, {"mode selector right", 1, true},
      {"mode selector left", 0, true},  {"mode selector right", 1, true},
  };
  c.Frame();
  EXPECT_EQ(Selector(), 1) << "NORM at start";
  for (const Step& s : steps) {
    c.Click("Engine Starters", s.area);
    c.Frame();
    EXPECT_EQ(Selector(), s.position) << s.area;
    EXPECT_EQ(c.Sounds(), s.clicks ? SoundLog{"CLICK"} : SoundLog{}) << s.area << " to " << s.position;
    EXPECT_EQ(Sequence(), 0) << "no start below IGN/START";
  }
}

TEST_F(EngineStarters, IgnStartCranksEngineOneThenEngineTwoAndReturnsToNormWithAChime) {
  c.Click("Engine Starters", "mode selector right");
  EXPECT_EQ(Sequence(), 1);
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  // Each call of the gauge callback (services 6 and 10 in a frame) cranks the engine once more.
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::Engine1StartStep}, {Event::Engine1StartStep}}));
  EXPECT_EQ(Selector(), 2);

  // Both gauge calls of the next frame see 60 %: the first finishes engine one and moves the
  // sequence to 2, the second already finds 2 and cranks engine two.
  c.Set(Var::Engine1N1_pct, 60.0);
  c.Frame();
  EXPECT_EQ(Sequence(), 2);
  EXPECT_EQ(c.Events(), (EventLog{{Event::FinishEngine1Start}, {Event::Engine2StartStep}}))
      << "engine 1 is done at one call, engine 2 cranked at the next";
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::Engine2StartStep}, {Event::Engine2StartStep}}));

  c.Set(Var::Engine2N1_pct, 59.99);
  c.Frame();
  EXPECT_EQ(Sequence(), 2) << "60 % is running, just below is not";
  c.Set(Var::Engine2N1_pct, 60.0);
  // Empties the log of the crank steps sent at 59.99 %, so that the empty log below speaks for the
  // closing frame alone.
  c.Events();
  c.Frame();
  EXPECT_EQ(Sequence(), 0);
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_EQ(c.Sounds(), SoundLog{"CHIME"});
  EXPECT_EQ(Selector(), 1) << "back to NORM";
  c.Frame();
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "the chime plays once";
}

TEST_F(EngineStarters, AnEngineRunsOnItsCoreSpeedTooAndThenEngineTwoEndsWithoutAChime) {
  c.Click("Engine Starters", "mode selector right");
  c.Sounds();
  c.Set(Var::Engine1N2_pct, 21.0);
  c.Frame();
  EXPECT_EQ(Sequence(), 1) << "21 % of N2 is not yet running";
  c.Set(Var::Engine1N2_pct, 21.5);
  c.Frame();
  EXPECT_EQ(Sequence(), 2);
  // Engine two counts as running by its N2 here, while its N1 was not raised. The start ends and
  // the selector returns, but the chime heard at 60 % of N1 stays out.
  c.Set(Var::Engine2N2_pct, 22.0);
  c.Events();
  c.Frame();
  EXPECT_EQ(Sequence(), 0);
  EXPECT_EQ(Selector(), 1);
  EXPECT_EQ(c.Events(), EventLog{});
  EXPECT_EQ(c.Sounds(), SoundLog{});
}

TEST_F(EngineStarters, TurningRightAgainstTheStopLeavesARunningStartAlone) {
  c.Click("Engine Starters", "mode selector right");
  c.Set(Var::Engine1N1_pct, 80.0);
  c.Frame();
  ASSERT_EQ(Sequence(), 2);
  c.Sounds();
  // The selector already stands at 2, so this click cannot move it. If it restarted the sequence,
  // the state would read 1.
  c.Click("Engine Starters", "mode selector right");
  EXPECT_EQ(Sequence(), 2) << "the running start goes on";
  EXPECT_EQ(c.Sounds(), SoundLog{}) << "against the stop";
  c.Set(Var::Engine2N1_pct, 80.0);
  c.Frame();
  ASSERT_EQ(Sequence(), 0);
  ASSERT_EQ(Selector(), 1);
  // With both engines running a new start ends at once, one engine per call.
  c.Click("Engine Starters", "mode selector right");
  c.Sounds();
  c.Events();
  EXPECT_EQ(Sequence(), 1);
  // The first call finishes engine one and moves to 2; the second finds engine two running, chimes
  // and ends at 0. Ending engine two sends no event, hence the single entry.
  c.Frame();
  EXPECT_EQ(c.Events(), (EventLog{{Event::FinishEngine1Start}}));
  EXPECT_EQ(c.Sounds(), SoundLog{"CHIME"});
  EXPECT_EQ(Sequence(), 0);
}

} // namespace
