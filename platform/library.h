// Run-time loaded libraries, as the module asks for them on Windows: by file name, entries by number.
#pragma once

#include <cstdint>

#include "platform/export.h"

namespace platform {

using LibraryHandle = void*;

// "FSSound.dll" is looked for as FSSound.so in the folder set with SetDllDirectoryA, else in the
// running program's folder; null when absent.
MIRL_PLATFORM_API LibraryHandle LoadLibraryA(const char* name);
// The entry a library exports under its number, or null.
MIRL_PLATFORM_API void* GetProcAddressByOrdinal(LibraryHandle library, int32_t ordinal);
MIRL_PLATFORM_API void FreeLibrary(LibraryHandle library);
// Where LoadLibraryA looks; null or empty restores the program's folder. Returns nonzero.
MIRL_PLATFORM_API int32_t SetDllDirectoryA(const char* folder);

// The symbol under which a library built for these substitutes exports entry `ordinal`.
inline constexpr const char* kOrdinalSymbolPrefix = "Ordinal";

} // namespace platform
