// Run-time loaded libraries on Windows: the system's loader, entries by their export ordinals.
#include "platform/library.h"

#include <windows.h>

namespace platform {

LibraryHandle LoadLibraryA(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  return reinterpret_cast<LibraryHandle>(::LoadLibraryA(name));
}

void* GetProcAddressByOrdinal(LibraryHandle library, int32_t ordinal) {
  // An ordinal is the low word of the name pointer; anything wider would be read as a name.
  if (library == nullptr || ordinal <= 0 || ordinal > 0xFFFF) return nullptr;
  return reinterpret_cast<void*>(
      ::GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(static_cast<WORD>(ordinal))));
}

void FreeLibrary(LibraryHandle library) {
  if (library != nullptr) ::FreeLibrary(static_cast<HMODULE>(library));
}

int32_t SetDllDirectoryA(const char* folder) {
  return ::SetDllDirectoryA(folder != nullptr && *folder != '\0' ? folder : nullptr) ? 1 : 0;
}

} // namespace platform
