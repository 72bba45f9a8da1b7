#include "module/fsuipc.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "host/fsuipc_offsets.h"
#include "platform/window.h"

namespace mirl {
namespace {

using host::kFsuipcEndRecord;
using host::kFsuipcReadHeader;
using host::kFsuipcWriteHeader;

// Beyond this the interface module's own buffer would not hold the batch.
constexpr int32_t kMaximumUsableSize = 32512;
constexpr int32_t kMinimumBufferSize = 32;
// At most this many reads fit in a full buffer.
constexpr int32_t kMaxReads = kMaximumUsableSize / (kFsuipcReadHeader + kFsuipcEndRecord);

struct QueuedRead {
  int32_t position; // of its record in the buffer
  int32_t size;
  void* destination;
};

struct Link {
  platform::WindowHandle window = 0;
  uint8_t* buffer = nullptr;
  int32_t next = 0; // first free byte
  int32_t usable = 0;
  uint32_t fsuipc_version = 0;
  uint32_t simulator_version = 0;
  // The destinations stay on this side: the record carries only an index, so an answer that
  // rewrites a record can never send the copy anywhere but where the caller asked.
  QueuedRead reads[kMaxReads];
  int32_t read_count = 0;
} link;

constexpr const char* kErrorTexts[] = {
    "Okay",
    "Attempt to Open when already Open",
    "Cannot link to FSUIPC or WideClient",
    "Failed to Register common message with Windows",
    "Failed to create Atom for mapping filename",
    "Failed to create a file mapping object",
    "Failed to open a view to the file map",
    "Incorrect version of FSUIPC, or not FSUIPC",
    "Sim is not version requested",
    "Call cannot execute, link not Open",
    "Call cannot execute: no requests accumulated",
    "IPC timed out all retries",
    "IPC sendmessage failed all retries",
    "IPC request contains bad data",
    "Maybe running on WideClient, but FS not running on Server, or wrong FSUIPC",
    "Read or Write request cannot be added, memory for Process is full",
};

int32_t Fail(FsuipcError* error, FsuipcError code) {
  if (error) *error = code;
  return 0;
}

int32_t Succeed(FsuipcError* error) {
  if (error) *error = FsuipcError::Okay;
  return 1;
}

// Little-endian words, whatever the machine's order: the bytes are made apart and copied at once,
// which the compiler turns into one move where the order is the machine's own.
void Put32(int32_t at, uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  std::memcpy(link.buffer + at, bytes, sizeof bytes);
}

uint32_t Get32(int32_t at) {
  uint8_t bytes[4];
  std::memcpy(bytes, link.buffer + at, sizeof bytes);
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool IsOpen() { return link.buffer != nullptr; }

void ClearQueue() {
  link.next = 0;
  link.read_count = 0;
}

} // namespace

const char* FsuipcErrorText(FsuipcError error) {
  const auto i = static_cast<std::size_t>(error);
  return i < std::size(kErrorTexts) ? kErrorTexts[i] : "";
}

int32_t FsuipcOpen(int32_t simulator_version, FsuipcError* error, uint8_t* buffer, int32_t size) {
  if (IsOpen()) return Fail(error, FsuipcError::AlreadyOpen);
  if (buffer == nullptr || size < kMinimumBufferSize) return Fail(error, FsuipcError::OpenView);
  link.window = platform::FindWindowA(host::kFsuipcWindowClass, nullptr);
  if (link.window == 0) return Fail(error, FsuipcError::NoLink);
  link.buffer = buffer;
  link.usable = std::min(size, kMaximumUsableSize);
  ClearQueue();

  uint32_t fsuipc_version = 0, sim_version = 0;
  const uint16_t handshake = host::kOpenHandshakeValue;
  FsuipcError e = FsuipcError::Okay;
  const bool ok = FsuipcRead(host::Number(host::Offset::FsuipcVersion), sizeof fsuipc_version, &fsuipc_version, &e) &&
                  FsuipcRead(host::Number(host::Offset::SimulatorVersion), sizeof sim_version, &sim_version, &e) &&
                  FsuipcWrite(host::Number(host::Offset::OpenHandshake), sizeof handshake, &handshake, &e) &&
                  FsuipcProcess(&e);
  if (!ok) {
    FsuipcClose();
    return Fail(error, e);
  }
  link.fsuipc_version = fsuipc_version;
  link.simulator_version = sim_version & ~host::kSimulatorVersionMask;
  if (fsuipc_version < host::kMinimumFsuipcVersion ||
      (sim_version & host::kSimulatorVersionMask) != host::kSimulatorVersionMark) {
    FsuipcClose();
    return Fail(error, FsuipcError::WrongVersion);
  }
  if (simulator_version != 0 && static_cast<uint32_t>(simulator_version) != link.simulator_version) {
    FsuipcClose();
    return Fail(error, FsuipcError::WrongSimulator);
  }
  return Succeed(error);
}

int32_t FsuipcRead(uint32_t offset, int32_t size, void* destination, FsuipcError* error) {
  if (!IsOpen()) return Fail(error, FsuipcError::NotOpen);
  // 64-bit sums: a huge size can neither wrap nor slip past the check.
  if (size < 0 || static_cast<int64_t>(link.next) + size + kFsuipcReadHeader + kFsuipcEndRecord > link.usable ||
      link.read_count >= kMaxReads)
    return Fail(error, FsuipcError::QueueFull);
  const int32_t at = link.next;
  link.reads[link.read_count] = {at, size, destination};
  Put32(at, host::FsuipcRecordRead);
  Put32(at + 4, offset);
  Put32(at + 8, static_cast<uint32_t>(size));
  Put32(at + 12, static_cast<uint32_t>(link.read_count));
  std::memset(link.buffer + at + kFsuipcReadHeader, 0, static_cast<std::size_t>(size));
  ++link.read_count;
  link.next = at + kFsuipcReadHeader + size;
  return Succeed(error);
}

int32_t FsuipcWrite(uint32_t offset, int32_t size, const void* source, FsuipcError* error) {
  if (!IsOpen()) return Fail(error, FsuipcError::NotOpen);
  if (size < 0 || static_cast<int64_t>(link.next) + size + kFsuipcWriteHeader + kFsuipcEndRecord > link.usable)
    return Fail(error, FsuipcError::QueueFull);
  const int32_t at = link.next;
  Put32(at, host::FsuipcRecordWrite);
  Put32(at + 4, offset);
  Put32(at + 8, static_cast<uint32_t>(size));
  if (size > 0) {
    if (source) std::memcpy(link.buffer + at + kFsuipcWriteHeader, source, static_cast<std::size_t>(size));
    else std::memset(link.buffer + at + kFsuipcWriteHeader, 0, static_cast<std::size_t>(size));
  }
  link.next = at + kFsuipcWriteHeader + size;
  return Succeed(error);
}

int32_t FsuipcProcess(FsuipcError* error) {
  if (!IsOpen()) return Fail(error, FsuipcError::NotOpen);
  if (link.next == 0) return Fail(error, FsuipcError::NothingQueued);
  Put32(link.next, host::FsuipcRecordEnd);
  const int32_t length = link.next + kFsuipcEndRecord;
  const intptr_t answer = platform::SendMessageA(link.window, host::kFsuipcMessage, static_cast<uintptr_t>(length),
                                                 reinterpret_cast<intptr_t>(link.buffer));
  // Keep the queue until the walk is done; it is empty again afterwards, whatever the answer.
  const int32_t reads = link.read_count;
  ClearQueue();
  if (answer != 1) return Fail(error, FsuipcError::BadData);

  // Walk the records as the answer left them, trusting nothing in them: every position is checked
  // against the batch length, and a read copies only what its caller queued, to where it asked.
  int32_t at = 0;
  while (at + kFsuipcEndRecord <= length) {
    const uint32_t type = Get32(at);
    if (type == host::FsuipcRecordRead) {
      if (at + kFsuipcReadHeader > length) break;
      const uint32_t index = Get32(at + 12);
      if (index >= static_cast<uint32_t>(reads) || link.reads[index].position != at) break;
      const QueuedRead& r = link.reads[index];
      if (at + kFsuipcReadHeader + r.size > length) break;
      if (r.destination != nullptr && r.size != 0)
        std::memcpy(r.destination, link.buffer + at + kFsuipcReadHeader, static_cast<std::size_t>(r.size));
      at += kFsuipcReadHeader + r.size;
    } else if (type == host::FsuipcRecordWrite) {
      if (at + kFsuipcWriteHeader > length) break;
      const uint32_t size = Get32(at + 8);
      if (size > static_cast<uint32_t>(length - at - kFsuipcWriteHeader)) break;
      at += kFsuipcWriteHeader + static_cast<int32_t>(size);
    } else {
      break; // the end record, or anything else
    }
  }
  return Succeed(error);
}

void FsuipcClose() {
  link.window = 0;
  link.buffer = nullptr;
  ClearQueue();
}

namespace {
uint8_t shortLinkBuffer[kFsuipcBufferSize];
} // namespace

bool FsuipcReadOnce(uint32_t offset, int32_t size, void* destination) {
  FsuipcError error = FsuipcError::Okay;
  if (!FsuipcOpen(0, &error, shortLinkBuffer, kFsuipcBufferSize)) return false;
  const bool ok = FsuipcRead(offset, size, destination, &error) && FsuipcProcess(&error);
  FsuipcClose();
  return ok;
}

bool ReadSimulatorFolder(char (&folder)[kSimulatorFolderSize + 1]) {
  static_assert(host::OffsetSize(host::Offset::SimulatorFolder) == kSimulatorFolderSize);
  folder[0] = '\0';
  const bool ok = FsuipcReadOnce(host::Number(host::Offset::SimulatorFolder), kSimulatorFolderSize, folder);
  folder[kSimulatorFolderSize] = '\0';
  if (!ok) folder[0] = '\0';
  return ok;
}

} // namespace mirl
