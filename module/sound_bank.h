// The thirteen sounds of the cockpit, played through the outside sound library by entry number.
#pragma once

#include <cstdint>

namespace mirl {

enum class Sound : int32_t {
  CLICK,
  Button_Press,
  Button_Pull,
  set_flap,
  Cavalry_Charge,
  Clicker,
  SIGN,
  CHIME,
  notch,
  beep,
  beep3,
  traffic,
  Retard,
};
inline constexpr int kSoundSlotCount = 13;

// How SetSoundVolume treats a slot.
enum class VolumeRule : int32_t { Follows, Untouched, AlwaysZero };

struct SoundSlot {
  const char* name;
  int32_t loaded; // 1 after a successful load
  int32_t handle; // filled by the library
  const char* file; // relative to the simulator folder
  VolumeRule volume;
};

extern SoundSlot SoundBank[kSoundSlotCount];

// The library's entries, by number.
enum SoundLibraryEntry : int32_t {
  SoundEntryLoad = 1,
  SoundEntryPlay = 7,
  SoundEntryVolume = 12,
  SoundEntryRelease = 14,
};
inline constexpr const char* kSoundLibraryName = "FSSound.dll";

void LoadSoundBank();
void ReleaseSoundBank();
void PlaySound(Sound sound);
void SetSoundVolume(int32_t volume);

} // namespace mirl
