// Sounds through SDL2 audio: the back end the window hands the host (HostOptions::sound_output), so
// the module's sounds play from the real wave files. Files are named as the module names them,
// "Sound\Quon_Tesk_CHIME.wav", under a folder that stands for the simulator's (data/sounds).
//
// Volume is the sound library's attenuation in hundredths of a decibel, as DirectSound counts it:
// 0 plays at full volume, -10000 is silent, anything above 0 counts as 0. A sound played while it
// is still playing starts again from the beginning.
#pragma once

#include <SDL2/SDL_audio.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simhost/sound_backend.h"

namespace simhost::window {

class SdlSound {
 public:
  static constexpr int kSampleRate = 22050;

  explicit SdlSound(std::filesystem::path simulator_folder);
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the default audio device (SDL's audio must be initialised); false when there is none, in
  // which case sounds still load and play, silently.
  bool Open();
  const SoundBackend* Backend() const { return &backend_; }

  int32_t Load(int32_t handle, const char* file);
  int32_t Play(int32_t handle);
  void Volume(int32_t handle, int32_t volume);
  void Release(int32_t handle);

  // Mixes the next `frames` mono samples of every playing sound; the audio device's callback.
  void Mix(int16_t* out, int frames);
  // Whether the sound of that slot name ("CHIME", as simhost::SoundName gives it) is loaded.
  bool Holds(const std::string& name) const;
  int Playing() const;
  // How many times the sound of that slot name has started playing.
  int Started(const std::string& name) const;

  // A file name from the module as a path under the folder; empty for one that leaves it.
  static std::filesystem::path Resolve(const std::filesystem::path& folder, const std::string& file);
  // Attenuation in hundredths of a decibel as a gain factor.
  static double Gain(int32_t volume);

 private:
  struct Clip {
    std::string name;
    std::vector<int16_t> samples; // mono, kSampleRate
    double gain = 1.0;
  };
  struct Voice {
    int32_t handle;
    std::size_t at;
  };
  static void Callback(void* self, uint8_t* stream, int length);

  std::filesystem::path folder_;
  SoundBackend backend_{};
  mutable std::mutex lock_;
  std::map<int32_t, Clip> clips_;
  std::vector<Voice> voices_;
  std::map<std::string, int> started_;
  SDL_AudioDeviceID device_ = 0;
};

} // namespace simhost::window
