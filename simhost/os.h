// What the host needs of the operating system beyond the standard library: loading a library and
// finding its entries, the running program's folder, and process ids to tell a live host's folder
// from one a killed host left. One implementation for POSIX systems, one for Windows.
#pragma once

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
// The sound library's seam for its back end (an FSSoundSetBackendFn): by name on POSIX systems, by
// number on Windows, where the library exports numbers only.
void* SoundBackendEntry(void* library);

// Makes a loaded module's profile writes go through this program's platform layer, which tells the
// host's observer of each one. On POSIX systems the layer is one shared library already; on Windows
// the module calls the system directly, so its import of the system's profile writer is pointed at
// the layer. False when the module imports no profile writer to point.
bool RouteProfileWrites(void* module);

std::filesystem::path ProgramFolder();
long ProcessId();
// Whether the process is known to be gone (false when it runs or cannot be judged).
bool ProcessGone(long pid);
// Whether the folder is a folder of this user's (on Windows every folder the host can see is).
bool OwnFolder(const std::filesystem::path& folder);
// A new, empty folder `prefix` + a unique tail inside `parent`; throws std::runtime_error.
std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix);

} // namespace simhost::os
