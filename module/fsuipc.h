// The client of the simulator's interface module: requests queued in a buffer the module owns and
// handed over in one window message. Every user runs one short transaction: open, queue, process, close.
#pragma once

#include <cstdint>

namespace mirl {

enum class FsuipcError : int32_t {
  Okay = 0,
  AlreadyOpen = 1,
  NoLink = 2,
  RegisterMessage = 3,
  CreateAtom = 4,
  CreateMapping = 5,
  OpenView = 6,
  WrongVersion = 7,
  WrongSimulator = 8,
  NotOpen = 9,
  NothingQueued = 10,
  TimedOut = 11,
  SendFailed = 12,
  BadData = 13,
  NoServer = 14,
  QueueFull = 15,
};

// The text of each code, for developers; the cockpit shows none of them.
const char* FsuipcErrorText(FsuipcError error);

// The buffer size every user opens the link with.
inline constexpr int32_t kFsuipcBufferSize = 15000;

// Each returns 1 on success and 0 on failure, with the reason in `error`.
int32_t FsuipcOpen(int32_t simulator_version, FsuipcError* error, uint8_t* buffer, int32_t size);
int32_t FsuipcRead(uint32_t offset, int32_t size, void* destination, FsuipcError* error);
int32_t FsuipcWrite(uint32_t offset, int32_t size, const void* source, FsuipcError* error);
int32_t FsuipcProcess(FsuipcError* error);
void FsuipcClose();

// One short transaction for a single read: open the link with its buffer of kFsuipcBufferSize bytes,
// queue the read, process, close. True only when every step succeeded.
bool FsuipcReadOnce(uint32_t offset, int32_t size, void* destination);

// The simulator folder as the interface module gives it: at most this many bytes, terminated or not.
inline constexpr int kSimulatorFolderSize = 256;

// The simulator folder through one short transaction of its own, always terminated; false (and an
// empty text) when any step fails. What the settings and the navigation data both start from.
bool ReadSimulatorFolder(char (&folder)[kSimulatorFolderSize + 1]);

} // namespace mirl
