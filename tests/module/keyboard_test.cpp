// The keyboard shortcuts through the keyboard device of the simulator's main window: each presses its
// control exactly as a click does, a held combination acts once, and a keyboard that fails or reads
// nonsense leaves the cockpit working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/gauge_table.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::EventLog;
using harness::Panel;
using harness::SoundLog;
using simhost::KeyboardFault;

// Holds the keys down for one frame, then lets them go and runs one more.
void Press(Cockpit& c, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) c.Host().PressKey(k);
  c.Frame();
  for (const std::string& k : keys) c.Host().ReleaseKey(k);
  c.Frame();
}

void Down(Cockpit& c, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) c.Host().PressKey(k);
}

void Up(Cockpit& c, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) c.Host().ReleaseKey(k);
}

// What a control did: the events, sounds and settings keys since the last look.
struct Outcome {
  EventLog events;
  SoundLog sounds;
  std::vector<std::string> writes;
  bool operator==(const Outcome&) const = default;
};

Outcome Seen(Cockpit& c) { return {c.Events(), c.Sounds(), c.Writes()}; }

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << o.events.size() << " events, sounds {";
  for (const std::string& s : o.sounds) *os << s << " ";
  *os << "}, writes {";
  for (const std::string& w : o.writes) *os << w << " ";
  *os << "}";
}

// Every cockpit state value and every text of every gauge on the panel, by name.
std::vector<std::string> Snapshot(Cockpit& c) {
  std::vector<std::string> all;
  for (const std::string& name : c.Host().StateNames()) {
    if (const auto value = c.Host().ProbeState(name)) all.push_back(name + "=" + *value);
  }
  for (const std::string& gauge : c.Host().PlacedGauges()) {
    const mirl::GaugeRow& g = *c.Host().FindGauge(gauge);
    for (int32_t i = 0; i < g.element_count; ++i) {
      const mirl::ElementRow& e = g.elements[i];
      if (e.kind == mirl::ElementKind::String && e.name != nullptr)
        all.push_back(gauge + "/" + e.name + "=" + c.TextOf(gauge, e.name));
    }
  }
  return all;
}

// A cockpit with every control a shortcut presses, its settings loaded, nothing seen yet.
struct Fresh {
  Fresh() : c(Panel{"KB", "FCU", "MCP", "Page Keys", "Engine Starters", "Spoilers", "Radio", "MCDU"}) {
    c.Frame();
    Seen(c);
  }
  Cockpit c;
};

struct ShortcutCase {
  std::vector<std::string> keys;
  const char* gauge;
  const char* area;
  void (*before)(Cockpit&); // brings the control where it has something to do
};

void Nothing(Cockpit&) {}
void TakeoffChecklist(Cockpit& c) { c.Click("Page Keys", "TO CONFIG"); }
void SpoilersArmed(Cockpit& c) { c.Click("Spoilers", "lever up"); }
// A flight plan of six waypoints on the F-PLAN page, the third selected.
void PlanLineSelected(Cockpit& c) {
  c.Host().SetState("FlightPlanLoaded", 1);
  c.Host().SetState("FlightPlanCount", 6);
  c.Click("MCDU", "F-PLAN");
  c.Advance(0.5);
  c.Click("MCDU", "R3");
}

// All fifteen, in the order the poll tests them.
const ShortcutCase kShortcuts[] = {
    {{"ADD"}, "MCP", "range knob right", Nothing},
    {{"SUBTRACT"}, "MCP", "range knob left", Nothing},
    {{"DIVIDE"}, "MCP", "mode knob left", Nothing},
    {{"MULTIPLY"}, "MCP", "mode knob right", Nothing},
    {{"LSHIFT", "I"}, "Page Keys", "INTEG LT", Nothing},
    {{"RSHIFT", "T"}, "Page Keys", "TO CONFIG", Nothing},
    {{"LSHIFT", "C"}, "Page Keys", "CLR", TakeoffChecklist},
    {{"LCONTROL", "LSHIFT", "SLASH"}, "Page Keys", "EMER CANC", Nothing},
    {{"LCONTROL", "LSHIFT", "1"}, "Engine Starters", "ENG 1 master lever", Nothing},
    {{"RCONTROL", "RSHIFT", "2"}, "Engine Starters", "ENG 2 master lever", Nothing},
    {{"LCONTROL", "PRIOR"}, "Spoilers", "lever up", Nothing},
    {{"RCONTROL", "NEXT"}, "Spoilers", "lever down", SpoilersArmed},
    {{"LCONTROL", "LSHIFT", "F"}, "Radio", "transfer", Nothing},
    {{"LCONTROL", "LSHIFT", "UP"}, "MCDU", "up arrow", PlanLineSelected},
    {{"LCONTROL", "LSHIFT", "DOWN"}, "MCDU", "down arrow", PlanLineSelected},
};

TEST(KeyboardShortcuts, EachPressesItsControlExactlyAsAClickDoes) {
  for (const ShortcutCase& k : kShortcuts) {
    SCOPED_TRACE(std::string(k.gauge) + " " + k.area);
    // One cockpit at a time: the settings writes are told to the host made last. The idle one runs
    // the same frames and presses nothing.
    Outcome by_click, by_key;
    std::vector<std::string> idle_after, clicked_after, keyed_after;
    const auto prepared = [&](Fresh& f) {
      k.before(f.c);
      f.c.Advance(0.5);
      Seen(f.c);
    };
    // The MCDU shows a change at its next refresh, within 0.2 s.
    constexpr double kSettle = 0.5;
    {
      Fresh idle;
      prepared(idle);
      idle.c.Frame();
      idle.c.Frame();
      idle.c.Advance(kSettle);
      idle_after = Snapshot(idle.c);
    }
    {
      Fresh clicked;
      prepared(clicked);
      clicked.c.Click(k.gauge, k.area);
      clicked.c.Frame();
      clicked.c.Frame();
      clicked.c.Advance(kSettle);
      by_click = Seen(clicked.c);
      clicked_after = Snapshot(clicked.c);
    }
    {
      Fresh keyed;
      prepared(keyed);
      Press(keyed.c, k.keys);
      keyed.c.Advance(kSettle);
      by_key = Seen(keyed.c);
      keyed_after = Snapshot(keyed.c);
    }
    EXPECT_EQ(by_key, by_click);
    EXPECT_EQ(keyed_after, clicked_after);
    EXPECT_TRUE(!by_click.events.empty() || !by_click.sounds.empty() || clicked_after != idle_after)
        << "the control did something";
  }
}

TEST(KeyboardShortcuts, ShiftIStraightToShiftTPressesNoToConfigUntilAllIsUp) {
  Fresh f;
  Cockpit& c = f.c;
  Down(c, {"LSHIFT", "I"});
  c.Frame();
  EXPECT_EQ(c.State("IntegLight"), "1");
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  // I let go and T down in the same frame, Shift held throughout.
  Up(c, {"I"});
  Down(c, {"T"});
  c.Advance(1.0);
  EXPECT_EQ(c.State("ChecklistState"), "0") << "no TO CONFIG";
  EXPECT_TRUE(c.Sounds().empty());
  Up(c, {"LSHIFT", "T"});
  c.Frame();
  Press(c, {"LSHIFT", "T"});
  EXPECT_EQ(c.State("ChecklistState"), "1") << "the takeoff checklist";
  EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
  EXPECT_EQ(c.State("IntegLight"), "1");
}

TEST(KeyboardShortcuts, HoldingNumericPadPlusStepsTheRangeOnce) {
  Fresh f;
  Cockpit& c = f.c;
  EXPECT_EQ(c.State("NDrange"), "3");
  c.Host().PressKey("ADD");
  c.Advance(3.0);
  EXPECT_EQ(c.State("NDrange"), "4");
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  EXPECT_EQ(c.Writes(), std::vector<std::string>{"NDrange=4"});
  c.Host().ReleaseKey("ADD");
  c.Frame();
  Press(c, {"ADD"});
  EXPECT_EQ(c.State("NDrange"), "5") << "released and pressed again, it steps again";
}

TEST(KeyboardShortcuts, TheNextCombinationActsOnlyOnceEveryListedOneIsUp) {
  Fresh f;
  Cockpit& c = f.c;
  Down(c, {"LCONTROL", "LSHIFT", "1"});
  c.Frame();
  const EventLog first = c.Events();
  ASSERT_EQ(first.size(), 1u) << "ENG 1 master lever";
  // Straight on to Ctrl+Shift+2, the modifiers held: the latch still holds.
  Up(c, {"1"});
  Down(c, {"2"});
  c.Advance(1.0);
  EXPECT_TRUE(c.Events().empty());
  // Once nothing listed is down, the next press acts.
  Up(c, {"2"});
  c.Frame();
  Down(c, {"2"});
  c.Frame();
  EXPECT_EQ(c.Events().size(), 1u) << "ENG 2 master lever";
  Up(c, {"LCONTROL", "LSHIFT", "2"});
  c.Frame();
  // Numeric-pad + held, then - pressed too and + let go: - waits for its own press.
  Down(c, {"ADD"});
  c.Frame();
  Down(c, {"SUBTRACT"});
  c.Frame();
  Up(c, {"ADD"});
  c.Advance(1.0);
  EXPECT_EQ(c.State("NDrange"), "4");
  Up(c, {"SUBTRACT"});
  c.Frame();
  Press(c, {"SUBTRACT"});
  EXPECT_EQ(c.State("NDrange"), "3");
}

TEST(KeyboardShortcuts, CombinationsWithTheWrongModifiersMatchNothingAndFreeTheLatch) {
  Cockpit c{harness::FullPanel()};
  c.Frame();
  Seen(c);
  const std::string integ_light = c.State("IntegLight");
  const std::string range = c.State("NDrange");
  // Ctrl+Shift+I: the INTEG LT row wants Shift without Ctrl. Numeric-pad + wants neither.
  for (const std::vector<std::string>& keys : std::vector<std::vector<std::string>>{
           {"LCONTROL", "LSHIFT", "I"}, {"LSHIFT", "ADD"}, {"RCONTROL", "ADD"}, {"LCONTROL", "PRIOR", "LSHIFT"},
           {"LSHIFT", "1"}, {"LCONTROL", "F"}}) {
    Press(c, keys);
    EXPECT_EQ(Seen(c), Outcome{}) << keys.back();
  }
  EXPECT_EQ(c.State("IntegLight"), integ_light);
  EXPECT_EQ(c.State("NDrange"), range);
  // Held numeric-pad + acted; going over to Ctrl+Shift+I, which matches nothing, frees the latch, so
  // numeric-pad + acts again.
  Down(c, {"ADD"});
  c.Frame();
  Up(c, {"ADD"});
  Down(c, {"LCONTROL", "LSHIFT", "I"});
  c.Frame();
  Up(c, {"LCONTROL", "LSHIFT", "I"});
  Down(c, {"ADD"});
  c.Frame();
  EXPECT_EQ(c.StateNumber("NDrange"), std::stod(range) + 2);
}

TEST(KeyboardDevice, ARefusedOrLostKeyboardLeavesTheCockpitWorkingAndIsAskedAgainBoundedly) {
  for (KeyboardFault fault : {KeyboardFault::AcquireRefused, KeyboardFault::InputLost}) {
    Cockpit c{Panel{"KB", "FCU", "MCP"}, {.keyboard_fault = fault}};
    c.Frame();
    Seen(c);
    const int asked = c.Host().KeyboardAcquisitions();
    c.Host().PressKey("ADD");
    c.Advance(1.0);
    c.Host().ReleaseKey("ADD");
    EXPECT_EQ(c.State("NDrange"), "3") << "no key reaches the cockpit";
    // Two polls a frame (services 6 and 10), each asking a few times at most.
    const int frames = 18;
    EXPECT_LE(c.Host().KeyboardAcquisitions() - asked, frames * 2 * 4);
    EXPECT_GT(c.Host().KeyboardAcquisitions() - asked, 0) << "it keeps asking";
    c.Click("MCP", "range knob right");
    EXPECT_EQ(c.State("NDrange"), "4") << "the mouse still works";
    // The keyboard comes back: the next read after an acquisition works.
    c.Host().SetKeyboardFault(KeyboardFault::None);
    c.Frame();
    Press(c, {"ADD"});
    EXPECT_EQ(c.State("NDrange"), "5");
  }
}

TEST(KeyboardDevice, KeysOfNonsenseLeaveTheCockpitWorkingAndTheShortcutsComeBack) {
  Cockpit c{harness::FullPanel()};
  c.Frame();
  c.Host().SetKeyboardFault(KeyboardFault::Garbage);
  c.Advance(10.0);
  c.Host().SetKeyboardFault(KeyboardFault::None);
  c.Frame();
  const double range = c.StateNumber("NDrange");
  const double expected = range < 6 ? range + 1 : range;
  Press(c, {"ADD"});
  EXPECT_EQ(c.StateNumber("NDrange"), expected);
  c.Click("MCP", "range knob left");
  EXPECT_EQ(c.StateNumber("NDrange"), expected - 1);
}

TEST(KeyboardDevice, WithoutAMainWindowTheKeyboardStaysClosedAndTheRestWorks) {
  Cockpit c{Panel{"KB", "FCU", "MCP"}, {.main_window = false}};
  c.Frame();
  Press(c, {"ADD"});
  EXPECT_EQ(c.State("NDrange"), "3");
  EXPECT_EQ(c.Host().KeyboardReads(), 0);
  c.Click("MCP", "range knob right");
  EXPECT_EQ(c.State("NDrange"), "4");
}

TEST(KeyboardDevice, APanelWithoutTheKbGaugeHasNoShortcuts) {
  Cockpit c{Panel{"FCU", "MCP"}};
  c.Frame();
  Press(c, {"ADD"});
  EXPECT_EQ(c.State("NDrange"), "3");
  EXPECT_EQ(c.Host().KeyboardReads(), 0);
}

TEST(KeyboardDevice, TheHostKnowsTheKeysByTheirDirectInputNames) {
  Cockpit c{Panel{"KB"}};
  EXPECT_NO_THROW(c.Host().PressKey("PRIOR"));
  EXPECT_TRUE(c.Host().KeyDown("PRIOR"));
  EXPECT_THROW(c.Host().PressKey("PAGEUP"), simhost::Error);
}

} // namespace
