// Files named the way the module names them on Windows: "C:\FS2002\NavData\idx.dat". Here the
// backslashes become the file system's separators; on Windows the calls pass straight through.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/export.h"

namespace platform {

// Opens the file a Windows-form path names, with a C library mode ("r", "rb", "w"); null when it
// cannot be opened or the path does not fit the longest path this platform takes.
MIRL_PLATFORM_API std::FILE* OpenFile(const char* windows_path, const char* mode);

// Up to `size` bytes of the file from byte `offset` on, in one call and without moving the stream's
// position or touching its buffer: a record at a known place is read without a seek and a read.
// Returns how many bytes were read: fewer at the end of the file, 0 past it or on failure. For
// files only read, whose stream has nothing buffered to write.
MIRL_PLATFORM_API std::size_t ReadFileAt(std::FILE* file, long long offset, void* buffer, std::size_t size);

// The file system's form of a Windows-form path, written into `out` (always terminated); false when
// the path is null or does not fit.
MIRL_PLATFORM_API bool LocalPath(const char* windows_path, char* out, std::size_t out_size);

} // namespace platform
