#include "tools/navdata/check.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "tools/navdata/import.h"
#include "tools/navdata/queries.h"

namespace navdata {
namespace {

namespace fs = std::filesystem;

// Longer than any line the module reads; a longer one is read past, not kept.
constexpr std::size_t kLongestCheckedLine = 4096;
// Limits only what CheckCommand prints; the report holds every fault. With 25 faults, 20 are
// printed, followed by "... and 5 more faults".
constexpr std::size_t kFaultsShown = 20;

// Lines of a file one at a time, each at most kLongestCheckedLine bytes kept; `length` is the whole
// line's, without its line end.
class Lines {
 public:
  explicit Lines(const fs::path& path) : in_(path, std::ios::binary) {}
  bool Open() const { return static_cast<bool>(in_); }
  bool Next(std::string& line, std::size_t& length, bool& ended) {
    line.clear();
    length = 0;
    ended = false;
    forbidden_ = -1;
    int c = 0;
    while ((c = in_.get()) != std::char_traits<char>::eof()) {
      if (c == '\n') {
        ended = true;
        break;
      }
      if (forbidden_ < 0 && ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F)) {
        forbidden_ = c;
        forbidden_column_ = length + 1;
      }
      if (length++ < kLongestCheckedLine) line.push_back(static_cast<char>(c));
    }
    if (!ended && length == 0) return false;
    ++number_;
    return true;
  }
  long Number() const { return number_; }
  // A byte of the last line that no line of these files holds (a NUL, a control character other
  // than a tab): the module's line reading stops at a NUL, and the rest of the line is lost.
  std::string Forbidden() const {
    if (forbidden_ < 0) return "";
    char byte[16];
    std::snprintf(byte, sizeof byte, "0x%02X", forbidden_);
    return (forbidden_ == 0 ? std::string("a NUL byte") : std::string("the byte ") + byte) + " at column " +
           std::to_string(forbidden_column_) + ", which no line of these files holds";
  }

 private:
  std::ifstream in_;
  long number_ = 0;
  int forbidden_ = -1;
  std::size_t forbidden_column_ = 0;
};

// CheckData fills in `records`; CheckIndex reads it to tell whether a key's record exists.
struct DataFile {
  const char* name;
  const char* key; // the index key's prefix for its records
  long records = 0;
};

std::string At(const char* file, long line) { return std::string(file) + ":" + std::to_string(line) + ": "; }

// Every record must be as long as the first: the module finds record n at n record lengths past
// the header, so one line of another length shifts every record after it.
bool CheckData(const fs::path& folder, DataFile& f, CheckReport& report) {
  Lines lines(folder / f.name);
  if (!lines.Open()) {
    report.unusable = (folder / f.name).string() + ": cannot read";
    return false;
  }
  std::string line;
  std::size_t length = 0, record_length = 0;
  bool ended = false;
  if (!lines.Next(line, length, ended)) {
    report.unusable = (folder / f.name).string() + ": empty, not even a header line";
    return false;
  }
  bool shifted = false;
  while (lines.Next(line, length, ended)) {
    if (f.records == 0) record_length = length;
    ++f.records;
    if (const std::string bad = lines.Forbidden(); !bad.empty())
      report.faults.push_back(At(f.name, lines.Number()) + bad);
    if (!ended) {
      report.faults.push_back(At(f.name, lines.Number()) + "the last record has no line end");
    } else if (length != record_length && !shifted) {
      shifted = true; // every later record is off from here on: the first such line is the one to mend
      report.faults.push_back(At(f.name, lines.Number()) + "a record of " + std::to_string(length + 1) +
                              " bytes where the first has " + std::to_string(record_length + 1) +
                              ": every record after it is read at the wrong place");
    }
  }
  if (f.records == 0) report.faults.push_back(std::string(f.name) + ": no record after the header line");
  else if (record_length + 1 >= static_cast<std::size_t>(kMaxLineBytes))
    report.faults.push_back(At(f.name, 2) + "records of " + std::to_string(record_length + 1) +
                            " bytes, longer than the module reads");
  return true;
}

// The index: "LONGITUDE LATITUDE KEY" a line after its header, in longitude order, each key a
// record of its data file.
void CheckIndex(const fs::path& folder, const DataFile* files, std::size_t count, CheckReport& report) {
  constexpr const char* kName = "idx.dat";
  Lines lines(folder / kName);
  if (!lines.Open()) {
    report.unusable = (folder / kName).string() + ": cannot read";
    return;
  }
  std::string line;
  std::size_t length = 0;
  bool ended = false;
  if (!lines.Next(line, length, ended)) {
    report.unusable = (folder / kName).string() + ": empty, not even a header line";
    return;
  }
  double previous = -INFINITY;
  long previous_line = 0;
  while (lines.Next(line, length, ended)) {
    const std::string at = At(kName, lines.Number());
    // A file cut short ends inside its last entry, which may still read: "7.2 43.6 VOR1" of "VOR12".
    if (!ended) report.faults.push_back(at + "the last line has no line end: the file may be cut short inside it");
    if (const std::string bad = lines.Forbidden(); !bad.empty()) {
      report.faults.push_back(at + bad);
      continue;
    }
    if (length > kLongestCheckedLine) {
      report.faults.push_back(at + "a line of " + std::to_string(length) + " bytes");
      continue;
    }
    const char* p = line.c_str();
    char* end = nullptr;
    const double lon = std::strtod(p, &end);
    const bool lon_read = end != p;
    const std::string lon_text(p, static_cast<std::size_t>(end - p));
    p = end;
    const double lat = std::strtod(p, &end);
    const bool lat_read = end != p;
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    const std::string key(p, std::strcspn(p, " \t\r"));
    if (!lon_read || !lat_read || key.empty()) {
      report.faults.push_back(at + "not \"LONGITUDE LATITUDE KEY\": " + line);
      continue;
    }
    if (!std::isfinite(lon) || !std::isfinite(lat) || std::fabs(lon) > 180 || std::fabs(lat) > 90)
      report.faults.push_back(at + "the position " + std::to_string(lat) + ", " + std::to_string(lon) +
                              " lies off the globe");
    if (lon < previous)
      report.faults.push_back(at + "longitude " + lon_text +
                              " lies west of line " + std::to_string(previous_line) +
                              "'s: the index is not sorted, and a search stops early");
    if (lon >= previous || !std::isfinite(previous)) {
      previous = lon;
      previous_line = lines.Number();
    }
    const DataFile* file = nullptr;
    for (std::size_t i = 0; i < count; ++i)
      if (key.compare(0, 3, files[i].key) == 0) file = &files[i];
    const std::string number = key.size() > 3 ? key.substr(3) : "";
    char* number_end = nullptr;
    const long long record = number.empty() ? -1 : std::strtoll(number.c_str(), &number_end, 10);
    if (file == nullptr || number.empty() || *number_end != '\0' || record < 0) {
      report.faults.push_back(at + "the key " + key + " names no data file's record");
      continue;
    }
    if (record >= file->records)
      report.faults.push_back(at + "the key " + key + " lies past the end of " + file->name + ", which holds " +
                              std::to_string(file->records) + " records");
  }
}

} // namespace

CheckReport CheckDatabase(const fs::path& navdata_folder) {
  CheckReport report;
  if (!fs::is_directory(navdata_folder)) {
    report.unusable = navdata_folder.string() + ": no such folder";
    return report;
  }
  // The keys are the three letters before the record number, as in VOR12 for record 12 of vor.dat.
  DataFile files[] = {
      {.name = "apt.dat", .key = "APT"},
      {.name = "vor.dat", .key = "VOR"},
      {.name = "ndb.dat", .key = "NDB"},
      {.name = "int.dat", .key = "INT"},
  };
  for (DataFile& f : files)
    if (!CheckData(navdata_folder, f, report)) return report;
  CheckIndex(navdata_folder, files, std::size(files), report);
  return report;
}

// Takes the folder above NavData, unlike CheckDatabase. Faults go to `out` as the command's
// result, while a database that cannot be checked goes to `err`.
int CheckCommand(const std::string& folder, std::ostream& out, std::ostream& err) {
  const CheckReport r = CheckDatabase(fs::path(folder) / "NavData");
  if (!r.unusable.empty()) {
    err << "mirl-navdata: " << r.unusable << "\n";
    return Unusable;
  }
  for (std::size_t i = 0; i < r.faults.size() && i < kFaultsShown; ++i) out << r.faults[i] << "\n";
  if (r.faults.size() > kFaultsShown) out << "... and " << r.faults.size() - kFaultsShown << " more faults\n";
  if (r.faults.empty()) out << "sound\n";
  return r.faults.empty() ? Found : NothingFound;
}

} // namespace navdata
