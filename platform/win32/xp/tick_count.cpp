// Windows XP, which still runs the simulator, has no GetTickCount64, and the threads library that
// the compiler's C++ runtime links in asks for it. Linked as an object of the module (not through an
// archive), this definition of the import slot comes before the system's: the module then imports
// no such function, takes the system's own where there is one (Vista and later), and counts on from
// GetTickCount elsewhere.
#include <windows.h>

namespace {

using TickCount64Fn = ULONGLONG(WINAPI*)();

ULONGLONG WINAPI TickCount64() {
  // Through void*: the entry's declared type (FARPROC) is not the function's.
  static const auto system = reinterpret_cast<TickCount64Fn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount64")));
  if (system != nullptr) return system();
  // The 32-bit count wraps every 49.7 days; each wrap seen adds 2^32. Callers use the count for
  // timeouts, so a wrap missed between two distant calls costs at most one early wake-up.
  static volatile LONG last = 0;
  static volatile LONG wraps = 0;
  const DWORD now = GetTickCount();
  const DWORD before = static_cast<DWORD>(InterlockedExchange(&last, static_cast<LONG>(now)));
  if (now < before) InterlockedIncrement(&wraps);
  return (static_cast<ULONGLONG>(static_cast<DWORD>(wraps)) << 32) | now;
}

} // namespace

// The import slot the runtime calls through, by the name the linker gives it.
extern "C" {
extern TickCount64Fn const mirl_tick_count64_slot __asm__("__imp__GetTickCount64@0");
TickCount64Fn const mirl_tick_count64_slot = TickCount64;
}
