// Files on Windows: the module's paths are already the system's own, so they pass straight through.
#include "platform/files.h"

#include <io.h>
#include <windows.h>

#include <cstring>

namespace platform {

bool LocalPath(const char* windows_path, char* out, std::size_t out_size) {
  if (out == nullptr || out_size == 0) return false;
  out[0] = '\0';
  if (windows_path == nullptr) return false;
  const std::size_t length = strnlen(windows_path, out_size);
  if (length >= out_size) return false;
  std::memcpy(out, windows_path, length + 1);
  return true;
}

std::FILE* OpenFile(const char* windows_path, const char* mode) {
  if (mode == nullptr || windows_path == nullptr || windows_path[0] == '\0') return nullptr;
  if (strnlen(windows_path, MAX_PATH) >= MAX_PATH) return nullptr;
  // Always in binary: the C library's text mode would turn CRLF into LF and, on files with LF
  // alone, report positions that are not the bytes' own, where the module measures records by them.
  char binary[8];
  std::size_t n = 0;
  for (; mode[n] != '\0' && n + 2 < sizeof binary; ++n) binary[n] = mode[n];
  if (mode[n] != '\0') return nullptr;
  if (std::strchr(mode, 'b') == nullptr) binary[n++] = 'b';
  binary[n] = '\0';
  return std::fopen(windows_path, binary);
}

std::size_t ReadFileAt(std::FILE* file, long long offset, void* buffer, std::size_t size) {
  if (file == nullptr || buffer == nullptr || offset < 0) return 0;
  const intptr_t os_handle = _get_osfhandle(_fileno(file));
  if (os_handle == -1) return 0;
  const auto handle = reinterpret_cast<HANDLE>(os_handle);
  // A read at an offset moves the file pointer of a handle opened for synchronous use; it is put
  // back, so the stream finds its position where it left it.
  LARGE_INTEGER zero{}, kept{};
  if (!SetFilePointerEx(handle, zero, &kept, FILE_CURRENT)) return 0;
  std::size_t got = 0;
  while (got < size) {
    const unsigned long long at = static_cast<unsigned long long>(offset) + got;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    const std::size_t left = size - got;
    const DWORD ask = left > 0x10000000u ? 0x10000000u : static_cast<DWORD>(left);
    DWORD read = 0;
    if (!ReadFile(handle, static_cast<char*>(buffer) + got, ask, &read, &where) || read == 0) break;
    got += read;
  }
  SetFilePointerEx(handle, kept, nullptr, FILE_BEGIN);
  return got;
}

} // namespace platform
