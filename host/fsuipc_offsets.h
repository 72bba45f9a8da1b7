// The interface module's offsets the cockpit uses, named once in fsuipc_offsets.def.
#pragma once

#include <cstdint>

namespace host {

enum class Offset : uint32_t {
#define FSUIPC_OFFSET(offset, name, size, meaning) name = offset,
#include "host/fsuipc_offsets.def"
#undef FSUIPC_OFFSET
};

// Bytes each offset holds; a block's total for the traffic slots.
constexpr int32_t OffsetSize(Offset offset) {
  switch (offset) {
#define FSUIPC_OFFSET(offset, name, size, meaning) \
  case Offset::name: return size;
#include "host/fsuipc_offsets.def"
#undef FSUIPC_OFFSET
  }
  return 0;
}

constexpr uint32_t Number(Offset offset) { return static_cast<uint32_t>(offset); }

// The window class and message through which the interface module takes a batch of requests.
inline constexpr const char* kFsuipcWindowClass = "UIPCMAIN";
inline constexpr uint32_t kFsuipcMessage = 0x47F;

// Request record types in the batch; all fields are little-endian 32-bit words.
enum FsuipcRecordType : uint32_t { FsuipcRecordEnd = 0, FsuipcRecordRead = 1, FsuipcRecordWrite = 2 };
inline constexpr int32_t kFsuipcReadHeader = 16;  // type, offset, size, destination
inline constexpr int32_t kFsuipcWriteHeader = 12; // type, offset, size
inline constexpr int32_t kFsuipcEndRecord = 4;

// What a genuine interface module answers at open, and what the module writes back.
inline constexpr uint32_t kMinimumFsuipcVersion = 0x19980005;
inline constexpr uint32_t kSimulatorVersionMask = 0xFFFF0000;
inline constexpr uint32_t kSimulatorVersionMark = 0xFADE0000;
inline constexpr uint16_t kOpenHandshakeValue = 0x044C;

} // namespace host
