#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "host/bitmap_resource.h"
#include "platform/window.h"
#include "simhost/os.h"
#include "simhost/sound_backend.h"

namespace simhost::os {

void* OpenLibrary(const std::filesystem::path& file, std::string& why) {
  // RTLD_NOW makes an unresolved function fail here, with a reason to report, and not at its first
  // call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    why = reason ? reason : "unknown reason";
  }
  return handle;
}

void* OpenLibraryAsNamed(const std::filesystem::path& file, std::string& why) { return OpenLibrary(file, why); }

void* LibraryEntry(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }
void* LibraryEntry(void*, int) { return nullptr; }
void* SoundBackendEntry(void* library) { return LibraryEntry(library, kSoundSetBackendSymbol); }
const uint8_t* BitmapResource(void* module, int32_t id, uint32_t& size) {
  auto find = reinterpret_cast<host::BitmapResourceFn>(LibraryEntry(module, host::kBitmapResourceSymbol));
  size = 0;
  const uint8_t* bytes = find ? find(id, &size) : nullptr;
  return bytes != nullptr && size > 0 ? bytes : nullptr;
}

void CloseLibrary(void* library) {
  if (library != nullptr) dlclose(library);
}

bool RouteProfileWrites(void*) { return true; }

uintptr_t OpenMainWindow(const char* class_name) { return platform::CreateWindowA(class_name, nullptr, nullptr); }
void CloseMainWindow(uintptr_t window) { platform::DestroyWindow(window); }
bool SendKey(uintptr_t, uint8_t, bool) { return true; }
void HandleMessages() {}

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link the current folder stands in.
  return ec ? std::filesystem::current_path() : self.parent_path();
}

long ProcessId() { return static_cast<long>(getpid()); }

// Signal 0 is not delivered; it only tests the process. A refusal for lack of permission means
// that it exists, so ESRCH alone counts as gone.
bool ProcessGone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

bool OwnFolder(const std::filesystem::path& folder) {
  struct stat info {};
  // lstat does not follow a symbolic link, so a link to a folder is not accepted as one.
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
}

std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix) {
  // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds the
  // new folder's path.
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a folder in " + parent.string());
  return pattern;
}

} // namespace simhost::os
