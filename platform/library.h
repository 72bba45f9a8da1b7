// Run-time loaded libraries, as the module asks for them on Windows: by file name, entries by number.
#pragma once

#include <cstdint>

namespace platform {

using LibraryHandle = void*;

// "FSSound.dll" is looked for as FSSound.so beside the module itself; null when absent.
LibraryHandle LoadLibraryA(const char* name);
// The entry a library exports under its number, or null.
void* GetProcAddressByOrdinal(LibraryHandle library, int32_t ordinal);
void FreeLibrary(LibraryHandle library);

// The symbol under which a library built for these substitutes exports entry `ordinal`.
inline constexpr const char* kOrdinalSymbolPrefix = "Ordinal";

} // namespace platform
