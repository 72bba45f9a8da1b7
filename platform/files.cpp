/*
 * Opens files by backslash paths and reads blocks at given offsets; OpenFile relies on LocalPath
 * for the conversion, which changes separators only, so a drive prefix stays in the path.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

namespace platform {

bool LocalPath(const char* windows_path, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return false;
  out[0] = '\0';
  if (windows_path == nullptr) return false;
  std::size_t i = 0;
  for (; windows_path[i] != '\0'; ++i) {
    // Keeps one byte for the terminator: with out_size 4, "a\b" fits, but a fourth character
    // empties out and fails.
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

std::size_t ReadFileAt(std::FILE* file, long long offset, void* buffer, std::size_t size) {
  if (file == nullptr || buffer == nullptr || offset < 0) return 0;
  const int fd = fileno(file);
  if (fd < 0) return 0;
  std::size_t got = 0;
  // pread may return fewer bytes than asked, so each pass continues at offset + got.
  while (got < size) {
    const ssize_t n = pread(fd, static_cast<char*>(buffer) + got, size - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    // An interrupted call has read nothing, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    // End of file or an error ends the loop, keeping the bytes already read.
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

} // namespace platform
