// Import of navigation data from the open X-Plane text formats (nav.dat 810, fix.dat 600, apt.dat
// 1000; plain or gzip) into the module's five files under a simulator folder's NavData folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace navdata {

// Input that cannot be used, or output that cannot be written; the message names file and line.
struct ImportError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Degrees, edges included.
struct Region {
  double south, west, north, east;
  bool Contains(double latitude, double longitude) const {
    return latitude >= south && latitude <= north && longitude >= west && longitude <= east;
  }
};

// Limits on what one import reads and keeps: lines of one source file (real ones have a few
// million at most), and stations, fixes, airports and runways together.
inline constexpr long kMostSourceLines = 20'000'000;
inline constexpr long kMostRecords = 2'000'000;

struct ImportOptions {
  std::filesystem::path nav; // nav.dat (VOR, ILS, NDB); empty: none
  std::filesystem::path fix; // fix.dat (intersections); empty: none
  std::filesystem::path apt; // apt.dat (airports and runways); empty: none
  std::filesystem::path output; // the simulator folder; NavData/ is made inside it
  std::optional<Region> region; // only what lies inside
  bool lenient = false;         // skip malformed rows with a warning instead of stopping
  bool progress = false;        // a percentage per input on `log`, rewritten in place
  std::ostream* log = nullptr;  // warnings and progress; null: quiet
  long most_source_lines = kMostSourceLines; // per source file
  long most_records = kMostRecords;
};

struct ImportSummary {
  int vors = 0, ils = 0, ndbs = 0, intersections = 0, airports = 0, runways = 0;
  // Left out on purpose.
  int closed_airports = 0, water_runways = 0, helipads = 0, outside_region = 0, duplicate_airports = 0;
  int skipped_rows = 0; // malformed, in lenient mode
  int index_entries = 0;
  std::vector<std::string> warnings;
};

// Reads the inputs, writes the five files and checks them by reading them back through the module's
// own database code. Throws ImportError.
ImportSummary Import(const ImportOptions& options);

// The longest line the module reads, line end included; every written line is shorter.
inline constexpr int kMaxLineBytes = 198;
// Field limits of the module's records (characters).
inline constexpr int kIdentifierChars = 9;
inline constexpr int kNameChars = 28; // the name field is 29 with its leading space
inline constexpr int kDesignatorChars = 7;

// Runway designator with a two-digit number: "9" -> "09", "9L" -> "09L"; others unchanged.
std::string PadDesignator(const std::string& designator);
// " N50°02'00.52'" (degree sign as byte 0xB0), hundredths of a second.
std::string DegreesText(double degrees, bool latitude);
// Initial true course from the first to the second position, degrees in [0, 360).
double CourseDeg(double lat1, double lon1, double lat2, double lon2);
// Distance in metres on the sphere of one nautical mile per minute of arc.
double DistanceM(double lat1, double lon1, double lat2, double lon2);

} // namespace navdata
