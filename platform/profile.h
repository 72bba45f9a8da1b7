// Windows profile (INI) files: one key read or written at a time, sections and keys without regard
// to case. Paths come in Windows form with backslashes and are mapped to the file system.
#pragma once

#include <cstdint>
#include <string>

#include "platform/export.h"

namespace platform {

// A settings file larger than this, or of more lines, is not read (its keys give their defaults)
// and not rewritten: the cockpit's own file is a few kilobytes.
inline constexpr long kLargestProfileBytes = 1L << 20;
inline constexpr long kMostProfileLines = 20000;

// The file system path for a Windows-form path: backslashes become slashes.
MIRL_PLATFORM_API std::string NativePath(const char* windows_path);

// Copies the key's text (trimmed, surrounding quotes removed), or `fallback` when the file, the
// section or the key is missing, into `out`, cut to size - 1 characters. Returns the length copied.
// The file is read once for as many keys as are read while it does not change.
MIRL_PLATFORM_API uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* fallback,
                                                    char* out, uint32_t size, const char* file);

// Sets one key, creating the file and the section on the first write; every other line is kept.
// The new file, made under a fresh name that no existing file or link has, replaces the old one by
// a rename, and the folder is synced after it, so a crash, a full disk or a file size limit leaves
// either the old or the new file, never a part of one. Writers in several processes take turns, so
// none loses another's key. The new file keeps the old one's permissions; a file that is a link
// has its target rewritten. A file that exists but cannot be read, is read-only, is beyond the
// limits above or is a link to nothing is left alone. Returns nonzero on success.
MIRL_PLATFORM_API int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                                     const char* file);

// Writes to `file` between these two calls are made in memory and reach the disk in one rewrite at
// the end (one sync instead of one per key), with the same content as one write per key. Windows
// caches profile writes itself; there both calls do nothing. End returns nonzero when the file was
// written (or nothing needed writing).
MIRL_PLATFORM_API void BeginProfileBatch(const char* file);
MIRL_PLATFORM_API int32_t EndProfileBatch();

// For hosts: told of every successful profile write.
using ProfileWriteObserver = void (*)(void* context, const char* file, const char* section, const char* key,
                                      const char* value);
MIRL_PLATFORM_API void SetProfileWriteObserver(ProfileWriteObserver observer, void* context);

} // namespace platform
