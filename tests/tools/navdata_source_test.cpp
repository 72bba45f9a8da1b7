// Source files the importer must refuse without running out of memory or misreporting them: a line
// far longer than any real row, a compressed file cut short.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fms/navdata_fixture.h"
#include "tools/navdata/import.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "I\n600 Version - test data\n";
const std::string kRow = " 43.327778  006.372778 NEKIP\n";

void WriteGzip(const fs::path& file, const std::string& content) {
  gzFile g = gzopen(file.c_str(), "wb");
  ASSERT_NE(g, nullptr);
  gzwrite(g, content.data(), static_cast<unsigned>(content.size()));
  gzclose(g);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of the import's error; empty when it succeeds.
std::string ImportError(const fs::path& fix, const fs::path& out, bool lenient = false) {
  try {
    navdata::Import({.fix = fix, .output = out, .lenient = lenient});
  } catch (const navdata::ImportError& e) {
    return e.what();
  }
  return "";
}

TEST(NavdataSources, ALineLongerThanAnyRowIsAnErrorWithFileAndLineOrSkippedWhenLenient) {
  navtest::TempFolder t;
  struct Case {
    std::string name;
    std::string long_line;
    bool gz;
  };
  const Case cases[] = {
      {"plain.dat", std::string(100 * 1024, 'x'), false},
      {"packed.dat.gz", std::string(300 * 1024, '7'), true},
      {"crlf.dat", std::string(64 * 1024 + 1, 'y') + "\r", false}, // one byte over, before its line end
  };
  for (const Case& c : cases) {
    const fs::path file = t.path() / c.name;
    const std::string text = kHeader + kRow + c.long_line + "\n" + kRow + "99\n";
    if (c.gz) WriteGzip(file, text);
    else navtest::WriteRaw(file, text);
    const std::string why = ImportError(file, t.path() / "strict");
    EXPECT_NE(why.find(file.string() + ":4: a line of "), std::string::npos) << why;
    EXPECT_NE(why.find("longer than the 65536"), std::string::npos) << why;

    const navdata::ImportSummary s = navdata::Import({.fix = file, .output = t.path() / "lenient", .lenient = true});
    EXPECT_EQ(s.skipped_rows, 1) << c.name;
    EXPECT_EQ(s.intersections, 2) << c.name; // the rows on either side of the long line
  }
  // A line exactly at the limit is read, and refused for what it holds, not for its length.
  const fs::path file = t.path() / "limit.dat";
  navtest::WriteRaw(file, kHeader + kRow + std::string(64 * 1024, 'z') + "\n99\n");
  const std::string why = ImportError(file, t.path() / "limit");
  EXPECT_NE(why.find(file.string() + ":4:"), std::string::npos) << why;
  EXPECT_EQ(why.find("longer than"), std::string::npos) << why;
}

TEST(NavdataSources, ACompressedFileCutShortIsReportedAsSuch) {
  navtest::TempFolder t;
  std::string text = kHeader;
  for (int i = 0; i < 2000; ++i) text += " 43." + std::to_string(100000 + i) + "  006.372778 FIX" + std::to_string(i) + "\n";
  text += "99\n";
  const fs::path whole = t.path() / "fix.dat.gz";
  WriteGzip(whole, text);
  ASSERT_EQ(ImportError(whole, t.path() / "whole"), "");
  const std::string packed = ReadAll(whole);
  for (const std::size_t keep : {packed.size() / 2, packed.size() * 3 / 4}) {
    const fs::path cut = t.path() / ("cut-" + std::to_string(keep) + ".dat.gz");
    navtest::WriteRaw(cut, packed.substr(0, keep));
    for (const bool lenient : {false, true}) {
      const std::string why = ImportError(cut, t.path() / "cut", lenient);
      EXPECT_NE(why.find(cut.string() + ":"), std::string::npos) << why;
      EXPECT_NE(why.find("the compressed file is cut short"), std::string::npos) << keep << ": " << why;
    }
  }
}

} // namespace
