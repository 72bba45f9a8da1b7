// The ECAM control panel: where each key sits and what a click on it does, the key lights, and the
// integral lighting knob with the battery switch.
#include <string>
#include <vector>

#include "ecam/ecam_panel_geometry.h"
#include "module/bitmaps.h"
#include "tests/ecam/ecam_fixture.h"
#include "tests/guidance/guidance_fixture.h"

namespace {

using namespace ecam_test;
using guidance_test::AreaPlace;
using guidance_test::ExpectAreaPlace;

// Each test puts a small cockpit in a known state, clicks an area of the key panel or runs frames,
// and reads back the states, sounds and drawn elements. The key table is checked straight after
// the click with no frame in between, so it pins down what the click itself does. The lights and
// the lighting knob are read after frames, because a frame is what carries a state into the
// drawing. The lighting tests follow one flag through the click, the stored setting and the
// battery override, which act on it in that order. The last test adds the warning evaluation,
// which can undo a click on the next frame.
constexpr int kNone = 0, kTakeoff = 1, kLanding = 2;

// Before each click: page 3, a pending engine page call, the ALL cycle and the flight-control page
// running, the landing checklist up, on the ground.
struct KeyCase {
  const char* area;
  int32_t x, y, w, h;
  int start_page; // before the click (3 unless said)
  int page;       // after it
  SoundLog sounds;
  bool acknowledges; // the common page-key step ran: calls seen, hold, cycle and F/CTL page ended
  // The defaults from here on equal the state before the click, so a row names only what its key
  // changes.
  int checklist = kLanding;
  int warning_ack = 0;
  int integ_light = 0;
  // Rows that acknowledge set this to 0. ALL does too, but without acknowledging: it ends the
  // running cycle and leaves the pending calls as they were.
  int cycle_all = 1;
  bool airborne = false;
};

const SoundLog kPress{"Button_Press"};

// clang-format off
const KeyCase kKeys[] = {
    {.area = "INTEG LT", .x = 22, .y = 25, .w = 21, .h = 21, .start_page = 3, .page = 3, .sounds = {"CLICK"},
     .acknowledges = false, .integ_light = 1},
    {.area = "TO CONFIG", .x = 83, .y = 12, .w = 26, .h = 16, .start_page = 3, .page = 3, .sounds = kPress,
     .acknowledges = false, .checklist = kTakeoff},
    {.area = "TO CONFIG", .x = 83, .y = 12, .w = 26, .h = 16, .start_page = 3, .page = 3, .sounds = kPress,
     .acknowledges = false, .airborne = true},
    {.area = "EMER CANC", .x = 164, .y = 12, .w = 26, .h = 16, .start_page = 3, .page = 3, .sounds = kPress,
     .acknowledges = true, .warning_ack = 1, .cycle_all = 0},
    {.area = "ENG", .x = 56, .y = 32, .w = 26, .h = 16, .start_page = 3, .page = 1, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "ENG", .x = 56, .y = 32, .w = 26, .h = 16, .start_page = 1, .page = 9, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "PRESS", .x = 110, .y = 32, .w = 26, .h = 16, .start_page = 3, .page = 2, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "ELEC", .x = 137, .y = 32, .w = 26, .h = 16, .start_page = 1, .page = 3, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "HYD", .x = 164, .y = 32, .w = 26, .h = 16, .start_page = 3, .page = 4, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "FUEL", .x = 191, .y = 32, .w = 26, .h = 16, .start_page = 3, .page = 5, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "DOOR", .x = 110, .y = 52, .w = 26, .h = 16, .start_page = 3, .page = 6, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "WHEEL", .x = 137, .y = 52, .w = 26, .h = 16, .start_page = 3, .page = 7, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "F/CTL", .x = 164, .y = 52, .w = 26, .h = 16, .start_page = 3, .page = 8, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "F/CTL", .x = 164, .y = 52, .w = 26, .h = 16, .start_page = 8, .page = 9, .sounds = kPress,
     .acknowledges = true, .cycle_all = 0},
    {.area = "ALL", .x = 191, .y = 52, .w = 26, .h = 16, .start_page = 3, .page = 3, .sounds = kPress,
     .acknowledges = false, .cycle_all = 0},
    {.area = "CLR", .x = 56, .y = 72, .w = 26, .h = 16, .start_page = 3, .page = 3,
     .sounds = {"Button_Press", "Button_Press"}, .acknowledges = true, .checklist = kNone, .cycle_all = 0},
};
// clang-format on

TEST(PageKeys, EveryKeySitsOnItsArtAndDoesItsOwnThing) {
  // A fresh cockpit for each row keeps the page, hold and checklist left by one click out of the
  // next case.
  for (const KeyCase& k : kKeys) {
    SCOPED_TRACE(std::string(k.area) + " from page " + std::to_string(k.start_page));
    Cockpit c{Panel{"FCU", "SD", "Page Keys"}};
    c.Frame();
    // No frame is run between this and the click, so TO CONFIG has to find the aircraft airborne
    // at the moment of the click and leave the landing checklist up.
    if (k.airborne) c.Set(Var::OnGround_bool, 0);
    for (const auto& [name, value] : {std::pair{"SdPage", k.start_page}, {"EngPageCall", 1}, {"SdCycleAll", 1},
                                      {"SdFctlCall", 1}, {"ChecklistState", kLanding}, {"SdAutoPage", 6}}) {
      ASSERT_TRUE(c.Host().SetState(name, value)) << name;
    }
    // The result is dropped on purpose: sounds made during the setup must not count with those of
    // the click.
    c.Sounds();
    ExpectAreaPlace(*c.Host().FindGauge("Page Keys"),
                    AreaPlace{"Page Keys", k.area, k.x, k.y, k.w, k.h, host::CursorHand, host::MouseLeftClick});
    c.Click("Page Keys", k.area);
    // The key of the page already shown leads to page 9 instead: ENG goes from 3 to 1, but from 1
    // to 9, and F/CTL goes from 8 to 9.
    EXPECT_EQ(c.StateNumber("SdPage"), k.page);
    EXPECT_EQ(c.Sounds(), k.sounds);
    // A pending call is 1 and a seen one is 2, so an acknowledged call is marked rather than set
    // back to 0.
    EXPECT_EQ(c.State("EngPageCall"), k.acknowledges ? "2" : "1");
    // CLR lets the page it clears be chosen afresh.
    const bool clr = k.area == std::string("CLR");
    EXPECT_EQ(c.State("SdManualHold"), k.acknowledges && !clr ? "1" : "0");
    // 6 is the value put in before the click, so every key but CLR must leave the automatic page
    // as it found it.
    EXPECT_EQ(c.StateNumber("SdAutoPage"), clr ? 0 : 6);
    EXPECT_EQ(c.State("SdFctlCall"), k.acknowledges ? "0" : "1");
    EXPECT_EQ(c.StateNumber("SdCycleAll"), k.cycle_all);
    EXPECT_EQ(c.StateNumber("ChecklistState"), k.checklist);
    EXPECT_EQ(c.StateNumber("WarningAck"), k.warning_ack);
    EXPECT_EQ(c.StateNumber("IntegLight"), k.integ_light);
  }
}

TEST(PageKeys, TheDrawnKeysWithoutAnAreaTakeNoClick) {
  Cockpit c{Panel{"Page Keys"}};
  const mirl::GaugeRow& g = *c.Host().FindGauge("Page Keys");
  int children = 0;
  // The comparison adds 1 or 0, so areas of another kind are left out. The 13 are the distinct
  // area names in the key table, where TO CONFIG, ENG and F/CTL have two rows each.
  for (int32_t i = 0; i < g.mouse_area_count; ++i) children += g.mouse_areas[i].kind == mirl::MouseAreaKind::Child;
  EXPECT_EQ(children, 13);
  // BLEED, APU and COND.
  for (const auto& [x, y] : {std::pair{96, 40}, {69, 60}, {96, 60}}) {
    EXPECT_FALSE(c.Host().ClickAt("Page Keys", x, y, simhost::Button::Left)) << x << "," << y;
  }
}

TEST(PageKeys, EachKeyLightShowsItsPageAndSitsOnItsKey) {
  struct Light {
    const char* name;
    int32_t x, y, bitmap;
    int page;
  };
  const Light lights[] = {
      {"ENG light", 56, 32, bitmap::EngKeyLight, 1},     {"PRESS light", 110, 32, bitmap::PressKeyLight, 2},
      {"ELEC light", 137, 32, bitmap::ElecKeyLight, 3},  {"HYD light", 164, 32, bitmap::HydKeyLight, 4},
      {"FUEL light", 191, 32, bitmap::FuelKeyLight, 5},  {"DOOR light", 110, 52, bitmap::DoorKeyLight, 6},
      {"WHEEL light", 137, 52, bitmap::WheelKeyLight, 7}, {"F/CTL light", 164, 52, bitmap::FctlKeyLight, 8},
  };
  Cockpit c{Panel{"SD", "Page Keys"}};
  // Pages 0 and 9 belong to no light, so on those two every light has to be dark.
  for (int page = 0; page <= 9; ++page) {
    c.Host().SetState("SdPage", page);
    // The automatic page and its previous value are made equal so that the frame sees no change
    // between them; the assertion after the frame catches a page that moved anyway.
    c.Host().SetState("SdAutoPage", 1);
    c.Host().SetState("SdAutoPagePrev", 1);
    c.Frame();
    ASSERT_EQ(c.StateNumber("SdPage"), page);
    for (const Light& l : lights) {
      EXPECT_EQ(c.ValueOf("Page Keys", l.name), l.page == page ? 1 : 0) << l.name << " on page " << page;
    }
  }
  for (const Light& l : lights) {
    const mirl::ElementRow& e = c.Host().Element("Page Keys", l.name);
    // The expected corners are the same as those of the key areas in the table above, so a light
    // that moves away from its key fails here.
    EXPECT_EQ((std::vector<int32_t>{e.x, e.y, e.bitmap}), (std::vector<int32_t>{l.x, l.y, l.bitmap})) << l.name;
  }
  const mirl::ElementRow& knob = c.Host().Element("Page Keys", "INTEG LT knob");
  EXPECT_EQ((std::vector<int32_t>{knob.x, knob.y, knob.bitmap}), (std::vector<int32_t>{26, 27, bitmap::IntegLightKnob}));
}

class IntegLight : public Ecam {};

TEST_F(IntegLight, TheKnobTogglesTheLightingAndKeepsItInTheSettings) {
  // Only the growth of the write log is checked, as the fixture may already have written settings
  // before the test begins.
  const std::size_t writes = c.Host().SettingWrites().size();
  c.Click("Page Keys", "INTEG LT");
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  ASSERT_EQ(c.Host().SettingWrites().size(), writes + 1);
  EXPECT_EQ(c.Host().SettingWrites().back().key, "IntegLight");
  EXPECT_EQ(c.Host().Setting("IntegLight"), "1");
  // Two frames let the whole panel settle, since the background can follow the lighting one frame
  // after the key lights.
  c.Frame();
  c.Frame();
  EXPECT_EQ(c.ValueOf("Page Keys", "INTEG LT knob"), 1);
  EXPECT_TRUE(c.Host().Element("Page Keys", "ENG light").flags & host::ImageUseBright);
  EXPECT_TRUE(c.Host().Element("Page Keys", "background").flags & host::ImageUseBright);
  c.Click("Page Keys", "INTEG LT");
  ASSERT_EQ(c.Host().SettingWrites().size(), writes + 2);
  EXPECT_EQ(c.Host().Setting("IntegLight"), "0");
  c.Frame();
  c.Frame();
  EXPECT_EQ(c.ValueOf("Page Keys", "INTEG LT knob"), 0);
  EXPECT_FALSE(c.Host().Element("Page Keys", "ENG light").flags & host::ImageUseBright);
}

TEST_F(IntegLight, WithTheBatteryOffThereIsNoLightingWhateverTheKnob) {
  c.Click("Page Keys", "INTEG LT");
  c.Frame();
  ASSERT_EQ(c.State("IntegLight"), "1");
  c.Set(Var::BatterySwitch_bool, 0);
  c.Frame();
  EXPECT_EQ(c.State("IntegLight"), "0");
  c.Frame();
  EXPECT_EQ(c.ValueOf("Page Keys", "INTEG LT knob"), 0);
  EXPECT_FALSE(c.Host().Element("Page Keys", "background").flags & host::ImageUseBright);
  // The sound of the first click was never read, and the check below wants exactly one CLICK.
  Forget();
  c.Click("Page Keys", "INTEG LT");
  EXPECT_EQ(c.Sounds(), SoundLog{"CLICK"});
  EXPECT_EQ(c.State("IntegLight"), "1") << "the click itself goes through";
  c.Frame();
  EXPECT_EQ(c.State("IntegLight"), "0") << "and the next frame takes it back";
  // State and setting differ here: the click toggled the overridden 0 to 1 and stored 1, then the
  // frame put only the state back to 0.
  EXPECT_EQ(c.Host().Setting("IntegLight"), "1") << "the battery does not rewrite the settings";
  c.Set(Var::BatterySwitch_bool, 1);
  c.Advance(1.0);
  EXPECT_EQ(c.State("IntegLight"), "0") << "the battery back on does not bring the lighting back";
}

// Frame by frame, at every combination of battery, lighting and a click on the knob just before the
// frame: the service-6 step lights the root with the lighting as it stands, the battery override
// follows it, and the key lights, updated after every service, show the lighting the override left,
// in the same frame. The root catches up one frame later.
TEST_F(IntegLight, TheKeyLightsFollowTheBatteryOverrideInTheSameFrame) {
  const auto luminous = [&](const char* element) {
    return (c.Host().Element("Page Keys", element).flags & host::ImageUseBright) != 0;
  };
  for (const int battery : {0, 1}) {
    for (const int before : {0, 1}) {
      for (const bool toggle : {false, true}) {
        SCOPED_TRACE("battery " + std::to_string(battery) + ", IntegLight " + std::to_string(before) +
                     (toggle ? ", knob clicked" : ""));
        // The battery has to be on while the starting value settles, or the override would set a
        // starting 1 back to 0 before the case begins.
        c.Set(Var::BatterySwitch_bool, 1);
        SetState("IntegLight", before);
        c.Frame();
        c.Frame();
        c.Set(Var::BatterySwitch_bool, battery);
        if (toggle) c.Click("Page Keys", "INTEG LT");
        // A click inverts the starting value: 1 without a click stays 1, and 1 with a click gives
        // 0. This is the lighting asked for before the battery has its say.
        const bool asked = (before != 0) != toggle;
        const bool lit = battery != 0 && asked;
        c.Frame();
        EXPECT_EQ(c.StateNumber("IntegLight"), lit ? 1 : 0);
        // With the battery off, a starting value of 1 and no click, the background is still lit in
        // this frame while the key lights are already dark; it goes dark in the next.
        EXPECT_EQ(luminous("background"), asked) << "frame 1";
        for (const auto& light : mirl::ecam::panel::kKeyLights)
          EXPECT_EQ(luminous(light.name), lit) << light.name << ", frame 1";
        c.Frame();
        EXPECT_EQ(luminous("background"), lit) << "frame 2";
        for (const auto& light : mirl::ecam::panel::kKeyLights)
          EXPECT_EQ(luminous(light.name), lit) << light.name << ", frame 2";
      }
    }
  }
}

} // namespace

namespace {

// With the E/WD evaluating the warnings: CLR during the takeoff roll puts the checklist away only
// until the next evaluation, which finds the takeoff roll again.
TEST(PageKeysWithTheEwd, ClrDuringTheTakeoffRollClearsTheChecklistOnlyUntilTheNextEvaluation) {
  Cockpit c{Panel{"E/WD", "SD", "Page Keys"}};
  c.Advance(4.0); // past the E/WD's title screen
  c.Set(Var::ParkingBrake_raw, 0);
  for (Var n1 : {Var::Engine1N1_pct, Var::Engine2N1_pct}) c.Set(n1, 90);
  for (Var lever : {Var::Engine1ThrottleLever_ratio, Var::Engine2ThrottleLever_ratio}) c.Set(lever, 0.9);
  // 6553.6 is 0.4 of the full travel of 16384, and the 35 m/s below are about 68 knots.
  c.Set(Var::FlapSurface_pos16k, 6553.6);
  c.Set(Var::GroundSpeedMetric_mps, 35);
  c.Frame();
  ASSERT_EQ(c.State("TakeoffRoll"), "1");
  ASSERT_EQ(c.State("ChecklistState"), "1");
  // The 0 is read before any frame has run; the next frame evaluates the same takeoff conditions
  // and sets the checklist back to 1.
  c.Click("Page Keys", "CLR");
  EXPECT_EQ(c.State("ChecklistState"), "0");
  c.Frame();
  EXPECT_EQ(c.State("ChecklistState"), "1");
}

} // namespace
