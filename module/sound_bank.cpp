/*
 * Loads a fixed table of wave files through a sound library opened at run time, then plays them
 * and sets their volumes. LoadSoundBank has to run first: until it has filled the library's
 * function pointers, the other public functions do nothing. Each slot holds its handle and a
 * loaded flag, which PlaySound and SetSoundVolume test before they use the handle.
 */
#include "module/sound_bank.h"

#include "platform/library.h"

namespace mirl {

// Rows stand in the order of the Sound enum, since PlaySound uses the enum's value as the index:
// traffic is 11, the twelfth row.
SoundSlot SoundBank[kSoundSlotCount] = {
    {.name = "CLICK", .file = "Sound\\Quon_Tesk_CLICK.wav", .volume = VolumeRule::Follows},
    {.name = "Button_Press", .file = "Sound\\Button_Press.wav", .volume = VolumeRule::Follows},
    {.name = "Button_Pull", .file = "Sound\\Button_Pull.wav", .volume = VolumeRule::Untouched},
    {.name = "set_flap", .file = "Sound\\Quon_Tesk_set_flap.wav", .volume = VolumeRule::Follows},
    {.name = "Cavalry_Charge", .file = "Sound\\Quon_Tesk_Cavalry_Charge.wav", .volume = VolumeRule::AlwaysZero},
    {.name = "Clicker", .file = "Sound\\Quon_Tesk_Clicker.wav", .volume = VolumeRule::Follows},
    {.name = "SIGN", .file = "Sound\\Quon_Tesk_SIGN.wav", .volume = VolumeRule::Follows},
    {.name = "CHIME", .file = "Sound\\Quon_Tesk_CHIME.wav", .volume = VolumeRule::Follows},
    {.name = "notch", .file = "Sound\\notch.wav", .volume = VolumeRule::Follows},
    {.name = "beep", .file = "Sound\\beep.wav", .volume = VolumeRule::Follows},
    {.name = "beep3", .file = "Sound\\beep3.wav", .volume = VolumeRule::Follows},
    {.name = "traffic", .file = "Sound\\traffic.wav", .volume = VolumeRule::AlwaysZero},
    {.name = "Retard", .file = "Sound\\Quon_Tesk_Retard.wav", .volume = VolumeRule::Untouched},
};

namespace {

using LoadFn = int32_t (*)(int32_t* handle, const char* file);
using PlayFn = int32_t (*)(int32_t handle, int32_t flags);
using VolumeFn = void (*)(int32_t handle, int32_t volume);
using ReleaseFn = void (*)(int32_t* handle);

struct SoundLibrary {
  platform::LibraryHandle handle = nullptr;
  LoadFn load = nullptr;
  PlayFn play = nullptr;
  VolumeFn volume = nullptr;
  ReleaseFn release = nullptr;
} library;

template <typename Fn>
Fn Entry(SoundLibraryEntry number) {
  // The cast checks nothing, so Fn has to match the real signature of the entry with that number.
  return reinterpret_cast<Fn>(platform::GetProcAddressByOrdinal(library.handle, number));
}

void OpenLibrary() {
  // An open library is kept, so a second LoadSoundBank only loads the slots again; after a failed
  // open the handle is still null and the next call retries.
  if (library.handle != nullptr) return;
  library.handle = platform::LoadLibraryA(kSoundLibraryName);
  if (library.handle == nullptr) return;
  library.load = Entry<LoadFn>(SoundEntryLoad);
  library.play = Entry<PlayFn>(SoundEntryPlay);
  library.volume = Entry<VolumeFn>(SoundEntryVolume);
  library.release = Entry<ReleaseFn>(SoundEntryRelease);
}

int32_t LoadSlot(SoundSlot& slot) {
  if (library.load == nullptr) return 0;
  // Only a result of 1 counts as loaded; anything else becomes 0.
  return library.load(&slot.handle, slot.file) == 1 ? 1 : 0;
}

} // namespace

void LoadSoundBank() {
  OpenLibrary();
  for (SoundSlot& slot : SoundBank) slot.loaded = LoadSlot(slot);
}

void ReleaseSoundBank() {
  for (SoundSlot& slot : SoundBank) {
    if (library.release != nullptr) library.release(&slot.handle);
  }
}

void PlaySound(Sound sound) {
  const auto index = static_cast<int32_t>(sound);
  // An integer cast to Sound can lie outside 0 to 12.
  if (index < 0 || index >= kSoundSlotCount) return;
  SoundSlot& slot = SoundBank[index];
  if (!slot.loaded || library.play == nullptr) return;
  // Any nonzero result counts as played.
  if (library.play(slot.handle, 0) != 0) return;
  // A sound the library has dropped gets one reload and one more try.
  slot.loaded = LoadSlot(slot);
  if (slot.loaded == 1) library.play(slot.handle, 0);
}

// Reaches only slots already loaded and keeps no copy of the volume, so a call before
// LoadSoundBank has no lasting effect.
void SetSoundVolume(int32_t volume) {
  if (library.volume == nullptr) return;
  for (SoundSlot& slot : SoundBank) {
    if (!slot.loaded) continue;
    switch (slot.volume) {
      case VolumeRule::Follows: library.volume(slot.handle, volume); break;
      case VolumeRule::AlwaysZero: library.volume(slot.handle, 0); break;
      case VolumeRule::Untouched: break;
    }
  }
}

} // namespace mirl
