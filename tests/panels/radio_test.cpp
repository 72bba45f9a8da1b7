// The radio management panel through its mouse areas and displays, over the host's radios.
#include <string>
#include <vector>

#include "module/bitmaps.h"
#include "tests/panels/pedestal_fixture.h"

namespace {

using namespace pedestal_test;

// There is no SetUp here, so a test starts before the first frame. Press and Repeat click areas of
// the Radio gauge, and Active and Standby read its two displays. All of them work on the one
// cockpit, so the selected radio, the standby and the ident flags carry over from step to step
// within a test.
class Radio : public testing::Test {
 protected:
  // Empties the logs before the click, so the outcome holds nothing from earlier clicks.
  Outcome Press(const std::string& area) { return ClickOn(c, "Radio", area); }
  // Leaves its events and sounds in the logs; the next Press drops them.
  void Repeat(const std::string& area, int times) {
    for (int i = 0; i < times; ++i) c.Click("Radio", area);
  }
  // Runs a frame first, so the text reflects the clicks and variables set since the last one. Each
  // call therefore moves the cockpit on by a frame.
  std::string Active() {
    c.Frame();
    return c.TextOf("Radio", "ACTIVE display");
  }
  std::string Standby() {
    c.Frame();
    return c.TextOf("Radio", "STBY/CRS display");
  }

  Cockpit c{Panel{"FCU", "Radio"}}; // the FCU loads the sounds
};

TEST_F(Radio, EveryControlSitsOnItsArtAndTakesItsClicks) {
  constexpr uint32_t kKey = host::MouseLeftClick, kKnob = host::MouseKnobHalf;
  // Pins the flag values themselves. The knob value contains the left click bit: 0x20000000 +
  // 0x00200000.
  static_assert(kKey == 0x20000000u && kKnob == 0x20200000u);
  // The knob is four areas around the point 170, 51: left and right halves meet at x 150 + 20,
  // outer and inner at y 38 + 13. Left and right halves carry different cursors.
  ExpectAreas(c, "Radio",
              {
                  {"Radio", "COM1 key", 11, 52, 26, 16, 5, kKey},
                  {"Radio", "COM2 key", 73, 52, 26, 16, 5, kKey},
                  {"Radio", "NAV1 key", 11, 34, 26, 16, 5, kKey},
                  {"Radio", "NAV2 key", 42, 34, 26, 16, 5, kKey},
                  {"Radio", "ADF key", 73, 34, 26, 16, 5, kKey},
                  {"Radio", "outer knob left", 150, 38, 20, 13, 2, kKnob},
                  {"Radio", "outer knob right", 170, 38, 20, 13, 1, kKnob},
                  {"Radio", "inner knob left", 150, 51, 20, 14, 2, kKnob},
                  {"Radio", "inner knob right", 170, 51, 20, 14, 1, kKnob},
                  {"Radio", "transfer", 97, 9, 28, 20, 5, kKey},
                  {"Radio", "SEL", 48, 53, 15, 15, 5, kKey},
                  {"Radio", "radio switch", 192, 79, 11, 21, 5, kKey},
              });
}

TEST_F(Radio, EveryDisplayAndLightSitsOnItsArt) {
  EXPECT_EQ(c.Host().FindGauge("Radio")->width_mm, 222);
  ExpectElementPlaces(c, "Radio",
                      {
                          {"background", 0, 0, bitmap::RadioBackground},
                          {"ACTIVE display", 19, 11, bitmap::None},
                          {"STBY/CRS display", 131, 11, bitmap::None},
                          {"COM1 light", 11, 52, 6560},
                          {"COM2 light", 73, 52, 6608},
                          {"NAV1 light", 11, 34, 5904},
                          {"NAV2 light", 42, 34, 6144},
                          {"ADF light", 73, 34, 6400},
                          {"SEL light", 48, 53, 6592},
                          {"radio switch", 192, 79, 6576},
                      });
  // Both displays share one format. Seven characters are just enough for "118.025" or "0379.50".
  for (const char* name : {"ACTIVE display", "STBY/CRS display"}) {
    SCOPED_TRACE(name);
    const mirl::StringGeometry& s = c.Host().Element("Radio", name).detail.string;
    EXPECT_EQ(std::string(s.font), "Quartz");
    EXPECT_EQ(s.weight, 400);
    EXPECT_EQ(s.text_colour, 0x3287FFu);
    EXPECT_EQ(s.background_colour, 0x080808u);
    EXPECT_EQ(s.align, mirl::TextAlign::Centre);
    EXPECT_EQ((std::vector<int32_t>{s.width, s.height, s.char_count}), (std::vector<int32_t>{72, 14, 7}));
  }
}

// What each knob half and the transfer key send for each radio; every one plays Button_Press.
struct TuningCase {
  // The selector key that is pressed first; the five events belong to the radio it selects.
  const char* key;
  Event outer_left, outer_right, inner_left, inner_right, transfer;
};

// The same five areas serve all four radios, and the last selector key pressed decides which
// events they send.
TEST_F(Radio, KnobsAndTransferSendTheSelectedRadiosEvents) {
  const TuningCase cases[] = {
      {"COM1 key", Event::Com1WholeDecrease, Event::Com1WholeIncrease, Event::Com1FractionDecrease,
       Event::Com1FractionIncrease, Event::Com1Swap},
      {"COM2 key", Event::Com2WholeDecrease, Event::Com2WholeIncrease, Event::Com2FractionDecrease,
       Event::Com2FractionIncrease, Event::Com2Swap},
      {"NAV1 key", Event::Nav1WholeDecrease, Event::Nav1WholeIncrease, Event::Nav1FractionDecrease,
       Event::Nav1FractionIncrease, Event::Nav1Swap},
      {"NAV2 key", Event::Nav2WholeDecrease, Event::Nav2WholeIncrease, Event::Nav2FractionDecrease,
       Event::Nav2FractionIncrease, Event::Nav2Swap},
  };
  for (const TuningCase& k : cases) {
    SCOPED_TRACE(k.key);
    // Has to come before the areas below, as it selects the radio they act on. It also checks the
    // key's own sound.
    EXPECT_EQ(Press(k.key).sounds, SoundLog{"Button_Press"});
    const std::pair<const char*, Event> areas[] = {{"outer knob left", k.outer_left},
                                                   {"outer knob right", k.outer_right},
                                                   {"inner knob left", k.inner_left},
                                                   {"inner knob right", k.inner_right},
                                                   {"transfer", k.transfer}};
    for (const auto& [area, event] : areas) {
      SCOPED_TRACE(area);
      const Outcome o = Press(area);
      EXPECT_EQ(o.events, (EventLog{{event}}));
      EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
    }
  }
}

// Selecting is the panel's own affair, so no event goes to the host. COM1 is selected at the
// start, and pressing its key again must leave it lit.
TEST_F(Radio, SelectorKeysLightTheirRadioOnly) {
  const std::pair<const char*, const char*> keys[] = {{"COM1 key", "COM1 light"}, {"COM2 key", "COM2 light"},
                                                      {"NAV1 key", "NAV1 light"}, {"NAV2 key", "NAV2 light"},
                                                      {"ADF key", "ADF light"}};
  c.Frame();
  EXPECT_EQ(c.ValueOf("Radio", "COM1 light"), 1.0) << "COM1 at start";
  for (const auto& [key, light] : keys) {
    SCOPED_TRACE(key);
    const Outcome o = Press(key);
    EXPECT_EQ(o.events, EventLog{});
    EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
    c.Frame();
    // Looks at all five lights after each key, so the light of the radio selected before must have
    // gone out.
    for (const auto& [other_key, other_light] : keys)
      EXPECT_EQ(c.ValueOf("Radio", other_light), other_light == light ? 1.0 : 0.0) << other_light;
  }
}

// The variable holds four BCD digits, without the leading 1 and the last decimal. 0x1802 is
// 118.02, shown as 118.025, and 0x1807 is shown as 118.075; a channel ending in 5 or 0 gets a 0,
// as 0x2345 gives 123.450 and 0x1810 gives 118.100.
TEST_F(Radio, ComAndNavDisplaysShowTheChannelsSeventhCharacter) {
  struct Case {
    const char* key;
    Var active, standby;
  } radios[] = {
      {"COM1 key", Var::Com1ActiveFrequency_bcd, Var::Com1StandbyFrequency_bcd},
      {"COM2 key", Var::Com2ActiveFrequency_bcd, Var::Com2StandbyFrequency_bcd},
      {"NAV1 key", Var::Nav1ActiveFrequency_bcd, Var::Nav1StandbyFrequency_bcd},
      {"NAV2 key", Var::Nav2ActiveFrequency_bcd, Var::Nav2StandbyFrequency_bcd},
  };
  for (const Case& r : radios) {
    SCOPED_TRACE(r.key);
    // Without the key the displays would go on showing the radio selected before.
    c.Click("Radio", r.key);
    c.Set(r.active, 0x1802);
    c.Set(r.standby, 0x2345);
    EXPECT_EQ(Active(), "118.025");
    EXPECT_EQ(Standby(), "123.450");
    c.Set(r.standby, 0x1807);
    EXPECT_EQ(Standby(), "118.075");
    c.Set(r.active, 0x1810);
    EXPECT_EQ(Active(), "118.100");
  }
}

// A digit above 9 is not BCD, and one such digit replaces the whole display by dashes. The dashes
// keep the point where the radio has it: after three places for COM, after four for the ADF.
TEST_F(Radio, MalformedFrequenciesShowDashes) {
  c.Set(Var::Com1ActiveFrequency_bcd, 0x1A25);
  c.Set(Var::Com1StandbyFrequency_bcd, 0xFFFF);
  EXPECT_EQ(Active(), "---.---");
  EXPECT_EQ(Standby(), "---.---");
  c.Click("Radio", "ADF key");
  c.Set(Var::AdfFrequency_bcd, 0x3B9);
  EXPECT_EQ(Active(), "----.--");
  // The main part is readable again, so the dashes that follow come from the F in the extension.
  c.Set(Var::AdfFrequency_bcd, 0x379);
  c.Set(Var::AdfFrequencyExtension_bcd, 0xF05);
  EXPECT_EQ(Active(), "----.--");
}

// The outer knob steps 10 kHz and the inner one 0.5 kHz. A step past either end moves the standby
// by 1600 kHz, back into the range that starts at 100.0.
TEST_F(Radio, AdfStandbyStepsAndWrapsOnThePanel) {
  c.Click("Radio", "ADF key");
  EXPECT_EQ(Active(), "0379.50");
  EXPECT_EQ(Standby(), "0200.00");
  const Outcome o = Press("outer knob right");
  EXPECT_EQ(o.events, EventLog{}) << "the ADF standby is the panel's own";
  EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(Standby(), "0210.00");
  c.Click("Radio", "inner knob left");
  EXPECT_EQ(Standby(), "0209.50");
  // Back to 210.0. Eleven steps left then reach 100.0, and the twelfth, to 90.0, wraps to 90 +
  // 1600 = 1690.0.
  c.Click("Radio", "inner knob right");
  Repeat("outer knob left", 12);
  EXPECT_EQ(Standby(), "1690.00") << "100.0 kHz less 10 wraps to 1690.0";
  Repeat("inner knob right", 2);
  EXPECT_EQ(Standby(), "1691.00");
  Repeat("outer knob right", 1);
  EXPECT_EQ(Standby(), "0101.00") << "1701.0 wraps to 101.0";
}

TEST_F(Radio, AdfTransferSwapsTheHostsActiveWithThePanelsStandby) {
  c.Click("Radio", "ADF key");
  // 200.0 kHz to 1012.0 kHz.
  Repeat("outer knob right", 81);
  Repeat("inner knob right", 4);
  ASSERT_EQ(Standby(), "1012.00");
  // The active frequency comes in two parts: 0x379 holds 379 kHz, and the 5 at the end of the
  // extension is the tenth, together 379.5.
  c.Set(Var::AdfFrequency_bcd, 0x379);
  c.Set(Var::AdfFrequencyExtension_bcd, 0x005);
  const Outcome o = Press("transfer");
  // From 1000 kHz up the thousand is carried by the choice of event and left out of the number:
  // 1012.0 becomes the digits 0, 1, 2 and 0.
  EXPECT_EQ(o.events, (EventLog{{Event::SetAdfFrequencyHigh, 0x0120}}));
  EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(Standby(), "0379.50");
  EXPECT_EQ(Active(), "1012.00") << "the host tunes the old standby";
  // And back: below 1000 kHz the other event, with all four lower digits.
  EXPECT_EQ(Press("transfer").events, (EventLog{{Event::SetAdfFrequency, 0x3795}}));
  EXPECT_EQ(Active(), "0379.50");
  EXPECT_EQ(Standby(), "1012.00");
}

TEST_F(Radio, AdfTransferFromAnUnreadableActiveKeepsTheStandby) {
  c.Click("Radio", "ADF key");
  c.Set(Var::AdfFrequency_bcd, 0xC79);
  EXPECT_EQ(Press("transfer").events, (EventLog{{Event::SetAdfFrequency, 0x2000}}));
  EXPECT_EQ(Standby(), "0200.00");
  // An active frequency below the standby range is brought to its lowest end.
  c.Set(Var::AdfFrequency_bcd, 0x050);
  c.Set(Var::AdfFrequencyExtension_bcd, 0x000);
  c.Click("Radio", "transfer");
  EXPECT_EQ(Standby(), "0100.00");
}

// SEL turns the ident of the selected navaid on and off, sending 1 or 0 with that navaid's event.
// With a COM selected it plays its sound and does nothing else.
TEST_F(Radio, SelTogglesTheSelectedNavaidsIdentAndNeverACom) {
  struct Case {
    const char* key;
    Event event;
  } navaids[] = {{"NAV1 key", Event::SetNav1Ident}, {"NAV2 key", Event::SetNav2Ident}, {"ADF key", Event::SetAdfIdent}};
  for (const Case& k : navaids) {
    SCOPED_TRACE(k.key);
    c.Click("Radio", k.key);
    Outcome o = Press("SEL");
    EXPECT_EQ(o.events, (EventLog{{k.event, 1}}));
    EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
    c.Frame();
    EXPECT_EQ(c.ValueOf("Radio", "SEL light"), 1.0);
    EXPECT_EQ(Press("SEL").events, (EventLog{{k.event, 0}}));
    c.Frame();
    EXPECT_EQ(c.ValueOf("Radio", "SEL light"), 0.0);
  }
  // Each navaid keeps its own flag; the light shows the selected one's.
  c.Click("Radio", "NAV1 key");
  c.Click("Radio", "SEL");
  c.Click("Radio", "COM2 key");
  // A COM is selected now: no event, and the light stays dark although NAV1's flag is on.
  const Outcome o = Press("SEL");
  EXPECT_EQ(o.events, EventLog{});
  EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  c.Frame();
  EXPECT_EQ(c.ValueOf("Radio", "SEL light"), 0.0);
  // Coming back shows that the press on COM2 left NAV1's flag alone.
  c.Click("Radio", "NAV1 key");
  c.Frame();
  EXPECT_EQ(c.ValueOf("Radio", "SEL light"), 1.0);
}

// The click sends a toggle, and the picture follows the host's variable once a frame has run.
TEST_F(Radio, RadioSwitchClicksAndShowsTheHostsPosition) {
  const Outcome o = Press("radio switch");
  EXPECT_EQ(o.events, (EventLog{{Event::RadioSwitchToggle}}));
  EXPECT_EQ(o.sounds, SoundLog{"CLICK"});
  c.Frame();
  EXPECT_EQ(c.ValueOf("Radio", "radio switch"), 0.0) << "the host turned it off";
  // Any value above 0 tried here shows on, 7 as well as 1, and -3 shows off.
  for (const auto& [value, picture] : {std::pair{1.0, 1.0}, {7.0, 1.0}, {-3.0, 0.0}}) {
    c.Set(Var::RadioSwitch_enum, value);
    c.Frame();
    EXPECT_EQ(c.ValueOf("Radio", "radio switch"), picture) << value;
  }
}

// The list takes in a light that is on, COM1, and some that are off. Both kinds stay unlit without
// the panel lighting, unlike the overhead's lit legends.
TEST_F(Radio, DisplaysAndLightsFollowThePanelLighting) {
  const char* lit[] = {"ACTIVE display", "STBY/CRS display", "COM1 light", "ADF light", "SEL light", "radio switch"};
  c.Frame();
  for (const char* e : lit) EXPECT_FALSE(Luminous(c, "Radio", e)) << e;
  c.Host().SetState("IntegLight", 1);
  c.Frame();
  for (const char* e : lit) EXPECT_TRUE(Luminous(c, "Radio", e)) << e;
}

// The host's radios tune as the knobs step them: COM channels 25 kHz apart, NAV 50 kHz, whole
// megahertz wrapping inside the band and keeping the fraction.
TEST_F(Radio, TheHostTunesTheStandbyAndTheTransferSwapsIt) {
  // Starts at 118.025. Two inner steps give 118.050 and 118.075, and the outer step then changes
  // the megahertz and keeps the .075.
  c.Set(Var::Com1StandbyFrequency_bcd, 0x1802);
  c.Click("Radio", "inner knob right");
  EXPECT_EQ(Standby(), "118.050");
  c.Click("Radio", "inner knob right");
  EXPECT_EQ(Standby(), "118.075");
  c.Click("Radio", "outer knob right");
  EXPECT_EQ(Standby(), "119.075");
  c.Click("Radio", "transfer");
  EXPECT_EQ(Active(), "119.075");
  // This was the active frequency before the transfer; the test did not set it.
  EXPECT_EQ(Standby(), "118.700");
  // 136.975, the last channel of the band's last megahertz: one inner step returns to 136.000
  // without a carry, and one outer step goes to 118.000.
  c.Set(Var::Com1StandbyFrequency_bcd, 0x3697);
  c.Click("Radio", "inner knob right");
  EXPECT_EQ(Standby(), "136.000") << "channels wrap inside the megahertz";
  c.Click("Radio", "outer knob right");
  EXPECT_EQ(Standby(), "118.000") << "megahertz wrap inside the band";

  c.Click("Radio", "NAV2 key");
  // 108.000, the low end of the band, so both knobs wrap downwards: the inner to .950 in the same
  // megahertz, the outer to 117 with the .950 kept.
  c.Set(Var::Nav2StandbyFrequency_bcd, 0x0800);
  c.Click("Radio", "inner knob left");
  EXPECT_EQ(Standby(), "108.950");
  c.Click("Radio", "outer knob left");
  EXPECT_EQ(Standby(), "117.950");
}

} // namespace
