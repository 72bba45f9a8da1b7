#include "simhost/os.h"

#include <windows.h>

#include <cstring>
#include <random>
#include <stdexcept>

#include "platform/profile.h"
#include "simhost/sound_backend.h"

namespace simhost::os {
namespace {

BOOL WINAPI WriteThroughHost(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  return platform::WritePrivateProfileStringA(section, key, value, file) ? TRUE : FALSE;
}

// The slot of the module's import address table through which it calls `function` of `dll`.
ULONG_PTR* ImportSlot(void* module, const char* dll, const char* function) {
  auto* base = static_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return nullptr;
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
    if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(
        base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0) return &slots->u1.Function;
    }
  }
  return nullptr;
}

} // namespace

bool RouteProfileWrites(void* module) {
  if (module == nullptr) return false;
  ULONG_PTR* slot = ImportSlot(module, "kernel32.dll", "WritePrivateProfileStringA");
  if (slot == nullptr) return false;
  DWORD was = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was)) return false;
  *slot = reinterpret_cast<ULONG_PTR>(&WriteThroughHost);
  VirtualProtect(slot, sizeof *slot, was, &was);
  return true;
}

void* OpenLibrary(const std::filesystem::path& file, std::string& why) {
  HMODULE handle = LoadLibraryW(file.wstring().c_str());
  if (handle == nullptr) why = "the loader answers error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(handle);
}

void* OpenLibraryAsNamed(const std::filesystem::path& file, std::string& why) {
  SetDllDirectoryW(file.parent_path().wstring().c_str());
  HMODULE handle = LoadLibraryW(file.filename().wstring().c_str());
  if (handle == nullptr) why = "the loader answers error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(handle);
}

void* LibraryEntry(void* library, const char* name) {
  return library ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name)) : nullptr;
}

void* LibraryEntry(void* library, int ordinal) {
  if (library == nullptr || ordinal <= 0 || ordinal > 0xFFFF) return nullptr;
  return reinterpret_cast<void*>(
      GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(static_cast<WORD>(ordinal))));
}

void* SoundBackendEntry(void* library) { return LibraryEntry(library, kSoundSetBackendOrdinal); }

void CloseLibrary(void* library) {
  if (library != nullptr) FreeLibrary(static_cast<HMODULE>(library));
}

std::filesystem::path ProgramFolder() {
  wchar_t name[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, name, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::filesystem::current_path();
  return std::filesystem::path(name).parent_path();
}

long ProcessId() { return static_cast<long>(GetCurrentProcessId()); }

bool ProcessGone(long pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
  DWORD code = 0;
  const bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
  CloseHandle(process);
  return gone;
}

bool OwnFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec));
}

std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix) {
  static std::mt19937 tails{std::random_device{}() ^ static_cast<unsigned>(GetTickCount())};
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tail;
    for (int i = 0; i < 6; ++i) tail += kLetters[tails() % (sizeof kLetters - 1)];
    const std::filesystem::path folder = parent / (prefix + tail);
    if (CreateDirectoryW(folder.wstring().c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot create a folder in " + parent.string());
}

} // namespace simhost::os
