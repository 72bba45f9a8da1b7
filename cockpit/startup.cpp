#include "cockpit/startup.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

#include "guidance/efis.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "module/numeric.h"
#include "module/settings.h"
#include "module/sound_bank.h"

namespace mirl {
namespace {

// One key the start reads: where its value goes, its default, and what follows from it at once.
struct LoadedKey {
  const char* key = nullptr;
  void (*assign)(int32_t) = nullptr;
  int32_t fallback = 0;
  int order = 0;
  void (*then)() = nullptr;
};

int32_t soundVolume = 0; // handed to the sound bank, not kept
void ApplySoundVolume() { SetSoundVolume(soundVolume); }

// Keys whose value takes effect beyond the variable it sets.
struct Follow {
  std::string_view key;
  void (*then)();
};
constexpr Follow kFollows[] = {
    {.key = "NDmode", .then = guidance::ApplyNdMode},
    {.key = "NDrange", .then = guidance::ApplyNdRange},
};

constexpr void (*FollowOf(std::string_view key))() {
  for (const Follow& f : kFollows) {
    if (f.key == key) return f.then;
  }
  return nullptr;
}

// Integers, and enums that hold one, are what a settings key keeps.
template <typename T>
constexpr bool kKeepsInteger = std::is_same_v<T, int32_t> || (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t));

// Inside a template, so that a row of another type (a text array) is never compiled as assigned.
template <typename T, typename V>
void KeepInteger(T& target, V v) {
  if constexpr (kKeepsInteger<T>) target = static_cast<T>(v);
}

template <typename T, typename V>
constexpr LoadedKey Row(const char* key, void (*assign)(int32_t), V initial, int order) {
  if constexpr (kKeepsInteger<T>) {
    return {
        .key = key, .assign = assign, .fallback = static_cast<int32_t>(initial), .order = order, .then = FollowOf(key)};
  } else {
    return {}; // the table's check below keeps keys on integer rows
  }
}

// The sound volume is read at its place among the keys but handed on, not kept in the state.
constexpr int kSoundVolumeOrder = 28;

constexpr int kStateKeyCount = 0
#define STATE(name, type, initial, owner, key, order) +(std::string_view(key).empty() ? 0 : 1)
#define STATE_ARRAY(name, type, extent, owner)
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
    ;

// Every row with a settings key, then sorted into the order the start reads them.
constexpr auto MakeLoadedKeys() {
  std::array<LoadedKey, kStateKeyCount + 1> keys{};
  std::size_t n = 0;
#define STATE(name, type, initial, owner, key, order)                                                 \
  static_assert(std::string_view(key).empty() || kKeepsInteger<type>, "settings keys hold integers"); \
  if (!std::string_view(key).empty())                                                                 \
    keys[n++] = Row<type>(                                                                            \
        key, [](auto v) { KeepInteger(State.name, v); }, initial, order);
#define STATE_ARRAY(name, type, extent, owner)
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
  keys[n++] = {.key = "SoundVolume",
               .assign = [](int32_t v) { soundVolume = v; },
               .fallback = 0,
               .order = kSoundVolumeOrder,
               .then = ApplySoundVolume};
  std::sort(keys.begin(), keys.end(), [](const LoadedKey& a, const LoadedKey& b) { return a.order < b.order; });
  return keys;
}

constexpr auto kLoadedKeys = MakeLoadedKeys();

constexpr bool OrdersCountFromOne() {
  for (std::size_t i = 0; i < kLoadedKeys.size(); ++i) {
    if (kLoadedKeys[i].order != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(OrdersCountFromOne(), "the load orders of the settings keys are 1, 2, 3 ... each once");

} // namespace

void LoadSettings() {
  for (const LoadedKey& k : kLoadedKeys) {
    k.assign(ReadSettingInt(k.key, k.fallback));
    if (k.then) k.then();
  }

  // The chronometer resumes where it stood when the last flight was saved.
  if (State.ChronoMode != Chronometer::Reset) State.ChronoStart = SimulationTime() - ReadSettingInt("ChronoValue", 0);

  for (const Door& door : Doors()) {
    if (ReadSettingInt(door.key, 0) != TruncateToInt(Real(door.position))) Send(door.toggle);
  }
}

void StartAndPeriodicSave() {
  // Until the interface module has told us the simulator folder, try again every frame.
  if (!SettingsAvailable()) BuildSettingsPath();
  if (!State.StartupDone && SettingsAvailable()) {
    LoadSettings();
    State.StartupDone = 1;
  }
  const double now = SimulationTime();
  if (State.AutosaveTime == 0.0) State.AutosaveTime = now;
  // A clock that jumps back (a reloaded flight) only delays the next save.
  if (State.AutosaveTime + kAutosavePeriod_s < now) {
    PeriodicSave();
    State.AutosaveTime = now;
  }
}

} // namespace mirl
