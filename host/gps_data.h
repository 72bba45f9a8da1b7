// The host's GPS data block (host::GpsInfo), reached through the named variable below: the fields
// of it that a gauge reads, by byte offset into the records of gauge_interface.h, and how its
// positions are encoded. A host fills these fields; the rest of the block is its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gauge_interface.h"
#include "host/units.h"

namespace host::gps {

inline constexpr const char* kBlockName = "FS2002 GPS DATA";

// The block.
inline constexpr std::size_t kBlockSizeOffset = offsetof(GpsInfo, size);            // bytes in the block
inline constexpr std::size_t kEntryCountOffset = offsetof(GpsInfo, waypoint_count); // flight-plan entries N
inline constexpr std::size_t kEntriesOffset = offsetof(GpsInfo, waypoints); // the first of N entries (null: none)
// A block must hold the whole entry address to be read: 176 bytes where addresses are 32 bits.
inline constexpr std::size_t kMinimumBlockSize = kEntriesOffset + sizeof(void*);

// One flight-plan entry.
inline constexpr std::size_t kEntrySize = sizeof(GpsWaypoint);
inline constexpr std::size_t kEntrySizeOffset = offsetof(GpsWaypoint, size); // bytes in this entry
// 64-bit signed fixed point, 32 fraction bits.
inline constexpr std::size_t kLatitudeOffset = offsetof(GpsWaypoint, position) + offsetof(GpsPosition, latitude);
inline constexpr std::size_t kLongitudeOffset = offsetof(GpsWaypoint, position) + offsetof(GpsPosition, longitude);
inline constexpr std::size_t kIdentifierOffset = offsetof(GpsWaypoint, name);
inline constexpr std::size_t kIdentifierChars = sizeof(GpsWaypoint::name); // zero-terminated when shorter
#if MIRL_PUBLISHED_ABI
static_assert(kEntrySize == 64 && kEntryCountOffset == 168 && kEntriesOffset == 172, "the block's layout");
#endif

// Fixed-point values are whole units times 2^32; readers drop the low 16 bits of the fraction.
inline constexpr double kFixedPointOne = 4294967296.0;
inline constexpr uint32_t kDroppedFractionBits = 0xFFFFu;
// Units of the fixed-point values per degree.
inline constexpr double kLatitudeUnitsPerDegree = units::kLatitudeRawPerDegree;
inline constexpr double kLongitudeUnitsPerDegree = 4294967296.0 / units::kDegreesPerTurn; // 2^32 a turn

} // namespace host::gps
