// The settings file between the two systems' builds: one build's cockpit writes it, the other's
// starts from it. The same source is built for Linux and for Windows; the Windows build's tests run
// one direction each way (cmake/windows.cmake).
//
//   mirl-settings-exchange write FOLDER   a cockpit on the simulator folder FOLDER (made afresh):
//                                         switches, buttons and knobs the pilot sets, and a periodic
//                                         save, all written by the module through its profile calls
//   mirl-settings-exchange read FOLDER    a cockpit on FOLDER starts from the file: every value
//                                         written shows in the cockpit, and the file reads back
//
// Exit status 0 when everything matched; otherwise each mismatch is printed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/catalogue.h"
#include "simhost/host.h"

namespace {

namespace fs = std::filesystem;
using simhost::Button;
using simhost::Host;

// Where each written setting shows: the file's key and value, and the cockpit state that holds it
// after the start (empty: the start does not keep it).
struct Written {
  const char* key;
  const char* value;
  const char* state;
};
constexpr Written kWritten[] = {
    {.key = "SeatBelt", .value = "1", .state = "SeatBelt"}, {.key = "NoSmoking", .value = "1", .state = "NoSmoking"},
    {.key = "CSTR", .value = "0", .state = "CSTR"},         {.key = "ARPT", .value = "0", .state = "ARPT"},
    {.key = "XPNDR", .value = "2", .state = "XpndrMode"},   {.key = "FuelUsed1", .value = "123", .state = ""},
    {.key = "FuelUsed2", .value = "45", .state = ""},       {.key = "RightDoor", .value = "1", .state = ""},
};

// The periodic save comes every ten seconds; its first only remembers, and a door is written when
// it has moved since the save before.
constexpr double kPastASave_s = 11.0;

std::vector<simhost::GaugePlacement> Gauges() {
  std::vector<simhost::GaugePlacement> gauges;
  for (const char* name : {"KB", "FCU", "MCP", "Lights", "XPNDR"}) gauges.push_back({.name = name});
  return gauges;
}

int failures = 0;

void Expect(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "settings exchange: %s\n", what.c_str());
  ++failures;
}

void Write(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  Host host({.simulator_folder = folder});
  host.Place(Gauges());
  host.RunFrame();
  host.Click("Lights", "SEAT BELTS", Button::Left);
  host.Click("Lights", "NO SMOKING", Button::Left);
  host.Click("MCP", "CSTR", Button::Left);
  host.Click("MCP", "ARPT", Button::Left);
  host.Click("XPNDR", "mode knob right", Button::Left);
  host.Click("XPNDR", "mode knob right", Button::Left);
  host.SetState("FuelUsed1", 123.9);
  host.SetState("FuelUsed2", 45.2);
  host.Advance(kPastASave_s);
  host.Set(host::Var::RightDoor_raw, 1.0);
  host.Advance(kPastASave_s);
  host.Unload();
  for (const Written& w : kWritten) {
    const auto value = host.Setting(w.key);
    Expect(value == w.value, std::string("wrote ") + w.key + "=" + (value ? *value : "(nothing)") + ", not " + w.value);
  }
}

void Read(const fs::path& folder) {
  Host host({.simulator_folder = folder});
  Expect(fs::exists(host.SettingsFile()), "no settings file at " + host.SettingsFile().string());
  for (const Written& w : kWritten) {
    const auto value = host.Setting(w.key);
    Expect(value == w.value, std::string("read ") + w.key + "=" + (value ? *value : "(nothing)") + ", not " + w.value);
  }
  host.Place({{.name = "KB"}});
  host.RunFrame(); // the start loads the file
  Expect(host.ProbeState("StartupDone") == "1", "the cockpit did not start");
  for (const Written& w : kWritten) {
    if (*w.state == '\0') continue;
    const auto state = host.ProbeState(w.state);
    Expect(state == w.value, std::string("the start made ") + w.state + " " + (state ? *state : "(none)") + " of " +
                                 w.key + "=" + w.value);
  }
  // The right door was saved open and stands closed: the start opens it.
  bool toggled = false;
  for (const simhost::EventRecord& e : host.Events()) toggled |= e.number == host::Number(host::Event::RightDoorToggle);
  Expect(toggled, "the start did not open the right door the file has open");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::string_view(argv[1]) != "write" && std::string_view(argv[1]) != "read")) {
    std::fprintf(stderr, "usage: %s write|read FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path folder = fs::path(argv[2]).make_preferred();
  try {
    if (std::string_view(argv[1]) == "write")
      Write(folder);
    else
      Read(folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "settings exchange: %s\n", e.what());
    return 1;
  }
  std::printf("settings exchange: %s %s: %s\n", argv[1], folder.string().c_str(), failures ? "FAILED" : "ok");
  return failures ? 1 : 0;
}
