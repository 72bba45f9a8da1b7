#include "fms/navdb.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "module/text.h"
#include "platform/files.h"

namespace mirl::fms {

NavDatabase Database;

namespace {

constexpr double kEarthRadius_m = 6367311.808;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// A box this wide covers every longitude; near the poles the half width is kept to it.
constexpr double kWholeWorld_deg = 360.0;
// Below this many bytes between the bisection's ends, reading on is cheaper than another probe.
constexpr long kLinearSpan = 2048;

constexpr unsigned char kDegreeSign = 0xB0;
constexpr char kNoAtisFrequency[] = "000.00";
constexpr int kAtisFrequencyChars = 6;

constexpr const char* kFileFormats[kNavFileCount] = {
    "%sNavData\\idx.dat", "%sNavData\\apt.dat", "%sNavData\\vor.dat", "%sNavData\\ndb.dat", "%sNavData\\int.dat",
};
// Room for the folder text and the longest of the names above.
constexpr int kPathSize = kSimulatorFolderSize + 32;

constexpr int kLineBufferSize = kNavLineChars + 2; // the line, its newline, the terminator
constexpr int kKeySize = 32;
constexpr int kNumberTextSize = 32;
constexpr int kKeyLetters = 3;
constexpr int kMaxFields = 12;

struct Line {
  char text[kLineBufferSize];
};

std::FILE* FileOf(NavDatabase& db, NavFile file) { return db.files[static_cast<int>(file)]; }

// One line without its line end (LF or CRLF), cut to kNavLineChars; the rest of a longer line is
// read past, so the next call starts on the next line. False at the end of the file.
bool ReadLine(std::FILE* f, Line& line) {
  if (std::fgets(line.text, sizeof line.text, f) == nullptr) {
    line.text[0] = '\0';
    return false;
  }
  std::size_t n = std::strlen(line.text);
  if (n > 0 && line.text[n - 1] == '\n') {
    line.text[--n] = '\0';
  } else {
    for (int c = std::getc(f); c != EOF && c != '\n'; c = std::getc(f)) {}
  }
  if (n > static_cast<std::size_t>(kNavLineChars)) line.text[n = kNavLineChars] = '\0';
  if (n > 0 && line.text[n - 1] == '\r') line.text[--n] = '\0';
  return true;
}

void SkipRestOfLine(std::FILE* f) {
  for (int c = std::getc(f); c != EOF && c != '\n'; c = std::getc(f)) {}
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first word of a text, as "%s" reads it: leading blanks skipped, up to the next blank.
template <std::size_t N>
void CopyFirstWord(char (&to)[N], const char* from) {
  std::size_t n = 0;
  if (from != nullptr) {
    while (IsSpace(*from)) ++from;
    for (; n + 1 < N && from[n] != '\0' && !IsSpace(from[n]); ++n) to[n] = from[n];
  }
  to[n] = '\0';
}

// A decimal number with optional sign, fraction and exponent, as the C locale writes it, whatever
// locale the host has set. False, with `end` at `s`, when no digit is there.
bool ParseNumber(const char* s, double& value, const char** end) {
  const char* p = s;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false;
  for (; IsDigit(*p); ++p, any = true) {
    if (digits < 19) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
      if (mantissa != 0) ++digits;
    } else {
      ++scale; // digits past the 19th only move the decimal point
    }
  }
  if (*p == '.') {
    for (++p; IsDigit(*p); ++p, any = true) {
      if (digits < 19) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        if (mantissa != 0) ++digits;
        --scale;
      }
    }
  }
  if (!any) {
    if (end) *end = s;
    return false;
  }
  if (*p == 'e' || *p == 'E') {
    const char* q = p + 1;
    bool exp_negative = false;
    if (*q == '+' || *q == '-') exp_negative = *q++ == '-';
    if (IsDigit(*q)) {
      int exponent = 0;
      for (; IsDigit(*q); ++q)
        if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
      scale += exp_negative ? -exponent : exponent;
      p = q;
    }
  }
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const auto m = static_cast<double>(mantissa);
  double v = 0.0;
  if (mantissa != 0 && mantissa < (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
    v = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale]; // both exact: one rounding, as the C library's
  } else if (mantissa != 0) {
    v = m * std::pow(10.0, scale);
  }
  value = negative ? -v : v;
  if (end) *end = p;
  return true;
}

// A decimal integer as atoi reads it, held at `lowest` or `highest` (lowest < 0 < highest) when it
// lies beyond; 0 when no digit is there.
long long ParseWhole(const char* s, long long lowest, long long highest) {
  if (s == nullptr) return 0;
  while (IsSpace(*s)) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  // The magnitude is gathered unsigned and stops at the bound, so nothing overflows.
  const unsigned long long limit = negative ? static_cast<unsigned long long>(-(lowest + 1)) + 1
                                            : static_cast<unsigned long long>(highest);
  unsigned long long v = 0;
  for (; IsDigit(*s); ++s) {
    const auto digit = static_cast<unsigned long long>(*s - '0');
    if (v > (limit - digit) / 10) {
      v = limit;
      break;
    }
    v = v * 10 + digit;
  }
  if (!negative) return static_cast<long long>(v);
  return v == 0 ? 0 : -static_cast<long long>(v - 1) - 1;
}

int32_t ParseInt(const char* s) { return static_cast<int32_t>(ParseWhole(s, INT32_MIN, INT32_MAX)); }

int32_t Degrees0To359(int32_t value) { return ((value % 360) + 360) % 360; }

// Fields between ";", found by successive splitting: empty fields are not counted, and fields after
// the first keep the space they begin with. The line's separators become terminators.
struct Fields {
  const char* field[kMaxFields];
  int count = 0;
  const char* operator[](int i) const { return i < count ? field[i] : ""; }
};

Fields SplitFields(char* text) {
  Fields f;
  char* p = text;
  while (*p != '\0' && f.count < kMaxFields) {
    while (*p == ';') ++p;
    if (*p == '\0') break;
    f.field[f.count++] = p;
    while (*p != '\0' && *p != ';') ++p;
    if (*p == ';') *p++ = '\0';
  }
  return f;
}

// The text after a field's first character (the space that begins it).
const char* AfterFirst(const char* field) { return field[0] == '\0' ? field : field + 1; }

struct IndexEntry {
  double longitude, latitude;
  char key[kKeySize];
};

// "%lf %lf %s": longitude, latitude, key. False for a line that does not hold all three.
bool ParseIndexLine(const char* line, IndexEntry& e) {
  const char* p = line;
  while (IsSpace(*p)) ++p;
  if (!ParseNumber(p, e.longitude, &p)) return false;
  while (IsSpace(*p)) ++p;
  if (!ParseNumber(p, e.latitude, &p)) return false;
  if (!std::isfinite(e.longitude) || !std::isfinite(e.latitude)) return false;
  while (IsSpace(*p)) ++p;
  if (*p == '\0') return false;
  std::size_t n = 0;
  for (; n + 1 < sizeof e.key && p[n] != '\0' && !IsSpace(p[n]); ++n) e.key[n] = p[n];
  e.key[n] = '\0';
  return true;
}

bool KindOfKey(const char* key, NavDataKind& kind) {
  struct Letters {
    const char* letters;
    NavDataKind kind;
  };
  static constexpr Letters kKeys[] = {
      {"APT", NavDataKind::Airport},
      {"VOR", NavDataKind::Vor},
      {"NDB", NavDataKind::Ndb},
      {"INT", NavDataKind::Intersection},
  };
  for (const Letters& k : kKeys) {
    if (std::strncmp(key, k.letters, kKeyLetters) == 0) {
      kind = k.kind;
      return true;
    }
  }
  return false;
}

// The record number after the key letters; -1 when none is written there.
long long RecordNumber(const char* key) {
  const char* digits = key + kKeyLetters;
  const char* p = digits;
  if (*p == '+' || *p == '-') ++p;
  if (!IsDigit(*p)) return -1;
  return ParseWhole(digits, LLONG_MIN, LLONG_MAX);
}

NavFile FileOfKind(NavDataKind kind) {
  switch (kind) {
    case NavDataKind::Airport: return NavFile::Airports;
    case NavDataKind::Vor:
    case NavDataKind::Ils: return NavFile::Stations;
    case NavDataKind::Ndb: return NavFile::Ndbs;
    case NavDataKind::Intersection: return NavFile::Intersections;
  }
  return NavFile::Stations;
}

bool IsCounted(const NavDataRecord* table, int32_t count, const char* identifier) {
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(table[i].identifier, identifier) == 0) return true;
  return false;
}

bool BoxIsNumber(const SearchBox& b) {
  return !std::isnan(b.west) && !std::isnan(b.east) && !std::isnan(b.south) && !std::isnan(b.north);
}

// Reads index entries from the stream's position on, as the search describes it: stops after the
// first entry east of the box, or at an entry inside it whose key names no data file.
int32_t ScanIndex(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  std::FILE* idx = FileOf(db, NavFile::Index);
  int32_t count = 0;
  Line line;
  IndexEntry e;
  while (ReadLine(idx, line)) {
    if (!ParseIndexLine(line.text, e)) continue; // no entry on this line
    if (e.longitude > box.east) break;
    if (!(e.longitude >= box.west && e.latitude >= box.south && e.latitude <= box.north)) continue;
    NavDataKind kind;
    if (!KindOfKey(e.key, kind)) break;
    NavDataRecord& row = table[count];
    ReadRecord(db, kind, RecordNumber(e.key), row);
    if (kind == NavDataKind::Airport && IsCounted(table, count, row.identifier)) continue;
    row.latitude_deg = e.latitude;
    row.longitude_deg = e.longitude;
    if (++count >= capacity) break;
  }
  return count;
}

// The first index line that can hold an entry at or east of `west`: every entry that begins before
// it lies west of `west` (the index being sorted by longitude), so a scan from the first entry would
// pass over all of them.
long FirstLineNotWestOf(std::FILE* idx, long data_start, double west) {
  if (std::fseek(idx, 0, SEEK_END) != 0) return data_start;
  long lo = data_start, hi = std::ftell(idx);
  Line line;
  IndexEntry e;
  while (hi - lo > kLinearSpan) {
    const long mid = lo + (hi - lo) / 2;
    // The first line that starts at or after `mid`.
    if (std::fseek(idx, mid - 1, SEEK_SET) != 0) break;
    SkipRestOfLine(idx);
    bool found = false;
    while (ReadLine(idx, line))
      if ((found = ParseIndexLine(line.text, e))) break;
    if (found && e.longitude < west) {
      const long after = std::ftell(idx);
      if (after <= lo) break;
      lo = after;
    } else {
      hi = mid;
    }
  }
  return lo;
}

} // namespace

SearchBox BoxAround(double latitude_deg, double longitude_deg, double half_side_m) {
  const double half_height = half_side_m / kEarthRadius_m * kDegreesPerRadian;
  // The latitude is in degrees; the cosine takes radians.
  const double c = std::cos(latitude_deg / kDegreesPerRadian);
  double half_width = kWholeWorld_deg;
  if (std::fabs(c) * kWholeWorld_deg * kEarthRadius_m > std::fabs(half_side_m) * kDegreesPerRadian)
    half_width = half_side_m / (c * kEarthRadius_m) * kDegreesPerRadian;
  const double w = longitude_deg - half_width, e = longitude_deg + half_width;
  const double s = latitude_deg - half_height, n = latitude_deg + half_height;
  return {.west = std::fmin(w, e), .east = std::fmax(w, e), .south = std::fmin(s, n), .north = std::fmax(s, n)};
}

void Open(NavDatabase& db, const char* folder) {
  for (std::FILE* f : db.files) {
    if (f != nullptr) {
      db.NavDataUnavailable = 1;
      return;
    }
  }
  if (folder == nullptr) {
    db.NavDataUnavailable = 1;
    return;
  }
  // The folder text may fill all its bytes without a terminator.
  char folder_text[kSimulatorFolderSize + 1];
  std::size_t n = 0;
  for (; n < static_cast<std::size_t>(kSimulatorFolderSize) && folder[n] != '\0'; ++n) folder_text[n] = folder[n];
  folder_text[n] = '\0';

  for (int i = 0; i < kNavFileCount; ++i) {
    db.record_length[i] = 0;
    db.data_start[i] = 0;
    char path[kPathSize];
    const int written = std::snprintf(path, sizeof path, kFileFormats[i], folder_text);
    std::FILE* f = written > 0 && written < static_cast<int>(sizeof path) ? platform::OpenFile(path, "r") : nullptr;
    db.files[i] = f;
    if (f == nullptr) {
      db.NavDataUnavailable = 1;
      continue;
    }
    Line line;
    ReadLine(f, line);
    const long first = std::ftell(f);
    db.data_start[i] = first < 0 ? 0 : first;
    if (i == static_cast<int>(NavFile::Index)) continue;
    const bool second = ReadLine(f, line);
    const long after_second = std::ftell(f);
    if (second && first >= 0 && after_second > first) db.record_length[i] = after_second - first;
    if (db.record_length[i] == 0) db.NavDataUnavailable = 1;
  }
}

void Close(NavDatabase& db) {
  for (std::FILE*& f : db.files) {
    if (f != nullptr) std::fclose(f);
    f = nullptr;
  }
}

bool ReadRecord(NavDatabase& db, NavDataKind kind, long long number, NavDataRecord& row) {
  row.kind = static_cast<int32_t>(kind);
  const int file = static_cast<int>(FileOfKind(kind));
  std::FILE* f = db.files[file];
  const long length = db.record_length[file], start = db.data_start[file];
  if (f == nullptr || length <= 0 || number < 0 || number > (LONG_MAX - start) / length) return false;
  if (std::fseek(f, start + static_cast<long>(number) * length, SEEK_SET) != 0) return false;
  Line line;
  if (!ReadLine(f, line)) return false;

  const Fields fields = SplitFields(line.text);
  CopyText(row.identifier, fields[0]);
  CopyText(row.name, fields[1]);
  row.course_deg = 0;
  switch (kind) {
    case NavDataKind::Vor:
    case NavDataKind::Ils: {
      const bool ils = std::strncmp(fields[2], " ILS", 4) == 0;
      row.kind = static_cast<int32_t>(ils ? NavDataKind::Ils : NavDataKind::Vor);
      CopyText(row.frequency, AfterFirst(fields[3]));
      if (ils) row.course_deg = ParseInt(fields[4]);
      break;
    }
    case NavDataKind::Ndb: CopyText(row.frequency, AfterFirst(fields[2])); break;
    case NavDataKind::Airport: {
      char atis[kAtisFrequencyChars + 1];
      CopyText(atis, AfterFirst(fields[9]));
      CopyText(row.frequency, std::strcmp(atis, kNoAtisFrequency) == 0 ? "" : atis);
      break;
    }
    case NavDataKind::Intersection: row.frequency[0] = '\0'; break; // intersections have none
  }
  return true;
}

int32_t Search(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  std::FILE* idx = FileOf(db, NavFile::Index);
  if (db.NavDataUnavailable || idx == nullptr || table == nullptr || capacity <= 0 || !BoxIsNumber(box)) return 0;
  const long start = FirstLineNotWestOf(idx, db.data_start[static_cast<int>(NavFile::Index)], box.west);
  if (std::fseek(idx, start, SEEK_SET) != 0) return 0;
  return ScanIndex(db, box, table, capacity);
}

int32_t SearchFromStart(NavDatabase& db, const SearchBox& box, NavDataRecord* table, int32_t capacity) {
  std::FILE* idx = FileOf(db, NavFile::Index);
  if (db.NavDataUnavailable || idx == nullptr || table == nullptr || capacity <= 0) return 0;
  std::rewind(idx);
  Line header;
  ReadLine(idx, header);
  return ScanIndex(db, box, table, capacity);
}

double ParseDegreesField(const char* field) {
  if (field == nullptr || field[0] == '\0' || field[1] == '\0') return 0.0;
  const char hemisphere = field[1];
  double degrees = 0.0, minutes = 0.0, seconds = 0.0;
  const char* p = field + 2;
  if (!ParseNumber(p, degrees, &p)) degrees = 0.0;
  if (const char* sign = std::strchr(field + 2, static_cast<char>(kDegreeSign))) {
    if (!ParseNumber(sign + 1, minutes, &p)) minutes = 0.0;
    if (const char* tick = std::strchr(sign + 1, '\'')) {
      if (!ParseNumber(tick + 1, seconds, &p)) seconds = 0.0;
    }
  }
  double value = degrees + minutes / 60.0 + seconds / 3600.0;
  if (!std::isfinite(value)) value = 0.0;
  return hemisphere == 'S' || hemisphere == 'W' ? -value : value;
}

namespace {

// Whether an apt.dat line is one of the airport's: its first field is the identifier, whole.
bool BelongsTo(const char* line, const char* identifier, std::size_t length) {
  if (std::strncmp(line, identifier, length) != 0) return false;
  const char next = line[length];
  return next == ';' || next == '\0' || IsSpace(next);
}

// One part of a "first/second" field, blanks around it dropped.
template <std::size_t N>
void CopyPart(char (&to)[N], const char* field, int part) {
  const char* p = field;
  if (part == 1) {
    p = std::strchr(field, '/');
    p = p == nullptr ? "" : p + 1;
  }
  while (IsSpace(*p)) ++p;
  std::size_t n = 0;
  while (p[n] != '\0' && p[n] != '/') ++n;
  while (n > 0 && IsSpace(p[n - 1])) --n;
  std::size_t k = 0;
  for (; k + 1 < N && k < n; ++k) to[k] = p[k];
  to[k] = '\0';
}

int32_t HeadingPart(const char* field, int part) {
  char text[kNumberTextSize];
  CopyPart(text, field, part);
  return Degrees0To359(ParseInt(text));
}

} // namespace

int32_t RunwayList(NavDatabase& db, const char* identifier, RunwayEnd (&list)[kRunwayListCapacity]) {
  std::FILE* apt = FileOf(db, NavFile::Airports);
  if (apt == nullptr || identifier == nullptr || identifier[0] == '\0') return 0;
  if (std::fseek(apt, db.data_start[static_cast<int>(NavFile::Airports)], SEEK_SET) != 0) return 0;
  const std::size_t length = std::strlen(identifier);
  int32_t count = 0;
  bool inside = false;
  Line line;
  while (ReadLine(apt, line)) {
    if (!BelongsTo(line.text, identifier, length)) {
      if (inside) break;
      continue;
    }
    inside = true;
    if (count + 2 > kRunwayListCapacity) continue;
    const Fields f = SplitFields(line.text);
    for (int part = 0; part < 2; ++part) {
      RunwayEnd& end = list[count++];
      end.latitude_deg = ParseDegreesField(f[4]);
      end.longitude_deg = ParseDegreesField(f[5]);
      CopyText(end.airport_identifier, f[0]);
      CopyFirstWord(end.airport_name_word, f[1]);
      CopyPart(end.designator, f[2], part);
      end.heading_deg = HeadingPart(f[3], part);
      end.elevation_ft = ParseInt(f[6]);
      end.length_ft = ParseInt(f[7]);
      end.ils_index = -1;
      CopyFirstWord(end.atis_frequency, f[9]);
    }
  }
  return count;
}

int32_t MatchIls(NavDatabase& db, RunwayEnd (&list)[kRunwayListCapacity], int32_t count,
                 IlsListEntry (&ils)[kIlsListCapacity]) {
  if (count <= 0) return 0;
  if (count > kRunwayListCapacity) count = kRunwayListCapacity;
  const SearchBox box = BoxAround(list[0].latitude_deg, list[0].longitude_deg, kIlsSearchHalfSide_m);
  NavDataRecord candidates[kIlsCandidateCapacity] = {};
  const int32_t found = Search(db, box, candidates, kIlsCandidateCapacity);
  int32_t ils_count = 0;
  for (int32_t e = 0; e < count; ++e) {
    RunwayEnd& end = list[e];
    for (int32_t c = 0; c < found; ++c) {
      const NavDataRecord& station = candidates[c];
      if (station.kind != static_cast<int32_t>(NavDataKind::Ils)) continue;
      if (Degrees0To359(station.course_deg) != Degrees0To359(end.heading_deg)) continue;
      if (end.designator[0] == '\0' || std::strstr(station.name, end.designator) == nullptr) continue;
      if (ils_count >= kIlsListCapacity) continue;
      IlsListEntry& entry = ils[ils_count];
      CopyFirstWord(entry.identifier, station.identifier);
      CopyText(entry.name, station.name);
      entry.course_deg = station.course_deg;
      CopyText(entry.frequency, station.frequency);
      end.ils_index = ils_count++;
    }
  }
  return ils_count;
}

} // namespace mirl::fms
