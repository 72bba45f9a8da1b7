// Profile files on Windows are the system's: it reads and writes them, with CRLF line ends, and
// caches writes itself, so a batch needs nothing of ours.
#include "platform/profile.h"

#include <windows.h>

namespace platform {
namespace {

ProfileWriteObserver observer = nullptr;
void* observerContext = nullptr;

} // namespace

std::string NativePath(const char* windows_path) { return windows_path ? windows_path : ""; }

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* fallback, char* out, uint32_t size,
                                  const char* file) {
  if (out == nullptr || size == 0) return 0;
  // Without a section or a key the system lists names instead of reading one; that is never asked.
  if (section == nullptr || key == nullptr || file == nullptr) {
    const char* text = fallback ? fallback : "";
    uint32_t n = 0;
    for (; n + 1 < size && text[n] != '\0'; ++n) out[n] = text[n];
    out[n] = '\0';
    return n;
  }
  return ::GetPrivateProfileStringA(section, key, fallback ? fallback : "", out, size, file);
}

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
  // A null key or value would delete a section or a key; the module only ever sets one.
  if (section == nullptr || key == nullptr || file == nullptr || *section == '\0' || *key == '\0') return 0;
  const char* text = value ? value : "";
  if (!::WritePrivateProfileStringA(section, key, text, file)) return 0;
  if (observer) observer(observerContext, file, section, key, text);
  return 1;
}

void BeginProfileBatch(const char*) {}
int32_t EndProfileBatch() { return 1; }

void SetProfileWriteObserver(ProfileWriteObserver o, void* context) {
  observer = o;
  observerContext = context;
}

} // namespace platform
