/*
 * Gives the host its Windows side: the shared main window, key presses, libraries with their
 * entries and bitmaps, process checks and fresh folders. A key goes out through the system's input
 * queue and is then watched for on a DirectInput keyboard device, with this thread's messages
 * pumped in between. One window and one such device are kept between calls and made again once the
 * window is gone. Profile writes of a loaded module are redirected by changing its import table,
 * so that must follow the loading and precede the writes to be caught.
 */
#include "simhost/os.h"

#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>

#include <dinput.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <stdexcept>

#undef CreateWindowA // the system's macro for CreateWindowExA would rename the platform's call

#include "host/bitmap_resource.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "simhost/sound_backend.h"

namespace simhost::os {
namespace {

// Takes the place of the system's function in a module's import table, so its signature and
// calling convention must stay exactly those of WritePrivateProfileStringA.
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
  // Addresses in the headers are offsets from the module's base, and a descriptor with no name
  // ends the list. A library may have several descriptors, so the search goes on when one lacks
  // the function.
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d) {
    if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    // The loader overwrites the first thunks with the functions' addresses, so names are read from
    // the original thunks where there are any. Both arrays run in parallel: the name at index 3
    // belongs to the slot at index 3.
    const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(
        base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An import by ordinal carries no name to compare.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0) return &slots->u1.Function;
    }
  }
  return nullptr;
}

void PumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// A keyboard device of the host's own on the main window, to see when a key sent has arrived.
struct Watcher {
  HWND window = nullptr;
  IDirectInput8A* input = nullptr;
  IDirectInputDevice8A* device = nullptr;

  // Resets every field as well, so a second call releases nothing twice.
  void Close() {
    if (device != nullptr) {
      device->Unacquire();
      device->Release();
    }
    if (input != nullptr) input->Release();
    *this = {};
  }
  // Keeps the device while the window is the same; otherwise all is built anew, and any failure
  // leaves the watcher empty.
  bool Open(HWND for_window) {
    if (window == for_window && device != nullptr) return true;
    Close();
    void* made = nullptr;
    if (DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &made, nullptr) != DI_OK)
      return false;
    input = static_cast<IDirectInput8A*>(made);
    if (input->CreateDevice(GUID_SysKeyboard, &device, nullptr) != DI_OK) {
      device = nullptr;
      Close();
      return false;
    }
    window = for_window;
    // Foreground access means the device can be acquired only while the window is in front, so
    // with another window there SendKey returns false and sends nothing.
    if (device->SetDataFormat(&c_dfDIKeyboard) != DI_OK ||
        device->SetCooperativeLevel(for_window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND) != DI_OK ||
        FAILED(device->Acquire())) { // before the key is sent: a device sees only what comes after
      Close();
      return false;
    }
    return true;
  }
} watcher;

constexpr uint8_t kExtendedKey = 0x80; // DirectInput codes of the keys whose scan codes come after E0
constexpr DWORD kArrivalWait_ms = 1000;

} // namespace

void HandleMessages() { PumpMessages(); }

// The window is made once and handed to each later caller while it exists; the class name counts
// only when a new one is made.
uintptr_t OpenMainWindow(const char* class_name) {
  static uintptr_t shared = 0;
  if (shared != 0 && platform::IsWindow(shared)) return shared;
  shared = platform::CreateWindowA(class_name, nullptr, nullptr);
  const HWND handle = reinterpret_cast<HWND>(shared);
  if (handle == nullptr) return 0;
  const char* in_front = std::getenv("MIRL_MAIN_WINDOW_IN_FRONT");
  if (in_front != nullptr && std::strcmp(in_front, "1") == 0) {
    ShowWindow(handle, SW_SHOW);
    SetForegroundWindow(handle);
    PumpMessages();
  }
  return shared;
}

// Leaves the window open on purpose of reuse: OpenMainWindow hands the same one out again.
void CloseMainWindow(uintptr_t) {}

bool SendKey(uintptr_t window, uint8_t code, bool down) {
  const HWND handle = reinterpret_cast<HWND>(window);
  if (handle == nullptr) return true;
  INPUT key{};
  key.type = INPUT_KEYBOARD;
  // The top bit becomes the extended flag: code 0xC8 is sent as scan code 0x48 with
  // KEYEVENTF_EXTENDEDKEY.
  key.ki.wScan = static_cast<WORD>(code & ~kExtendedKey);
  key.ki.dwFlags =
      KEYEVENTF_SCANCODE | (code & kExtendedKey ? KEYEVENTF_EXTENDEDKEY : 0) | (down ? 0 : KEYEVENTF_KEYUP);
  // A device left on a window that is gone (a handle may come back for a new one) is made again.
  if (watcher.window == handle && watcher.device != nullptr && FAILED(watcher.device->Acquire())) watcher.Close();
  if (!watcher.Open(handle) || SendInput(1, &key, sizeof key) != 1) return false;
  // The unsigned difference of tick counts stays right when the counter wraps to 0.
  const DWORD start = GetTickCount();
  do {
    PumpMessages();
    BYTE keys[256] = {};
    // The state is indexed by the full code, extended bit included; the high bit of its byte is
    // set while the key is down. A failed reading is just tried again until the time is up.
    if (watcher.device->GetDeviceState(sizeof keys, keys) == DI_OK && ((keys[code] & 0x80) != 0) == down) return true;
    Sleep(1);
  } while (GetTickCount() - start < kArrivalWait_ms);
  return false;
}

// Affects only calls made through this module's own import slot, and returns false if it does not
// import the function by name.
bool RouteProfileWrites(void* module) {
  if (module == nullptr) return false;
  ULONG_PTR* slot = ImportSlot(module, "kernel32.dll", "WritePrivateProfileStringA");
  if (slot == nullptr) return false;
  DWORD was = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &was)) return false;
  *slot = reinterpret_cast<ULONG_PTR>(&WriteThroughHost);
  // The earlier protection is put back; the call needs somewhere to write the old value, even
  // though it is not used.
  VirtualProtect(slot, sizeof *slot, was, &was);
  return true;
}

void* OpenLibrary(const std::filesystem::path& file, std::string& why) {
  HMODULE handle = LoadLibraryW(file.wstring().c_str());
  if (handle == nullptr) why = "the loader answers error " + std::to_string(GetLastError());
  return reinterpret_cast<void*>(handle);
}

// Loads by bare file name, with the file's folder added to the search path, where it stays after
// the call. A module already loaded under that name is returned instead of a second copy.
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
  // The ordinal travels in the low 16 bits of the name pointer, so a larger number would be cut to
  // another entry's.
  if (library == nullptr || ordinal <= 0 || ordinal > 0xFFFF) return nullptr;
  return reinterpret_cast<void*>(
      GetProcAddress(static_cast<HMODULE>(library), MAKEINTRESOURCEA(static_cast<WORD>(ordinal))));
}

void* SoundBackendEntry(void* library) { return LibraryEntry(library, kSoundSetBackendOrdinal); }

// The bytes lie in the module's own image: the caller must not free them, nor use them once the
// library is unloaded. On failure the size is 0.
const uint8_t* BitmapResource(void* module, int32_t id, uint32_t& size) {
  size = 0;
  // Resource ids are 16-bit; any other number names no bitmap.
  if (module == nullptr || id <= 0 || id > 0xFFFF) return nullptr;
  const auto handle = static_cast<HMODULE>(module);
  HRSRC found =
      FindResourceA(handle, MAKEINTRESOURCEA(static_cast<WORD>(id)), MAKEINTRESOURCEA(host::kBitmapResourceType));
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(handle, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return nullptr;
  size = SizeofResource(handle, found);
  return static_cast<const uint8_t*>(bytes);
}

// Windows counts the loads of a library, so each successful opening needs one closing.
void CloseLibrary(void* library) {
  if (library != nullptr) FreeLibrary(static_cast<HMODULE>(library));
}

std::filesystem::path ProgramFolder() {
  wchar_t name[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, name, MAX_PATH);
  // A result of MAX_PATH means the name was cut short, so the current folder is used instead.
  if (n == 0 || n >= MAX_PATH) return std::filesystem::current_path();
  return std::filesystem::path(name).parent_path();
}

long ProcessId() { return static_cast<long>(GetCurrentProcessId()); }

bool ProcessGone(long pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
  DWORD code = 0;
  // An ended process can still be opened while someone holds a handle to it, hence the look at its
  // exit code.
  const bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
  CloseHandle(process);
  return gone;
}

bool OwnFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // The link itself is examined, not its target, so a symbolic link to a folder gives false, as
  // does a missing path.
  return std::filesystem::is_directory(std::filesystem::symlink_status(folder, ec));
}

std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix) {
  static std::mt19937 tails{std::random_device{}() ^ static_cast<unsigned>(GetTickCount())};
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tail;
    for (int i = 0; i < 6; ++i) tail += kLetters[tails() % (sizeof kLetters - 1)];
    const std::filesystem::path folder = parent / (prefix + tail);
    // Creating the folder is itself the test that the name is free, so two processes cannot both
    // get it. Only a name already taken is worth another try; a missing parent, for example, ends
    // the loop and throws.
    if (CreateDirectoryW(folder.wstring().c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot create a folder in " + parent.string());
}

} // namespace simhost::os
