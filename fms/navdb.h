// The navigation database: five text files in the simulator folder's NavData folder, an index of
// positions sorted by longitude and four data files of fixed-length lines. The files stay open and
// each operation reads what it needs, rewinding first, so the nearby-navaid search, the runway list
// and the ILS match can share the handles on one thread. Of the data, only what the index says of
// each entry (position, kind, record number) is held in memory (IndexGrid), so that a search reaches
// a box's entries in both dimensions; the records are read from their files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "host/units.h"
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
using host::units::kMetresPerNauticalMile;

enum class NavFile : int32_t { Index = 0, Airports, Stations, Ndbs, Intersections };
inline constexpr int kNavFileCount = 5;

// Every entry of the index, read once when the database opens: its position, kind and record in
// file order, and its number in a band of latitude. A search looks only in the bands its box spans
// and, where a band is in longitude order (as the whole index should be), only at the entries
// between the box's west and east edges; it marks those inside the box and takes them in file
// order, so it finds what a scan of the file finds. Without it (an index too large for it, or memory
// refused) the search reads the index file.
struct IndexGrid {
  static constexpr int kBands = 360;
  static constexpr double kBandHeight_deg = 0.5;
  // Past this many entries the index is read from its file: 24 bytes an entry, 48 MB.
  static constexpr uint32_t kMostEntries = uint32_t{1} << 21;
  static constexpr int kKindBits = 3;
  static constexpr uint32_t kOtherLetters = 7; // a key naming no data file, in place of a NavDataKind

  struct Release {
    void operator()(void* block) const;
  };
  template <class T>
  using Block = std::unique_ptr<T[], Release>;

  Block<double> longitude_deg, latitude_deg; // by entry, in file order
  Block<uint32_t> record_kind;               // record number << kKindBits | NavDataKind or kOtherLetters
  Block<uint32_t> by_band;                   // entry numbers, band after band, each band in file order
  Block<uint64_t> marks;                     // a bit an entry, for the search; all clear between searches
  bool built = false;
  uint32_t count = 0;
  uint32_t band_start[kBands + 1] = {}; // in by_band; the last is count
  bool band_in_order[kBands] = {};      // longitudes never decrease along the band
  bool in_order = false;                // the same for the whole index
};

struct NavDatabase {
  std::FILE* Files[kNavFileCount] = {};
  long RecordLength[kNavFileCount] = {}; // bytes per line after the header; unused for the index
  long DataStart[kNavFileCount] = {};    // first byte after the header line
  int32_t NavDataUnavailable = 0;        // set by a failed open, never cleared
  int32_t Opened = 0;                    // the NavData gauge has opened the files
  double LastSearchTime = 0.0;           // seconds; 0 = no search yet
  IndexGrid grid;                        // empty when the search reads the index file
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
// When every file is usable, the index is read into the grid.
void Open(NavDatabase& db, const char* folder);
// Closes the files and lets the grid go.
void Close(NavDatabase& db);
// The memory the grid holds, in bytes.
std::size_t GridBytes(const NavDatabase& db);

// The index entries inside the box, read from their data files into `table`, at most `capacity`;
// returns how many. Takes the box's entries from the grid, or without one reads the index file from
// the first entry that can lie in the box; either way the rows and their order are those of a scan
// from the first entry.
int32_t Search(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity);
// The search without the grid: from the first index line that can hold an entry of the box, found
// by bisecting the index file.
int32_t SearchBisected(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity);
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
