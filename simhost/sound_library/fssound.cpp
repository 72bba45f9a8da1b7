// Our stand-in for the outside sound library the module loads: four entries by number (load a file
// into a handle, play it once, set its volume, release it), passed on to the back end the host set.
#include <cstdint>

#include "simhost/sound_backend.h"

namespace {

SoundBackend backend{};
bool haveBackend = false;
int32_t lastHandle = 0;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void FSSoundSetBackend(const SoundBackend* b) {
  haveBackend = b != nullptr;
  backend = haveBackend ? *b : SoundBackend{};
}

// Without a back end there is nothing to play into: every load fails and the cockpit stays silent.
__attribute__((visibility("default"))) int32_t Ordinal1(int32_t* handle, const char* file) {
  if (handle == nullptr || file == nullptr || !haveBackend || backend.load == nullptr) return 0;
  *handle = ++lastHandle;
  return backend.load(backend.context, *handle, file) == 1 ? 1 : 0;
}

__attribute__((visibility("default"))) int32_t Ordinal7(int32_t handle, int32_t) {
  if (!haveBackend || backend.play == nullptr) return 0;
  return backend.play(backend.context, handle);
}

__attribute__((visibility("default"))) void Ordinal12(int32_t handle, int32_t volume) {
  if (haveBackend && backend.volume != nullptr) backend.volume(backend.context, handle, volume);
}

__attribute__((visibility("default"))) void Ordinal14(int32_t* handle) {
  if (handle == nullptr) return;
  if (haveBackend && backend.release != nullptr) backend.release(backend.context, *handle);
  *handle = 0;
}
}
