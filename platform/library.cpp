/*
 * Maps Windows-style library loading onto dlopen and dlsym, turning a DLL name into a shared
 * object path in one search folder and an entry number into a symbol name.
 */
#include "platform/library.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace platform {
namespace {

std::string dllDirectory;

std::string ProgramFolder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the search falls back to the current working directory.
  return ec ? std::string(".") : self.parent_path().string();
}

} // namespace

int32_t SetDllDirectoryA(const char* folder) {
  dllDirectory = folder == nullptr ? "" : folder;
  return 1;
}

LibraryHandle LoadLibraryA(const char* name) {
  // A bare file name only: the module never loads by path, and a path would escape the search folder.
  if (name == nullptr || *name == '\0' || std::strchr(name, '/') || std::strchr(name, '\\')) return nullptr;
  std::string file = name;
  // The suffix is matched in any case, and a name that is only ".dll" keeps it. "FSSound.DLL" has
  // 11 characters and is cut to 7.
  if (file.size() > 4 && strcasecmp(file.c_str() + file.size() - 4, ".dll") == 0) file.resize(file.size() - 4);
  const std::string folder = dllDirectory.empty() ? ProgramFolder() : dllDirectory;
  file = folder + "/" + file + ".so";
  return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddressByOrdinal(LibraryHandle library, int32_t ordinal) {
  if (library == nullptr) return nullptr;
  // The prefix, at most 11 characters of number and the final zero fit; ordinal 12 gives
  // "Ordinal12".
  char symbol[32];
  std::snprintf(symbol, sizeof symbol, "%s%d", kOrdinalSymbolPrefix, static_cast<int>(ordinal));
  return dlsym(library, symbol);
}

void FreeLibrary(LibraryHandle library) {
  if (library != nullptr) dlclose(library);
}

} // namespace platform
