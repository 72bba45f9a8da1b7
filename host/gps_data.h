// The host's GPS data block, reached through the named data lookup: the fields of it that a gauge
// reads, by byte offset, and how its positions are encoded. A host fills these fields; the rest of
// the block is its own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host::gps {

inline constexpr const char* kBlockName = "FS2002 GPS DATA";

// The block.
inline constexpr std::size_t kBlockSizeOffset = 0;     // 32-bit unsigned: bytes in the block
inline constexpr std::size_t kEntryCountOffset = 168;  // 32-bit unsigned: flight-plan entries N
inline constexpr std::size_t kEntriesOffset = 172;     // address of the first of N entries (null: none)
// A block must hold the whole entry address to be read: 176 bytes where addresses are 32 bits.
inline constexpr std::size_t kMinimumBlockSize = kEntriesOffset + sizeof(void*);

// One flight-plan entry.
inline constexpr std::size_t kEntrySize = 64;
inline constexpr std::size_t kEntrySizeOffset = 0;  // 32-bit unsigned: bytes in this entry
inline constexpr std::size_t kLatitudeOffset = 8;   // 64-bit signed fixed point, 32 fraction bits
inline constexpr std::size_t kLongitudeOffset = 16; // same form
inline constexpr std::size_t kIdentifierOffset = 56;
inline constexpr std::size_t kIdentifierChars = 8; // zero-terminated within the field when shorter

// Fixed-point values are whole units times 2^32; readers drop the low 16 bits of the fraction.
inline constexpr double kFixedPointOne = 4294967296.0;
inline constexpr uint32_t kDroppedFractionBits = 0xFFFFu;
// Units of the fixed-point values per degree.
inline constexpr double kLatitudeUnitsPerDegree = 40007000.0 / 360.0;
inline constexpr double kLongitudeUnitsPerDegree = 4294967296.0 / 360.0;

} // namespace host::gps
