// What the host needs of the operating system beyond the standard library: loading a library and
// finding its entries, the running program's folder, and process ids to tell a live host's folder
// from one a killed host left. One implementation for POSIX systems, one for Windows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace simhost::os {

// Null on failure, with the loader's reason in `why`.
void* OpenLibrary(const std::filesystem::path& file, std::string& why);
// The library that a module in this process gets when it asks for the file's name alone, with the
// file's folder as the search folder: on Windows a library already loaded under that name, else the
// file; elsewhere the file.
void* OpenLibraryAsNamed(const std::filesystem::path& file, std::string& why);
void* LibraryEntry(void* library, const char* name);
void* LibraryEntry(void* library, int ordinal); // Windows; POSIX systems have none
void CloseLibrary(void* library);
// The bytes of the module's bitmap resource (RT_BITMAP) with this id and their count, or null: on
// Windows from the DLL's resource section, elsewhere from the module's own export that stands in
// for it (host/bitmap_resource.h).
const uint8_t* BitmapResource(void* module, int32_t id, uint32_t& size);
// The sound library's seam for its back end (an FSSoundSetBackendFn): by name on POSIX systems, by
// number on Windows, where the library exports numbers only.
void* SoundBackendEntry(void* library);

// Makes a loaded module's profile writes go through this program's platform layer, which tells the
// host's observer of each one. On POSIX systems the layer is one shared library already; on Windows
// the module calls the system directly, so its import of the system's profile writer is pointed at
// the layer. False when the module imports no profile writer to point.
bool RouteProfileWrites(void* module);

// The simulator's main window of class `class_name`. On POSIX systems a window of the platform
// layer's registry for each host. On Windows one hidden window serves every host of the process and
// stays until it ends; with MIRL_MAIN_WINDOW_IN_FRONT=1 in the environment it is shown in front, as
// while the pilot flies, so that a keyboard device that reads only in the foreground reads keys.
// That costs time under Wine (a window in front makes the system's keyboard slower to read, and
// taking a shown window down waits two seconds for a window manager a virtual display lacks), so
// only the runs of keyboard tests ask for it.
uintptr_t OpenMainWindow(const char* class_name);
void CloseMainWindow(uintptr_t window);
// Presses or releases the key with this DirectInput code on the system's keyboard and returns once
// a keyboard device cooperating with `window` reads it so; false when none does within a second.
// Where the keyboard is the host's own (POSIX systems, or no window), true at once.
bool SendKey(uintptr_t window, uint8_t code, bool down);
// The messages waiting for this thread's windows, handled as a simulator's loop does every frame
// (Windows; elsewhere there are none).
void HandleMessages();

std::filesystem::path ProgramFolder();
long ProcessId();
// Whether the process is known to be gone (false when it runs or cannot be judged).
bool ProcessGone(long pid);
// Whether the folder is a folder of this user's (on Windows every folder the host can see is).
bool OwnFolder(const std::filesystem::path& folder);
// A new, empty folder `prefix` + a unique tail inside `parent`; throws std::runtime_error.
std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix);

} // namespace simhost::os
