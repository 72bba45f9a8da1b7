// The transponder and audio panels through their mouse areas and elements.
#include <string>
#include <vector>

#include "module/bitmaps.h"
#include "tests/panels/pedestal_fixture.h"

namespace {

using namespace pedestal_test;

constexpr uint32_t kLeft = host::MouseLeftClick;

// Puts the transponder next to the KB gauge and lets a derived fixture supply saved settings.
// TEST_F needs a default constructor, so a test with its own settings derives from this class and
// hands them to this constructor.
class Xpndr : public testing::Test {
 protected:
  // The KB gauge finds the settings file, so the mode knob's writes are kept.
  explicit Xpndr(const std::vector<std::pair<std::string, std::string>>& settings = {})
      : c(Panel{"KB", "FCU", "XPNDR"}) {
    // Settings go in before the first frame, so a saved mode is already there when the panel first
    // updates; XpndrSaved and XpndrImpossible depend on this order.
    for (const auto& [key, value] : settings) c.Host().PutSetting(key, value);
    c.Frame();
  }
  Outcome Press(const std::string& area) { return ClickOn(c, "XPNDR", area); }
  // Presses one key per character, with C standing for the clear key: "C7" presses the clear key,
  // then key 7. Only 0 to 7 and C have a mouse area. The outcome of each click is not returned, so
  // a test reads the events through c.Events().
  void Type(const std::string& keys) {
    for (const char k : keys) c.Click("XPNDR", k == 'C' ? std::string("clear key") : std::string("key ") + k);
  }
  // Runs a frame before reading, because the text is what the last frame left. Calling it
  // therefore also advances anything that counts updates.
  std::string Code() {
    c.Frame();
    return c.TextOf("XPNDR", "code display");
  }
  // Sets the host's state without touching the knob, so no click or saved setting is involved. The
  // modes are 0 for OFF, 1 for STBY and 2 for XPDR.
  void SetMode(int mode) {
    c.Host().SetState("XpndrMode", mode);
    c.Frame();
  }

  Cockpit c;
};

TEST_F(Xpndr, EveryControlSitsOnItsArtAndTakesItsClicks) {
  // The knob's two halves meet without a gap, the left one ending at 20 + 25 = 45 where the right
  // one starts. Keys are 22 apart across and 20 down. There is no 8 or 9, as transponder digits
  // are octal.
  ExpectAreas(c, "XPNDR",
              {
                  {"XPNDR", "mode knob left", 20, 23, 25, 31, 2, kLeft},
                  {"XPNDR", "mode knob right", 45, 23, 25, 31, 1, kLeft},
                  {"XPNDR", "IDENT", 175, 43, 21, 21, 5, kLeft},
                  {"XPNDR", "key 1", 89, 32, 16, 16, 5, kLeft},
                  {"XPNDR", "key 2", 111, 32, 16, 16, 5, kLeft},
                  {"XPNDR", "key 3", 133, 32, 16, 16, 5, kLeft},
                  {"XPNDR", "key 4", 89, 52, 16, 16, 5, kLeft},
                  {"XPNDR", "key 5", 111, 52, 16, 16, 5, kLeft},
                  {"XPNDR", "key 6", 133, 52, 16, 16, 5, kLeft},
                  {"XPNDR", "key 7", 89, 72, 16, 16, 5, kLeft},
                  {"XPNDR", "key 0", 111, 72, 16, 16, 5, kLeft},
                  {"XPNDR", "clear key", 133, 72, 16, 16, 5, kLeft},
              });
  ExpectElementPlaces(c, "XPNDR",
                      {
                          {"background", 0, 0, 7968},
                          {"code display", 83, 4, bitmap::None},
                          {"mode knob", 33, 26, 7281},
                          {"IDENT light", 181, 32, 7984},
                      });
  // The code display has no bitmap to compare, so its size, its length of four characters and its
  // font are checked through the string geometry.
  const mirl::StringGeometry& s = c.Host().Element("XPNDR", "code display").detail.string;
  EXPECT_EQ((std::vector<int32_t>{s.width, s.height, s.char_count}), (std::vector<int32_t>{72, 14, 4}));
  EXPECT_EQ(std::string(s.font), "Quartz");
}

TEST_F(Xpndr, ModeKnobStepsBetweenItsStopsAndIsSaved) {
  EXPECT_EQ(c.ValueOf("XPNDR", "mode knob"), 0.0);
  EXPECT_FALSE(c.Visible("XPNDR", "code display")) << "OFF";
  Outcome o = Press("mode knob left");
  EXPECT_EQ(o.sounds, SoundLog{}) << "already OFF";
  // Counts writes from here, so that the total further down shows how many the knob presses added,
  // whatever was written at start.
  const std::size_t writes = c.Host().SettingWrites().size();
  for (int mode = 1; mode <= 2; ++mode) {
    o = Press("mode knob right");
    EXPECT_EQ(o.events, EventLog{});
    EXPECT_EQ(o.sounds, SoundLog{"CLICK"});
    EXPECT_EQ(c.Host().Setting("XPNDR"), std::to_string(mode));
    c.Frame();
    EXPECT_EQ(c.ValueOf("XPNDR", "mode knob"), mode);
    EXPECT_TRUE(c.Visible("XPNDR", "code display"));
  }
  EXPECT_EQ(Press("mode knob right").sounds, SoundLog{}) << "already XPDR";
  // Two steps gave two writes, so the press against the XPDR stop saved nothing.
  EXPECT_EQ(c.Host().SettingWrites().size(), writes + 2);
  EXPECT_EQ(Press("mode knob left").sounds, SoundLog{"CLICK"});
  EXPECT_EQ(c.Host().Setting("XPNDR"), "1");
}

TEST_F(Xpndr, ClearThenFourDigitsSendTheCodeAndAFifthIsIgnored) {
  SetMode(2);
  EXPECT_EQ(Code(), "1200");
  // The clear key starts a visible entry: digits fill from the left and spaces hold the places not
  // yet typed.
  Type("C7");
  EXPECT_EQ(Code(), "7   ");
  Type("7");
  EXPECT_EQ(Code(), "77  ");
  Type("0");
  // Empties the event log, so that what follows belongs to the fourth digit.
  c.Events();
  const Outcome fourth = Press("key 0");
  // The code travels as BCD, four bits to a digit: 7, 7, 0, 0 becomes 0x7700. Nothing is sent
  // until the fourth digit completes it.
  EXPECT_EQ(fourth.events, (EventLog{{Event::SetTransponderCode, 0x7700}}));
  EXPECT_EQ(fourth.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(Code(), "7700") << "back to the host's code, which took the new one";
  const Outcome fifth = Press("key 5");
  EXPECT_EQ(fifth.events, EventLog{});
  EXPECT_EQ(fifth.sounds, SoundLog{"Button_Press"});
  EXPECT_EQ(Code(), "7700");
  // Another code needs the clear key first.
  Type("C1234");
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetTransponderCode, 0x1234}}));
}

TEST_F(Xpndr, TheFirstCodeAfterStartNeedsNoClear) {
  SetMode(1);
  // Three digits are typed without the clear key. They are kept although the display goes on
  // showing the host's code, and the fourth one completes 2461.
  Type("246");
  EXPECT_EQ(Code(), "1200") << "no entry shown without the clear key";
  c.Events();
  Type("1");
  EXPECT_EQ(c.Events(), (EventLog{{Event::SetTransponderCode, 0x2461}}));
}

TEST_F(Xpndr, OffIgnoresDigitsAndClearAndIdentWorksInXpdrOnly) {
  // The fixture starts in OFF as no mode was saved. Both keys still make their sound there, so
  // silence is no sign of an ignored key.
  for (const char* key : {"key 7", "clear key"}) {
    const Outcome o = Press(key);
    EXPECT_EQ(o.events, EventLog{}) << key;
    EXPECT_EQ(o.sounds, SoundLog{"Button_Press"}) << key;
  }
  // Four digits would be enough to send 0x7777 if OFF counted them.
  Type("7777");
  EXPECT_EQ(c.Events(), EventLog{}) << "digits in OFF do not count";
  SetMode(1);
  EXPECT_EQ(Code(), "1200") << "the clear key in OFF started no entry";
  EXPECT_EQ(Press("IDENT").sounds, SoundLog{"Button_Press"});
  c.Frame();
  EXPECT_EQ(c.ValueOf("XPNDR", "IDENT light"), 0.0) << "STBY";
  SetMode(2);
  EXPECT_EQ(Press("IDENT").sounds, SoundLog{"Button_Press"});
  int lit = 0;
  // Thirty frames are more than the light's 18, so the loop sees it go out as well, and the check
  // after it finds the light dark.
  for (int i = 0; i < 30; ++i) {
    c.Frame();
    if (c.ValueOf("XPNDR", "IDENT light") == 1.0) {
      ++lit;
      EXPECT_TRUE(Luminous(c, "XPNDR", "IDENT light")) << "a lit IDENT glows at any lighting";
    }
  }
  EXPECT_EQ(lit, 18);
  EXPECT_FALSE(Luminous(c, "XPNDR", "IDENT light"));
}

TEST_F(Xpndr, MalformedHostCodesShowDashes) {
  SetMode(2);
  // One code for each way to be malformed: 0x12A0 has a digit above 9, 0x10000 needs a fifth digit
  // and -1 is negative.
  for (const double code : {double(0x12A0), double(0x10000), -1.0}) {
    c.Set(Var::TransponderCode_bcd, code);
    EXPECT_EQ(Code(), "----") << code;
  }
}

class XpndrSaved : public Xpndr {
 protected:
  XpndrSaved() : Xpndr({{"XPNDR", "2"}}) {}
};

TEST_F(XpndrSaved, TheSavedModeIsRestoredAtStart) {
  c.Frame();
  EXPECT_EQ(c.ValueOf("XPNDR", "mode knob"), 2.0);
  EXPECT_TRUE(c.Visible("XPNDR", "code display"));
}

class XpndrImpossible : public Xpndr {
 protected:
  XpndrImpossible() : Xpndr({{"XPNDR", "7"}}) {}
};

TEST_F(XpndrImpossible, AnImpossibleSavedModeTurnsFromTheStopItShows) {
  c.Frame();
  EXPECT_EQ(c.ValueOf("XPNDR", "mode knob"), 2.0);
  // The knob steps from the 2 it shows and not from the saved 7: right is already at the stop, and
  // left saves 1, where counting down from 7 would give 6.
  EXPECT_EQ(Press("mode knob right").sounds, SoundLog{});
  EXPECT_EQ(Press("mode knob left").sounds, SoundLog{"CLICK"});
  EXPECT_EQ(c.Host().Setting("XPNDR"), "1");
}

class Audio : public testing::Test {
 protected:
  Outcome Press(const std::string& area) { return ClickOn(c, "Audio", area); }
  // Writes the host's three receive flags directly. They are independent here, so a test can set
  // the both flag while each COM flag is 0.
  void Receive(int com1, int com2, int both) {
    c.Set(Var::Com1Receive_bool, com1);
    c.Set(Var::Com2Receive_bool, com2);
    c.Set(Var::ComBothReceive_bool, both);
  }
  Cockpit c{Panel{"FCU", "Audio"}};
};

TEST_F(Audio, EveryControlSitsOnItsArtAndTakesItsClicks) {
  // The six knobs stand 30 apart, and each area has the same corner as the knob or light drawn
  // under it.
  ExpectAreas(c, "Audio",
              {
                  {"Audio", "COM1 knob", 18, 80, 19, 19, 5, kLeft},
                  {"Audio", "COM2 knob", 48, 80, 19, 19, 5, kLeft},
                  {"Audio", "NAV1 knob", 78, 80, 19, 19, 5, kLeft},
                  {"Audio", "NAV2 knob", 108, 80, 19, 19, 5, kLeft},
                  {"Audio", "ADF knob", 138, 80, 19, 19, 5, kLeft},
                  {"Audio", "MKRS knob", 168, 80, 19, 19, 5, kLeft},
                  {"Audio", "VOICE", 59, 50, 26, 16, 5, kLeft},
                  {"Audio", "RESET", 88, 50, 26, 16, 5, kLeft},
              });
  ExpectElementPlaces(c, "Audio",
                      {
                          {"background", 0, 0, 8000},
                          {"COM1 knob", 18, 80, 8048},
                          {"COM2 knob", 48, 80, 8064},
                          {"NAV1 knob", 78, 80, 8080},
                          {"NAV2 knob", 108, 80, 8096},
                          {"ADF knob", 138, 80, 8096},
                          {"MKRS knob", 168, 80, 8096},
                          {"VOICE light", 59, 50, 8016},
                          {"RESET light", 88, 50, 8032},
                      });
}

// COM1, COM2, both receiving as the host reads at the click, and what each COM knob sends.
struct ComCase {
  int com1, com2, both;
  const char* knob;
  EventLog events;
};

TEST_F(Audio, ComKnobsNeverLeaveTheCrewWithoutACom) {
  // The rule for a knob: if its COM is the only one receiving, nothing is sent; if both receive,
  // the other COM is selected and then the both flag cleared; if just the other receives, both are
  // turned on; if none does, its own COM is selected. The order of the two events is part of the
  // check.
  const ComCase cases[] = {
      {1, 0, 0, "COM1 knob", {}},
      {1, 1, 1, "COM1 knob", {{Event::SelectCom2Receive}, {Event::SetComBothReceive, 0}}},
      {0, 1, 0, "COM1 knob", {{Event::SetComBothReceive, 1}}},
      {0, 0, 0, "COM1 knob", {{Event::SelectCom1Receive}}},
      {0, 1, 0, "COM2 knob", {}},
      {1, 1, 1, "COM2 knob", {{Event::SelectCom1Receive}, {Event::SetComBothReceive, 0}}},
      {1, 0, 0, "COM2 knob", {{Event::SetComBothReceive, 1}}},
      {0, 0, 0, "COM2 knob", {{Event::SelectCom2Receive}}},
  };
  for (const ComCase& k : cases) {
    SCOPED_TRACE(std::string(k.knob) + " with " + std::to_string(k.com1) + std::to_string(k.com2) +
                 std::to_string(k.both));
    Receive(k.com1, k.com2, k.both);
    const Outcome o = Press(k.knob);
    EXPECT_EQ(o.events, k.events);
    // The press sounds even in the cases that send no event.
    EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  }
  // Through the host: both receiving, the COM1 knob leaves COM2 only.
  Receive(1, 1, 1);
  c.Click("Audio", "COM1 knob");
  c.Frame();
  EXPECT_EQ(c.ValueOf("Audio", "COM1 knob"), 0.0);
  EXPECT_EQ(c.ValueOf("Audio", "COM2 knob"), 1.0);
}

TEST_F(Audio, NavaidKnobsToggleAndVoiceAndResetSetTheReceivers) {
  // The knobs send toggles, while VOICE and RESET send explicit off events, so their result does
  // not depend on which navaids were on. They differ in the marker audio, 0 for VOICE and 1 for
  // RESET.
  const std::pair<const char*, EventLog> cases[] = {
      {"NAV1 knob", {{Event::Nav1AudioToggle}}},
      {"NAV2 knob", {{Event::Nav2AudioToggle}}},
      {"ADF knob", {{Event::AdfAudioToggle}}},
      {"MKRS knob", {{Event::MarkerAudioToggle}}},
      {"VOICE",
       {{Event::SetComBothReceive, 1}, {Event::Nav1AudioOff}, {Event::Nav2AudioOff}, {Event::AdfAudioOff},
        {Event::SetMarkerAudio, 0}}},
      {"RESET",
       {{Event::SelectCom1Receive}, {Event::SetComBothReceive, 0}, {Event::Nav1AudioOff}, {Event::Nav2AudioOff},
        {Event::AdfAudioOff}, {Event::SetMarkerAudio, 1}}},
  };
  for (const auto& [area, events] : cases) {
    SCOPED_TRACE(area);
    const Outcome o = Press(area);
    EXPECT_EQ(o.events, events);
    EXPECT_EQ(o.sounds, SoundLog{"Button_Press"});
  }
  // RESET with one COM receiving selects COM1 and leaves the both flag alone.
  Receive(0, 1, 0);
  EXPECT_EQ(Press("RESET").events, (EventLog{{Event::SelectCom1Receive}, {Event::Nav1AudioOff}, {Event::Nav2AudioOff},
                                            {Event::AdfAudioOff}, {Event::SetMarkerAudio, 1}}));
}

TEST_F(Audio, KnobsShowTheHostsSelectionsAndGlowWhenOut) {
  const std::pair<const char*, Var> knobs[] = {{"NAV1 knob", Var::Nav1Audio_bool},
                                               {"NAV2 knob", Var::Nav2Audio_bool},
                                               {"ADF knob", Var::AdfAudio_bool},
                                               {"MKRS knob", Var::MarkerAudio_bool}};
  for (const auto& [knob, var] : knobs) {
    SCOPED_TRACE(knob);
    c.Frame();
    EXPECT_EQ(c.ValueOf("Audio", knob), 0.0);
    EXPECT_FALSE(Luminous(c, "Audio", knob));
    // The click reaches the host's variable and the next frame brings it back to the knob, so both
    // ends are checked after one frame.
    c.Click("Audio", knob);
    c.Frame();
    EXPECT_EQ(c.Get(var), 1.0);
    EXPECT_EQ(c.ValueOf("Audio", knob), 1.0);
    EXPECT_TRUE(Luminous(c, "Audio", knob));
  }
  // Both COM flags are 0 here, so the both flag alone has to bring the two knobs out.
  Receive(0, 0, 1);
  c.Frame();
  EXPECT_EQ(c.ValueOf("Audio", "COM1 knob"), 1.0) << "both receiving lights both";
  EXPECT_EQ(c.ValueOf("Audio", "COM2 knob"), 1.0);
  c.Host().SetState("IntegLight", 1);
  // With no receiver selected the knob is in, so its glow can come only from the panel lighting.
  Receive(0, 0, 0);
  c.Frame();
  EXPECT_TRUE(Luminous(c, "Audio", "COM1 knob")) << "the panel lighting lights every icon";
}

TEST_F(Audio, VoiceAndResetLightFor17Updates) {
  for (const auto& [key, light] : {std::pair{"VOICE", "VOICE light"}, {"RESET", "RESET light"}}) {
    SCOPED_TRACE(key);
    c.Click("Audio", key);
    int lit = 0;
    // The counter drops before the light is shown: the first frame has 17, the seventeenth has 1
    // and the eighteenth has 0, which is dark. The remaining frames would catch a light that came
    // on again.
    for (int i = 0; i < 30; ++i) {
      c.Frame();
      lit += c.ValueOf("Audio", light) == 1.0;
    }
    EXPECT_EQ(lit, 17) << "counted down from 18, out at 0";
  }
}

} // namespace
