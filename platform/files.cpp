#include "platform/files.h"

#include <climits>

namespace platform {

bool LocalPath(const char* windows_path, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return false;
  out[0] = '\0';
  if (windows_path == nullptr) return false;
  std::size_t i = 0;
  for (; windows_path[i] != '\0'; ++i) {
    if (i + 1 >= out_size) {
      out[0] = '\0';
      return false;
    }
    out[i] = windows_path[i] == '\\' ? '/' : windows_path[i];
  }
  out[i] = '\0';
  return true;
}

std::FILE* OpenFile(const char* windows_path, const char* mode) {
  if (mode == nullptr) return nullptr;
  char path[PATH_MAX];
  if (!LocalPath(windows_path, path, sizeof path) || path[0] == '\0') return nullptr;
  return std::fopen(path, mode);
}

} // namespace platform
