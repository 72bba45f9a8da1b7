// The simulated host: loads a fresh copy of the module, keeps the simulator's variables, runs
// frames, dispatches clicks through the mouse areas, and records everything the module sends.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/bitmap_resource.h"
#include "host/catalogue.h"
#include "host/module_exports.h"
#include "module/gauge_table.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "simhost/aircraft.h"
#include "simhost/aircraft_data.h"
#include "simhost/flight_model.h"
#include "simhost/fsuipc_double.h"
#include "simhost/gps_data.h"
#include "simhost/render/drawing_surfaces.h"
#include "simhost/sound_backend.h"

namespace simhost {

// Misuse of the host or a module that does not answer as expected; the message says what, in words.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Button { Left, Right };

struct GaugePlacement {
  std::string name;
  std::string parameters;
  int x = 0, y = 0, w = 0, h = 0; // where the panel puts it, in window pixels
  int window = 0;
};

class Host;
class RadioNavigation;

// What the keyboard device of the main window does besides reading the keys held down.
enum class KeyboardFault {
  None,
  AcquireRefused, // every acquisition is refused, as while another program has the keyboard
  InputLost,      // every read and every acquisition reports the input lost
  Garbage,        // reads succeed with random bytes for every key
};

struct HostOptions {
  std::filesystem::path module_path;         // empty: Mirl.gau beside the running program
  std::filesystem::path sound_library_path;  // empty: FSSound.so beside the running program
  bool sound_library = true;                 // false: the library is absent
  double frame_period_s = 1.0 / 18.0;
  double frame_jitter_s = 0.0; // each frame lasts period +- up to this, from `seed`
  uint32_t seed = 1;
  bool main_window = true; // service 14 hands over the simulator's main window; false: no window (0)
  KeyboardFault keyboard_fault = KeyboardFault::None; // how its keyboard fails from the start
  bool flight_model = false;          // the host flies the aircraft each frame (simhost/flight_model.h)
  const AircraftData* aircraft_data = nullptr; // the aircraft it flies; null: DefaultAircraft()
  // Sounds are always recorded; when set, every sound operation is also passed on to this back end
  // (a real audio device), whose load decides whether the sound loaded.
  const SoundBackend* sound_output = nullptr;
  // Called at the end of every frame, once every element is updated: where pictures are taken.
  std::function<void(const Host&)> after_frame;
  bool fsuipc = true;                  // false: no interface module in the simulator
  std::filesystem::path simulator_folder; // empty: a fresh folder for this host, with Gauges, Sound, NavData
  std::filesystem::path navigation_data;  // files copied into a fresh simulator folder's NavData; empty: none
};

struct EventRecord {
  double time_s;
  int32_t number;
  int32_t value;
  bool operator==(const EventRecord&) const = default;
};

enum class SoundOp { Load, Play, Volume, Release };

struct SoundRecord {
  double time_s;
  SoundOp op;
  std::string name; // the slot's name: the file's stem without the sound pack's prefix
  std::string file;
  int32_t volume;   // for Volume
  bool ok;          // a load that succeeded, a play that started
};

struct SettingWrite {
  double time_s;
  std::string key;
  std::string value;
};

// Everything recorded, in the order it happened.
enum class RecordKind { Event, Sound, Setting, Fsuipc };
struct JournalEntry {
  RecordKind kind;
  std::size_t index; // into the vector of that kind
};

// The navigation data mirl-sim gives its simulator folder: the regional extract under data/.
std::filesystem::path DefaultNavigationData();

// Removes the folders "mirl-host-PID-*" in `temp` that this user's hosts left when they were killed
// (their process PID is gone); a running host's folder stays. Returns how many were removed.
int RemoveAbandonedInstanceFolders(const std::filesystem::path& temp);

// The name a sound file is known by: "Sound\Quon_Tesk_CHIME.wav" is "CHIME".
std::string SoundName(std::string_view file);

// The first clickable area under a point of the gauge, in table order, as the simulator finds it.
mirl::MouseAreaRow* HitTest(const mirl::GaugeRow& gauge, int x, int y);
// The same on a gauge's published mouse rectangles (ended by an end-of-list entry); -1 for none,
// else the rectangle's index in the list.
int HitTest(const host::MouseRect* rects, int x, int y);
// Whether the area answers this button.
bool TakesButton(const mirl::MouseAreaRow& area, Button button);

struct Ramp {
  int32_t variable;
  double from, to;
  double start_s, duration_s;
};

class Host {
 public:
  explicit Host(HostOptions options = {});
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The module as loaded.
  const host::Linkage& Linkage() const { return *linkage_; }
  host::GaugeHeader* FindHeader(std::string_view name) const; // null when the module has none
  // The module's own row behind a published gauge (through its test-only export), for tests and
  // the renderer; null when the module has no such gauge.
  mirl::GaugeRow* FindGauge(std::string_view name) const;
  const mirl::PublishedTables* TablesOf(const host::GaugeHeader* gauge) const;

  // Puts gauges on the panel: service 2 to each in order, then 14 to each.
  void Place(const std::vector<GaugePlacement>& gauges);
  // Services 3 and then 12 to each placed gauge; the panel is empty afterwards.
  void Unload();
  bool Placed(std::string_view gauge) const;
  std::vector<std::string> PlacedGauges() const;

  // One frame: the clock moves, ramps apply, services 6 and 10, then every element's update.
  void RunFrame();
  // Frames until `seconds` of simulation time have passed, calling `after_each_frame` after each.
  void Advance(double seconds, const std::function<void()>& after_each_frame = nullptr);
  double Time() const { return time_s_; }
  // The period of the frames from now on, as a window that starts showing a flight flown so far.
  void SetFramePeriod(double seconds) { options_.frame_period_s = seconds; }
  // What the flight model flies, and what it keeps between its steps beyond the host's variables.
  const AircraftData& FlownAircraft() const { return *aircraft_data_; }
  FlightMemory& Flight() { return flight_; }
  const FlightMemory& Flight() const { return flight_; }
  // Sets the simulation clock, as when the simulator reloads a flight.
  void SetTime(double seconds);

  // Variables, by catalogue name or by raw number.
  void Set(host::Var var, double value) { Set(host::Number(var), value); }
  void Set(int32_t number, double value);
  void SetText(host::Var var, std::string text);
  double Get(host::Var var) const { return Get(host::Number(var)); }
  double Get(int32_t number) const;
  std::string GetText(host::Var var) const;
  void StartRamp(host::Var var, double to, double duration_s);
  void StartRamp(int32_t number, double to, double duration_s);
  void StopRamps() { ramps_.clear(); }

  // Clicks at the centre of the named area, through the same hit test as a click at a point.
  void Click(std::string_view gauge, std::string_view area, Button button);
  // Clicks at a point in the gauge's design pixels; false when no area takes it.
  bool ClickAt(std::string_view gauge, int x, int y, Button button);

  // Elements, as the host would draw them after the last frame.
  const mirl::ElementRow& Element(std::string_view gauge, std::string_view element) const;
  std::string TextOf(std::string_view gauge, std::string_view element) const;
  bool Visible(std::string_view gauge, std::string_view element) const;
  double ValueOf(std::string_view gauge, std::string_view element, int source = 0) const;
  const mirl::MouseAreaRow& Area(std::string_view gauge, std::string_view area) const;
  // The names scenarios and tests address a gauge's elements by, in table order ("" for an element
  // without one), and its clickable mouse areas' names; the gauge need not be on the panel. An
  // unknown gauge is an error that names the nearest gauges.
  std::vector<std::string> ElementNames(std::string_view gauge) const;
  std::vector<std::string> AreaNames(std::string_view gauge) const;

  // What the module sent.
  const std::vector<EventRecord>& Events() const { return events_; }
  const std::vector<SoundRecord>& Sounds() const { return sounds_; }
  const std::vector<SettingWrite>& SettingWrites() const { return setting_writes_; }
  const std::vector<JournalEntry>& Journal() const { return journal_; }
  // Forgets what has been recorded, so that a host that runs without end keeps its memory flat:
  // the journal, the settings writes and the interface module's transactions all, the events before
  // `events_from` and the sounds before `sounds_from`. Indexes into the records start again at 0.
  void ForgetRecords(std::size_t events_from = SIZE_MAX, std::size_t sounds_from = SIZE_MAX);

  // The interface module of the simulator, and the simulator's folder it reports.
  FsuipcDouble& Fsuipc() { return fsuipc_; }
  const FsuipcDouble& Fsuipc() const { return fsuipc_; }
  const std::filesystem::path& SimulatorFolder() const { return simulator_folder_; }
  // The GPS and its flight plan, which the host hands to gauges as its GPS data block.
  GpsData& Gps() { return gps_; }
  const GpsData& Gps() const { return gps_; }
  // The simulator folder's navigation data.
  std::filesystem::path NavDataFolder() const { return simulator_folder_ / "NavData"; }
  // The aircraft's navigation receivers, over that data as it was at their first use.
  RadioNavigation& Radios();
  // The faults put in, ground power and the time of day the flight started at.
  AircraftConditions& Aircraft() { return aircraft_; }
  const AircraftConditions& Aircraft() const { return aircraft_; }
  // The module's settings file in the simulator folder, and one key of it (null when missing).
  std::filesystem::path SettingsFile() const;
  std::optional<std::string> Setting(const std::string& key) const;
  // Puts a key into the settings file, as a pilot editing it by hand would (not recorded as a write).
  void PutSetting(const std::string& key, const std::string& value);

  // The sound back end's faults, so the module's failure paths can be driven.
  void FailSoundLoad(std::string_view file); // every load of this file fails
  void FailNextPlays(std::string_view file, int count);

  // The module's read-out of its cockpit state. `name` may index an array: "MemoSlots[1]".
  std::optional<std::string> ProbeState(std::string_view name) const;
  std::vector<std::string> StateNames() const;
  // A cockpit state value in the module's memory, records and arrays included, to read or write as a
  // developer's tool would: its address, the bytes from one element to the next and the element
  // count. Null when the module has none by that name.
  void* StateArray(std::string_view name, uint32_t* stride = nullptr, int32_t* count = nullptr) const;
  // Writes a number into a cockpit state value, as a developer's tool would; false if it has none.
  bool SetState(std::string_view name, double value);
  // Gives all cockpit state its values at load, without loading the module again; false if the
  // module has no such call.
  bool ResetCockpit();

  // Keys held down on the keyboard device, by their DirectInput names without "DIK_" ("ADD",
  // "LSHIFT", "PRIOR"); a name the keyboard does not have is an error.
  void PressKey(std::string_view key);
  void ReleaseKey(std::string_view key);
  bool KeyDown(std::string_view key) const;
  // The simulator's main window, which service 14 hands over (0 without one), and its keyboard.
  platform::WindowHandle MainWindow() const { return main_window_; }
  void SetKeyboardFault(KeyboardFault fault) { keyboard_fault_ = fault; }
  int KeyboardAcquisitions() const { return keyboard_acquisitions_; } // asked for since the start
  int KeyboardReads() const { return keyboard_reads_; }

  // What a renderer draws from: each element's values after the last frame (in table order), the
  // pictures taken from drawing surfaces, and the module's bitmap resources found by id (none when
  // the module has no such resource or it is not a picture of the one kind the module carries).
  const std::vector<std::array<double, mirl::kMaxSources>>& ElementValues(std::string_view gauge) const;
  const SurfacePicture* SurfaceOf(std::string_view gauge, int element) const;
  std::optional<host::DibView> Bitmap(int32_t id) const;
  render::Size BitmapSize(int32_t id) const;

 private:
  struct Stored {
    double real = 0.0;
    std::string text;
  };
  // The walk of a gauge's update pass, found once at placement (element tables are static, and most
  // sources of most elements are empty): per element with something to do, its variables to fill
  // and then its update callbacks to call, each with the slot of the element's values it sets.
  struct Fill {
    host::ModuleVar* var;
    int32_t row; // its catalogue row; -1 outside the catalogue
    int32_t source;
  };
  enum class UpdateSlot : uint8_t {
    Needle,
    String,
    Icon,
    SliderX,
    SliderY,
    MovingX,
    MovingY,
    SpriteX,
    SpriteY,
    Sprite0
  };
  struct Step {
    host::ElementHeader* record;
    UpdateSlot slot;
    int32_t source;
  };
  struct Op; // one fill or call of the walk, as it runs
  struct Input {
    int32_t element;
    uint16_t first_fill, fill_count; // into the gauge's fills
    uint16_t first_step, step_count; // into its steps
  };
  struct PlacedGauge {
    host::GaugeHeader* header;
    const mirl::PublishedTables* tables;
    mirl::GaugeRow* definition; // the row behind the header, for names and the renderer
    std::string parameters;
    GaugePlacement placement;
    std::vector<std::array<double, mirl::kMaxSources>> values; // per element, after its update
    DrawingSurfaces surfaces;
    // The sources that do something, found once: element tables are static, and most sources of
    // most elements are empty.
    std::vector<Input> inputs;
    std::vector<Fill> fills;
    std::vector<Step> steps;
    std::vector<Op> walk;
    uint64_t fill_all_until = 0;                // the passes that fill every variable, however still
    std::vector<std::unique_ptr<char[]>> texts; // the string elements' buffers
  };
  struct Active; // routes the module's calls into the service table to this host

  void Call(PlacedGauge& gauge, host::ServiceNumber service, uintptr_t extra = 0);
  // The same from inside a frame, whose Active already routes the module's calls here.
  static void Serve(PlacedGauge& gauge, host::ServiceNumber service, uintptr_t extra = 0);
  void UpdateElements(PlacedGauge& gauge);
  static bool RunStep(const Step& step, double& value);
  static void AddSteps(host::ElementHeader* record, std::vector<Step>& steps);
  // A variable's value as a look-up hands it out: its form and value from the store; `row` is its
  // catalogue row, -1 for a number outside the catalogue (a real).
  struct Filled {
    host::VarType type;
    host::VarValue value;
    double number; // what the renderer reads of it: reals and whole numbers as they are, else 0
  };
  Filled ValueFor(int row, int32_t number) const;
  // The walk as the update pass reads it, built once every gauge is in place and nothing moves any
  // more: what a fill copies (null outside the catalogue) and the element's value it or a call sets.
  struct Op {
    host::ModuleVar* var; // a fill, or null for a call
    const Filled* from;   // the fill's catalogue row's value; null: look it up
    int32_t row;          // the fill's catalogue row, or -1
    const Step* step;     // a call
    double* value;
  };
  void BuildWalk(PlacedGauge& gauge);
  // Brings the value a fill hands out for a catalogue row up to date with the store.
  void Refill(std::size_t row);
  void Trigger(int32_t event, int32_t value);
  void Dispatch(PlacedGauge& gauge, int rect, int x, int y, Button button);
  void InstallElements(PlacedGauge& gauge);
  PlacedGauge& PlacedOrThrow(std::string_view gauge);
  const PlacedGauge& PlacedOrThrow(std::string_view gauge) const;
  int ElementIndex(const PlacedGauge& gauge, std::string_view element) const;
  const mirl::GaugeRow& GaugeOrThrow(std::string_view gauge) const;
  Stored& StoredFor(int32_t number);
  const Stored* Find(int32_t number) const;

  static void SIMCALL ServiceInitializeVar(host::ModuleVar* variable);
  static void SIMCALL ServiceLookup(host::ModuleVar* variable);
  static uint32_t SIMCALL ServiceTrigger(uint32_t event, uint32_t value);
  static void SIMCALL ServiceInitializeVarByName(host::ModuleVar* variable, const char* name);
  static int32_t SoundLoad(void* context, int32_t handle, const char* file);
  static int32_t SoundPlay(void* context, int32_t handle);
  static void SoundVolume(void* context, int32_t handle, int32_t volume);
  static void SoundRelease(void* context, int32_t handle);

  static void SettingObserver(void* context, const char* file, const char* section, const char* key,
                              const char* value);
  static platform::HRESULT KeyboardAcquire(void* context);
  static platform::HRESULT KeyboardState(void* context, uint8_t* keys, uint32_t size);

  HostOptions options_;
  const AircraftData* aircraft_data_ = nullptr;
  FlightMemory flight_;
  std::filesystem::path folder_; // this instance's copy of the module and its sound library
  std::filesystem::path simulator_folder_;
  FsuipcDouble fsuipc_;
  GpsData gps_;
  std::unique_ptr<RadioNavigation> radios_;
  AircraftConditions aircraft_;
  std::vector<SettingWrite> setting_writes_;
  std::vector<JournalEntry> journal_;
  bool recording_settings_ = true;
  void* module_ = nullptr;
  void* sound_library_ = nullptr;
  host::Linkage* linkage_ = nullptr;
  MirlTablesFn tables_ = nullptr;
  host::ImportTable* imports_ = nullptr;
  MirlStateProbesFn probes_ = nullptr;
  MirlResetCockpitFn reset_ = nullptr;
  host::ServiceTable services_{};
  SoundBackend sound_backend_{};

  double time_s_ = 0.0;
  double systems_pending_s_ = 0.0; // simulation time since the systems were last stepped
  std::mt19937 jitter_;
  // The catalogue's variables by catalogue row, so that a number finds its value through one table
  // entry; numbers outside the catalogue (set by number, as a test may) in a map beside it.
  std::vector<Stored> variables_ = std::vector<Stored>(host::kVariableCount);
  // What a fill hands the module for each catalogue row, in the variable's kind, kept up to date by
  // every write to the store, so that a fill only copies it.
  std::vector<Filled> filled_ = std::vector<Filled>(host::kVariableCount);
  // The update pass under way or last run, counted from 1, and per catalogue row the pass during
  // or after which its value last changed: a variable record filled in the two passes since holds
  // the value as both its value and its previous one, and needs no fill.
  uint64_t walk_ = 0;
  std::vector<uint64_t> changed_walk_ = std::vector<uint64_t>(host::kVariableCount);
  std::unordered_map<int32_t, Stored> other_variables_;
  std::vector<Ramp> ramps_;
  std::vector<PlacedGauge> placed_;
  const render::BitmapSizeFn size_of_ = [this](int32_t id) { return BitmapSize(id); };
  std::vector<EventRecord> events_;
  std::vector<SoundRecord> sounds_;
  std::unordered_map<int32_t, std::string> sound_files_; // by handle
  std::vector<std::string> failing_loads_;
  std::unordered_map<std::string, int> failing_plays_;
  std::vector<std::string> keys_down_;
  platform::WindowHandle main_window_ = 0;
  platform::KeyboardSource keyboard_{};
  KeyboardFault keyboard_fault_;
  std::mt19937 keyboard_noise_;
  int keyboard_acquisitions_ = 0;
  int keyboard_reads_ = 0;
};

} // namespace simhost
