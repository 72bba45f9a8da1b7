#include "tools/navdata/import.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include "fms/navdb.h"
#include "host/units.h"
#include "tools/navdata/check.h"

namespace navdata {
namespace fs = std::filesystem;

namespace {

// The sphere on which a minute of arc is one nautical mile, as the module's boxes use.
constexpr double kEarthRadius_m = 6367311.808;
using host::units::kFeetPerMetre;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// A single byte, not the two of UTF-8, so the sign takes one place in a record.
constexpr char kDegreeSign = '\xB0';
// Written for an airport without an ATIS frequency. Validate expects the module to read it back as
// an empty text.
constexpr const char* kNoAtis = "000.00";

// X-Plane row codes used here.
enum NavRow { NavNdb = 2, NavVor = 3, NavLocalizerIls = 4, NavLastCode = 13, NavEnd = 99 };
enum AptRow {
  AptLandAirport = 1,
  AptSeaplaneBase = 16,
  AptHeliport = 17,
  AptAtis = 50,
  AptEnd = 99,
  AptLandRunway = 100,
  AptWaterRunway = 101,
  AptHelipad = 102,
};
// A land runway row with this surface is counted as a water runway and not written.
constexpr int kWaterSurface = 13;
// An airport whose name begins with this mark is treated as closed: it is counted, and its runways
// are dropped.
constexpr const char* kClosedMark = "[X]";

// Token positions of a land runway row: width, surface, ..., then each end's number and position.
enum RunwayToken { RwWidth = 1, RwSurface = 2, RwEnd1 = 8, RwEnd2 = 17, RwTokens = 20 };

// Runway lines checked through the module's runway list after writing; all of them up to this.
constexpr std::size_t kRunwayChecks = 400;

// ---------------------------------------------------------------------------------------------
// Reading

// Real source lines are a few hundred bytes at most.
constexpr std::size_t kLongestSourceLine = 64 * 1024;

class SourceFile {
 public:
  SourceFile(const fs::path& path, const ImportOptions& options, ImportSummary& summary)
      : name_(path.string()), options_(options), summary_(summary) {
    std::error_code ec;
    size_ = fs::file_size(path, ec);
    // A folder may have no size or may report one, depending on the platform, so it is tested for
    // as well.
    if (ec || fs::is_directory(path)) throw ImportError(name_ + ": cannot read: " + (ec ? ec.message() : "a folder"));
    file_ = gzopen(name_.c_str(), "rb");
    if (file_ == nullptr) throw ImportError(name_ + ": cannot open: " + std::strerror(errno));
  }
  ~SourceFile() {
    if (file_) gzclose(file_);
  }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // The next line without its line end; false at the end of the file. A line longer than
  // kLongestSourceLine is read past without being kept, so that memory never grows with it: it stops
  // the import, or in lenient mode is skipped with a warning. So is a line with a byte no text line
  // of these formats holds (a NUL, a control character other than a tab): cut at it, the row would
  // lose its end and the next row its start.
  bool Next(std::string& line) {
    for (;;) {
      line.clear();
      std::size_t length = 0, forbidden_at = 0;
      int forbidden = -1;
      bool any = false;
      for (;;) {
        if (at_ == filled_ && !Fill()) break;
        any = true;
        const char* start = buffer_ + at_;
        const auto* end = static_cast<const char*>(std::memchr(start, '\n', filled_ - at_));
        const std::size_t n = end ? static_cast<std::size_t>(end - start) : filled_ - at_;
        for (std::size_t i = 0; i < n && forbidden < 0; ++i) {
          const auto c = static_cast<unsigned char>(start[i]);
          if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F) {
            forbidden = c;
            forbidden_at = length + i + 1;
          }
        }
        if (length + n <= kLongestSourceLine + 2) line.append(start, n); // room for "\r\n"
        length += n;
        at_ += n + (end ? 1 : 0);
        if (end) break;
      }
      if (!any) {
        Progress(true);
        return false;
      }
      if (++line_ > options_.most_source_lines)
        Fail("more than " + std::to_string(options_.most_source_lines) + " lines, the most a source file may have");
      if ((line_ & 0x3FF) == 0) Progress(false);
      if (length > kLongestSourceLine + 2) {
        line.clear();
        Reject("a line of " + std::to_string(length) + " bytes, longer than the " +
               std::to_string(kLongestSourceLine) + " a source line may have");
        continue;
      }
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      if (line.size() > kLongestSourceLine) {
        Reject("a line of " + std::to_string(line.size()) + " bytes, longer than the " +
               std::to_string(kLongestSourceLine) + " a source line may have");
        continue;
      }
      if (forbidden >= 0) {
        char byte[16];
        std::snprintf(byte, sizeof byte, "0x%02X", forbidden);
        Reject(std::string(forbidden == 0 ? "a NUL byte" : std::string("the byte ") + byte) + " at column " +
               std::to_string(forbidden_at) + ", which no line of the format holds");
        continue;
      }
      if (line.find('\r') != std::string::npos) {
        Reject("a carriage return inside the line, which no line of the format holds");
        continue;
      }
      return true;
    }
  }

  const ImportOptions& Options() const { return options_; }
  std::string Where() const { return line_ == 0 ? name_ : name_ + ":" + std::to_string(line_); }
  [[noreturn]] void Fail(const std::string& what) const { throw ImportError(Where() + ": " + what); }
  // A row that cannot be used: stops the import, or in lenient mode is passed over with a warning.
  void Reject(const std::string& what) {
    if (!options_.lenient) Fail(what);
    ++summary_.skipped_rows;
    summary_.warnings.push_back(Where() + ": " + what + " (row skipped)");
  }
  void Warn(const std::string& what) { summary_.warnings.push_back(Where() + ": " + what); }

 private:
  // A read that stopped before a line end: the end of the file, or a compressed stream that is cut
  // short or damaged, which zlib reports only through gzerror.
  void CheckStream() const {
    // Called before `line_` moves on, hence the 1 added below to name the line being read.
    int code = Z_OK;
    const char* message = gzerror(file_, &code);
    const std::string where = name_ + ":" + std::to_string(line_ + 1);
    if (code == Z_BUF_ERROR)
      throw ImportError(where + ": the compressed file is cut short: it ends inside its data (" + message + ")");
    if (code != Z_OK && code != Z_STREAM_END) throw ImportError(where + ": cannot read: " + message);
  }

  // More bytes into the buffer; false at the end of the file, which is checked to be a real end.
  bool Fill() {
    at_ = filled_ = 0;
    const int n = gzread(file_, buffer_, sizeof buffer_);
    if (n > 0) {
      filled_ = static_cast<std::size_t>(n);
      return true;
    }
    CheckStream();
    return false;
  }

  void Progress(bool done) {
    if (!options_.progress || options_.log == nullptr) return;
    // The position in the compressed file, which is what `size_` measures too. The count of
    // unpacked bytes would run past 100 %.
    const long offset = gzoffset(file_);
    const int percent = done ? 100 : size_ == 0 ? 0 : static_cast<int>(100.0 * static_cast<double>(offset) / static_cast<double>(size_));
    // Writes only when the whole percentage changes, so a large file gives at most about a hundred
    // updates.
    if (percent == shown_percent_) return;
    shown_percent_ = percent;
    *options_.log << "\rreading " << name_ << ": " << std::min(percent, 100) << " %" << (done ? "\n" : "") << std::flush;
  }

  std::string name_;
  const ImportOptions& options_;
  ImportSummary& summary_;
  gzFile file_ = nullptr;
  std::uintmax_t size_ = 0;
  long line_ = 0;
  int shown_percent_ = -1;
  char buffer_[64 * 1024];
  std::size_t at_ = 0, filled_ = 0;
};

// The views point into the caller's line and are valid only until that line is read into again.
// Runs of blanks and tabs count as one separator, so no token is empty.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> t;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) t.push_back(line.substr(start, i - start));
  }
  return t;
}

// Puts a name of several words back together with single blanks; empty when no token is left from
// `from` on.
std::string Join(const std::vector<std::string_view>& tokens, std::size_t from) {
  std::string s;
  for (std::size_t i = from; i < tokens.size(); ++i) {
    if (!s.empty()) s += ' ';
    s += tokens[i];
  }
  return s;
}

// The whole token must be a number, so "12abc" fails. from_chars does not take a leading plus
// sign, which is removed first, but it does take "nan" and "inf", which the last test refuses.
bool ToDouble(std::string_view t, double& v) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

bool ToInt(std::string_view t, long long& v) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

std::string Quoted(std::string_view t) { return "\"" + std::string(t) + "\""; }

// The first line names the byte order the file was made for; the second starts with its version.
void ReadHeader(SourceFile& in, std::initializer_list<int> versions, const char* format) {
  std::string line;
  if (!in.Next(line)) in.Fail(std::string("empty file, expected an X-Plane ") + format + " file");
  // Some distributions leave the byte-order line empty.
  const auto first = Tokens(line);
  if (first.size() > 1 || (first.size() == 1 && first[0] != "I" && first[0] != "A"))
    in.Fail(std::string("not an X-Plane ") + format + " file: the first line must be \"I\", \"A\" or empty");
  if (!in.Next(line)) in.Fail("no version line");
  const auto second = Tokens(line);
  long long version = 0;
  // Only the first token is the version; whatever text follows it on the line is ignored.
  if (second.empty() || !ToInt(second[0], version)) in.Fail("no version number at the start of the line");
  if (std::find(versions.begin(), versions.end(), version) == versions.end()) {
    std::string accepted;
    for (int v : versions) accepted += (accepted.empty() ? "" : " or ") + std::to_string(v);
    in.Fail(std::string(format) + " version " + std::to_string(version) + " is not supported (" + accepted +
            " expected)");
  }
}

// The next row that starts with a row code, its fields viewing `line`; rows whose code is not a
// number are rejected on the way. False at the end of the file.
bool NextRow(SourceFile& in, std::string& line, std::vector<std::string_view>& t, long long& code) {
  while (in.Next(line)) {
    t = Tokens(line);
    if (t.empty()) continue;
    if (ToInt(t[0], code)) return true;
    in.Reject("row code " + Quoted(t[0]) + " is not a number");
  }
  return false;
}

// Holds both kinds of record that go into vor.dat. `course` is written only when `ils` is set.
struct Station {
  double latitude, longitude;
  std::string identifier, name, type, frequency;
  int course = 0;
  bool ils = false;
};

struct Ndb {
  double latitude, longitude;
  std::string identifier, name, frequency;
};

struct Fix {
  double latitude, longitude;
  std::string identifier;
};

// Index 0 and 1 are the two ends; designator and position at the same index belong together.
struct Runway {
  std::string designator[2];
  double latitude[2], longitude[2];
  double width_m;
};

struct Airport {
  std::string identifier, name, atis;
  int elevation_ft = 0;
  bool closed = false;
  std::vector<Runway> runways;
  double latitude = 0, longitude = 0; // reference point: the centre of the runways' midpoints
};

struct Sources {
  std::vector<Station> stations;
  std::vector<Ndb> ndbs;
  std::vector<Fix> fixes;
  std::vector<Airport> airports;
  long records = 0; // of all four kinds and the runways
};

// One more record kept; memory grows with them, so their number is bounded.
void Keep(SourceFile& in, Sources& out) {
  if (++out.records > in.Options().most_records)
    in.Fail("more than " + std::to_string(in.Options().most_records) +
            " stations, fixes, airports and runways, the most one import keeps");
}

// Rejects the row itself when it fails, so callers only move on to the next row. The latitude is
// tested first, and a row with both values wrong gives one message.
bool Position(SourceFile& in, std::string_view lat_text, std::string_view lon_text, double& lat, double& lon) {
  if (!ToDouble(lat_text, lat) || lat < -90.0 || lat > 90.0) {
    in.Reject("latitude " + Quoted(lat_text) + " is not a number from -90 to 90");
    return false;
  }
  if (!ToDouble(lon_text, lon) || lon < -180.0 || lon > 180.0) {
    in.Reject("longitude " + Quoted(lon_text) + " is not a number from -180 to 180");
    return false;
  }
  return true;
}

// Counts what it turns away, so call it once for each station, fix or airport. Without a region
// everything is inside.
bool Inside(const ImportOptions& options, ImportSummary& summary, double lat, double lon) {
  if (!options.region || options.region->Contains(lat, lon)) return true;
  ++summary.outside_region;
  return false;
}

// A frequency in tens of kilohertz as megahertz text: 11030 is "110.30".
std::string MegahertzText(long long tens_of_khz) {
  // The two digits after the point are padded with a zero: 11805 gives 118 and 5, written
  // "118.05".
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%lld.%02lld", tens_of_khz / 100, tens_of_khz % 100);
  return buffer;
}

// VHF stations carry their frequency in tens of kilohertz: 11030 is 110.30 MHz.
bool VhfFrequency(SourceFile& in, std::string_view text, std::string& out) {
  long long f = 0;
  // Five digits are required, so a frequency given in whole megahertz, such as 110, is refused and
  // not misread as 1.10.
  if (!ToInt(text, f) || f < 10000 || f > 99999) {
    in.Reject("frequency " + Quoted(text) + " is not a VHF frequency in tens of kilohertz");
    return false;
  }
  out = MegahertzText(f);
  return true;
}

// Judges by the end of the station's name, and anything without a known ending is a plain VOR.
std::string StationType(const std::string& name) {
  auto ends = [&](std::string_view s) { return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0; };
  if (ends("VORTAC")) return "VORTAC";
  if (ends("VOR-DME") || ends("VOR/DME")) return "VOR-DME";
  return "VOR";
}

// Declared here for ReadNav; the definition is in the second unnamed namespace further down, which
// is the same one within this source file.
int WholeDegrees(double degrees);

void ReadNav(const fs::path& path, const ImportOptions& options, ImportSummary& summary, Sources& out) {
  SourceFile in(path, options, summary);
  ReadHeader(in, {810}, "nav.dat");
  std::string line;
  std::vector<std::string_view> t;
  long long code = 0;
  while (NextRow(in, line, t, code)) {
    if (code == NavEnd) break;
    if (code < NavNdb || code > NavLastCode) {
      in.Reject("unknown row code " + std::to_string(code));
      continue;
    }
    if (code != NavNdb && code != NavVor && code != NavLocalizerIls) continue; // markers, DMEs, glide slopes
    const std::size_t needed = code == NavLocalizerIls ? 10 : 8;
    if (t.size() < needed) {
      in.Reject("row " + std::to_string(code) + " needs at least " + std::to_string(needed) + " fields, has " +
                std::to_string(t.size()));
      continue;
    }
    double lat = 0, lon = 0;
    if (!Position(in, t[1], t[2], lat, lon)) continue;
    if (!Inside(options, summary, lat, lon)) continue;
    const std::string identifier(t[7]);
    if (code == NavNdb) {
      long long khz = 0;
      if (!ToInt(t[4], khz) || khz <= 0 || khz > 9999) {
        in.Reject("NDB frequency " + Quoted(t[4]) + " is not a whole number of kilohertz");
        continue;
      }
      std::string name = Join(t, 8);
      Keep(in, out);
      out.ndbs.push_back({lat, lon, identifier, name.empty() ? identifier : name, std::to_string(khz)});
      continue;
    }
    Station s{lat, lon, identifier, "", "", ""};
    if (!VhfFrequency(in, t[4], s.frequency)) continue;
    if (code == NavVor) {
      s.name = Join(t, 8);
      if (s.name.empty()) s.name = identifier;
      s.type = StationType(s.name);
    } else {
      double bearing = 0;
      if (!ToDouble(t[6], bearing)) {
        in.Reject("localizer bearing " + Quoted(t[6]) + " is not a number");
        continue;
      }
      // The name carries the runway designator, which the runway's ILS match looks for.
      s.name = std::string(t[8]) + " " + PadDesignator(std::string(t[9]));
      if (t.size() > 10) s.name += " " + Join(t, 10);
      s.type = "ILS";
      s.ils = true;
      s.course = WholeDegrees(bearing);
    }
    Keep(in, out);
    out.stations.push_back(std::move(s));
  }
}

void ReadFix(const fs::path& path, const ImportOptions& options, ImportSummary& summary, Sources& out) {
  SourceFile in(path, options, summary);
  ReadHeader(in, {600}, "fix.dat");
  std::string line;
  while (in.Next(line)) {
    const auto t = Tokens(line);
    if (t.empty()) continue;
    if (t.size() == 1 && t[0] == "99") break;
    if (t.size() < 3) {
      in.Reject("a fix needs latitude, longitude and identifier, this row has " + std::to_string(t.size()) +
                " fields");
      continue;
    }
    double lat = 0, lon = 0;
    if (!Position(in, t[0], t[1], lat, lon)) continue;
    if (!Inside(options, summary, lat, lon)) continue;
    Keep(in, out);
    out.fixes.push_back({lat, lon, std::string(t[2])});
  }
}

// Longitude brought within 180 degrees of a reference, so positions on both sides of the 180th
// meridian average correctly.
double Unwrapped(double longitude, double reference) {
  while (longitude - reference > 180.0) longitude -= 360.0;
  while (longitude - reference < -180.0) longitude += 360.0;
  return longitude;
}

double Normalised(double longitude) {
  while (longitude > 180.0) longitude -= 360.0;
  while (longitude < -180.0) longitude += 360.0;
  return longitude;
}

void FinishAirport(std::optional<Airport>& current, const ImportOptions& options, ImportSummary& summary,
                   std::set<std::string>& seen, SourceFile& in, Sources& out) {
  if (!current) return;
  Airport a = std::move(*current);
  current.reset();
  if (a.closed || a.runways.empty()) return;
  double lat = 0, lon = 0;
  const double reference = a.runways.front().longitude[0];
  for (const Runway& r : a.runways) {
    lat += (r.latitude[0] + r.latitude[1]) / 2.0;
    lon += (Unwrapped(r.longitude[0], reference) + Unwrapped(r.longitude[1], reference)) / 2.0;
  }
  a.latitude = lat / static_cast<double>(a.runways.size());
  a.longitude = Normalised(lon / static_cast<double>(a.runways.size()));
  if (!Inside(options, summary, a.latitude, a.longitude)) return;
  if (!seen.insert(a.identifier).second) {
    ++summary.duplicate_airports;
    in.Warn("airport " + a.identifier + " appears again; the first one is kept");
    return;
  }
  Keep(in, out);
  out.airports.push_back(std::move(a));
}

void ReadApt(const fs::path& path, const ImportOptions& options, ImportSummary& summary, Sources& out) {
  SourceFile in(path, options, summary);
  ReadHeader(in, {850, 1000}, "apt.dat");
  std::optional<Airport> current;
  bool ignoring = false; // inside an airport that was rejected
  std::set<std::string> seen;
  std::string line;
  std::vector<std::string_view> t;
  long long code = 0;
  while (NextRow(in, line, t, code)) {
    if (code == AptEnd) break;
    if (code == AptLandAirport || code == AptSeaplaneBase || code == AptHeliport) {
      FinishAirport(current, options, summary, seen, in, out);
      ignoring = false;
      long long elevation = 0;
      if (t.size() < 5 || !ToInt(t[1], elevation)) {
        in.Reject("an airport row needs elevation, two flags and an identifier");
        ignoring = true;
        continue;
      }
      Airport a;
      a.identifier = std::string(t[4]);
      a.name = Join(t, 5);
      a.elevation_ft = static_cast<int>(std::clamp(elevation, -99999LL, 99999LL));
      a.closed = a.name.rfind(kClosedMark, 0) == 0;
      if (a.closed) ++summary.closed_airports;
      current = std::move(a);
      continue;
    }
    if (code != AptLandRunway && code != AptWaterRunway && code != AptHelipad && code != AptAtis) continue;
    if (ignoring) continue;
    if (!current) {
      in.Reject("row " + std::to_string(code) + " comes before any airport row");
      continue;
    }
    if (current->closed) continue;
    if (code == AptWaterRunway) {
      ++summary.water_runways;
      continue;
    }
    if (code == AptHelipad) {
      ++summary.helipads;
      continue;
    }
    if (code == AptAtis) {
      long long f = 0;
      if (t.size() < 2 || !ToInt(t[1], f) || f < 10000 || f > 99999) {
        in.Reject("ATIS frequency " + (t.size() < 2 ? std::string("missing") : Quoted(t[1])) +
                  " is not in tens of kilohertz");
        continue;
      }
      if (current->atis.empty()) current->atis = MegahertzText(f);
      continue;
    }
    if (t.size() < RwTokens) {
      in.Reject("a land runway row needs at least " + std::to_string(RwTokens) + " fields, has " +
                std::to_string(t.size()));
      continue;
    }
    long long surface = 0;
    double width = 0;
    if (!ToInt(t[RwSurface], surface) || !ToDouble(t[RwWidth], width)) {
      in.Reject("runway width or surface is not a number");
      continue;
    }
    if (surface == kWaterSurface) {
      ++summary.water_runways;
      continue;
    }
    Runway r{};
    r.width_m = width;
    bool ok = true;
    for (int e = 0; e < 2 && ok; ++e) {
      const int at = e == 0 ? RwEnd1 : RwEnd2;
      r.designator[e] = PadDesignator(std::string(t[at]));
      ok = Position(in, t[at + 1], t[at + 2], r.latitude[e], r.longitude[e]);
    }
    if (!ok) continue;
    Keep(in, out);
    current->runways.push_back(std::move(r));
  }
  FinishAirport(current, options, summary, seen, in, out);
}

// ---------------------------------------------------------------------------------------------
// Writing

// Bytes from `text` fit for one field: no separators or control characters, at most `limit` bytes,
// never cutting a UTF-8 sequence, no blanks at either end.
std::string FieldText(std::string text, std::size_t limit) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    // The semicolon separates the fields of a record, so one inside a name would shift every field
    // after it.
    if (c == ';') c = ',';
    else if (u < 0x20 || u == 0x7F) c = ' ';
  }
  if (text.size() > limit) {
    // Steps back while the first byte to be dropped is a continuation byte. With a limit of 4,
    // "abc" followed by a two-byte letter is cut to "abc" and not in the middle of the letter.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  text.erase(0, first);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string IdentifierText(const std::string& identifier, SourceFile* in, ImportSummary& summary) {
  std::string id = FieldText(identifier, identifier.size());
  // Blanks become underscores so that an identifier stays a single word.
  std::replace(id.begin(), id.end(), ' ', '_');
  if (id.size() > static_cast<std::size_t>(kIdentifierChars)) {
    summary.warnings.push_back((in ? in->Where() + ": " : std::string()) + "identifier " + id + " cut to " +
                               std::to_string(kIdentifierChars) + " characters");
    id.resize(kIdentifierChars);
  }
  // The first field of a record must not be empty, so a dash stands in. Line relies on this.
  return id.empty() ? "-" : id;
}

struct DataFile {
  const char* name;
  const char* header;
  const char* placeholder; // the one line of a file that would otherwise have none
  std::vector<std::string> lines;
};

// Longitude comes first, as in the lines of idx.dat. AddEntry takes latitude first and swaps them.
struct IndexEntry {
  double longitude, latitude;
  std::string key;
};

// What the validation expects each index key to read back as.
struct Expected {
  mirl::NavDataKind kind;
  std::string identifier, frequency;
  int course;
};

// All that Build hands to the writing and validating stages. `lines` holds the records without
// padding or line ends, and a record's number is its place in that list.
struct Written {
  // The literal is split after the degree sign because a hex escape would otherwise take the
  // digits that follow it as its own.
  DataFile apt{"apt.dat", "Mirl navigation data: airports, one line per land runway", "-; NONE; 00/00; 000/000; N00\xB0"
               "00'00.00'; E000\xB0" "00'00.00'; 0; 0; 0; 000.00", {}};
  DataFile vor{"vor.dat", "Mirl navigation data: VOR stations and ILS localizers", "-; NONE; VOR; 000.00", {}};
  DataFile ndb{"ndb.dat", "Mirl navigation data: NDB stations", "-; NONE; 0", {}};
  DataFile fix{"int.dat", "Mirl navigation data: intersections", "-; NONE", {}};
  std::vector<IndexEntry> index;
  std::map<std::string, Expected> expected;
  // `ends` is the number the module's runway list should return, two for each runway up to the
  // list's capacity.
  struct AirportCheck {
    std::string identifier, first_designator;
    int ends;
  };
  std::vector<AirportCheck> airports;
};

// A separator is added only once some text is there, so the first field must not be empty or the
// later ones move up by one.
std::string Line(std::initializer_list<std::string> fields) {
  std::string s;
  for (const std::string& f : fields) {
    if (!s.empty()) s += "; ";
    s += f;
  }
  return s;
}

// Puts the position in the index and, under the same key, what Validate must read back. Keys have
// to be unique, as emplace keeps the first of two.
void AddEntry(Written& w, double lat, double lon, const std::string& key, Expected expected) {
  w.index.push_back({lon, lat, key});
  w.expected.emplace(key, std::move(expected));
}

void Build(const Sources& src, ImportSummary& summary, Written& w) {
  for (const Station& s : src.stations) {
    const std::string id = IdentifierText(s.identifier, nullptr, summary);
    // Taken before the line is added, so the size of the list is the number the new record will
    // have.
    const std::string key = "VOR" + std::to_string(w.vor.lines.size());
    std::string line = Line({id, FieldText(s.name, kNameChars), s.type, s.frequency});
    // Only an ILS record has this fifth field.
    if (s.ils) line += "; " + std::to_string(s.course);
    w.vor.lines.push_back(line);
    AddEntry(w, s.latitude, s.longitude, key,
             {s.ils ? mirl::NavDataKind::Ils : mirl::NavDataKind::Vor, id, s.frequency, s.ils ? s.course : 0});
    ++(s.ils ? summary.ils : summary.vors);
  }
  for (const Ndb& n : src.ndbs) {
    const std::string id = IdentifierText(n.identifier, nullptr, summary);
    const std::string key = "NDB" + std::to_string(w.ndb.lines.size());
    w.ndb.lines.push_back(Line({id, FieldText(n.name, kNameChars), n.frequency}));
    AddEntry(w, n.latitude, n.longitude, key, {mirl::NavDataKind::Ndb, id, n.frequency, 0});
    ++summary.ndbs;
  }
  for (const Fix& f : src.fixes) {
    const std::string id = IdentifierText(f.identifier, nullptr, summary);
    const std::string key = "INT" + std::to_string(w.fix.lines.size());
    // A fix has no name of its own, so its identifier fills the name field as well.
    w.fix.lines.push_back(Line({id, id}));
    AddEntry(w, f.latitude, f.longitude, key, {mirl::NavDataKind::Intersection, id, "", 0});
    ++summary.intersections;
  }
  for (const Airport& a : src.airports) {
    const std::string id = IdentifierText(a.identifier, nullptr, summary);
    const std::string name = FieldText(a.name.empty() ? a.identifier : a.name, kNameChars);
    const std::string atis = a.atis.empty() ? kNoAtis : a.atis;
    // An airport has one index entry but a record for each runway, and the key names the first of
    // them. After an airport with two runways at APT0, the next one is APT2, so its records must
    // stay together.
    const std::string key = "APT" + std::to_string(w.apt.lines.size());
    for (const Runway& r : a.runways) {
      const double lat = (r.latitude[0] + r.latitude[1]) / 2.0;
      // The second end is brought next to the first before averaging: 179.99 and -179.98 give
      // 180.005, which is written as -179.995.
      const double lon = Normalised((r.longitude[0] + Unwrapped(r.longitude[1], r.longitude[0])) / 2.0);
      const int heading1 = WholeDegrees(CourseDeg(r.latitude[0], r.longitude[0], r.latitude[1], r.longitude[1]));
      // Computed from the other end and not by adding 180, since the course along a great circle
      // changes on the way.
      const int heading2 = WholeDegrees(CourseDeg(r.latitude[1], r.longitude[1], r.latitude[0], r.longitude[0]));
      const auto length_ft =
          static_cast<long long>(DistanceM(r.latitude[0], r.longitude[0], r.latitude[1], r.longitude[1]) * kFeetPerMetre);
      // The clamp turns a negative width into 0 and keeps an absurd one from widening the record.
      const auto width_ft = static_cast<long long>(std::clamp(r.width_m, 0.0, 99999.0) * kFeetPerMetre);
      char headings[16];
      std::snprintf(headings, sizeof headings, "%03d/%03d", heading1, heading2);
      w.apt.lines.push_back(Line({id, name,
                                  FieldText(r.designator[0], kDesignatorChars) + "/" +
                                      FieldText(r.designator[1], kDesignatorChars),
                                  headings, DegreesText(lat, true), DegreesText(lon, false),
                                  std::to_string(a.elevation_ft), std::to_string(length_ft),
                                  std::to_string(width_ft), atis}));
      ++summary.runways;
    }
    AddEntry(w, a.latitude, a.longitude, key,
             {mirl::NavDataKind::Airport, id, atis == kNoAtis ? "" : atis, 0});
    // The designator gets the same limit as in the record, or a shortened one would not match when
    // read back.
    w.airports.push_back({id, FieldText(a.runways.front().designator[0], kDesignatorChars),
                          static_cast<int>(std::min<std::size_t>(2 * a.runways.size(), mirl::fms::kRunwayListCapacity))});
    ++summary.airports;
  }
  // Entries of equal longitude keep the order they were built in, so the same sources give the
  // same file.
  std::stable_sort(w.index.begin(), w.index.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return a.longitude < b.longitude; });
  summary.index_entries = static_cast<int>(w.index.size());
}

// A new file of the staging folder: made new (a name that exists, or a link, is never written
// through), every byte of it written and on disk, or an ImportError that says why.
void WriteFile(const fs::path& path, const std::string& content) {
  const auto failed = [&](const char* what) {
    return ImportError(path.string() + ": cannot " + what + ": " + std::strerror(errno));
  };
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw failed("create");
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      const ImportError error = failed("write");
      close(fd);
      throw error;
    }
    done += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0) {
    const ImportError error = failed("write");
    close(fd);
    throw error;
  }
  if (close(fd) != 0) throw failed("write");
}

void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Every record line padded to the length of the longest, so record n starts n lengths after the
// header. The padding goes into a field of its own after the last, which nothing reads.
void WriteDataFile(const fs::path& folder, DataFile& f) {
  // A file with only a header would count as faulty in CheckData. No index entry names the
  // placeholder, so a search by position does not find it.
  if (f.lines.empty()) f.lines.push_back(f.placeholder);
  std::size_t longest = 0;
  for (const std::string& l : f.lines) longest = std::max(longest, l.size());
  // The 1 is the line feed, which counts towards a record's length. CheckData applies the same
  // limit.
  if (longest + 1 >= static_cast<std::size_t>(kMaxLineBytes))
    throw ImportError((folder / f.name).string() + ": a record of " + std::to_string(longest) +
                      " characters does not fit the module's line length");
  std::string content = std::string(f.header) + "\n";
  content.reserve(content.size() + f.lines.size() * (longest + 1));
  for (const std::string& l : f.lines) {
    content += l;
    if (l.size() < longest) {
      // With a longest line of 10, a line of 7 gets the semicolon and two blanks. A line one short
      // gets the semicolon alone.
      content += ';';
      content.append(longest - l.size() - 1, ' ');
    }
    content += '\n';
  }
  WriteFile(folder / f.name, content);
}

void WriteIndex(const fs::path& folder, const Written& w) {
  std::string content = "Mirl navigation data: index by longitude (longitude latitude key)\n";
  char buffer[64];
  for (const IndexEntry& e : w.index) {
    // Rounding to six decimals cannot put sorted longitudes out of order; at most it makes
    // neighbours equal.
    std::snprintf(buffer, sizeof buffer, "%.6f %.6f ", e.longitude, e.latitude);
    content += buffer;
    content += e.key;
    content += '\n';
  }
  WriteFile(folder / "idx.dat", content);
}

// ---------------------------------------------------------------------------------------------
// Checking what was written, through the module's own reading code

[[noreturn]] void Invalid(const std::string& what) { throw ImportError("validation of the written files failed: " + what); }

// Compares every record with the length the module itself measured. Numbering starts at -1 so that
// the header is passed over and the first record is 0.
void CheckFixedLength(const fs::path& path, long record_length) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  long number = -1;
  while (std::getline(in, line)) {
    if (number >= 0) {
      // getline removes the line feed, which is part of the record's length, so it is added back.
      const long bytes = static_cast<long>(line.size()) + 1;
      if (bytes != record_length)
        Invalid(path.string() + ": record " + std::to_string(number) + " is " + std::to_string(bytes) +
                " bytes, not " + std::to_string(record_length));
      if (bytes >= kMaxLineBytes) Invalid(path.string() + ": record " + std::to_string(number) + " is too long");
    }
    ++number;
  }
}

void Validate(const fs::path& output, const Written& w, ImportSummary& summary) {
  const fs::path folder = output / "NavData";
  const CheckReport check = CheckDatabase(folder);
  if (!check.unusable.empty()) Invalid(check.unusable);
  if (!check.faults.empty()) Invalid(check.faults.front());
  std::string folder_text = output.string();
  if (folder_text.empty() || folder_text.back() != '/') folder_text += '/';
  if (folder_text.size() >= static_cast<std::size_t>(mirl::kSimulatorFolderSize)) {
    summary.warnings.push_back("the output folder's path is longer than the module's simulator folder text; "
                               "the written files were not read back");
    return;
  }
  mirl::fms::NavDatabase db;
  mirl::fms::Open(db, folder_text.c_str());
  struct Closer {
    mirl::fms::NavDatabase& db;
    ~Closer() { mirl::fms::Close(db); }
  } closer{db};
  if (db.NavDataUnavailable) Invalid("the module cannot open the database in " + folder_text);

  const std::pair<const char*, mirl::fms::NavFile> data_files[] = {
      {"apt.dat", mirl::fms::NavFile::Airports},
      {"vor.dat", mirl::fms::NavFile::Stations},
      {"ndb.dat", mirl::fms::NavFile::Ndbs},
      {"int.dat", mirl::fms::NavFile::Intersections},
  };
  for (const auto& [name, file] : data_files) CheckFixedLength(folder / name, db.RecordLength[static_cast<int>(file)]);

  // Every index entry, in file order: sorted, and its record reads back as written.
  std::ifstream index(folder / "idx.dat");
  std::string line;
  std::getline(index, line);
  double previous = -1e9;
  long entries = 0;
  while (std::getline(index, line)) {
    std::istringstream fields(line);
    double lon = 0, lat = 0;
    std::string key;
    if (!(fields >> lon >> lat >> key)) Invalid("idx.dat: entry " + std::to_string(entries) + " does not read");
    if (lon < previous) Invalid("idx.dat: entry " + std::to_string(entries) + " is out of longitude order");
    previous = lon;
    const auto it = w.expected.find(key);
    if (it == w.expected.end()) Invalid("idx.dat: unknown key " + key);
    const Expected& e = it->second;
    mirl::NavDataRecord row{};
    const mirl::NavDataKind read_as = e.kind == mirl::NavDataKind::Ils ? mirl::NavDataKind::Vor : e.kind;
    if (!mirl::fms::ReadRecord(db, read_as, std::stoll(key.substr(3)), row)) Invalid(key + " has no record");
    if (row.kind != static_cast<int32_t>(e.kind) || e.identifier != row.identifier || e.frequency != row.frequency ||
        row.course_deg != e.course)
      Invalid(key + " reads back as " + row.identifier + " \"" + row.frequency + "\" kind " +
              std::to_string(row.kind) + " course " + std::to_string(row.course_deg) + ", written as " +
              e.identifier + " \"" + e.frequency + "\"");
    ++entries;
  }
  if (entries != static_cast<long>(w.index.size()))
    Invalid("idx.dat has " + std::to_string(entries) + " entries, " + std::to_string(w.index.size()) + " written");

  // Runway lists: every airport of a small database, an even spread of a large one.
  const std::size_t n = w.airports.size();
  const std::size_t step = n <= kRunwayChecks ? 1 : n / kRunwayChecks;
  for (std::size_t i = 0; i < n; i += step) {
    const auto& a = w.airports[i];
    mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
    const int32_t count = mirl::fms::RunwayList(db, a.identifier.c_str(), ends);
    if (count != a.ends || a.first_designator != ends[0].designator)
      Invalid("the runway list of " + a.identifier + " has " + std::to_string(count) + " ends, " +
              std::to_string(a.ends) + " written");
  }
}

} // namespace

// ---------------------------------------------------------------------------------------------

std::string PadDesignator(const std::string& designator) {
  // Only a lone leading digit is padded: "9L" becomes "09L", while "27", "H1" and an empty text
  // stay as they are.
  const bool one_digit = !designator.empty() && std::isdigit(static_cast<unsigned char>(designator[0])) &&
                         (designator.size() == 1 || !std::isdigit(static_cast<unsigned char>(designator[1])));
  return one_digit ? "0" + designator : designator;
}

// 51.4775 degrees north is 18531900 hundredths, which splits into 51 degrees, 28 minutes and 3900
// hundredths, written as 51, 28 and 39.00 after an N. Longitudes get three digits for the degrees,
// so texts of one kind are equally long.
std::string DegreesText(double degrees, bool latitude) {
  const char hemisphere = latitude ? (degrees < 0 ? 'S' : 'N') : (degrees < 0 ? 'W' : 'E');
  // Whole hundredths of a second, so rounding never writes 60 seconds or 60 minutes.
  const auto hundredths = static_cast<long long>(std::llround(std::fabs(degrees) * 3600.0 * 100.0));
  const long long d = hundredths / 360000, m = hundredths / 6000 % 60, s = hundredths % 6000;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, latitude ? "%c%02lld%c%02lld'%02lld.%02lld'" : "%c%03lld%c%02lld'%02lld.%02lld'",
                hemisphere, d, kDegreeSign, m, s / 100, s % 100);
  return buffer;
}

// The course at the first point of the great circle to the second, from 0 up to but not including
// 360. Along the equator it is 90 eastwards; westwards atan2 gives -90, which becomes 270.
// Longitudes need no unwrapping, as only the sine and cosine of their difference are used.
double CourseDeg(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kRadiansPerDegree, p2 = lat2 * kRadiansPerDegree;
  const double dl = (lon2 - lon1) * kRadiansPerDegree;
  const double y = std::sin(dl) * std::cos(p2);
  const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
  double course = std::atan2(y, x) / kRadiansPerDegree;
  if (course < 0) course += 360.0;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must come out as 0.
  return course >= 360.0 ? course - 360.0 : course;
}

// The haversine formula, which stays accurate for points as close together as the ends of a
// runway.
double DistanceM(double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 * kRadiansPerDegree, p2 = lat2 * kRadiansPerDegree;
  const double dp = p2 - p1, dl = (lon2 - lon1) * kRadiansPerDegree;
  const double a = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  // Rounding can lift the root a hair above 1 for points on opposite sides of the globe, and asin
  // would then give NaN.
  return 2.0 * kEarthRadius_m * std::asin(std::min(1.0, std::sqrt(a)));
}

namespace {

// Headings and courses are written as whole degrees, to the nearest, 0-359: a runway's heading and
// its localizer's course then agree even when one lies a hair below a whole degree and one above.
int WholeDegrees(double degrees) {
  const long long whole = std::llround(degrees);
  // 359.6 rounds to 360 and becomes 0. Adding 360 before the second remainder handles negative
  // values, as C++ keeps the sign: -1 becomes 359.
  return static_cast<int>(((whole % 360) + 360) % 360);
}

// A region of NaN edges contains nothing and would write an empty database as if all were well.
void CheckRegion(const Region& r) {
  // isfinite is needed to give NaN and infinity one clear answer, and the limits themselves are
  // allowed.
  const auto within = [](double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; };
  std::ostringstream text;
  text << r.south << "," << r.west << "," << r.north << "," << r.east;
  if (!within(r.south, 90) || !within(r.north, 90) || !within(r.west, 180) || !within(r.east, 180))
    throw ImportError("the region " + text.str() +
                      " must be four numbers of degrees: south and north within -90 to 90, west and east within -180 to 180");
  if (r.south > r.north || r.west > r.east)
    throw ImportError("the region " + text.str() +
                      ": its south edge must not lie north of its north edge, nor its west edge east of its east edge");
}

} // namespace

namespace {

constexpr std::string_view kStagingMark = ".mirl-import-";

// The folder an import builds its database in: "<output>/.mirl-import-<pid>-XXXXXX", private to
// it, removed with whatever is in it when the import ends, however it ends.
struct Staging {
  explicit Staging(const fs::path& output) {
    std::string name = (output / kStagingMark).string() + std::to_string(getpid()) + "-XXXXXX";
    if (mkdtemp(name.data()) == nullptr)
      throw ImportError(output.string() + ": cannot create a folder for the new database: " + std::strerror(errno));
    simulator_folder = name;
  }
  ~Staging() {
    std::error_code ec;
    fs::remove_all(simulator_folder, ec);
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  fs::path simulator_folder;
};

// Staging folders of imports that were killed: their process is gone.
void RemoveStaleStaging(const fs::path& output) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(output, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kStagingMark)) continue;
    const long pid = std::strtol(name.c_str() + kStagingMark.size(), nullptr, 10);
    if (pid <= 0 || pid == getpid() || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
    }
  }
}

// The checked new folder takes the place of the old one in one rename: the two swap, so that no
// moment sees a folder with some of each, or none. The old one, now in the staging folder, goes
// with it.
void SwitchTo(const fs::path& built, const fs::path& live) {
  if (renameat2(AT_FDCWD, built.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno == EINVAL) {
      // A file system that cannot swap: the old folder steps aside first, so that a crash between
      // the two renames leaves no database rather than a mixed one.
      const fs::path aside = built.parent_path() / "NavData.old";
      if (rename(live.c_str(), aside.c_str()) != 0 && errno != ENOENT)
        throw ImportError(live.string() + ": cannot replace: " + std::strerror(errno));
    } else if (errno != ENOENT) {
      throw ImportError(live.string() + ": cannot replace: " + std::strerror(errno));
    }
    if (rename(built.c_str(), live.c_str()) != 0)
      throw ImportError(live.string() + ": cannot create: " + std::strerror(errno));
  }
  SyncFolder(live.parent_path());
}

} // namespace

ImportSummary Import(const ImportOptions& options) {
  if (options.nav.empty() && options.fix.empty() && options.apt.empty())
    throw ImportError("nothing to import: give at least one of nav.dat, fix.dat and apt.dat");
  if (options.region) CheckRegion(*options.region);
  ImportSummary summary;
  Sources sources;
  if (!options.nav.empty()) ReadNav(options.nav, options, summary, sources);
  if (!options.fix.empty()) ReadFix(options.fix, options, summary, sources);
  if (!options.apt.empty()) ReadApt(options.apt, options, summary, sources);

  Written written;
  Build(sources, summary, written);

  // The new database is written and checked in a folder of its own beside the old one, then takes
  // its place in one step: until then the old database answers as before, and a crash or a full
  // disk at any moment leaves it so (and a staging folder, which the next import clears away).
  std::error_code ec;
  fs::create_directories(options.output, ec);
  if (ec) throw ImportError(options.output.string() + ": cannot create: " + ec.message());
  RemoveStaleStaging(options.output);
  Staging staging(options.output);
  const fs::path folder = staging.simulator_folder / "NavData";
  if (mkdir(folder.c_str(), 0755) != 0) throw ImportError(folder.string() + ": cannot create: " + std::strerror(errno));
  WriteDataFile(folder, written.apt);
  WriteDataFile(folder, written.vor);
  WriteDataFile(folder, written.ndb);
  WriteDataFile(folder, written.fix);
  WriteIndex(folder, written);
  SyncFolder(folder);
  Validate(staging.simulator_folder, written, summary);
  SwitchTo(folder, options.output / "NavData");
  return summary;
}

} // namespace navdata
