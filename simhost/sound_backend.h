// The seam between our outside sound library (FSSound.so) and whoever plays the sounds: the
// recording back end of the simulated host in tests, a real audio device in the window.
#pragma once

#include <cstdint>

extern "C" {

struct SoundBackend {
  void* context;
  // 1 when the file could be loaded under this handle.
  int32_t (*load)(void* context, int32_t handle, const char* file);
  // Nonzero when the sound started playing.
  int32_t (*play)(void* context, int32_t handle);
  void (*volume)(void* context, int32_t handle, int32_t volume);
  void (*release)(void* context, int32_t handle);
};

using FSSoundSetBackendFn = void (*)(const SoundBackend* backend);
}

inline constexpr const char* kSoundSetBackendSymbol = "FSSoundSetBackend";
// On Windows the library exports numbers only (FSSound.def), the host's seam among them.
inline constexpr int kSoundSetBackendOrdinal = 100;
#ifdef _WIN32
inline constexpr const char* kSoundLibraryFile = "FSSound.dll";
#else
inline constexpr const char* kSoundLibraryFile = "FSSound.so";
#endif
