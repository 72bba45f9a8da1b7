// The settings file through the host: the start that loads it, the keys clicks write, and the
// periodic save, with the interface module present and absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::Var;

struct KeyCase {
  const char* key;
  const char* state; // where the loaded value shows
  const char* fallback;
};

// Every key the start reads into a value, in the order it reads them.
constexpr KeyCase kKeys[] = {
    {"SeatBelt", "SeatBelt", "0"},         {"NoSmoking", "NoSmoking", "0"},
    {"IntegLight", "IntegLight", "0"},     {"NDmode", "NDmode", "2"},
    {"NDrange", "NDrange", "3"},           {"CSTR", "CSTR", "1"},
    {"WPT", "WPT", "1"},                   {"VOR", "VOR", "1"},
    {"NDB", "NDB", "1"},                   {"ARPT", "ARPT", "1"},
    {"FD", "FD", "0"},                     {"LS", "LS", "0"},
    {"NAV1", "NAV1", "2"},                 {"NAV2", "NAV2", "2"},
    {"MainAltiMode", "MainAltiMode", "0"}, {"MainAltiStd", "MainAltiStd", "0"},
    {"AltiVar", "AltiVar", "0"},           {"HdgTrackMode", "HdgTrackMode", "0"},
    {"SpdMachMode", "SpdMachMode", "0"},   {"XPNDR", "XpndrMode", "0"},
    {"DirectMode", "DirectMode", "0"},     {"NavaidNames", "NavaidNames", "1"},
    {"NavaidFreqs", "NavaidFreqs", "1"},   {"AutoTune", "AutoTune", "0"},
    {"CruiseAltStatus", "CruiseAltStatus", "0"}, {"CruiseAltValue", "CruiseAltValue", "0"},
    {"FlightPhase", "FlightPhase", "0"},   {"HeadingManaged", "HeadingManaged", "0"},
    {"ChronoMode", "ChronoMode", "0"},
};

// A cockpit whose settings file holds these keys before its first frame.
// Only KB by default: other gauges would go on to change what was loaded (the FCU, the flight phase).
std::unique_ptr<Cockpit> Started(const std::vector<std::pair<std::string, std::string>>& file,
                                 const Panel& panel = Panel{"KB"}) {
  auto c = std::make_unique<Cockpit>(panel);
  for (const auto& [key, value] : file) c->Host().PutSetting(key, value);
  c->Frame();
  return c;
}

TEST(LoadSettings, EveryKeyGivesItsDefaultWhenMissingUndefinedOrUnreadable) {
  for (const char* text : {"", "<UNDEFINED>", "seven", "99999999999"}) {
    std::vector<std::pair<std::string, std::string>> file;
    if (*text) for (const KeyCase& k : kKeys) file.emplace_back(k.key, text);
    const auto c = Started(file);
    ASSERT_EQ(c->State("StartupDone"), "1");
    for (const KeyCase& k : kKeys) EXPECT_EQ(c->State(k.state), k.fallback) << k.key << " from \"" << text << "\"";
  }
}

TEST(LoadSettings, EveryKeyReadsItsValueFromTheFile) {
  std::vector<std::pair<std::string, std::string>> file;
  for (const KeyCase& k : kKeys) file.emplace_back(k.key, "1");
  file.emplace_back("CruiseAltValue", " 35000 feet"); // read as "%d" reads: the leading number
  const auto c = Started(file);
  for (const KeyCase& k : kKeys) {
    EXPECT_EQ(c->State(k.state), std::string(k.key) == "CruiseAltValue" ? "35000" : "1") << k.key;
  }
}

TEST(LoadSettings, AKnobSavedAtAnyIntShowsTheStopItIsPastWithoutOverflow) {
  // Past its stops the knob shows the stop; a range the knob has no position for maps 10 NM.
  struct Case {
    const char* key;
    const char* value;
    const char* element;
    double picture;
  };
  const Case cases[] = {
      {"NDrange", "-2147483648", "range knob", 0}, {"NDrange", "2147483647", "range knob", 5},
      {"NDrange", "-2147483647", "range knob", 0}, {"NDmode", "-2147483648", "mode knob", 0},
      {"NDmode", "2147483647", "mode knob", 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.key) + "=" + k.value);
    const auto c = Started({{k.key, k.value}}, Panel{"KB", "MCP"});
    c->Frame();
    EXPECT_EQ(c->State(k.key), k.value);
    EXPECT_EQ(c->ValueOf("MCP", k.element), k.picture);
    EXPECT_EQ(c->State("NDrangeNm"), std::string(k.key) == "NDrange" ? "10" : "40");
  }
}

TEST(LoadSettings, WithoutTheInterfaceModuleNothingIsReadOrWrittenAndTheStartIsRetried) {
  Cockpit c{Panel{"KB"}, {.fsuipc = false}};
  c.Host().PutSetting("NDmode", "4");
  c.Advance(25.0);
  EXPECT_EQ(c.State("StartupDone"), "0");
  EXPECT_EQ(c.State("NDmode"), "2");
  EXPECT_TRUE(c.Host().SettingWrites().empty());
  c.Host().Fsuipc().SetPresent(true);
  c.Frame();
  EXPECT_EQ(c.State("StartupDone"), "1");
  EXPECT_EQ(c.State("NDmode"), "4");
}

TEST(LoadSettings, ARefusingInterfaceModuleLeavesTheSettingsUnavailable) {
  Cockpit c{Panel{"KB"}};
  c.Host().Fsuipc().SetAnswer(0);
  c.Advance(1.0);
  EXPECT_EQ(c.State("StartupDone"), "0");
  EXPECT_GT(c.Host().Fsuipc().Transactions().size(), 10u) << "tried again on every frame";
}

TEST(LoadSettings, ASimulatorFolderTooLongForThePathLeavesTheSettingsUnavailable) {
  // The path adds "Gauges\" and "Corvel Gauge Config.cfg", 30 characters, to the folder.
  struct Case {
    std::size_t folder_length;
    const char* started;
  };
  for (const Case& k : {Case{225, "1"}, Case{226, "0"}, Case{256, "0"}}) {
    Cockpit c{Panel{"KB"}};
    // The host's own folder, padded with "./" steps to the length wanted, so a usable path still works.
    std::string folder = c.Host().SimulatorFolder().string() + "/";
    while (folder.size() + 2 <= k.folder_length) folder += "./";
    folder.resize(k.folder_length, '/');
    c.Host().Fsuipc().SetText(host::Number(host::Offset::SimulatorFolder), folder, 256);
    c.Advance(1.0);
    EXPECT_EQ(c.State("StartupDone"), k.started) << k.folder_length;
  }
}

TEST(LoadSettings, SavedDoorsThatDifferFromTheAircraftAreToggledOnce) {
  simhost::HostOptions options;
  Cockpit c{Panel{"KB"}, options};
  c.Host().PutSetting("LeftDoor", "1");
  c.Host().PutSetting("RightDoor", "0");
  c.Host().PutSetting("RearDoor", "0");
  c.Set(Var::RearDoor_raw, 1.0);
  c.Set(Var::RightDoor_raw, 0.0);
  c.Advance(1.0);
  EXPECT_EQ(c.Events(), (EventLog{{Event::LeftDoorToggle}, {Event::RearDoorToggle}}));
}

TEST(LoadSettings, TheSoundVolumeGoesToTheSoundBankAtOnce) {
  const auto c = Started({{"SoundVolume", "60"}}, Panel{"KB", "FCU"});
  const auto ops = c->SoundOps();
  EXPECT_NE(std::find(ops.begin(), ops.end(), "volume CHIME 60"), ops.end());
  EXPECT_NE(std::find(ops.begin(), ops.end(), "volume traffic 0"), ops.end());
  EXPECT_EQ(std::find(ops.begin(), ops.end(), "volume Retard 60"), ops.end());
}

TEST(LoadSettings, ARunningChronometerResumesWhereItWasSaved) {
  Cockpit c{Panel{"KB"}, {.frame_period_s = 0.125}};
  c.Host().PutSetting("ChronoMode", "1");
  c.Host().PutSetting("ChronoValue", "100");
  c.SetTime(500.0);
  c.Frame();
  EXPECT_EQ(c.State("ChronoStart"), "400.125");
}

// The periodic save's rules, one save after another.
TEST(PeriodicSave, WritesNothingFirstThenFuelAlwaysAndTheRestOnlyWhenChanged) {
  Cockpit c{Panel{"KB"}, {.frame_period_s = 0.125}};
  c.Host().SetState("FuelUsed1", 123.9);
  c.Host().SetState("FuelUsed2", 45.2);
  auto writes_after = [&](double seconds) {
    const std::size_t before = c.Host().SettingWrites().size();
    c.Advance(seconds);
    std::vector<std::string> keys;
    for (std::size_t i = before; i < c.Host().SettingWrites().size(); ++i)
      keys.push_back(c.Host().SettingWrites()[i].key + "=" + c.Host().SettingWrites()[i].value);
    return keys;
  };
  EXPECT_EQ(writes_after(10.2), (std::vector<std::string>{})) << "the first save only remembers";
  EXPECT_EQ(writes_after(10.2), (std::vector<std::string>{"FuelUsed1=123", "FuelUsed2=45"}));
  c.Set(Var::RightDoor_raw, 1.0);
  c.Set(Var::DecisionHeight_m, 200.0);
  c.Host().SetState("ChronoMode", 1);
  EXPECT_EQ(writes_after(10.2), (std::vector<std::string>{"RightDoor=1", "DecisionHeihgt=200", "FuelUsed1=123",
                                                          "FuelUsed2=45", "ChronoValue=30"}));
  // With frames of 1/8 s the saves come 10.125 s apart: moving the start by as much keeps the
  // chronometer on the same whole second.
  c.Host().SetState("ChronoMode", 2);
  c.Host().SetState("ChronoStart", 10.125);
  EXPECT_EQ(writes_after(10.2), (std::vector<std::string>{"FuelUsed1=123", "FuelUsed2=45"}));
  EXPECT_EQ(c.Host().Setting("DecisionHeihgt"), "200");
  EXPECT_EQ(c.Host().Setting("FlightPhase"), std::nullopt) << "read at start, never written";
}

TEST(PeriodicSave, WithoutTheInterfaceModuleNothingReachesTheFile) {
  Cockpit c{Panel{"KB"}, {.fsuipc = false}};
  c.Host().SetState("FuelUsed1", 10);
  c.Advance(35.0);
  EXPECT_TRUE(c.Host().SettingWrites().empty());
  EXPECT_FALSE(std::filesystem::exists(c.Host().SettingsFile()));
}

} // namespace
