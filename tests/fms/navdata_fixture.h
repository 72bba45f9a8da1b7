// Small navigation databases that a test writes: each file from its lines after a header, the data
// files padded to one record length the way the importer pads them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fms/navdb.h"
#include "simhost/os.h"

namespace navtest {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() { path_ = simhost::os::MakeUniqueFolder(fs::temp_directory_path(), "mirl-nav-"); }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }
  // As the interface module reports the simulator folder: ending in a separator.
  std::string Text() const { return path_.string() + static_cast<char>(fs::path::preferred_separator); }

 private:
  fs::path path_;
};

inline void WriteRaw(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
}

// Record lines brought to the length of the longest by a last field of blanks, which nothing reads.
inline std::vector<std::string> Padded(std::vector<std::string> lines) {
  std::size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  for (std::string& l : lines) {
    if (l.size() < longest) {
      l += ';';
      l.append(longest - l.size(), ' ');
    }
  }
  return lines;
}

inline std::string FileText(const std::string& header, const std::vector<std::string>& lines) {
  std::string text = header + "\n";
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// Record lines of the five files, without their headers; a file left empty gets one unused record.
struct Files {
  std::vector<std::string> idx, apt, vor, ndb, fix;
};

inline void WriteDatabase(const fs::path& folder, const Files& f) {
  const fs::path nav = folder / "NavData";
  auto data = [](const std::vector<std::string>& lines, const char* unused) {
    return lines.empty() ? Padded({unused}) : Padded(lines);
  };
  WriteRaw(nav / "idx.dat", FileText("0.0 0.0 APT0 index header that reads like an entry", f.idx));
  WriteRaw(nav / "apt.dat", FileText("LFMN; HEADER; 01/19; 010/190; N43\xB0" "00'; E007\xB0" "00'; 0; 0; 0; 000.00",
                                     data(f.apt, "-; NONE; 00/00; 000/000; N00\xB0" "00'; E000\xB0" "00'; 0; 0; 0; 000.00")));
  WriteRaw(nav / "vor.dat", FileText("HDR; HEADER; VOR; 100.00", data(f.vor, "-; NONE; VOR; 000.00")));
  WriteRaw(nav / "ndb.dat", FileText("HDR; HEADER; 100", data(f.ndb, "-; NONE; 0")));
  WriteRaw(nav / "int.dat", FileText("HDR; HEADER", data(f.fix, "-; NONE")));
}

// A database opened on a folder the test filled, closed at the end.
struct Opened {
  explicit Opened(const std::string& folder) { mirl::fms::Open(db, folder.c_str()); }
  ~Opened() { mirl::fms::Close(db); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  mirl::fms::NavDatabase db;
};

// An index line: longitude, latitude, key.
inline std::string Entry(double longitude, double latitude, const std::string& key) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.6f %.6f %s", longitude, latitude, key.c_str());
  return buffer;
}

// A box given by its edges, for tests of the edges.
inline mirl::fms::SearchBox Box(double west, double east, double south, double north) {
  return {.west = west, .east = east, .south = south, .north = north};
}

} // namespace navtest
