#include "platform/library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

// The folder of the loaded object that holds this code: the module, for the module's copy.
std::string OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr) return ".";
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

LibraryHandle LoadLibraryA(const char* name) {
  if (name == nullptr || *name == '\0' || std::strchr(name, '/') || std::strchr(name, '\\')) return nullptr;
  std::string file = name;
  if (file.size() > 4 && strcasecmp(file.c_str() + file.size() - 4, ".dll") == 0) file.resize(file.size() - 4);
  file = OwnFolder() + "/" + file + ".so";
  return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddressByOrdinal(LibraryHandle library, int32_t ordinal) {
  if (library == nullptr) return nullptr;
  char symbol[32];
  std::snprintf(symbol, sizeof symbol, "%s%d", kOrdinalSymbolPrefix, static_cast<int>(ordinal));
  return dlsym(library, symbol);
}

void FreeLibrary(LibraryHandle library) {
  if (library != nullptr) dlclose(library);
}

} // namespace platform
