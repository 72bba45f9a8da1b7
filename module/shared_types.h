// Records that several subsystems exchange through the cockpit state.
#pragma once

#include <cstdint>

namespace mirl {

enum class MessageLevel : int32_t { Memo = 0, Advisory = 1, Caution = 2, Warning = 3 };

inline constexpr int kMessageCount = 10;
inline constexpr int kMessageTextSize = 18; // 17 characters and the terminator

struct MessageEntry {
  char text[kMessageTextSize];
  int32_t level;
  int32_t active;
};

// Warnings, cautions, advisories and memos of the E/WD's left column; index 0 is shown first.
struct MessageTable {
  MessageEntry entries[kMessageCount];
};

inline constexpr int kMemoSlotCount = 5;
inline constexpr int kTimedMemoSlotCount = 3;
inline constexpr int kMemoTextSize = 11; // 10 characters and the terminator

inline constexpr int kFlightPlanCapacity = 100;
inline constexpr int kFlightPlanIdentSize = 16;

struct FlightPlanEntry {
  int32_t x, y; // position on the map surface at the last drawing pass
  double latitude_deg, longitude_deg;
  char identifier[kFlightPlanIdentSize];
  double leg_distance_nm; // to the next entry; the total of all legs in the last one
  int32_t leg_course_deg; // true course to the next entry; 0 in the last one
};

inline constexpr int kTrafficCapacity = 96;
inline constexpr int kTrafficRecordSize = 40;

// One traffic slot as the interface module delivers it: 40 bytes, of which the map reads
// +0 identifier (0 = empty), +4 latitude, +8 longitude, +12 altitude in feet (single precision).
struct TrafficRecord {
  uint32_t identifier;
  float latitude_deg;
  float longitude_deg;
  float altitude_ft;
  uint8_t rest[kTrafficRecordSize - 16];
};
static_assert(sizeof(TrafficRecord) == kTrafficRecordSize);

enum class NavDataKind : int32_t { Vor = 0, Ils = 1, Ndb = 2, Airport = 3, Intersection = 4 };

inline constexpr int kNavIdentSize = 10;     // up to 9 characters
inline constexpr int kNavNameSize = 30;      // up to 29 characters
inline constexpr int kNavFrequencySize = 12; // up to 11 characters
inline constexpr int kNearbyNavaidCapacity = 5000;

struct NavDataRecord {
  double latitude_deg;
  double longitude_deg;
  char identifier[kNavIdentSize];
  char name[kNavNameSize];
  int32_t kind; // NavDataKind
  char frequency[kNavFrequencySize];
  int32_t course_deg; // ILS only
};

inline constexpr int kFlapThresholdCount = 6;

} // namespace mirl
