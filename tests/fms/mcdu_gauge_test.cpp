// The MCDU through the host: its face and keys where the mouse areas are, every key on every page as
// one table, the INOP page and its second, PROG from INOP, the refresh every 0.2 s, the toggles and
// the settings keys they write, the cruise altitude capture, the flight number from the interface
// module and a clock set back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fms/mcdu_geometry.h"
#include "host/fsuipc_offsets.h"
#include "module/bitmaps.h"
#include "module/palette.h"
#include "tests/fms/mcdu_cockpit.h"
#include "tests/guidance/guidance_fixture.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Panel;
using harness::Var;
namespace m = mirl::fms::mcdu;

// Length of one host frame in seconds. Tests wait a refresh plus a frame, since pages are redrawn
// on the first frame after the interval has passed.
constexpr double kFrame = 1.0 / 18.0;
constexpr double kRefresh = 0.2;

// Pages as the crew tells them apart: by their title lines, and PROG by its prompt line.
enum class Shown {
  Inop, Menu, Init, Wind, FlightPlan, Progress, DataIndex, NavaidDisplay, Aids, NavaidInfo, AirportInfo, Status, Other
};

// Besides naming pages in failure messages, these texts are what the key table below is compared
// with, so a name changed here must change there too.
const std::map<Shown, const char*> kNames = {
    {Shown::Inop, "INOP"},          {Shown::Menu, "MCDU MENU"},        {Shown::Init, "INIT"},
    {Shown::Wind, "WIND"},          {Shown::FlightPlan, "F-PLAN"},     {Shown::Progress, "PROG"},
    {Shown::DataIndex, "DATA INDEX"}, {Shown::NavaidDisplay, "NAVAID DISPLAY"}, {Shown::Aids, "AIDS"},
    {Shown::NavaidInfo, "NAVAID INFO"}, {Shown::AirportInfo, "AIRPORT INFO"}, {Shown::Status, "STATUS"},
    {Shown::Other, "another page"},
};

Shown PageOf(const Cockpit& c) {
  const std::string label = c.TextOf("MCDU", "label 0");
  const std::string data = c.TextOf("MCDU", "data 0");
  if (data == "  INOP") return Shown::Inop;
  if (label == "     MCDU MENU") return Shown::Menu;
  if (label == " CO RTE               FROM/TO") return Shown::Init;
  if (label == "  WIND DIR             SPEED") return Shown::Wind;
  if ((label.empty() && data == "NO FLT PLAN") || label.find("ALT") != std::string::npos) return Shown::FlightPlan;
  if (c.TextOf("MCDU", "data 5") == "< DIRECT    WIND >") return Shown::Progress;
  if (label == "     DATA INDEX") return Shown::DataIndex;
  if (label == "  NAVAID DISPLAY") return Shown::NavaidDisplay;
  if (label == "  AIDS") return Shown::Aids;
  if (label == "  NAVAID INFO") return Shown::NavaidInfo;
  if (c.TextOf("MCDU", "label 1").rfind("  ATIS ", 0) == 0) return Shown::AirportInfo;
  if (label == "  STATUS                 2/2") return Shown::Status;
  return Shown::Other;
}

struct Mcdu : testing::Test {
  Cockpit c{Panel{"KB", "MCDU"}};
  void SetUp() override {
    c.Frame();
    // Takes away the settings writes recorded so far, so that a test compares just those its own
    // keys cause.
    c.Writes();
  }
  void Press(const std::string& key) { c.Click("MCDU", key); }
  // Clicks, then waits long enough for one refresh. Tests that time the INOP page use Press
  // instead, because this wait would use up a quarter of its second.
  void PressAndRefresh(const std::string& key) {
    Press(key);
    c.Advance(kRefresh + kFrame);
  }
  Shown Page() { return PageOf(c); }
  uint32_t ColourOf(const std::string& element) { return c.Host().Element("MCDU", element).detail.string.text_colour; }
};

TEST_F(Mcdu, FaceAndLinesWhereTheTablesPutThem) {
  const mirl::GaugeRow* g = c.Host().FindGauge("MCDU");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->width_mm, 249);
  EXPECT_EQ(g->elements[0].bitmap, bitmap::McduFace);
  EXPECT_EQ(c.Host().BitmapSize(bitmap::McduFace).width, 249);
  EXPECT_EQ(c.Host().BitmapSize(bitmap::McduFace).height, 237);
  // Lines repeat every 29 units. A label of height 12 at y 12 ends at 24, its data line runs from
  // 25 to 41, and the next label starts there, so changing a height makes the lines overlap or
  // part.
  const int label_y[] = {12, 41, 70, 99, 128, 157};
  const int data_y[] = {25, 54, 83, 112, 141, 170};
  for (int k = 0; k < 6; ++k) {
    const mirl::ElementRow& label = c.Host().Element("MCDU", "label " + std::to_string(k));
    const mirl::ElementRow& data = c.Host().Element("MCDU", "data " + std::to_string(k));
    EXPECT_EQ(label.x, 35);
    EXPECT_EQ(label.y, label_y[k]);
    EXPECT_EQ(label.detail.string.width, 180);
    EXPECT_EQ(label.detail.string.height, 12);
    EXPECT_EQ(label.detail.string.char_count, 30);
    EXPECT_EQ(label.detail.string.weight, 400);
    EXPECT_EQ(label.detail.string.text_colour, mirl::colour::White);
    EXPECT_EQ(data.x, 35);
    EXPECT_EQ(data.y, data_y[k]);
    EXPECT_EQ(data.detail.string.height, 16);
    EXPECT_EQ(data.detail.string.char_count, 18);
    EXPECT_EQ(data.detail.string.weight, 700);
    for (const mirl::ElementRow* e : {&label, &data}) {
      EXPECT_STREQ(e->detail.string.font, "Lucida Console");
      EXPECT_EQ(e->detail.string.highlight_colour, 0x5A5A5Au);
      EXPECT_EQ(e->detail.string.align, mirl::TextAlign::Left) << "lines fill their cells from the first";
      EXPECT_NE(e->flags & host::ImageUseBright, 0u) << "the screen lights its own lines";
    }
  }
  using guidance_test::AreaPlace;
  // Listed and not computed, because the steps are uneven: 28, 29, 29, 29, 28. The columns mirror
  // each other: the left keys start 5 from the edge, and the right ones end at 220 + 24 = 244, 5
  // short of the face's 249.
  const int key_y[] = {27, 55, 84, 113, 142, 170};
  for (int k = 0; k < 6; ++k) {
    const std::string left = "L" + std::to_string(k + 1), right = "R" + std::to_string(k + 1);
    guidance_test::ExpectAreaPlace(*g, {"MCDU", left.c_str(), 5, key_y[k], 24, 14, host::CursorHand, host::MouseLeftClick});
    guidance_test::ExpectAreaPlace(*g, {"MCDU", right.c_str(), 220, key_y[k], 24, 14, host::CursorHand, host::MouseLeftClick});
  }
  const AreaPlace keys[] = {
      {"MCDU", "PROG", 55, 191, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "INIT", 91, 191, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "PREV PAGE", 126, 191, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "up arrow", 162, 191, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "F-PLAN", 19, 213, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "DATA", 91, 213, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "NEXT PAGE", 126, 213, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "down arrow", 162, 213, 33, 20, host::CursorHand, host::MouseLeftClick},
      {"MCDU", "MCDU MENU", 197, 213, 33, 20, host::CursorHand, host::MouseLeftClick},
  };
  for (const AreaPlace& k : keys) guidance_test::ExpectAreaPlace(*g, k);
  // CLR and RAD NAV are painted on the face but take no click.
  for (const m::KeyBox& painted : {m::kClearKey, m::kRadNavKey}) {
    EXPECT_FALSE(c.Host().ClickAt("MCDU", painted.x + painted.w / 2, painted.y + painted.h / 2, simhost::Button::Left));
  }
}

TEST_F(Mcdu, StartsOnTheMenuInItsColours) {
  EXPECT_EQ(Page(), Shown::Menu);
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "< FMGC");
  EXPECT_EQ(c.TextOf("MCDU", "data 1"), "< AIDS");
  EXPECT_EQ(c.TextOf("MCDU", "data 2"), "< CONFIG");
  EXPECT_EQ(ColourOf("data 0"), mirl::colour::Green);
  EXPECT_TRUE(c.Sounds().empty());
}

// Every key on every page, over the GPS plan LFMN STP MRM LFML, and the page it leads to.
TEST(McduKeys, EveryKeyOnEveryPage) {
  struct Start {
    Shown page;
    std::vector<std::string> path; // keys from the menu
  };
  const Start starts[] = {
      {Shown::Inop, {"R3"}},           {Shown::Menu, {}},
      {Shown::Init, {"INIT"}},         {Shown::Wind, {"PROG", "R6"}},
      {Shown::FlightPlan, {"F-PLAN"}}, {Shown::Progress, {"PROG"}},
      {Shown::DataIndex, {"DATA"}},    {Shown::NavaidDisplay, {"L3"}},
      {Shown::Aids, {"L2"}},           {Shown::NavaidInfo, {"F-PLAN", "L2"}},
      {Shown::AirportInfo, {"F-PLAN", "L1"}}, {Shown::Status, {"PROG", "NEXT PAGE"}},
  };
  // What each line key does, page by page: L1-L6, then R1-R6. "=" stays on the page. F-PLAN's lines
  // and PROG's rows face LFMN, STP, MRM, LFML (and PROG's fifth the destination again); Nice's
  // AIRPORT INFO has four runway rows.
  constexpr const char* I = "INOP";
  constexpr const char* A = "AIRPORT INFO";
  constexpr const char* N = "NAVAID INFO";
  const std::map<Shown, std::vector<const char*>> line_keys = {
      {Shown::Inop, {I, I, I, I, I, I, I, I, I, I, I, I}},
      {Shown::Menu, {"INIT", "AIDS", "NAVAID DISPLAY", I, I, I, I, I, I, I, I, I}},
      {Shown::Init, {I, I, I, I, I, "=", I, I, I, I, I, I}},
      {Shown::Wind, {I, I, I, I, I, "PROG", I, I, I, I, I, I}},
      {Shown::FlightPlan, {A, N, N, A, "=", "=", "=", "=", "=", "=", "=", "="}},
      {Shown::Progress, {A, N, N, A, A, "=", I, I, I, I, I, "WIND"}},
      {Shown::DataIndex, {I, I, I, I, I, I, I, I, I, I, I, I}},
      {Shown::NavaidDisplay, {"=", "=", I, I, I, I, I, I, I, I, I, I}},
      {Shown::Aids, {"=", I, I, I, I, I, I, I, I, I, I, I}},
      {Shown::NavaidInfo, {I, I, I, I, I, I, I, I, I, I, I, I}},
      {Shown::AirportInfo, {I, "=", "=", "=", "=", I, I, I, I, I, I, I}},
      {Shown::Status, {I, I, I, I, I, I, I, I, I, I, I, I}},
  };
  // Function keys mostly lead to the same place from any page, so just the exceptions are listed
  // by page; the rest falls back to `otherwise`.
  struct FunctionKey {
    const char* key;
    std::map<Shown, const char*> on; // where it leads from these pages; elsewhere `otherwise`
    const char* otherwise;
  };
  const FunctionKey function_keys[] = {
      {"PROG", {}, "PROG"},
      {"INIT", {}, "INIT"},
      {"PREV PAGE", {{Shown::Status, "PROG"}}, "="},
      {"up arrow", {}, "="},
      {"F-PLAN", {}, "F-PLAN"},
      {"DATA", {}, "DATA INDEX"},
      {"NEXT PAGE", {{Shown::Progress, "STATUS"}}, "="},
      {"down arrow", {}, "="},
      {"MCDU MENU", {}, "MCDU MENU"},
  };
  for (const Start& s : starts) {
    std::vector<std::pair<std::string, std::string>> cases; // key, expected
    // The first six entries are the left keys, the next six the right ones: k = 7 gives R and 7 %
    // 6 + 1 = 2, so R2.
    for (int k = 0; k < 12; ++k) {
      cases.emplace_back((k < 6 ? "L" : "R") + std::to_string(k % 6 + 1), line_keys.at(s.page)[k]);
    }
    for (const FunctionKey& f : function_keys) {
      const auto it = f.on.find(s.page);
      cases.emplace_back(f.key, it != f.on.end() ? it->second : f.otherwise);
    }
    for (const auto& [key, expected] : cases) {
      SCOPED_TRACE(std::string(kNames.at(s.page)) + ", " + key);
      mcdutest::PlannedMcdu planned;
      Cockpit& c = planned.c;
      for (const std::string& step : s.path) {
        c.Click("MCDU", step);
        c.Advance(kRefresh + kFrame);
      }
      // Makes sure that the path reached the page under test, since a key pressed elsewhere would
      // prove nothing. A failure here ends the whole test, including the cases still to come.
      ASSERT_EQ(kNames.at(PageOf(c)), std::string(kNames.at(s.page)));
      c.Click("MCDU", key);
      c.Advance(kRefresh + kFrame);
      // Staying is checked against the start page's name. Converting to std::string makes this
      // compare the letters and not the addresses of the literals.
      EXPECT_EQ(kNames.at(PageOf(c)), std::string(expected == std::string("=") ? kNames.at(s.page) : expected));
    }
  }
}

TEST_F(Mcdu, ALineKeyWithoutAFunctionShowsInopForOneSecondThenThePageAgain) {
  Press("R3");
  c.Frame();
  EXPECT_EQ(Page(), Shown::Inop);
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "  INOP");
  const double shown_at = c.Time();
  ASSERT_TRUE(c.AdvanceUntil([&] { return Page() != Shown::Inop; }, 2.0));
  EXPECT_GE(c.Time(), shown_at + 1.0);
  // The return is seen on a frame, so it may come a little late but not early: between 1.0 s and
  // 1.0 + 2/18 = 1.11 s.
  EXPECT_LT(c.Time(), shown_at + 1.0 + 2 * kFrame);
  EXPECT_EQ(Page(), Shown::Menu);
}

// Had the key at 0.5 s restarted the second, INOP would last until about 1.5 s, beyond the 1.11 s
// allowed. Ending on the menu also shows that INOP didn't record itself as the page to return to.
TEST_F(Mcdu, ALineKeyOnTheInopPageDoesNotRestartTheSecond) {
  Press("R3");
  c.Frame();
  const double shown_at = c.Time();
  c.Advance(0.5);
  Press("L1");
  c.Frame();
  EXPECT_EQ(Page(), Shown::Inop);
  ASSERT_TRUE(c.AdvanceUntil([&] { return Page() != Shown::Inop; }, 2.0));
  EXPECT_LT(c.Time(), shown_at + 1.0 + 2 * kFrame);
  EXPECT_EQ(Page(), Shown::Menu);
}

TEST_F(Mcdu, ProgFromInopGoesStraightThereAndStays) {
  Press("R3");
  c.Frame();
  Press("PROG");
  c.Frame();
  EXPECT_EQ(Page(), Shown::Progress);
  // Longer than the second INOP had left, so a return still pending from it would throw the crew
  // back to the menu.
  c.Advance(1.5);
  EXPECT_EQ(Page(), Shown::Progress);
  // The next INOP returns to PROG.
  Press("R1");
  c.Frame();
  EXPECT_EQ(Page(), Shown::Inop);
  c.Advance(1.1);
  EXPECT_EQ(Page(), Shown::Progress);
}

// The key is clicked before any frame has run, so the unit must already hold a valid page to
// return to when INOP ends.
TEST_F(Mcdu, ALineKeyBeforeTheFirstDrawingComesBackToTheMenu) {
  Cockpit fresh{Panel{"MCDU"}};
  fresh.Click("MCDU", "R2");
  fresh.Advance(1.2);
  EXPECT_EQ(PageOf(fresh), Shown::Menu);
}

TEST_F(Mcdu, PagesAreFormattedEveryFifthOfASecondOfSimulationTime) {
  PressAndRefresh("PROG");
  PressAndRefresh("R6");
  ASSERT_EQ(Page(), Shown::Wind);
  c.Set(Var::WindDirection_deg, 270.0);
  c.Set(Var::WindSpeed_kt, 20.0);
  c.Set(Var::MagneticHeading_deg, 270.0);
  // Stops on the very frame of a refresh, which gives the next measurement a known start. Wind and
  // heading are both 270, so the whole speed shows as headwind.
  ASSERT_TRUE(c.AdvanceUntil([&] { return c.TextOf("MCDU", "data 1") == " +20 KTS"; }, kRefresh + kFrame));
  const double formatted = c.Time();
  c.Set(Var::WindSpeed_kt, 30.0);
  ASSERT_TRUE(c.AdvanceUntil([&] { return c.TextOf("MCDU", "data 1") == " +30 KTS"; }, 1.0));
  // The new speed must wait for the next refresh: 0.2 s is 3.6 frames, so it appears on the
  // fourth, after about 0.22 s.
  EXPECT_GE(c.Time(), formatted + kRefresh);
  EXPECT_LT(c.Time(), formatted + kRefresh + 2 * kFrame);
  EXPECT_EQ(c.TextOf("MCDU", "data 5"), "< BACK");
  EXPECT_EQ(ColourOf("data 5"), mirl::colour::White);

  // A clock set back, as when a flight is reloaded, keeps the pages formatting.
  c.SetTime(5.0);
  c.Set(Var::WindSpeed_kt, 40.0);
  EXPECT_TRUE(c.AdvanceUntil([&] { return c.TextOf("MCDU", "data 1") == " +40 KTS"; }, 0.5));
  // And the INOP page still lasts a second.
  c.SetTime(100.0);
  Press("R1");
  c.Frame();
  // INOP began at 100, so waiting for the clock to reach 101 would hold the page for 51 seconds.
  // The time left has to survive the jump back.
  c.SetTime(50.0);
  EXPECT_TRUE(c.AdvanceUntil([&] { return Page() == Shown::Wind; }, 1.2));
}

// Names and frequencies start switched on, so the first press turns each off; auto tune and direct
// mode start off. A star marks an option that is on, in blue for the one checked.
TEST_F(Mcdu, OptionsToggleAndWriteTheirSettingsKeys) {
  PressAndRefresh("L3"); // CONFIG
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "< NAME*");
  EXPECT_EQ(ColourOf("data 0"), mirl::colour::Blue);
  PressAndRefresh("L1");
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "< NAME");
  EXPECT_EQ(ColourOf("data 0"), mirl::colour::Green);
  PressAndRefresh("L2");
  EXPECT_EQ(c.TextOf("MCDU", "data 1"), "< FREQUENCY");
  EXPECT_EQ(c.State("NavaidNames"), "0");
  EXPECT_EQ(c.State("NavaidFreqs"), "0");
  PressAndRefresh("MCDU MENU");
  PressAndRefresh("L2"); // AIDS
  PressAndRefresh("L1");
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "< AUTO TUNE*");
  PressAndRefresh("PROG");
  PressAndRefresh("L6");
  EXPECT_EQ(c.State("DirectMode"), "1");
  PressAndRefresh("L6");
  // The list must match exactly and in order: one write for each toggle, and none for keys that
  // just change the page.
  EXPECT_EQ(c.Writes(), (std::vector<std::string>{"NavaidNames=0", "NavaidFreqs=0", "AutoTune=1", "DirectMode=1",
                                                  "DirectMode=0"}));
  EXPECT_EQ(c.Host().Setting("AutoTune"), "1");
  EXPECT_TRUE(c.Events().empty());
  EXPECT_TRUE(c.Sounds().empty());
}

// Turning it on copies the target as whole feet, 35000.9 to 35000, and from then on the line shows
// the copy. Turning it off sets the copy to 0 and the line follows the live target again, here
// 20000, shown as 200. The second capture must take this new target and not the old 35000.
TEST_F(Mcdu, TheCruiseAltitudeCapturesTheAltitudeTargetEachTimeItIsTurnedOn) {
  c.Set(Var::AutopilotAltitudeTarget_ft, 35000.9);
  PressAndRefresh("INIT");
  EXPECT_EQ(c.TextOf("MCDU", "data 5"), "350");
  EXPECT_EQ(ColourOf("data 5"), mirl::colour::Green);
  PressAndRefresh("L6");
  EXPECT_EQ(c.State("CruiseAltStatus"), "1");
  EXPECT_EQ(c.State("CruiseAltValue"), "35000");
  EXPECT_EQ(c.TextOf("MCDU", "data 5"), "350*");
  EXPECT_EQ(ColourOf("data 5"), mirl::colour::Blue);
  c.Set(Var::AutopilotAltitudeTarget_ft, 20000.0);
  PressAndRefresh("L6");
  EXPECT_EQ(c.State("CruiseAltValue"), "0");
  EXPECT_EQ(c.TextOf("MCDU", "data 5"), "200");
  PressAndRefresh("L6");
  EXPECT_EQ(c.State("CruiseAltValue"), "20000");
  // Each press writes two keys, the status first and then the value, also when the value goes back
  // to 0.
  EXPECT_EQ(c.Writes(), (std::vector<std::string>{"CruiseAltStatus=1", "CruiseAltValue=35000", "CruiseAltStatus=0",
                                                  "CruiseAltValue=0", "CruiseAltStatus=1", "CruiseAltValue=20000"}));
}

TEST_F(Mcdu, InitShowsTheFlightNumberTheInterfaceModuleHolds) {
  // Seven bytes are the six characters and their terminator; the fifteen-byte text further down
  // has none.
  c.Host().Fsuipc().SetText(host::Number(host::Offset::FlightNumber), "BAW123", 7);
  PressAndRefresh("INIT");
  EXPECT_EQ(c.TextOf("MCDU", "data 2"), "BAW123");
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "         ----/----");
  EXPECT_EQ(c.TextOf("MCDU", "data 1"), "--- ---        ---");
  // Fifteen characters without an end: all fifteen.
  c.Host().Fsuipc().SetText(host::Number(host::Offset::FlightNumber), "ABCDEFGHIJKLMNOPQ", 15);
  c.Advance(kRefresh + kFrame);
  EXPECT_EQ(c.TextOf("MCDU", "data 2"), "ABCDEFGHIJKLMNO");
  // Without the interface module the line keeps what it had.
  c.Host().Fsuipc().SetPresent(false);
  c.Advance(kRefresh + kFrame);
  EXPECT_EQ(c.TextOf("MCDU", "data 2"), "ABCDEFGHIJKLMNO");
}

TEST_F(Mcdu, StatusByFlightPhase) {
  PressAndRefresh("PROG");
  PressAndRefresh("NEXT PAGE");
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "    GROUND");
  EXPECT_EQ(c.TextOf("MCDU", "data 1"), "NOT LOADED");
  EXPECT_EQ(ColourOf("data 1"), mirl::colour::Red);
  c.Host().SetState("FlightPhase", 1);
  c.Host().SetState("ManagedSpeedTarget", 250);
  c.Advance(kRefresh + kFrame);
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "    CLIMB");
  EXPECT_EQ(c.TextOf("MCDU", "data 1"), " 250 KTS");
  EXPECT_EQ(ColourOf("data 1"), mirl::colour::Green);
  PressAndRefresh("PREV PAGE");
  // Works without a plan because PROG keeps its prompt line, by which the page is recognised.
  EXPECT_EQ(Page(), Shown::Progress);
}

// With no plan there are no sub-pages to turn to, so PREV PAGE, NEXT PAGE and the arrows must
// leave the message page up. PageOf knows it by NO FLT PLAN under an empty label.
TEST_F(Mcdu, FlightPlanWithoutAPlanAndItsScrollingKeysStayOnThePage) {
  PressAndRefresh("F-PLAN");
  EXPECT_EQ(c.TextOf("MCDU", "data 0"), "NO FLT PLAN");
  EXPECT_EQ(ColourOf("data 0"), mirl::colour::Red);
  PressAndRefresh("PREV PAGE");
  PressAndRefresh("down arrow");
  PressAndRefresh("NEXT PAGE");
  PressAndRefresh("up arrow");
  EXPECT_EQ(Page(), Shown::FlightPlan);
}

} // namespace
