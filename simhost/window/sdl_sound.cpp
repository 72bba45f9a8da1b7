/*
 * Keeps decoded wave files as clips by handle and adds the playing ones together into the audio
 * device's buffer. Load, Play, Volume and Release arrive through the function table in backend_,
 * while SDL calls Callback, and so Mix, on its own audio thread; lock_ guards the clips, voices
 * and start counts they share. A handle must be loaded before Play or Volume has an effect, and it
 * has at most one voice at a time.
 */
#include "simhost/window/sdl_sound.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "simhost/host.h"

namespace simhost::window {
namespace {

constexpr int32_t kSilentVolume = -10000;
constexpr double kHundredthsPerTwentyDecibels = 2000.0;
// At 22050 samples a second this is about 46 ms of sound for each callback.
constexpr uint16_t kDeviceBufferFrames = 1024;
constexpr int32_t kSampleMax = 32767, kSampleMin = -32768;
constexpr std::size_t kMaxSoundBytes = 64u << 20; // no cockpit sound comes near

// The function table holds plain function pointers, so each thunk turns the self pointer back into
// the object.
int32_t LoadThunk(void* self, int32_t handle, const char* file) { return static_cast<SdlSound*>(self)->Load(handle, file); }
int32_t PlayThunk(void* self, int32_t handle) { return static_cast<SdlSound*>(self)->Play(handle); }
void VolumeThunk(void* self, int32_t handle, int32_t volume) { static_cast<SdlSound*>(self)->Volume(handle, volume); }
void ReleaseThunk(void* self, int32_t handle) { static_cast<SdlSound*>(self)->Release(handle); }

// The wave file as mono 16-bit samples at the mixing rate; empty when it cannot be read.
std::vector<int16_t> Decode(const std::filesystem::path& file) {
  SDL_AudioSpec spec{};
  uint8_t* buffer = nullptr;
  uint32_t length = 0;
  if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) return {};
  std::vector<int16_t> samples;
  SDL_AudioCVT cvt;
  if (length <= kMaxSoundBytes &&
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, SdlSound::kSampleRate) >= 0) {
    // SDL converts in place, so the buffer needs room for the largest stage: 8-bit mono at 11025
    // Hz grows about fourfold on its way to 16 bits at 22050 Hz.
    std::vector<uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) == 0 && cvt.len_cvt > 0) {
      samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(int16_t));
      std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    }
  }
  SDL_FreeWAV(buffer);
  return samples;
}

} // namespace

SdlSound::SdlSound(std::filesystem::path simulator_folder) : folder_(std::move(simulator_folder)) {
  // The table keeps this object's address, so the object must outlive every user of Backend().
  backend_ = {this, LoadThunk, PlayThunk, VolumeThunk, ReleaseThunk};
}

SdlSound::~SdlSound() {
  // Closing waits for a running callback to end, so Mix cannot touch members that are being
  // destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

bool SdlSound::Open() {
  if (device_ != 0) return true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kDeviceBufferFrames;
  want.callback = Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the device wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  // SDL opens a device paused; the callback runs only after this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

// Backslashes are turned first, so that "Sound\X.wav" becomes folder/Sound/X.wav and a ".."
// between backslashes is seen as a part of its own. An absolute path is refused because the /
// operator would drop the folder.
std::filesystem::path SdlSound::Resolve(const std::filesystem::path& folder, const std::string& file) {
  std::string relative = file;
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path p(relative);
  if (relative.empty() || p.is_absolute()) return {};
  for (const auto& part : p) {
    if (part == "..") return {};
  }
  return folder / p;
}

// Every 2000 below zero divides the amplitude by ten: -2000 gives 0.1, -600 about 0.5. The formula
// never reaches zero, hence the separate case for silence.
double SdlSound::Gain(int32_t volume) {
  if (volume >= 0) return 1.0;
  if (volume <= kSilentVolume) return 0.0;
  return std::pow(10.0, volume / kHundredthsPerTwentyDecibels);
}

int32_t SdlSound::Load(int32_t handle, const char* file) {
  if (file == nullptr) return 0;
  const std::string name(file, strnlen(file, 1024));
  const std::filesystem::path path = Resolve(folder_, name);
  if (path.empty()) return 0;
  std::vector<int16_t> samples = Decode(path);
  if (samples.empty()) return 0;
  // Decoding is done before the lock is taken, so reading the disk does not hold up the audio
  // thread. Loading a handle again replaces its clip and puts the gain back to 1.
  std::lock_guard guard(lock_);
  clips_[handle] = Clip{SoundName(name), std::move(samples), 1.0};
  return 1;
}

int32_t SdlSound::Play(int32_t handle) {
  std::lock_guard guard(lock_);
  if (!clips_.contains(handle)) return 0;
  // Dropping the old voice makes the sound restart instead of overlapping itself; the restart
  // counts in started_ too.
  std::erase_if(voices_, [&](const Voice& v) { return v.handle == handle; });
  voices_.push_back({handle, 0});
  ++started_[clips_[handle].name];
  return 1;
}

void SdlSound::Volume(int32_t handle, int32_t volume) {
  std::lock_guard guard(lock_);
  // The gain belongs to the clip, so a change reaches a sound already playing at the next Mix.
  if (auto it = clips_.find(handle); it != clips_.end()) it->second.gain = Gain(volume);
}

void SdlSound::Release(int32_t handle) {
  std::lock_guard guard(lock_);
  std::erase_if(voices_, [&](const Voice& v) { return v.handle == handle; });
  clips_.erase(handle);
}

void SdlSound::Mix(int16_t* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  // Sums are 32-bit so that loud sounds can add up before clamping: 30000 + 30000 makes 60000,
  // written as 32767. Frames no voice reaches stay zero, which is silence.
  std::vector<int32_t> sum(static_cast<std::size_t>(frames), 0);
  {
    std::lock_guard guard(lock_);
    for (Voice& v : voices_) {
      const auto it = clips_.find(v.handle);
      if (it == clips_.end()) continue;
      const Clip& clip = it->second;
      // The position stays in the voice, so the next call carries on where this one stopped.
      for (int i = 0; i < frames && v.at < clip.samples.size(); ++i, ++v.at)
        sum[static_cast<std::size_t>(i)] += static_cast<int32_t>(std::lround(clip.samples[v.at] * clip.gain));
    }
    std::erase_if(voices_, [&](const Voice& v) {
      const auto it = clips_.find(v.handle);
      return it == clips_.end() || v.at >= it->second.samples.size();
    });
  }
  for (int i = 0; i < frames; ++i)
    out[i] = static_cast<int16_t>(std::clamp(sum[static_cast<std::size_t>(i)], kSampleMin, kSampleMax));
}

void SdlSound::Callback(void* self, uint8_t* stream, int length) {
  // SDL gives the length in bytes: 2048 bytes are 1024 mono frames.
  static_cast<SdlSound*>(self)->Mix(reinterpret_cast<int16_t*>(stream), length / static_cast<int>(sizeof(int16_t)));
}

bool SdlSound::Holds(const std::string& name) const {
  std::lock_guard guard(lock_);
  return std::any_of(clips_.begin(), clips_.end(), [&](const auto& c) { return c.second.name == name; });
}

int SdlSound::Started(const std::string& name) const {
  std::lock_guard guard(lock_);
  const auto it = started_.find(name);
  return it == started_.end() ? 0 : it->second;
}

int SdlSound::Playing() const {
  // Finished voices are removed only in Mix, so without an open device they stay counted until
  // something else calls it.
  std::lock_guard guard(lock_);
  return static_cast<int>(voices_.size());
}

} // namespace simhost::window
