/*
 * Loads a private copy of a gauge module, plays the simulator to it and records what it does. The
 * constructor opens and checks the module, hands it the service table and fills the variables;
 * Place installs gauges, RunFrame moves time on and serves them, and Unload takes them off again.
 * Set and SetText change a stored variable and Refill turns it into the form that look-ups and
 * element updates copy. The module's service calls carry no context and find their host through
 * `current`, which Active sets around calls into gauges. Events, sounds, settings and FSUIPC
 * transactions have their own lists, and journal_ holds their common order as indexes.
 */
#include "simhost/host.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "host/gps_data.h"
#include "platform/library.h"
#include "platform/profile.h"
#include "simhost/event_effects.h"
#include "simhost/flight_model.h"
#include "simhost/names.h"
#include "simhost/os.h"
#include "simhost/radio_nav.h"
#include "simhost/systems.h"

namespace simhost {
namespace fs = std::filesystem;

namespace {

// The class of the simulator's main window.
constexpr const char* kMainWindowClass = "FS98MAIN";

// The host whose module is being called; the service table is plain C and carries no context.
thread_local Host* current = nullptr;

// MakeInstanceFolder adds the process number and a '-' to this, and RemoveAbandonedInstanceFolders
// reads the name back in that form, so the two must change together.
constexpr std::string_view kInstancePrefix = "mirl-host-";

// The fastest the aircraft's systems are stepped, and the rounding a frame period may carry.
constexpr double kSystemsRateHz = 30.0;
// At 60 frames a second two frames make one systems period, but their sum can fall short of 1/30
// by rounding. Without the slack the step would then wait for a third frame.
constexpr double kSystemsSlack_s = 1e-6;

// The folder carries the pid of the host that made it, so that a later host can tell whether its
// owner is still running.
fs::path MakeInstanceFolder() {
  // Clearing up happens before the new folder exists, so leftovers of hosts that ended without
  // their destructor do not pile up from run to run.
  RemoveAbandonedInstanceFolders(fs::temp_directory_path());
  try {
    return os::MakeUniqueFolder(fs::temp_directory_path(),
                                std::string(kInstancePrefix) + std::to_string(os::ProcessId()) + "-");
  } catch (const std::runtime_error&) {
    throw Error("cannot create a folder for the module copy in " + fs::temp_directory_path().string());
  }
}

void* OpenOrThrow(const fs::path& file) {
  std::string why;
  void* handle = os::OpenLibrary(file, why);
  if (handle == nullptr) throw Error("cannot load " + file.string() + ": " + why);
  return handle;
}

} // namespace

// Gives the number of folders removed. Only names made of the prefix, a positive process number
// and a '-' are considered; everything else in the folder is passed over.
int RemoveAbandonedInstanceFolders(const fs::path& temp) {
  int removed = 0;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(temp, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kInstancePrefix)) continue;
    const std::string_view rest = std::string_view(name).substr(kInstancePrefix.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // "mirl-host-4321-x" gives 4321 and stops at the '-'. For a name that ends in its digits,
    // `*end` reads the closing zero of `name`, since `rest` is the tail of that string.
    if (error != std::errc{} || end == rest.data() || *end != '-' || pid <= 0) continue;
    // The removal below is recursive, so ownership and the end of the process are both settled
    // before it.
    if (!os::OwnFolder(entry.path())) continue;
    if (!os::ProcessGone(pid)) continue; // running, or not ours to judge
    std::error_code gone;
    // On failure remove_all returns the largest unsigned number, which is also above 0, so the
    // error code has to be tested as well.
    if (fs::remove_all(entry.path(), gone) > 0 && !gone) ++removed;
  }
  return removed;
}

fs::path DefaultNavigationData() { return fs::path(MIRL_DATA_DIR) / "navdata" / "NavData"; }

// Reduces a path to the short name used in the records: "sound\gear.up.wav" becomes "gear.up",
// since only the last dot cuts. Both kinds of slash are accepted whatever the platform, and the
// pack's prefix is dropped if the name has it.
std::string SoundName(std::string_view file) {
  const auto slash = file.find_last_of("\\/");
  std::string_view stem = slash == std::string_view::npos ? file : file.substr(slash + 1);
  if (const auto dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
  constexpr std::string_view kPackPrefix = "Quon_Tesk_";
  if (stem.starts_with(kPackPrefix)) stem.remove_prefix(kPackPrefix.size());
  return std::string(stem);
}

// Makes a host the current one for a scope and puts the previous one back at its end, also when an
// exception leaves the scope. Scopes can nest: a click that runs module code inside another call
// restores the outer host afterwards.
struct Host::Active {
  explicit Active(Host* host) : previous(current) { current = host; }
  ~Active() { current = previous; }
  Host* previous;
};

// The steps build on each other: the copies must be on disk before they are opened, the exports
// found before the service table goes in, and the variables filled before a gauge can ask for
// them. The frame jitter and the keyboard noise both start from the seed in the options, so equal
// seeds give equal draws.
Host::Host(HostOptions options)
    : options_(std::move(options)),
      aircraft_data_(options_.aircraft_data != nullptr ? options_.aircraft_data : &DefaultAircraft()),
      jitter_(options_.seed),
      keyboard_fault_(options_.keyboard_fault),
      keyboard_noise_(options_.seed) {
  const fs::path module = options_.module_path.empty() ? os::ProgramFolder() / "Mirl.gau" : options_.module_path;
  if (!fs::exists(module)) throw Error("no module at " + module.string());
  folder_ = MakeInstanceFolder();
  // A copy per host, so that every host starts from the module's initial state.
  fs::copy_file(module, folder_ / "Mirl.gau");
  if (options_.sound_library) {
    const fs::path library =
        options_.sound_library_path.empty() ? os::ProgramFolder() / kSoundLibraryFile : options_.sound_library_path;
    if (!fs::exists(library)) throw Error("no sound library at " + library.string());
    fs::copy_file(library, folder_ / kSoundLibraryFile);
    // The module asks for the library by name alone; on Windows a process has one library of a name,
    // so the host's back end goes to the copy the module will find.
    std::string why;
    sound_library_ = os::OpenLibraryAsNamed(folder_ / kSoundLibraryFile, why);
    if (sound_library_ == nullptr) throw Error("cannot load " + (folder_ / kSoundLibraryFile).string() + ": " + why);
    auto set_backend = reinterpret_cast<FSSoundSetBackendFn>(os::SoundBackendEntry(sound_library_));
    if (set_backend == nullptr) throw Error("the sound library has no " + std::string(kSoundSetBackendSymbol));
    // The library is given the address of this member, so the record must stay in place until the
    // destructor passes a null back end.
    sound_backend_ = {this, SoundLoad, SoundPlay, SoundVolume, SoundRelease};
    set_backend(&sound_backend_);
  }
  module_ = OpenOrThrow(folder_ / "Mirl.gau");
  // The linkage, the import table and the tables function are required and checked below. The
  // probes and the reset entry may be null, and the methods that use them test for that.
  linkage_ = static_cast<host::Linkage*>(os::LibraryEntry(module_, kLinkageSymbol));
  tables_ = reinterpret_cast<MirlTablesFn>(os::LibraryEntry(module_, kTablesSymbol));
  imports_ = static_cast<host::ImportTable*>(os::LibraryEntry(module_, kImportTableSymbol));
  probes_ = reinterpret_cast<MirlStateProbesFn>(os::LibraryEntry(module_, kStateProbesSymbol));
  reset_ = reinterpret_cast<MirlResetCockpitFn>(os::LibraryEntry(module_, kResetCockpitSymbol));
  if (linkage_ == nullptr || imports_ == nullptr) throw Error(module.string() + " exports no Linkage or ImportTable");
  if (!os::RouteProfileWrites(module_))
    throw Error("the settings writes of " + module.string() + " cannot be observed");
  // The ids and version are compared before the gauge list is walked, since a record of another
  // kind would have its fields elsewhere.
  if (linkage_->prefix.module_id != host::kLinkageModuleId || linkage_->prefix.module_version != host::kLinkageVersion)
    throw Error(module.string() + " has a Linkage of another kind");
  if (tables_ == nullptr) throw Error(module.string() + " exports no " + kTablesSymbol + " for the tests' names");

  services_.prefix = {.module_id = host::kServicesModuleId};
  services_.initialize_var = ServiceInitializeVar;
  services_.lookup_var = ServiceLookup;
  services_.trigger_key_event = ServiceTrigger;
  services_.initialize_var_by_name = ServiceInitializeVarByName;
  // The import table is checked before the host writes its own address into it. From then on the
  // module can call through services_, which is a member so that it lasts as long as the host.
  if (imports_->panels.module_id != host::kServicesModuleId)
    throw Error(module.string() + " has an ImportTable of another kind");
  imports_->panels.services = &services_;
  // Without a folder in the options the simulator folder lies inside the instance folder and goes
  // away with it. A folder from the options is used in place and is still there after the host.
  simulator_folder_ = options_.simulator_folder.empty() ? folder_ / "sim" : options_.simulator_folder;
  for (const char* sub : {"Gauges", "Sound", "NavData"}) fs::create_directories(simulator_folder_ / sub);
  // Navigation data is copied only into the host's own folder; a simulator folder given by the
  // caller keeps the data it has. Only plain files at the top level are taken.
  if (options_.simulator_folder.empty() && !options_.navigation_data.empty()) {
    if (!fs::is_directory(options_.navigation_data))
      throw Error("no navigation data folder at " + options_.navigation_data.string());
    for (const auto& file : fs::directory_iterator(options_.navigation_data)) {
      if (file.is_regular_file()) fs::copy_file(file.path(), simulator_folder_ / "NavData" / file.path().filename());
    }
  }
  // The folder as the interface module reports it: ending in a path separator.
  fsuipc_.SetText(host::Number(host::Offset::SimulatorFolder),
                  simulator_folder_.string() + static_cast<char>(fs::path::preferred_separator),
                  host::OffsetSize(host::Offset::SimulatorFolder));
  // The clock is handed over by address, so frames and SetTime need not pass the time on.
  fsuipc_.SetClock(&time_s_);
  // The index names the newest transaction, which holds only if the observer runs after the
  // transaction has been stored.
  fsuipc_.SetObserver([this] { journal_.push_back({RecordKind::Fsuipc, fsuipc_.Transactions().size() - 1}); });
  fsuipc_.SetPresent(options_.fsuipc);
  // The observer is given this host as its context, so the destructor has to take it away before
  // the host is gone.
  platform::SetProfileWriteObserver(SettingObserver, this);
  if (options_.main_window) {
    main_window_ = os::OpenMainWindow(kMainWindowClass);
    keyboard_ = {this, KeyboardAcquire, KeyboardState};
    platform::AttachKeyboard(main_window_, &keyboard_);
  }

  // Values and texts go in before Refill, because a text variable's filled form points at the
  // stored text.
  for (std::size_t row = 0; row < host::kVariableCount; ++row) {
    variables_[row].real = host::kVariables[row].initial;
    variables_[row].text = host::kVariables[row].initial_text;
    Refill(row);
  }
  // This comes after the loop, which would otherwise put the catalogue's initial value over the
  // time.
  Set(host::Var::SimulationTime_s, time_s_);
}

// Takes things down while what they need still exists: gauges are shut down with the module and
// window in place, keys are released before the window closes, and libraries are closed before
// their files are deleted.
Host::~Host() {
  try {
    if (!placed_.empty()) Unload();
  } catch (...) {
    // A destructor has no one left to tell.
  }
  // Undoes the search folder set in Place, which names a folder about to be removed.
  platform::SetDllDirectoryA(nullptr);
  platform::SetProfileWriteObserver(nullptr, nullptr);
  if (main_window_ != 0) {
    // Keys held down are let go: the next host's keyboard starts with every key up.
    for (const std::string& key : keys_down_) os::SendKey(main_window_, platform::KeyCode(key), false);
    platform::AttachKeyboard(main_window_, nullptr);
    os::CloseMainWindow(main_window_);
  }
  fsuipc_.SetPresent(false);
  os::CloseLibrary(module_);
  if (sound_library_ != nullptr) {
    // The library can outlive this host in the process (on Windows a module may still hold it).
    if (auto set_backend = reinterpret_cast<FSSoundSetBackendFn>(os::SoundBackendEntry(sound_library_)))
      set_backend(nullptr);
    os::CloseLibrary(sound_library_);
  }
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor. A folder left
  // behind can be taken by a later host once this process has ended.
  fs::remove_all(folder_, ec);
}

RadioNavigation& Host::Radios() {
  // The navigation data is read at the first use and kept, so later changes to the files are not
  // seen by this host.
  if (!radios_) radios_ = std::make_unique<RadioNavigation>(RadioNavigation::FromFolder(NavDataFolder()));
  return *radios_;
}

host::GaugeHeader* Host::FindHeader(std::string_view name) const {
  // The module's list ends with a null pointer and carries no count. A gauge without a name cannot
  // be found by one.
  for (host::GaugeHeader* const* g = linkage_->gauges; *g != nullptr; ++g) {
    if ((*g)->gauge_name != nullptr && name == (*g)->gauge_name) return *g;
  }
  return nullptr;
}

// Gives tables only if they have a definition row, so callers can use `row` without testing it. A
// null gauge is allowed and gives null.
const mirl::PublishedTables* Host::TablesOf(const host::GaugeHeader* gauge) const {
  const mirl::PublishedTables* t = gauge != nullptr ? tables_(gauge) : nullptr;
  return t != nullptr && t->row != nullptr ? t : nullptr;
}

mirl::GaugeRow* Host::FindGauge(std::string_view name) const {
  const mirl::PublishedTables* t = TablesOf(FindHeader(name));
  return t == nullptr ? nullptr : t->row;
}

namespace {

// The variable records of a published element, in the order of its sources.
std::array<host::ModuleVar*, mirl::kMaxSources> VariablesOf(host::ElementHeader* h) {
  // The place in the array is the source number, which InstallElements keeps as the column in the
  // gauge's values. Unused places are null, and a static image has no sources at all.
  switch (h->element_type) {
    case host::ElementType::Needle: return {&reinterpret_cast<host::NeedleElement*>(h)->source_var, nullptr, nullptr};
    case host::ElementType::String: {
      auto* s = reinterpret_cast<host::StringElement*>(h);
      return {&s->source_var[0], &s->source_var[1], &s->source_var[2]};
    }
    case host::ElementType::Slider: {
      auto* s = reinterpret_cast<host::SliderElement*>(h);
      return {&s->source_var_x, &s->source_var_y, nullptr};
    }
    case host::ElementType::Icon: return {&reinterpret_cast<host::IconElement*>(h)->source_var, nullptr, nullptr};
    case host::ElementType::MovingImage: {
      auto* m = reinterpret_cast<host::MovingImageElement*>(h);
      return {&m->source_var_x, &m->source_var_y, nullptr};
    }
    case host::ElementType::Sprite: {
      auto* s = reinterpret_cast<host::SpriteElement*>(h);
      return {&s->source_var_x, &s->source_var_y, &s->source_var_0};
    }
    case host::ElementType::StaticImage: break;
  }
  return {nullptr, nullptr, nullptr};
}

} // namespace

// Runs one update callback, if the record still has it, and gives its result.
[[gnu::always_inline]] inline bool Host::RunStep(const Step& step, double& value) {
  // The slot tells which type the common header is cast to. AddSteps picks it from the element
  // type, so a new slot needs a matching case in both functions.
  host::ElementHeader* h = step.record;
  const auto run = [&](auto* record, auto callback) {
    // `value` is left untouched when there is no callback, so the caller can keep the number it
    // had.
    if (callback == nullptr) return false;
    value = callback(record);
    return true;
  };
  switch (step.slot) {
    case UpdateSlot::Needle: {
      auto* r = reinterpret_cast<host::NeedleElement*>(h);
      return run(r, r->update_cb);
    }
    case UpdateSlot::String: {
      auto* r = reinterpret_cast<host::StringElement*>(h);
      return run(r, r->update_cb);
    }
    case UpdateSlot::Icon: {
      auto* r = reinterpret_cast<host::IconElement*>(h);
      return run(r, r->update_cb);
    }
    case UpdateSlot::SliderX: {
      auto* r = reinterpret_cast<host::SliderElement*>(h);
      return run(r, r->update_x_cb);
    }
    case UpdateSlot::SliderY: {
      auto* r = reinterpret_cast<host::SliderElement*>(h);
      return run(r, r->update_y_cb);
    }
    case UpdateSlot::MovingX: {
      auto* r = reinterpret_cast<host::MovingImageElement*>(h);
      return run(r, r->update_x_cb);
    }
    case UpdateSlot::MovingY: {
      auto* r = reinterpret_cast<host::MovingImageElement*>(h);
      return run(r, r->update_y_cb);
    }
    case UpdateSlot::SpriteX: {
      auto* r = reinterpret_cast<host::SpriteElement*>(h);
      return run(r, r->update_x_cb);
    }
    case UpdateSlot::SpriteY: {
      auto* r = reinterpret_cast<host::SpriteElement*>(h);
      return run(r, r->update_y_cb);
    }
    case UpdateSlot::Sprite0: {
      auto* r = reinterpret_cast<host::SpriteElement*>(h);
      return run(r, r->update_0_cb);
    }
  }
  return false;
}

// The update callbacks a published record carries, in the order of the sources they belong to.
void Host::AddSteps(host::ElementHeader* h, std::vector<Step>& steps) {
  // The source number is the column that receives the callback's result. It has to match the order
  // in VariablesOf: X is 0, Y is 1 and a sprite's third is 2.
  const auto add = [&](bool present, int source, UpdateSlot slot) {
    if (present) steps.push_back({.record = h, .slot = slot, .source = source});
  };
  switch (h->element_type) {
    case host::ElementType::Needle:
      add(reinterpret_cast<host::NeedleElement*>(h)->update_cb != nullptr, 0, UpdateSlot::Needle);
      break;
    case host::ElementType::String:
      add(reinterpret_cast<host::StringElement*>(h)->update_cb != nullptr, 0, UpdateSlot::String);
      break;
    case host::ElementType::Icon:
      add(reinterpret_cast<host::IconElement*>(h)->update_cb != nullptr, 0, UpdateSlot::Icon);
      break;
    case host::ElementType::Slider: {
      auto* r = reinterpret_cast<host::SliderElement*>(h);
      add(r->update_x_cb != nullptr, 0, UpdateSlot::SliderX);
      add(r->update_y_cb != nullptr, 1, UpdateSlot::SliderY);
      break;
    }
    case host::ElementType::MovingImage: {
      auto* r = reinterpret_cast<host::MovingImageElement*>(h);
      add(r->update_x_cb != nullptr, 0, UpdateSlot::MovingX);
      add(r->update_y_cb != nullptr, 1, UpdateSlot::MovingY);
      break;
    }
    case host::ElementType::Sprite: {
      auto* r = reinterpret_cast<host::SpriteElement*>(h);
      add(r->update_x_cb != nullptr, 0, UpdateSlot::SpriteX);
      add(r->update_y_cb != nullptr, 1, UpdateSlot::SpriteY);
      add(r->update_0_cb != nullptr, 2, UpdateSlot::Sprite0);
      break;
    }
    case host::ElementType::StaticImage: break;
  }
}

// What the simulator does when it installs a gauge's elements: each child learns its parent, each
// string gets its text buffer.
void Host::InstallElements(PlacedGauge& g) {
  // Besides linking the records, this lists what each element needs per frame: g.fills for its
  // variables, g.steps for its callbacks, and one Input that marks the element's stretch of both
  // lists.
  const int32_t count = g.definition->element_count;
  for (int32_t i = 0; i < count; ++i) {
    host::ElementHeader* h = g.tables->elements[i];
    if (h == nullptr) continue;
    // The child list ends with a null pointer. Visible later climbs these parent links.
    for (host::ElementHeader** c = h->next_element; c != nullptr && *c != nullptr; ++c) (*c)->previous_element = h;
    if (h->element_type == host::ElementType::String) {
      auto* s = reinterpret_cast<host::StringElement*>(h);
      // One character more than the longest text leaves room for the closing zero. make_unique
      // clears the array, so the text starts empty, and the buffer stays put while g.texts grows.
      g.texts.push_back(std::make_unique<char[]>(static_cast<std::size_t>(s->max_string_length) + 1));
      s->string = g.texts.back().get();
    }
    // The stretch is noted by where it starts and measured after the additions: with 4 fills
    // already listed, an element with 2 variables gets first_fill 4 and fill_count 2.
    Input in{.element = i,
             .first_fill = static_cast<uint16_t>(g.fills.size()),
             .fill_count = 0,
             .first_step = static_cast<uint16_t>(g.steps.size()),
             .step_count = 0};
    const std::array<host::ModuleVar*, mirl::kMaxSources> vars = VariablesOf(h);
    for (int k = 0; k < mirl::kMaxSources; ++k) {
      host::ModuleVar* v = vars[static_cast<std::size_t>(k)];
      if (v == nullptr || v->id == host::kNoVariable) continue;
      // A variable outside the catalogue is listed too, with a negative row; its value is then
      // looked up by number at each update.
      g.fills.push_back({.var = v, .row = host::VariableIndex(v->id), .source = k});
    }
    AddSteps(h, g.steps);
    in.fill_count = static_cast<uint16_t>(g.fills.size() - in.first_fill);
    in.step_count = static_cast<uint16_t>(g.steps.size() - in.first_step);
    // An element with neither variables nor callbacks is left out, so BuildWalk makes no work for
    // it.
    if (in.fill_count > 0 || in.step_count > 0) g.inputs.push_back(in);
  }
}

// Goes over the gauges in passes: all are entered first, then each is installed and initialised in
// turn, and only then are they given the window. `first` limits the later passes to this call's
// gauges, so those from an earlier call are not installed twice.
void Host::Place(const std::vector<GaugePlacement>& gauges) {
  for (const GaugePlacement& p : gauges) {
    host::GaugeHeader* header = FindHeader(p.name);
    const mirl::PublishedTables* tables = TablesOf(header);
    if (header == nullptr || tables == nullptr) GaugeOrThrow(p.name); // throws, naming the nearest gauges
    // Gauges entered earlier in this same list are already in placed_, so a name given twice is
    // caught here as well.
    if (Placed(p.name)) throw Error("the gauge \"" + p.name + "\" is already on the panel");
    mirl::GaugeRow* definition = tables->row;
    PlacedGauge placed{header,
                       tables,
                       definition,
                       p.parameters,
                       p,
                       std::vector<std::array<double, mirl::kMaxSources>>(
                           static_cast<std::size_t>(std::max(definition->element_count, 0)))};
    placed_.push_back(std::move(placed));
  }
  // The parameter texts live in placed_, which no longer moves once every gauge is in.
  const std::size_t first = placed_.size() - gauges.size();
  for (std::size_t i = first; i < placed_.size(); ++i) placed_[i].header->parameters = placed_[i].parameters.c_str();
  // The module looks for its sound library where this host keeps its copy, if it has one.
  platform::SetDllDirectoryA(folder_.string().c_str());
  // As the simulator installs a gauge: query, install (the module's resources are its own file),
  // initialise; then every gauge meets the window.
  for (std::size_t i = first; i < placed_.size(); ++i) {
    PlacedGauge& g = placed_[i];
    Call(g, host::ServiceNumber::PreQuery);
    Call(g, host::ServiceNumber::PostQuery);
    Call(g, host::ServiceNumber::SetUp, reinterpret_cast<uintptr_t>(module_));
    InstallElements(g);
    // The walk keeps pointers into g.steps, so it can be built only once InstallElements has
    // finished adding to that list.
    BuildWalk(g);
    Call(g, host::ServiceNumber::Release, reinterpret_cast<uintptr_t>(module_));
    Call(g, host::ServiceNumber::PreInitialize);
    Call(g, host::ServiceNumber::PostInitialize);
  }
  for (std::size_t i = first; i < placed_.size(); ++i)
    Call(placed_[i], host::ServiceNumber::WindowHandover, main_window_);
}

// Works in passes too: every gauge leaves the window before the first one is shut down, and the
// host's pointers are taken out of the records last.
void Host::Unload() {
  for (PlacedGauge& g : placed_) Call(g, host::ServiceNumber::WindowLeft, main_window_);
  for (PlacedGauge& g : placed_) {
    Call(g, host::ServiceNumber::Shutdown);
    Call(g, host::ServiceNumber::PostKill);
  }
  for (PlacedGauge& g : placed_) {
    // The module's records outlive placed_, so pointers to the parameter texts and string buffers
    // are set to null before clear() frees what they point at.
    g.header->parameters = nullptr;
    g.surfaces.Release();
    for (int32_t i = 0; i < g.definition->element_count; ++i) {
      host::ElementHeader* h = g.tables->elements[i];
      if (h != nullptr && h->element_type == host::ElementType::String)
        reinterpret_cast<host::StringElement*>(h)->string = nullptr;
    }
  }
  placed_.clear();
}

bool Host::Placed(std::string_view gauge) const {
  return std::any_of(placed_.begin(), placed_.end(),
                     [&](const PlacedGauge& g) { return gauge == g.header->gauge_name; });
}

std::vector<std::string> Host::PlacedGauges() const {
  std::vector<std::string> names;
  for (const PlacedGauge& g : placed_) names.emplace_back(g.header->gauge_name);
  return names;
}

// For a single service: makes this host current and serves. RunFrame calls Serve directly, under
// one Active that covers all of its services.
void Host::Call(PlacedGauge& gauge, host::ServiceNumber service, uintptr_t extra) {
  Active active(this);
  Serve(gauge, service, extra);
}

void Host::Serve(PlacedGauge& gauge, host::ServiceNumber service, uintptr_t extra) {
  // A gauge without a callback gets no services, which is not an error.
  if (gauge.header->gauge_callback != nullptr)
    gauge.header->gauge_callback(gauge.header, static_cast<int32_t>(service), extra);
}

// One frame: the clock, waiting messages, ramps, the flight model and the systems come first, so
// that gauges see variables that belong to this frame's time. Every gauge then goes through update
// and generate before the first is drawn.
void Host::RunFrame() {
  double step = options_.frame_period_s;
  if (options_.frame_jitter_s > 0.0) {
    std::uniform_real_distribution<double> spread(-options_.frame_jitter_s, options_.frame_jitter_s);
    // A tenth of the period is the least a frame can take, so time still moves forward under large
    // jitter. With a period of 0.05 s and a draw of -0.055 s the sum is -0.005 s, and the step
    // becomes 0.005 s.
    step = std::max(step + spread(jitter_), options_.frame_period_s * 0.1);
  }
  time_s_ += step;
  os::HandleMessages();
  Set(host::Var::SimulationTime_s, time_s_);
  for (const Ramp& r : ramps_) {
    // The share of the ramp that has passed: 1 s into a 4 s ramp from 10 to 20 it is 0.25 and the
    // variable becomes 12.5. A duration of zero or less jumps to the end and avoids the division.
    const double f = r.duration_s <= 0.0 ? 1.0 : std::clamp((time_s_ - r.start_s) / r.duration_s, 0.0, 1.0);
    Set(r.variable, r.from + (r.to - r.from) * f);
  }
  // Finished ramps go only after the loop above, so the frame that ends a ramp still writes its
  // end value.
  std::erase_if(ramps_, [&](const Ramp& r) { return time_s_ >= r.start_s + r.duration_s; });
  if (options_.flight_model) {
    StepFlightModel(*this, step);
    // The systems change slowly beside the flight: stepped at most kSystemsRateHz, over the time
    // since their last step, however fast the frames come.
    systems_pending_s_ += step;
    // At 100 frames a second the pending time reaches 0.03 s after three frames, which is too
    // little; the fourth makes it 0.04 s, and the systems are stepped over all of that.
    if (systems_pending_s_ >= 1.0 / kSystemsRateHz - kSystemsSlack_s) {
      StepSystems(*this, systems_pending_s_);
      systems_pending_s_ = 0.0;
    }
  }
  // Services 6 to 11 to every gauge; the elements' updates come after the gauge's draw service,
  // whose drawing surfaces are taken as soon as it returns.
  {
    // Gauge callbacks may use the service table at any point in these loops, so the host stays
    // current across all of them.
    Active active(this);
    for (PlacedGauge& g : placed_) {
      Serve(g, host::ServiceNumber::PreUpdate);
      Serve(g, host::ServiceNumber::PostUpdate);
      Serve(g, host::ServiceNumber::PreGenerate);
      Serve(g, host::ServiceNumber::PostGenerate);
    }
    for (PlacedGauge& g : placed_) {
      // Surfaces are made ready just before the draw service, with the size the gauge was placed
      // at, for the gauge to draw into during the call.
      g.surfaces.Prepare(*g.definition, g.tables->elements, size_of_, g.placement.w, g.placement.h);
      Serve(g, host::ServiceNumber::PreDraw);
      g.surfaces.Take();
    }
    // Counted up before the updates, so that values set earlier in the frame carry a lower number
    // than the walk that first copies them.
    ++walk_;
    for (PlacedGauge& g : placed_) {
      UpdateElements(g);
      Serve(g, host::ServiceNumber::PostDraw);
    }
  }
  // Runs after the scope of Active has closed, when all gauges have finished the frame.
  if (options_.after_frame) options_.after_frame(*this);
}

// Goes by the clock, not by a frame count: 1 s at a period of 0.05 s takes 20 frames, while jitter
// can make it more or fewer. Zero or negative seconds run no frame.
void Host::Advance(double seconds, const std::function<void()>& after_each_frame) {
  const double end = time_s_ + seconds;
  // Half a frame of slack so that rounding never adds a frame.
  while (time_s_ + options_.frame_period_s * 0.5 < end) {
    // Kept for comparison because adding a small step to a very large double can leave it
    // unchanged.
    const double before = time_s_;
    RunFrame();
    if (after_each_frame) after_each_frame();
    // So late a clock that a frame no longer moves it would run for ever.
    if (!(time_s_ > before)) throw std::runtime_error("the simulation clock no longer advances at " + std::to_string(before) + " s");
  }
}

// Drops the records before the two given positions and keeps the rest: of 10 events with
// events_from 7, the last three remain, now numbered 0 to 2. A position past the end clears the
// list.
void Host::ForgetRecords(std::size_t events_from, std::size_t sounds_from) {
  // The journal's entries are indexes into the lists shortened below, so they cannot be kept.
  journal_.clear();
  setting_writes_.clear();
  fsuipc_.ClearTransactions();
  events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(std::min(events_from, events_.size())));
  sounds_.erase(sounds_.begin(), sounds_.begin() + static_cast<std::ptrdiff_t>(std::min(sounds_from, sounds_.size())));
}

// Moves the clock without running a frame. Ramps keep their start time, so the next frame judges
// them against the new clock.
void Host::SetTime(double seconds) {
  time_s_ = seconds;
  Set(host::Var::SimulationTime_s, time_s_);
}

// Flattens an element's fills and steps into one list of operations, so that a frame needs no
// nested look-ups. An operation with a variable is a fill, one without is a callback. They hold
// addresses in g.steps, g.values and filled_, so the walk must be built again if any of that
// storage is replaced.
void Host::BuildWalk(PlacedGauge& g) {
  g.walk.clear();
  for (const Input& in : g.inputs) {
    // Every variable of the element first, as the simulator refreshes them, then its updates.
    double* values = g.values[static_cast<std::size_t>(in.element)].data();
    for (int i = in.first_fill; i < in.first_fill + in.fill_count; ++i) {
      const Fill& f = g.fills[static_cast<std::size_t>(i)];
      // Without a row there is no address to copy from; the null tells UpdateElements to fetch the
      // value by number.
      g.walk.push_back({.var = f.var,
                        .from = f.row >= 0 ? &filled_[static_cast<std::size_t>(f.row)] : nullptr,
                        .row = f.row,
                        .step = nullptr,
                        .value = values + f.source});
    }
    for (int i = in.first_step; i < in.first_step + in.step_count; ++i) {
      const Step& s = g.steps[static_cast<std::size_t>(i)];
      // The result goes to the same column as the variable of that source. Steps follow the fills,
      // so where both exist the callback's number is what ValueOf reports.
      g.walk.push_back({.var = nullptr, .from = nullptr, .row = -1, .step = &s, .value = values + s.source});
    }
  }
  // Records just initialised hold their first value as the previous one too.
  g.fill_all_until = walk_ + 3;
}

void Host::UpdateElements(PlacedGauge& gauge) {
  const uint64_t walk = walk_;
  // Records installed after walk 10 are filled on walks 11 and 12 whatever their variables did,
  // because a variable that has long been still would otherwise be skipped and never reach them.
  const bool fill_all = walk < gauge.fill_all_until;
  for (const Op& op : gauge.walk) {
    if (host::ModuleVar* v = op.var) {
      // A catalogue variable is one copy from its row, as in the module's own look-ups; none when
      // the record holds it already as its value and its previous one.
      const Filled* from = op.from;
      // A value changed after walk 10 is copied on walk 11, and on walk 12 so that var_old catches
      // up. From walk 13 on it is skipped, as 10 + 3 <= 13.
      if (from != nullptr && !fill_all && changed_walk_[static_cast<std::size_t>(op.row)] + 3 <= walk) continue;
      Filled other;
      // A variable outside the catalogue has no change mark, so it is copied on every walk.
      if (from == nullptr) from = &(other = ValueFor(op.row, v->id));
      v->var_type = from->type;
      // The old value has to be saved before the next line replaces it.
      v->var_old = v->var_value;
      v->var_value = from->value;
      *op.value = from->number;
    } else {
      double value = 0.0;
      if (RunStep(*op.step, value)) *op.value = value;
    }
  }
}

// Meant for writing: a number outside the catalogue gets an entry at its first use. Find is the
// counterpart for reading and adds nothing.
Host::Stored& Host::StoredFor(int32_t number) {
  const int row = host::VariableIndex(number);
  return row < 0 ? other_variables_[number] : variables_[static_cast<std::size_t>(row)];
}

const Host::Stored* Host::Find(int32_t number) const {
  const int row = host::VariableIndex(number);
  if (row >= 0) return &variables_[static_cast<std::size_t>(row)];
  const auto it = other_variables_.find(number);
  return it == other_variables_.end() ? nullptr : &it->second;
}

// Stores the number and refreshes the copy that gauges read. Numbers outside the catalogue have no
// such copy; ValueFor reads their stored value directly. A NaN never equals itself, so setting it
// again is always treated as a change.
void Host::Set(int32_t number, double value) {
  Stored& stored = StoredFor(number);
  // Most variables the systems write each frame keep their value: nothing to fill again.
  if (stored.real == value) return;
  stored.real = value;
  if (const int row = host::VariableIndex(number); row >= 0) Refill(static_cast<std::size_t>(row));
}

void Host::SetText(host::Var var, std::string text) {
  StoredFor(host::Number(var)).text = std::move(text);
  // Needed even for a text of the same length: assigning can move the characters, and the filled
  // form points at them. It also marks the row as changed.
  if (const int row = host::VariableIndex(var); row >= 0) Refill(static_cast<std::size_t>(row));
}

double Host::Get(int32_t number) const {
  const Stored* s = Find(number);
  // A variable that was never set and is not in the catalogue reads as 0.
  return s == nullptr ? 0.0 : s->real;
}

std::string Host::GetText(host::Var var) const {
  const Stored* s = Find(host::Number(var));
  return s == nullptr ? std::string() : s->text;
}

void Host::StartRamp(host::Var var, double to, double duration_s) { StartRamp(host::Number(var), to, duration_s); }

// A variable has at most one ramp: a new one replaces the old and starts from the value reached so
// far. Nothing is written until the next frame.
void Host::StartRamp(int32_t number, double to, double duration_s) {
  std::erase_if(ramps_, [&](const Ramp& r) { return r.variable == number; });
  ramps_.push_back({number, Get(number), to, time_s_, duration_s});
}

// The single place where a stored value becomes what the module sees. It must run after each
// change to a catalogue variable, or look-ups and updates go on giving the old one.
void Host::Refill(std::size_t row) {
  const Stored& s = variables_[row];
  Filled& f = filled_[row];
  // This mark makes UpdateElements copy the row again on its coming walks.
  changed_walk_[row] = walk_;
  f.value = {};
  // Each kind in the form the simulator gives such variables: reals as doubles, whole numbers as
  // signed 32-bit words, texts as a pointer to the text.
  switch (host::kVariables[row].kind) {
    case host::VarKind::Real:
      f.type = host::VarType::Float64;
      f.value.n = s.real;
      f.number = f.value.n;
      break;
    case host::VarKind::Integer:
      f.type = host::VarType::SInt32;
      // The fraction is cut off, so 2.9 becomes 2, and 3e9 is held at 2147483647. NaN and the
      // infinities become 0, as converting them would be undefined.
      f.value.e = std::isfinite(s.real) ? static_cast<int32_t>(std::clamp(s.real, -2147483648.0, 2147483647.0)) : 0;
      f.number = f.value.e;
      break;
    case host::VarKind::Text:
      f.type = host::VarType::Pointer;
      // The pointer leads into the stored text itself, so it holds only until the text is next
      // assigned.
      f.value.p = const_cast<char*>(s.text.c_str());
      f.number = 0.0;
      break;
  }
}

// Gives the filled form for any number. One outside the catalogue always comes as a double, and as
// 0.0 if it was never set.
Host::Filled Host::ValueFor(int row, int32_t number) const {
  if (row >= 0) return filled_[static_cast<std::size_t>(row)];
  Filled f{host::VarType::Float64, {}, 0.0};
  const auto it = other_variables_.find(number);
  f.value.n = it == other_variables_.end() ? 0.0 : it->second.real;
  f.number = f.value.n;
  return f;
}

// The event is recorded before its effects run, so whatever they record in turn comes later in the
// journal.
void Host::Trigger(int32_t event, int32_t value) {
  events_.push_back({time_s_, event, value});
  journal_.push_back({RecordKind::Event, events_.size() - 1});
  ApplyEventEffect(*this, event, value);
  SystemsEvent(*this, event, value);
}

// Says where the variable lives and in which form it comes; its value is the current one. A number
// the host does not know gets no place and no form, and reads as nothing.
void Host::ServiceInitializeVar(host::ModuleVar* variable) {
  Host* host = current;
  // Without a current host there is nothing to read from, so a call made outside Active leaves the
  // record as it was.
  if (host == nullptr || variable == nullptr) return;
  const int row = host::VariableIndex(variable->id);
  const Filled f = host->ValueFor(row, variable->id);
  // The address is that of the filled row itself, so a module reading through it sees later
  // changes without another call. A number outside the catalogue gets a null address.
  variable->var_ptr = row >= 0 ? &host->filled_[static_cast<std::size_t>(row)].value : nullptr;
  variable->var_type = f.type;
  variable->var_value = f.value;
  variable->var_old = f.value;
}

// The module's most frequent call: a catalogue variable's value is one copy from its row. The form
// stays what initialisation said: a record that was never initialised keeps no form, as on the
// simulator.
void Host::ServiceLookup(host::ModuleVar* variable) {
  Host* host = current;
  if (host == nullptr || variable == nullptr) return;
  const int row = host::VariableIndex(variable->id);
  // After the look-up the record holds two values in a row: a variable read as 5 and then as 7 has
  // 5 as old and 7 as current.
  variable->var_old = variable->var_value;
  variable->var_value =
      row >= 0 ? host->filled_[static_cast<std::size_t>(row)].value : host->ValueFor(row, variable->id).value;
}

uint32_t Host::ServiceTrigger(uint32_t event, uint32_t value) {
  // The event's value is the module's signed word, bit for bit.
  if (current != nullptr) current->Trigger(static_cast<int32_t>(event), static_cast<int32_t>(value));
  return 0;
}

// The only named variable this host publishes is the GPS block; any other name finds nothing.
void Host::ServiceInitializeVarByName(host::ModuleVar* variable, const char* name) {
  if (variable == nullptr) return;
  *variable = {};
  if (current == nullptr || name == nullptr || std::string_view(name) != host::gps::kBlockName) return;
  // The address appears both as the place and as the value. The module may keep it, which is why
  // the block must not move while the host lives.
  variable->var_ptr = current->gps_.Block();
  variable->var_type = host::VarType::Pointer;
  variable->var_value.p = variable->var_ptr;
}

Host::PlacedGauge& Host::PlacedOrThrow(std::string_view gauge) {
  // The search is written once, in the const version. The gauge belongs to this non-const host, so
  // taking the const off again is allowed.
  return const_cast<PlacedGauge&>(std::as_const(*this).PlacedOrThrow(gauge));
}

// Finds a gauge on the panel or throws, with a different message for a gauge the module lacks and
// for one that is merely not placed.
const Host::PlacedGauge& Host::PlacedOrThrow(std::string_view gauge) const {
  for (const PlacedGauge& g : placed_) {
    if (gauge == g.definition->name) return g;
  }
  GaugeOrThrow(gauge); // a gauge the module does not have at all: names the nearest
  // A short panel is listed; a long one only counted.
  constexpr std::size_t kListedAtMost = 8;
  std::string placed = " (the panel has " + Count(static_cast<long long>(placed_.size()), "gauge");
  for (std::size_t i = 0; i < placed_.size() && placed_.size() <= kListedAtMost; ++i)
    placed += (i == 0 ? ": \"" : ", \"") + std::string(placed_[i].definition->name) + "\"";
  throw Error("the gauge \"" + std::string(gauge) + "\" is not on the panel" + placed + ")");
}

// The index serves for the definition's rows, the published records and the gauge's values alike.
// If two elements share a name, the first is meant.
int Host::ElementIndex(const PlacedGauge& gauge, std::string_view element) const {
  for (int32_t i = 0; i < gauge.definition->element_count; ++i) {
    const char* name = gauge.definition->elements[i].name;
    if (name != nullptr && element == name) return i;
  }
  throw Error("the gauge \"" + std::string(gauge.definition->name) + "\" has no element \"" + std::string(element) +
              "\"" + NearestNamesText(element, ElementNames(gauge.definition->name)) + " (mirl-sim gauges \"" +
              gauge.definition->name + "\" lists them all)");
}

const mirl::GaugeRow& Host::GaugeOrThrow(std::string_view gauge) const {
  if (const mirl::GaugeRow* g = FindGauge(gauge)) return *g;
  // Collected only on failure, to suggest names close to the one asked for.
  std::vector<std::string> names;
  for (host::GaugeHeader* const* g = linkage_->gauges; *g != nullptr; ++g)
    names.emplace_back((*g)->gauge_name ? (*g)->gauge_name : "");
  throw Error("the module has no gauge named \"" + std::string(gauge) + "\"" + NearestNamesText(gauge, names) +
              " (mirl-sim gauges lists them all)");
}

std::vector<std::string> Host::ElementNames(std::string_view gauge) const {
  const mirl::GaugeRow& g = GaugeOrThrow(gauge);
  std::vector<std::string> names;
  // Nameless elements are kept as empty texts, so a place in the list is also the element's index.
  for (int32_t i = 0; i < g.element_count; ++i) names.emplace_back(g.elements[i].name ? g.elements[i].name : "");
  return names;
}

// Lists only the child areas, up to the end mark or the count, whichever comes first. Unlike the
// element names, a place in this list need not be the area's index.
std::vector<std::string> Host::AreaNames(std::string_view gauge) const {
  const mirl::GaugeRow& g = GaugeOrThrow(gauge);
  std::vector<std::string> names;
  for (int32_t i = 0; i < g.mouse_area_count && g.mouse_areas != nullptr; ++i) {
    const mirl::MouseAreaRow& a = g.mouse_areas[i];
    if (a.kind == mirl::MouseAreaKind::EndList) break;
    if (a.kind == mirl::MouseAreaKind::Child) names.emplace_back(a.name ? a.name : "");
  }
  return names;
}

const mirl::ElementRow& Host::Element(std::string_view gauge, std::string_view element) const {
  const PlacedGauge& g = PlacedOrThrow(gauge);
  return g.definition->elements[ElementIndex(g, element)];
}

std::string Host::TextOf(std::string_view gauge, std::string_view element) const {
  const PlacedGauge& g = PlacedOrThrow(gauge);
  const host::ElementHeader* h = g.tables->elements[ElementIndex(g, element)];
  if (h == nullptr || h->element_type != host::ElementType::String)
    throw Error("the element \"" + std::string(element) + "\" of \"" + std::string(gauge) + "\" shows no text");
  const auto* s = reinterpret_cast<const host::StringElement*>(h);
  // The read is held to the longest text the element declares, so text that fills its space
  // without a closing zero is still read correctly.
  return s->string == nullptr ? std::string() : std::string(s->string, strnlen(s->string, s->max_string_length));
}

bool Host::Visible(std::string_view gauge, std::string_view element) const {
  const PlacedGauge& g = PlacedOrThrow(gauge);
  const host::ElementHeader* h = g.tables->elements[ElementIndex(g, element)];
  // An element is drawn only when it and every ancestor are shown; the guard stops a looped tree.
  for (int32_t depth = 0; h != nullptr && depth <= g.definition->element_count; ++depth) {
    // One hidden ancestor is enough to hide everything below it, whatever the flags of the element
    // itself.
    if (h->image_flags & host::ImageHidden) return false;
    h = h->previous_element;
  }
  return true;
}

// Reports what the last walk left for one source of an element: the callback's result if there is
// one, otherwise the variable's number. Before the gauge's first walk it is 0.
double Host::ValueOf(std::string_view gauge, std::string_view element, int source) const {
  const PlacedGauge& g = PlacedOrThrow(gauge);
  if (source < 0 || source >= mirl::kMaxSources) throw Error("an element has sources 0 to 2 only");
  return g.values[static_cast<std::size_t>(ElementIndex(g, element))][static_cast<std::size_t>(source)];
}

namespace {
// Gives the row of the first area with this name, or -1. Any kind of named area counts here, not
// just the child areas that AreaNames lists.
int AreaIndex(const mirl::GaugeRow& g, std::string_view area) {
  for (int32_t i = 0; i < g.mouse_area_count && g.mouse_areas != nullptr; ++i) {
    const mirl::MouseAreaRow& a = g.mouse_areas[i];
    if (a.kind == mirl::MouseAreaKind::EndList) break;
    if (a.name != nullptr && area == a.name) return i;
  }
  return -1;
}
} // namespace

const mirl::MouseAreaRow& Host::Area(std::string_view gauge, std::string_view area) const {
  const PlacedGauge& g = PlacedOrThrow(gauge);
  const int i = AreaIndex(*g.definition, area);
  if (i < 0)
    throw Error("the gauge \"" + std::string(gauge) + "\" has no mouse area \"" + std::string(area) + "\"" +
                NearestNamesText(area, AreaNames(gauge)) + " (mirl-sim gauges \"" + std::string(gauge) +
                "\" lists them all)");
  return g.definition->mouse_areas[i];
}

// Reads the published row of the definition, where Takes reads the rectangle installed in the
// gauge header. Any button other than the left counts as the right one.
bool TakesButton(const mirl::MouseAreaRow& a, Button button) {
  return (a.mouse_flags & (button == Button::Left ? host::MouseLeftClick : host::MouseRightClick)) != 0;
}

namespace {
bool Takes(const host::MouseRect& r, Button button) {
  return (r.mouse_flags & (button == Button::Left ? host::MouseLeftClick : host::MouseRightClick)) != 0;
}
} // namespace

// The first area that contains the point wins, so earlier rows cover later ones. The far edges are
// outside: an area at x 10 with width 5 takes 10 to 14.
mirl::MouseAreaRow* HitTest(const mirl::GaugeRow& g, int x, int y) {
  for (int32_t i = 0; i < g.mouse_area_count && g.mouse_areas != nullptr; ++i) {
    mirl::MouseAreaRow& a = g.mouse_areas[i];
    if (a.kind == mirl::MouseAreaKind::EndList) break;
    if (a.kind == mirl::MouseAreaKind::Child && x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return &a;
  }
  return nullptr;
}

// Follows the same rule on the installed rectangles and gives an index, or -1 when nothing is hit
// or there is no list. The list has no count, so it must close with an EndOfList entry.
int HitTest(const host::MouseRect* rects, int x, int y) {
  for (int i = 0; rects != nullptr && rects[i].rect_type != host::MouseRectType::EndOfList; ++i) {
    const host::MouseRect& r = rects[i];
    const host::PixBox& b = r.relative_box;
    if (r.rect_type == host::MouseRectType::Child && x >= b.x && x < b.x + b.size_x && y >= b.y && y < b.y + b.size_y)
      return i;
  }
  return -1;
}

// Presses an area by name the way a user would, at its centre, and throws if the press would not
// reach it. The index found among the definition's areas is used on the installed rectangles, so
// both must be in the same order.
void Host::Click(std::string_view gauge, std::string_view area, Button button) {
  PlacedGauge& g = PlacedOrThrow(gauge);
  const int target = AreaIndex(*g.definition, area);
  if (target < 0) Area(gauge, area); // throws, naming the nearest areas
  const host::MouseRect* rects = g.header->mouse_rect;
  const host::PixBox& box = rects[target].relative_box;
  // Whole-number halving: an area at x 10 with size 5 is pressed at 12.
  const int cx = box.x + box.size_x / 2, cy = box.y + box.size_y / 2;
  const int hit = HitTest(rects, cx, cy);
  // An earlier area lying over the centre would take the press, so this throws and names it
  // instead of working the wrong control.
  if (hit != target) {
    const char* name = hit >= 0 ? g.definition->mouse_areas[hit].name : nullptr;
    throw Error("a click at the centre (" + std::to_string(cx) + "," + std::to_string(cy) + ") of \"" +
                std::string(area) + "\" lands on " + (name ? "\"" + std::string(name) + "\"" : std::string("nothing")));
  }
  if (!Takes(rects[target], button))
    throw Error("the area \"" + std::string(area) + "\" takes no " + (button == Button::Left ? "left" : "right") + " click");
  Dispatch(g, hit, cx, cy, button);
}

// Presses at a point and throws only if the gauge is not on the panel. False means that nothing
// was hit or that the topmost area does not take the button; areas beneath it are not tried.
bool Host::ClickAt(std::string_view gauge, int x, int y, Button button) {
  PlacedGauge& g = PlacedOrThrow(gauge);
  const int hit = HitTest(g.header->mouse_rect, x, y);
  if (hit < 0 || !Takes(g.header->mouse_rect[hit], button)) return false;
  Dispatch(g, hit, x, y, button);
  return true;
}

void Host::Dispatch(PlacedGauge& g, int rect, int x, int y, Button button) {
  Active active(this);
  host::MouseRect& r = g.header->mouse_rect[rect];
  // The mouse function gets the point relative to its own area: a press at x 112 in an area that
  // starts at 100 arrives as 12.
  host::PixPoint where{x - r.relative_box.x, y - r.relative_box.y};
  // A mouse function takes precedence, and the event is sent only if there is none. An area with
  // neither lets the press pass without effect.
  if (r.mouse_function != nullptr) {
    r.mouse_function(&where, button == Button::Left ? host::MouseLeftClick : host::MouseRightClick);
  } else if (r.event_id != 0) {
    Trigger(r.event_id, 0);
  }
}

// The name is compared exactly as the module passes it to the load call, path and ending included,
// not in the short form of SoundName.
void Host::FailSoundLoad(std::string_view file) { failing_loads_.emplace_back(file); }

// Sets the count for this file and replaces an earlier one, so a count of 0 ends the failures.
void Host::FailNextPlays(std::string_view file, int count) { failing_plays_[std::string(file)] = count; }

int32_t Host::SoundLoad(void* context, int32_t handle, const char* file) {
  auto* self = static_cast<Host*>(context);
  const std::string f = file ? file : "";
  bool ok = std::find(self->failing_loads_.begin(), self->failing_loads_.end(), f) == self->failing_loads_.end();
  // A load set to fail never reaches the real output. Without an output every other load counts as
  // done.
  if (const SoundBackend* out = self->options_.sound_output; ok && out != nullptr && out->load != nullptr)
    ok = out->load(out->context, handle, f.c_str()) == 1;
  // Only a successful load ties the handle to its file; a play on a handle never tied to one is
  // recorded as failed.
  if (ok) self->sound_files_[handle] = f;
  self->sounds_.push_back({self->time_s_, SoundOp::Load, SoundName(f), f, 0, ok});
  self->journal_.push_back({RecordKind::Sound, self->sounds_.size() - 1});
  return ok ? 1 : 0;
}

int32_t Host::SoundPlay(void* context, int32_t handle) {
  auto* self = static_cast<Host*>(context);
  const auto it = self->sound_files_.find(handle);
  const std::string f = it == self->sound_files_.end() ? std::string() : it->second;
  bool ok = it != self->sound_files_.end();
  // Only plays of a known handle use up the count: with 2 set, two plays fail and the third goes
  // through.
  if (auto fail = self->failing_plays_.find(f); ok && fail != self->failing_plays_.end() && fail->second > 0) {
    --fail->second;
    ok = false;
  }
  if (const SoundBackend* out = self->options_.sound_output; ok && out != nullptr && out->play != nullptr)
    out->play(out->context, handle);
  self->sounds_.push_back({self->time_s_, SoundOp::Play, SoundName(f), f, 0, ok});
  self->journal_.push_back({RecordKind::Sound, self->sounds_.size() - 1});
  return ok ? 1 : 0;
}

// The volume is passed to the output even for an unknown handle, but the record then has no file
// name and is marked as failed.
void Host::SoundVolume(void* context, int32_t handle, int32_t volume) {
  auto* self = static_cast<Host*>(context);
  const auto it = self->sound_files_.find(handle);
  const std::string f = it == self->sound_files_.end() ? std::string() : it->second;
  if (const SoundBackend* out = self->options_.sound_output; out != nullptr && out->volume != nullptr)
    out->volume(out->context, handle, volume);
  self->sounds_.push_back({self->time_s_, SoundOp::Volume, SoundName(f), f, volume, it != self->sound_files_.end()});
  self->journal_.push_back({RecordKind::Sound, self->sounds_.size() - 1});
}

void Host::SoundRelease(void* context, int32_t handle) {
  auto* self = static_cast<Host*>(context);
  const auto it = self->sound_files_.find(handle);
  const std::string f = it == self->sound_files_.end() ? std::string() : it->second;
  if (const SoundBackend* out = self->options_.sound_output; out != nullptr && out->release != nullptr)
    out->release(out->context, handle);
  self->sounds_.push_back({self->time_s_, SoundOp::Release, SoundName(f), f, 0, it != self->sound_files_.end()});
  self->journal_.push_back({RecordKind::Sound, self->sounds_.size() - 1});
  // Erased last, since `it` is still needed for the record above and is invalid after this.
  if (it != self->sound_files_.end()) self->sound_files_.erase(it);
}

std::vector<std::string> Host::StateNames() const {
  std::vector<std::string> names;
  int32_t count = 0;
  // Without the probes entry the count stays 0 and the list comes out empty.
  const host::StateProbe* probes = probes_ ? probes_(&count) : nullptr;
  for (int32_t i = 0; i < count; ++i) names.emplace_back(probes[i].name);
  return names;
}

// Reads one value of the module's state as text, by a name such as "fuel" or "fuel[3]". Unknown
// names, bad indexes and types with no text form all give nothing, without saying which it was.
std::optional<std::string> Host::ProbeState(std::string_view name) const {
  if (probes_ == nullptr) return std::nullopt;
  std::string_view base = name;
  int32_t index = -1;
  if (const auto open = name.find('['); open != std::string_view::npos && name.back() == ']') {
    base = name.substr(0, open);
    const std::string digits(name.substr(open + 1, name.size() - open - 2));
    char* end = nullptr;
    const long n = std::strtol(digits.c_str(), &end, 10);
    // The upper limit keeps the number inside int32_t; the probe's own count is checked further
    // down.
    if (digits.empty() || *end != '\0' || n < 0 || n > 1000000) return std::nullopt;
    index = static_cast<int32_t>(n);
  }
  int32_t count = 0;
  const host::StateProbe* probes = probes_(&count);
  for (int32_t i = 0; i < count; ++i) {
    const host::StateProbe& p = probes[i];
    if (base != p.name) continue;
    // Without an index only a probe with a single number can be read. Texts and message lists need
    // an index even when they hold just one entry.
    if (index >= p.count || (index < 0 && p.count != 1 && p.type != host::StateType::Text)) return std::nullopt;
    // Entries lie `stride` bytes apart, so index 3 with a stride of 16 starts 48 bytes in. No
    // index, held as -1, is taken as the first entry.
    const auto* at = static_cast<const char*>(p.address) + static_cast<std::size_t>(std::max(index, 0)) * p.stride;
    char buffer[64];
    switch (p.type) {
      case host::StateType::Int: return std::to_string(*reinterpret_cast<const int32_t*>(at));
      case host::StateType::Int16: return std::to_string(*reinterpret_cast<const int16_t*>(at));
      case host::StateType::Double:
        // Ten significant digits: a third reads as 0.3333333333, so the text does not carry a
        // double's full precision.
        std::snprintf(buffer, sizeof buffer, "%.10g", *reinterpret_cast<const double*>(at));
        return std::string(buffer);
      case host::StateType::Text:
        if (index < 0) return std::nullopt;
        return std::string(at, strnlen(at, p.stride));
      case host::StateType::MessageList: {
        if (index < 0) return std::nullopt;
        // Each entry begins with its text buffer.
        return std::string(at, strnlen(at, p.stride));
      }
      case host::StateType::Record: return std::nullopt;
    }
  }
  return std::nullopt;
}

// Gives the module's own memory, not a copy, so the address is good only while the module is
// loaded. The outputs may be null, and they are left alone when the name is unknown.
void* Host::StateArray(std::string_view name, uint32_t* stride, int32_t* count) const {
  if (probes_ == nullptr) return nullptr;
  int32_t n = 0;
  const host::StateProbe* probes = probes_(&n);
  for (int32_t i = 0; i < n; ++i) {
    const host::StateProbe& p = probes[i];
    if (name != p.name) continue;
    if (stride != nullptr) *stride = p.stride;
    if (count != nullptr) *count = p.count;
    return p.address;
  }
  return nullptr;
}

bool Host::ResetCockpit() {
  if (reset_ == nullptr) return false;
  reset_();
  return true;
}

// Writes straight into the module's memory, for single numbers only. It gives false for unknown
// names, arrays and types that are not numbers.
bool Host::SetState(std::string_view name, double value) {
  // Infinite values and NaN are refused here because clamp lets a NaN through, and converting one
  // to a whole number is undefined.
  if (probes_ == nullptr || !std::isfinite(value)) return false;
  int32_t count = 0;
  const host::StateProbe* probes = probes_(&count);
  for (int32_t i = 0; i < count; ++i) {
    const host::StateProbe& p = probes[i];
    if (name != p.name || p.count != 1) continue;
    // Whole numbers are held to the range of their type and then cut: 40000 into an Int16 becomes
    // 32767, and 2.9 becomes 2.
    switch (p.type) {
      case host::StateType::Int:
        *static_cast<int32_t*>(p.address) = static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
        return true;
      case host::StateType::Int16:
        *static_cast<int16_t*>(p.address) = static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
        return true;
      case host::StateType::Double: *static_cast<double*>(p.address) = value; return true;
      default: return false;
    }
  }
  return false;
}

void Host::SettingObserver(void* context, const char*, const char*, const char* key, const char* value) {
  auto* self = static_cast<Host*>(context);
  // PutSetting turns recording off around the host's own writes, so the list holds only what
  // others wrote.
  if (!self->recording_settings_) return;
  self->setting_writes_.push_back({self->time_s_, key ? key : "", value ? value : ""});
  self->journal_.push_back({RecordKind::Setting, self->setting_writes_.size() - 1});
}

fs::path Host::SettingsFile() const { return simulator_folder_ / "Gauges" / "Corvel Gauge Config.cfg"; }

std::optional<std::string> Host::Setting(const std::string& key) const {
  // Handed in as the default, so that a key that is absent can be told from one whose value is
  // empty. The buffer holds values of up to 255 characters.
  constexpr const char* kMissing = "\x01missing";
  char text[256];
  platform::GetPrivateProfileStringA("Mirl", key.c_str(), kMissing, text, sizeof text, SettingsFile().string().c_str());
  if (std::strcmp(text, kMissing) == 0) return std::nullopt;
  return std::string(text);
}

void Host::PutSetting(const std::string& key, const std::string& value) {
  recording_settings_ = false;
  const int32_t ok =
      platform::WritePrivateProfileStringA("Mirl", key.c_str(), value.c_str(), SettingsFile().string().c_str());
  // Turned on again before the result is tested, so that a failed write does not leave recording
  // off when the exception leaves.
  recording_settings_ = true;
  if (!ok) throw Error("cannot write the key \"" + key + "\" into " + SettingsFile().string());
}

// Holds a key down until ReleaseKey or the destructor lets it go. Pressing a key that is already
// held sends nothing.
void Host::PressKey(std::string_view key) {
  const uint8_t code = platform::KeyCode(key);
  if (code == 0) throw Error("the keyboard has no key named \"" + std::string(key) + "\"");
  if (KeyDown(key)) return;
  // Noted before the message goes out, so a module that reads the keyboard on receiving it already
  // finds the key down.
  keys_down_.emplace_back(key);
  if (!os::SendKey(main_window_, code, true))
    throw Error("the key " + std::string(key) + " did not reach the keyboard");
}

void Host::ReleaseKey(std::string_view key) {
  if (!KeyDown(key)) return;
  // Taken off the list before the message goes out, for the same reason as in PressKey.
  std::erase(keys_down_, std::string(key));
  if (!os::SendKey(main_window_, platform::KeyCode(key), false))
    throw Error("the release of " + std::string(key) + " did not reach the keyboard");
}

bool Host::KeyDown(std::string_view key) const {
  return std::find(keys_down_.begin(), keys_down_.end(), key) != keys_down_.end();
}

// Every attempt is counted, refused ones too. Faults that concern only the reading of keys let the
// keyboard be acquired as usual.
platform::HRESULT Host::KeyboardAcquire(void* context) {
  auto* self = static_cast<Host*>(context);
  ++self->keyboard_acquisitions_;
  switch (self->keyboard_fault_) {
    case KeyboardFault::AcquireRefused: return platform::DIERR_OTHERAPPHASPRIO;
    case KeyboardFault::InputLost: return platform::DIERR_INPUTLOST;
    default: return platform::DI_OK;
  }
}

platform::HRESULT Host::KeyboardState(void* context, uint8_t* keys, uint32_t size) {
  auto* self = static_cast<Host*>(context);
  ++self->keyboard_reads_;
  switch (self->keyboard_fault_) {
    case KeyboardFault::InputLost: return platform::DIERR_INPUTLOST;
    case KeyboardFault::Garbage:
      // The noise comes from a generator seeded by the options, so a run with the same seed and
      // the same reads gets the same bytes.
      for (uint32_t i = 0; i < size; ++i) keys[i] = static_cast<uint8_t>(self->keyboard_noise_());
      return platform::DI_OK;
    default: break;
  }
  // Only the keys held down are written; the other bytes stay as the caller passed them.
  for (const std::string& name : self->keys_down_) {
    const uint8_t code = platform::KeyCode(name);
    // A buffer too short for a key's code goes without that key, so nothing is written past its
    // end.
    if (code < size) keys[code] = platform::kKeyDown;
  }
  return platform::DI_OK;
}

// One row for each element, in the order of ElementNames, with a column for each source. The
// reference leads into the placed gauge, so it ends with Unload.
const std::vector<std::array<double, mirl::kMaxSources>>& Host::ElementValues(std::string_view gauge) const {
  return PlacedOrThrow(gauge).values;
}

const SurfacePicture* Host::SurfaceOf(std::string_view gauge, int element) const {
  return PlacedOrThrow(gauge).surfaces.Picture(element);
}

std::optional<host::DibView> Host::Bitmap(int32_t id) const {
  uint32_t size = 0;
  const uint8_t* bytes = os::BitmapResource(module_, id, size);
  host::DibView dib;
  // A resource that ReadDib cannot read as a bitmap gives nothing instead of an error.
  if (!host::ReadDib(bytes, size, dib)) return std::nullopt;
  return dib;
}

render::Size Host::BitmapSize(int32_t id) const {
  const std::optional<host::DibView> b = Bitmap(id);
  return b ? render::Size{b->width, b->height} : render::Size{};
}

} // namespace simhost
