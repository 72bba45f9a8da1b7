// A newcomer finds each gauge from its name: the README's gauge table names the file that defines it,
// and that file's header names every host variable, event and sound the gauge uses, by the
// catalogue's exact names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/catalogue.h"
#include "host/gauge_interface.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource = MIRL_SOURCE_DIR;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const char* const kGaugeFolders[] = {"cockpit", "module", "guidance", "displays", "ecam", "fms", "panels", "standby"};

// Every gauge name defined in the code, with the file that defines it.
std::map<std::string, fs::path> DefinedGauges() {
  std::map<std::string, fs::path> found;
  const std::regex make(R"re(MakeGauge\(\s*"([^"]+)")re");
  for (const char* folder : kGaugeFolders) {
    for (const auto& entry : fs::directory_iterator(kSource / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = Read(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), make); it != std::sregex_iterator(); ++it)
        found[(*it)[1]] = fs::relative(entry.path(), kSource);
    }
  }
  return found;
}

// The README's gauge table: | # | `Name` | mm | `file` | ...
std::map<std::string, std::string> ReadmeGauges() {
  std::map<std::string, std::string> rows;
  const std::regex row(R"re(^\|\s*\d+\s*\|\s*`([^`]+)`\s*\|\s*\d+\s*\|\s*`([^`]+)`)re");
  std::istringstream in(Read(kSource / "README.md"));
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, row)) rows[m[1]] = m[2];
  }
  return rows;
}

TEST(GaugeFiles, TheReadmeNamesTheFileOfEveryGauge) {
  const auto defined = DefinedGauges();
  const auto readme = ReadmeGauges();
  EXPECT_EQ(defined.size(), static_cast<std::size_t>(host::kGaugeCount));
  for (const auto& [name, file] : defined) {
    const auto row = readme.find(name);
    if (row == readme.end()) {
      ADD_FAILURE() << "README lists no row for gauge \"" << name << "\" (" << file.string() << ")";
      continue;
    }
    EXPECT_EQ(row->second, file.generic_string()) << "README's file for \"" << name << "\"";
  }
  for (const auto& [name, file] : readme) EXPECT_TRUE(defined.count(name)) << "README lists \"" << name << "\", which no file defines";
}

// The comment lines a file opens with.
std::string Header(const std::string& text) {
  std::istringstream in(text);
  std::string line, header;
  while (std::getline(in, line) && line.rfind("//", 0) == 0) header += line + "\n";
  return header;
}

std::set<std::string> Uses(const std::string& text, const std::string& prefix) {
  std::set<std::string> names;
  const std::regex use(prefix + R"re(::([A-Za-z0-9_]+))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it) names.insert((*it)[1]);
  return names;
}

bool Names(const std::string& header, const std::string& name) {
  return std::regex_search(header, std::regex("\\b" + name + "\\b"));
}

// The gauge's file and its topic files: those beside it named after it ("pfd_scales.cpp" for
// "pfd.cpp") that define no gauge of their own.
std::string GaugeText(const fs::path& file, const std::map<std::string, fs::path>& defined) {
  std::set<fs::path> gauge_files;
  for (const auto& [name, f] : defined) gauge_files.insert(f);
  std::string text = Read(kSource / file);
  const std::string stem = file.stem().string() + "_";
  for (const auto& entry : fs::directory_iterator(kSource / file.parent_path())) {
    const fs::path rel = fs::relative(entry.path(), kSource);
    const std::string name = rel.filename().string();
    if (name.rfind(stem, 0) != 0 || gauge_files.count(rel)) continue;
    if (rel.extension() == ".cpp" || rel.extension() == ".h") text += Read(entry.path());
  }
  return text;
}

TEST(GaugeFiles, EachGaugeHeaderNamesWhatItsFileUses) {
  std::set<fs::path> checked;
  const auto defined = DefinedGauges();
  for (const auto& [name, file] : defined) {
    if (!checked.insert(file).second) continue; // two gauges of one file share its header
    const std::string text = GaugeText(file, defined);
    const std::string header = Header(Read(kSource / file));
    EXPECT_FALSE(header.empty()) << file.string() << " opens with no header";
    for (const char* kind : {"Var", "Event", "Sound"}) {
      for (const std::string& used : Uses(text, kind)) {
        EXPECT_TRUE(Names(header, used)) << file.string() << " uses " << kind << "::" << used
                                         << " but its header does not name it";
      }
    }
  }
}

TEST(GaugeFiles, HeadersNameHostVariablesAsTheCatalogueDoes) {
  std::set<std::string> variables;
  for (const host::VarInfo& v : host::kVariables) variables.insert(v.name);
  // Catalogue names carry a unit suffix after an underscore; a word shaped like one must be one.
  const std::regex variable_like(R"re(\b([A-Z][A-Za-z0-9]*_[a-z][a-z0-9]*)\b)re");
  std::set<fs::path> checked;
  for (const auto& [name, file] : DefinedGauges()) {
    if (!checked.insert(file).second) continue;
    const std::string header = Header(Read(kSource / file));
    for (auto it = std::sregex_iterator(header.begin(), header.end(), variable_like); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(variables.count((*it)[1])) << file.string() << " names " << (*it)[1] << ", no host variable of the catalogue";
    }
  }
}

} // namespace
