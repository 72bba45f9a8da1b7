// The navigation database: five text files in the simulator folder's NavData folder, an index of
// positions sorted by longitude and four data files of fixed-length lines. Nothing is copied into
// memory: the files stay open and each operation reads what it needs, rewinding first, so the
// nearby-navaid search, the runway list and the ILS match can share the handles on one thread.
#pragma once

#include <cstdint>
#include <cstdio>

#include "module/fsuipc.h"
#include "module/shared_types.h"

namespace mirl::fms {

// Lines longer than this (line end not counted) are cut; what follows is passed over.
inline constexpr int kNavLineChars = 198;

inline constexpr int kRunwayListCapacity = 30; // runway ends: two per runway line
inline constexpr int kIlsListCapacity = 30;
inline constexpr int kIlsCandidateCapacity = 100;
inline constexpr int kDesignatorSize = 8; // up to 7 characters, "09", "27L"

// How far around the first runway end the ILS match looks.
inline constexpr double kIlsSearchHalfSide_m = 7408.0; // 4 NM each way
inline constexpr double kMetresPerNauticalMile = 1852.0;

enum class NavFile : int32_t { Index = 0, Airports, Stations, Ndbs, Intersections };
inline constexpr int kNavFileCount = 5;

struct NavDatabase {
  std::FILE* Files[kNavFileCount] = {};
  long RecordLength[kNavFileCount] = {};  // bytes per line after the header; unused for the index
  long DataStart[kNavFileCount] = {};     // first byte after the header line
  int32_t NavDataUnavailable = 0;         // set by a failed open, never cleared
  int32_t Opened = 0;                     // the NavData gauge has opened the files
  double LastSearchTime = 0.0;            // seconds; 0 = no search yet
};

// The module's one database, opened by the NavData gauge and read by the MCDU.
extern NavDatabase Database;

// Edges in degrees, west <= east and south <= north; edges belong to the box.
struct SearchBox {
  double west, east, south, north;
};

// The box reaching `half_side_m` metres north, south, east and west of a position (degrees).
SearchBox BoxAround(double latitude_deg, double longitude_deg, double half_side_m);

// Opens the five files under `folder` (the simulator folder text, ending in a path separator, at
// most kSimulatorFolderSize bytes, terminated or not); null when the folder could not be read.
void Open(NavDatabase& db, const char* folder);
void Close(NavDatabase& db);

// The index entries inside the box, read from their data files into `table`, at most `capacity`;
// returns how many. Starts at the first index entry that can lie in the box, found by bisecting the
// index file; the rows and their order are those of a scan from the first entry.
int32_t Search(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity);
// The same search reading every index entry from the first one: the reference Search must equal.
int32_t SearchFromStart(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity);

// Record `number` of the data file that holds `kind` (VOR and ILS: vor.dat) read into `row`, which
// takes the kind (a VOR record of an ILS makes it an ILS). False when the file has no such line:
// the row then keeps the texts it had.
bool ReadRecord(NavDatabase& db, NavDataKind kind, long long number, NavDataRecord& row);

struct RunwayEnd {
  double latitude_deg, longitude_deg; // the runway's, the same for both ends
  char airport_identifier[kNavIdentSize];
  char airport_name_word[kNavNameSize];
  char designator[kDesignatorSize];
  int32_t heading_deg; // true, 0-359
  int32_t elevation_ft;
  int32_t length_ft;
  int32_t ils_index; // in the ILS list; -1 none
  char atis_frequency[kNavFrequencySize];
};

struct IlsListEntry {
  char identifier[kNavIdentSize];
  char name[kNavNameSize];
  int32_t course_deg;
  char frequency[kNavFrequencySize];
};

// The runway ends of an airport, two per runway line of apt.dat, the first 15 lines; returns the
// number of ends. Needs only apt.dat.
int32_t RunwayList(NavDatabase& db, const char* identifier, RunwayEnd (&list)[kRunwayListCapacity]);
// Finds the ILS of each runway end among the stations within 4 NM of the first end; fills `ils`,
// sets each end's ILS index and returns the number of ILS list entries.
int32_t MatchIls(NavDatabase& db, RunwayEnd (&list)[kRunwayListCapacity], int32_t count,
                 IlsListEntry (&ils)[kIlsListCapacity]);

// A latitude or longitude field of apt.dat, " N50°02'00.52'" with the degree sign as byte 0xB0,
// in degrees, negative south and west.
double ParseDegreesField(const char* field);

} // namespace mirl::fms
