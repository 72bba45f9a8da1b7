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

// The file system's form of a Windows-form path, written into `out` (always terminated); false when
// the path is null or does not fit.
MIRL_PLATFORM_API bool LocalPath(const char* windows_path, char* out, std::size_t out_size);

} // namespace platform
