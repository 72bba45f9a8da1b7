// mirl-navdata: the import from X-Plane files into the module's five files, read back through the
// module's own database code; its errors; the queries; and the navigation data the repository carries.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fms/navdb.h"
#include "host/units.h"
#include "tests/fms/navdata_fixture.h"
#include "tools/navdata/import.h"
#include "tools/navdata/queries.h"

namespace {

namespace fs = std::filesystem;
using navtest::Opened;
using navtest::TempFolder;

// The byte-order line left empty, Windows line ends, an ILS on a runway written without its leading
// zero, a localizer, a glide slope and a DME that are not imported, and a name longer than its field.
const std::string kNav =
    "\r\n"
    "810 Version - test data\r\n"
    "2  43.73000000  007.41000000      0   398  25    0.0 MC   MONACO NDB\r\n"
    "3  43.77170000  007.25920000     10 11240 130    1.0 NIZ  NICE VOR-DME\r\n"
    "3  43.55000000  006.95000000     10 11300 130    1.0 CNU  CANNES WITH A STATION NAME MUCH TOO LONG VORTAC\r\n"
    "4  43.66000000  007.22000000     12 11070  18      44.900 INC  LFMN 4L  ILS-cat-I\r\n"
    "5  43.66000000  007.21000000     12 10950  18      44.900 ILC  LFMN 04R LOC\r\n"
    "6  43.65000000  007.20000000     12 11070  10  300044.900 INC  LFMN 4L  GS\r\n"
    "12 43.66000000  007.22000000     12 11070  18       0.000 INC  LFMN 4L  DME-ILS\r\n"
    "99\r\n";

// Two fixes after the header lines, one with a Unix and one with a Windows line end, so the reader
// has to take both in one file.
const std::string kFix =
    "I\n"
    "600 Version - test data\n"
    "\n"
    " 43.327778  006.372778 NEKIP\n"
    " 44.208611  006.377778 BODRU\r\n"
    "99\n";

// Runway 4L/22R runs 45 degrees true; a water runway row, a water surface, a helipad, a closed
// airport, a heliport and an airport across the 180th meridian.
const std::string kApt =
    "I\n"
    "1000 Version - test data\n"
    "\n"
    "1     12 1 0 LFMN Nice Cote d'Azur; with a name longer than the field\n"
    "100   45.00   1   0 0.25 1 2 1 4L   43.65000000  007.20000000    0.00    0.00 3  0 0 0 22R  43.66414214  007.21955600    0.00    0.00 3  0 0 0\n"
    "100   45.00  13   0 0.25 1 2 1 04W  43.64000000  007.19000000    0.00    0.00 3  0 0 0 22W  43.65000000  007.20000000    0.00    0.00 3  0 0 0\n"
    "101 49 1 08 43.6400 7.1900 26 43.6500 7.2000\n"
    "102 H1   43.66 7.21 339.49 20.0 20.0 2 0 0 0.00 1\n"
    "50 12960 ATIS\n"
    "50 13000 ATIS 2\n"
    "1     15 1 0 LFXX [X] Closed field\n"
    "100   45.00   1   0 0.25 1 2 1 09   43.00000000  007.00000000    0.00    0.00 3  0 0 0 27   43.00000000  007.01000000    0.00    0.00 3  0 0 0\n"
    "17     0 0 0 LFHP Hospital heliport\n"
    "102 H1   43.70 7.26 0.00 20.0 20.0 2 0 0 0.00 1\n"
    "1    100 0 0 NZXX Dateline\n"
    "100   30.00   3   0 0.25 0 0 0 9    -16.70000000  179.99000000    0.00    0.00 1  0 0 0 27  -16.70000000 -179.99000000    0.00    0.00 1  0 0 0\n"
    "99\n";

// The three X-Plane files an import reads. A test may point one of them at another file before it
// calls Import.
struct Sources {
  fs::path nav, fix, apt;
};

// Writes the three sources and returns their paths. A test passes just the text it wants to
// differ; the others default to the good samples above.
Sources WriteSources(const fs::path& folder, const std::string& nav = kNav, const std::string& fix = kFix,
                     const std::string& apt = kApt) {
  Sources s{folder / "nav.dat", folder / "fix.dat", folder / "apt.dat"};
  navtest::WriteRaw(s.nav, nav);
  navtest::WriteRaw(s.fix, fix);
  navtest::WriteRaw(s.apt, apt);
  return s;
}

// Being fatal, the assertion leaves this helper when the file cannot be opened, but the calling
// test goes on.
void WriteGzip(const fs::path& file, const std::string& content) {
  gzFile g = gzopen(file.c_str(), "wb");
  ASSERT_NE(g, nullptr);
  gzwrite(g, content.data(), static_cast<unsigned>(content.size()));
  gzclose(g);
}

// Without a region nothing is left out for its position, and without lenient a malformed row
// throws ImportError.
navdata::ImportSummary Import(const Sources& s, const fs::path& out, std::optional<navdata::Region> region = {},
                           bool lenient = false) {
  return navdata::Import({.nav = s.nav, .fix = s.fix, .apt = s.apt, .output = out, .region = region, .lenient = lenient});
}

// Read in binary, so that comparisons see the exact bytes, line ends included.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The newline is dropped from each line, so a length taken here is one less than the bytes the
// line fills in the file.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadAll(file));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(NavdataImport, WritesWhatTheModuleReadsBackLeavingOutWhatItCannotUse) {
  TempFolder t;
  const navdata::ImportSummary s = Import(WriteSources(t.path()), t.path() / "sim");
  EXPECT_EQ(s.vors, 2);
  EXPECT_EQ(s.ils, 1) << "the localizer without glide slope, the glide slope and the DME are left out";
  EXPECT_EQ(s.ndbs, 1);
  EXPECT_EQ(s.intersections, 2);
  EXPECT_EQ(s.airports, 2) << "the closed airport and the heliport are left out";
  // Counted as runways, not ends: 04L/22R at LFMN and 09/27 at NZXX.
  EXPECT_EQ(s.runways, 2);
  EXPECT_EQ(s.closed_airports, 1);
  // One is the row 101, the other the row 100 with surface code 13.
  EXPECT_EQ(s.water_runways, 2);
  // One helipad is at LFMN and the other at the heliport, so a helipad counts even where its
  // airport row is not imported.
  EXPECT_EQ(s.helipads, 2);

  // Open takes the folder as the interface module reports it, ending in a separator.
  Opened o((t.path() / "sim").string() + "/");
  ASSERT_EQ(o.db.NavDataUnavailable, 0);
  std::vector<mirl::NavDataRecord> rows(100);
  // The search takes a box and not a circle: BODRU lies about 33 NM north and 36 NM west of the
  // centre, some 49 NM away, and is still found. NZXX is on the other side of the world and stays
  // out.
  const int32_t n = mirl::fms::Search(o.db, mirl::fms::BoxAround(43.66, 7.21, 40 * host::units::kMetresPerNauticalMile),
                                      rows.data(), 100);
  std::map<std::string, mirl::NavDataRecord> by_id;
  // Keyed by identifier, since the checks below should not depend on the order of the results.
  for (int32_t i = 0; i < n; ++i) by_id[rows[i].identifier] = rows[i];
  EXPECT_EQ(by_id.size(), 7u) << "MC NIZ CNU INC LFMN NEKIP BODRU";
  const auto& ils = by_id["INC"];
  EXPECT_EQ(ils.kind, static_cast<int32_t>(mirl::NavDataKind::Ils));
  EXPECT_EQ(ils.course_deg, 45) << "44.9 degrees to the nearest whole degree";
  // The source gives hundredths of a megahertz: 11070 becomes 110.70. The NDB's 398 is in
  // kilohertz and stays as it is.
  EXPECT_STREQ(ils.frequency, "110.70");
  EXPECT_STREQ(ils.name, " LFMN 04L ILS-cat-I") << "the name carries the runway designator, padded";
  EXPECT_STREQ(by_id["NIZ"].frequency, "112.40");
  EXPECT_STREQ(by_id["MC"].frequency, "398");
  // The field holds a leading blank and 28 characters of the name.
  EXPECT_STREQ(by_id["CNU"].name, " CANNES WITH A STATION NAME M") << "cut to the field";
  EXPECT_STREQ(by_id["LFMN"].frequency, "129.60") << "the first ATIS";
  // The semicolon in the source name has become a comma, because a semicolon separates the fields
  // of a record.
  EXPECT_STREQ(by_id["LFMN"].name, " Nice Cote d'Azur, with a nam");
  EXPECT_EQ(by_id["BODRU"].kind, static_cast<int32_t>(mirl::NavDataKind::Intersection));

  mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
  mirl::fms::IlsListEntry list[mirl::fms::kIlsListCapacity] = {};
  // RunwayList returns one entry for each runway end, so the single land runway gives two, with
  // headings 180 degrees apart.
  ASSERT_EQ(mirl::fms::RunwayList(o.db, "LFMN", ends), 2);
  EXPECT_STREQ(ends[0].designator, "04L");
  EXPECT_STREQ(ends[1].designator, "22R");
  EXPECT_EQ(ends[0].heading_deg, 45);
  EXPECT_EQ(ends[1].heading_deg, 225);
  EXPECT_EQ(ends[0].elevation_ft, 12);
  const double length_m = navdata::DistanceM(43.65, 7.20, 43.66414214, 7.219556);
  // The length is the distance between the two ends, converted to feet and cut, not rounded, to a
  // whole number.
  EXPECT_EQ(ends[0].length_ft, static_cast<int32_t>(length_m * host::units::kFeetPerMetre));
  // The record holds the middle of the runway. A hundredth of a second of arc is 1/360000 degree,
  // so rounding may move it by half of that.
  EXPECT_NEAR(ends[0].latitude_deg, (43.65 + 43.66414214) / 2, 0.5 / 360000.0) << "to the hundredth of a second";
  EXPECT_NEAR(ends[0].longitude_deg, (7.20 + 7.219556) / 2, 0.5 / 360000.0);
  EXPECT_STREQ(ends[0].atis_frequency, "129.60");
  EXPECT_STREQ(ends[0].airport_name_word, "Nice");
  // MatchIls writes the ILS into the list and its index into the runway end it serves: INC belongs
  // to 04L, so ends[0] points at entry 0.
  ASSERT_EQ(mirl::fms::MatchIls(o.db, ends, 2, list), 1);
  EXPECT_EQ(ends[0].ils_index, 0);
  EXPECT_STREQ(list[0].identifier, "INC");

  ASSERT_EQ(mirl::fms::RunwayList(o.db, "NZXX", ends), 2);
  EXPECT_STREQ(ends[0].designator, "09");
  // The ends lie at 179.99 and -179.99. Their plain mean would be 0, half the world away, so the
  // midpoint has to be taken across the meridian.
  EXPECT_GT(std::fabs(ends[0].longitude_deg), 179.99) << "the midpoint of a runway across the 180th meridian";
  EXPECT_EQ(ends[0].heading_deg, 90);
  // An airport without an ATIS row gets this filler in place of a frequency.
  EXPECT_STREQ(ends[0].atis_frequency, "000.00");
  // A fresh array, as ends still holds the results for NZXX.
  mirl::fms::RunwayEnd none[mirl::fms::kRunwayListCapacity] = {};
  EXPECT_EQ(mirl::fms::RunwayList(o.db, "LFXX", none), 0);
}

TEST(NavdataImport, EveryDataFileHasOneRecordLengthWithinTheModulesLineLength) {
  TempFolder t;
  // Sources and output can share a folder, because the written files go into its NavData subfolder
  // and do not replace the sources of the same name.
  Import(WriteSources(t.path()), t.path());
  for (const char* f : {"apt.dat", "vor.dat", "ndb.dat", "int.dat"}) {
    const auto lines = Lines(t.path() / "NavData" / f);
    ASSERT_GE(lines.size(), 2u) << f;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), lines[1].size()) << f << " record " << i - 1;
      // The added 1 stands for the newline that Lines dropped.
      EXPECT_LT(lines[i].size() + 1, static_cast<std::size_t>(navdata::kMaxLineBytes)) << f;
    }
  }
  const auto index = Lines(t.path() / "NavData" / "idx.dat");
  // The header and one entry for each imported item: two VORs, one ILS, one NDB, two fixes and two
  // airports. Runways have no entries of their own.
  ASSERT_EQ(index.size(), 1u + 8u);
  // Below the lowest possible longitude, so the first entry passes.
  double previous = -1000;
  for (std::size_t i = 1; i < index.size(); ++i) {
    // stod reads the number at the start of the line, which is the longitude, and stops at the
    // blank after it.
    const double lon = std::stod(index[i]);
    EXPECT_GE(lon, previous) << "sorted by longitude";
    previous = lon;
  }
}

TEST(NavdataImport, CompressedAndPlainSourcesGiveTheSameFiles) {
  TempFolder t;
  const Sources plain = WriteSources(t.path());
  const Sources packed{t.path() / "nav.dat.gz", t.path() / "fix.dat.gz", t.path() / "apt.dat.gz"};
  WriteGzip(packed.nav, kNav);
  WriteGzip(packed.fix, kFix);
  WriteGzip(packed.apt, kApt);
  // The two imports write to separate folders, so that the five files can be compared byte for
  // byte.
  Import(plain, t.path() / "a");
  Import(packed, t.path() / "b");
  for (const char* f : {"idx.dat", "apt.dat", "vor.dat", "ndb.dat", "int.dat"})
    EXPECT_EQ(ReadAll(t.path() / "a" / "NavData" / f), ReadAll(t.path() / "b" / "NavData" / f)) << f;
}

TEST(NavdataImport, ARegionKeepsWhatLiesInsideAndEmptyFilesStillOpen) {
  TempFolder t;
  // The region runs from 20 to 10 degrees south and from 170 to 180 degrees east, which takes in
  // NZXX and leaves out the stations, fixes and airport around Nice.
  const navdata::ImportSummary s = Import(WriteSources(t.path()), t.path(), navdata::Region{-20, 170, -10, 180});
  EXPECT_EQ(s.airports, 1);
  EXPECT_EQ(s.vors + s.ils + s.ndbs + s.intersections, 0);
  Opened o(t.Text());
  EXPECT_EQ(o.db.NavDataUnavailable, 0) << "a file without records still has one unused line";
  std::vector<mirl::NavDataRecord> rows(10);
  // Here 40 NM is about 0.7 degree of longitude, so a box around 179.9 reaches past the 180th
  // meridian, where the runway's midpoint lies.
  const int32_t n = mirl::fms::Search(
      o.db, mirl::fms::BoxAround(-16.7, 179.9, 40 * host::units::kMetresPerNauticalMile), rows.data(), 10);
  ASSERT_EQ(n, 1);
  EXPECT_STREQ(rows[0].identifier, "NZXX");
}

TEST(NavdataImport, MalformedInputNamesTheFileAndLine) {
  // Each case spoils one of the three sources and leaves the other two good, so the error can come
  // from that one alone.
  struct Case {
    const char* what;
    std::string nav, fix, apt;
    std::string message; // part of the error
  };
  const std::string v = "810 Version\n";
  const std::string a = "I\n1000 Version\n";
  const Case cases[] = {
      {"latitude", "I\n" + v + "3 4x.7 7.2 10 11240 130 1.0 NIZ NICE\n", kFix, kApt, "nav.dat:3: latitude \"4x.7\""},
      {"version", "I\n1100 Version\n", kFix, kApt, "nav.dat:2: nav.dat version 1100 is not supported (810 expected)"},
      {"first line", "X\n" + v, kFix, kApt, "nav.dat:1: not an X-Plane nav.dat file"},
      {"row code", "I\n" + v + "42 1 2 3\n", kFix, kApt, "nav.dat:3: unknown row code 42"},
      {"short row", "I\n" + v + "3 43.7 7.2 10 11240\n", kFix, kApt, "nav.dat:3: row 3 needs at least 8 fields, has 5"},
      {"frequency", "I\n" + v + "3 43.7 7.2 10 112.40 130 1.0 NIZ NICE\n", kFix, kApt, "nav.dat:3: frequency \"112.40\""},
      {"fix fields", kNav, "I\n600 Version\n 43.3 6.3\n", kApt, "fix.dat:3: a fix needs latitude, longitude and identifier"},
      {"longitude", kNav, "I\n600 Version\n 43.3 186.3 ABC\n", kApt, "fix.dat:3: longitude \"186.3\" is not a number from -180 to 180"},
      {"runway first", kNav, kFix, a + "100 45 1 0 0.25 1 2 1 09 43 7 0 0 3 0 0 0 27 43 7.1 0 0 3 0 0 0\n",
       "apt.dat:3: row 100 comes before any airport row"},
      {"runway end", kNav, kFix, a + "1 12 1 0 LFMN Nice\n100 45 1 0 0.25 1 2 1 09 43 7 0 0 3 0 0 0 27 north 7.1 0 0 3 0 0 0\n",
       "apt.dat:4: latitude \"north\""},
      {"runway fields", kNav, kFix, a + "1 12 1 0 LFMN Nice\n100 45 1 0 0.25 1 2 1 09 43 7\n",
       "apt.dat:4: a land runway row needs at least 20 fields, has 11"},
      {"empty", kNav, kFix, "", "apt.dat: empty file"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so nothing written by one case is there for the next.
    TempFolder t;
    try {
      Import(WriteSources(t.path(), c.nav, c.fix, c.apt), t.path() / "out");
      // Reached when Import did not throw. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const navdata::ImportError& e) {
      // Just a part is compared, so the text around it, such as a folder before the file name,
      // does not matter.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(NavdataImport, UnreadableInputIsAnErrorAndLenientModePassesOverMalformedRows) {
  TempFolder t;
  Sources s = WriteSources(t.path());
  s.fix = t.path() / "missing.dat";
  EXPECT_THROW(Import(s, t.path() / "out"), navdata::ImportError);

  // A compressed file cut short.
  std::string packed;
  {
    // Any proper gzip file would do here; the blank lines after the airport data add length
    // without adding rows.
    WriteGzip(t.path() / "whole.gz", kApt + std::string(20000, '\n'));
    packed = ReadAll(t.path() / "whole.gz");
  }
  // Half of the packed bytes begin like a good gzip file but lack the end of the stream, so the
  // fault shows while reading and not on opening.
  navtest::WriteRaw(t.path() / "cut.gz", packed.substr(0, packed.size() / 2));
  s = WriteSources(t.path());
  s.apt = t.path() / "cut.gz";
  try {
    Import(s, t.path() / "out");
    ADD_FAILURE() << "a cut file reads without error";
  } catch (const navdata::ImportError& e) {
    EXPECT_NE(std::string(e.what()).find("cut.gz"), std::string::npos) << e.what();
  }

  s = WriteSources(t.path(), "I\n810 Version\n3 4x.7 7.2 10 11240 130 1.0 BAD BAD\n3 43.7 7.2 10 11240 130 1.0 NIZ NICE\n");
  const navdata::ImportSummary summary = Import(s, t.path() / "out", {}, true);
  EXPECT_EQ(summary.skipped_rows, 1);
  EXPECT_EQ(summary.vors, 1);
  // Fatal, because the next line reads the first warning.
  ASSERT_FALSE(summary.warnings.empty());
  EXPECT_NE(summary.warnings[0].find("nav.dat:3:"), std::string::npos) << summary.warnings[0];
}

TEST(NavdataImport, HelpersWriteThePartsOfARecord) {
  EXPECT_EQ(navdata::PadDesignator("9"), "09");
  EXPECT_EQ(navdata::PadDesignator("9L"), "09L");
  EXPECT_EQ(navdata::PadDesignator("27R"), "27R");
  EXPECT_EQ(navdata::PadDesignator("N"), "N");
  // The flag chooses latitude, with N or S and two digits of degrees, or longitude, with E or W
  // and three. Here 0.0333478 degree is 2.00087 minutes, which leaves 0.05 second.
  EXPECT_EQ(navdata::DegreesText(50.0333478, true), "N50\xB0" "02'00.05'");
  EXPECT_EQ(navdata::DegreesText(-7.5, false), "W007\xB0" "30'00.00'");
  // The seconds come to 59.9999996, which two decimals would round to 60.00; the carry has to go
  // through the minutes into the degrees.
  EXPECT_EQ(navdata::DegreesText(10.9999999999, true), "N11\xB0" "00'00.00'") << "no 60 seconds";
  for (double d : {0.0, 43.659894, -179.999999, 89.99}) {
    // In a record a blank follows the semicolon, and the module's parser is given the field with
    // that blank. Writing and reading back may differ by half a hundredth of a second.
    const std::string field = " " + navdata::DegreesText(d, false);
    EXPECT_NEAR(mirl::fms::ParseDegreesField(field.c_str()), d, 0.5 / 360000.0) << field;
  }
  // The arguments are latitude and longitude of the start, then of the end: one degree east along
  // the equator is course 90, and from 1 degree north down to the equator is 180.
  EXPECT_NEAR(navdata::CourseDeg(0, 0, 0, 1), 90.0, 1e-9);
  EXPECT_NEAR(navdata::CourseDeg(1, 0, 0, 0), 180.0, 1e-9);
  EXPECT_NEAR(navdata::DistanceM(0, 0, 1.0 / 60, 0), 1852.2, 0.1) << "about a nautical mile a minute of arc";
}

TEST(NavdataQueries, PrintOneJsonObjectPerRow) {
  TempFolder t;
  Import(WriteSources(t.path()), t.path());
  std::ostringstream out, err;
  ASSERT_EQ(navdata::SearchCommand(t.path().string(), 43.66, 7.21, 40, 5000, false, out, err), navdata::Found);
  std::istringstream lines(out.str());
  int rows = 0;
  for (std::string line; std::getline(lines, line); ++rows) {
    const auto j = nlohmann::json::parse(line);
    for (const char* key : {"kind", "identifier", "name", "frequency", "course", "latitude", "longitude"})
      EXPECT_TRUE(j.contains(key)) << key << " in " << line;
  }
  // The same seven identifiers as in the read-back test above, one line each.
  EXPECT_EQ(rows, 7);
  std::ostringstream literal;
  navdata::SearchCommand(t.path().string(), 43.66, 7.21, 40, 5000, true, literal, err);
  // With the flag set the command has to print exactly the same text as without it.
  EXPECT_EQ(literal.str(), out.str());

  std::ostringstream runways, ils;
  ASSERT_EQ(navdata::RunwaysCommand(t.path().string(), "LFMN", runways, err), navdata::Found);
  // The output has one object per runway end, so the first line alone is parsed.
  const auto first = nlohmann::json::parse(runways.str().substr(0, runways.str().find('\n')));
  EXPECT_EQ(first["designator"], "04L");
  EXPECT_EQ(first["ils_index"], 0);
  ASSERT_EQ(navdata::IlsCommand(t.path().string(), "LFMN", ils, err), navdata::Found);
  // Parsing the whole output works just because there is a single row; a second object after it
  // would make parse throw.
  EXPECT_EQ(nlohmann::json::parse(ils.str())["identifier"], "INC");
  std::ostringstream nothing;
  EXPECT_EQ(navdata::RunwaysCommand(t.path().string(), "EGLL", nothing, err), navdata::NothingFound);
  EXPECT_EQ(navdata::SearchCommand((t.path() / "none").string(), 43.66, 7.21, 40, 5000, false, nothing, err),
            navdata::Unusable);
  // Neither the unknown airport nor the missing folder may put anything on the output stream.
  EXPECT_TRUE(nothing.str().empty());
}

TEST(NavdataQueries, TheProgramReportsUnusableInputByItsExitStatus) {
  TempFolder t;
  Import(WriteSources(t.path()), t.path());
  const std::string tool = MIRL_NAVDATA_TOOL;
  // Runs the command through the shell with its output discarded. system returns a wait status,
  // from which the exit status is taken; a program ended by a signal gives -1, which matches none
  // of the expected values.
  auto status = [](const std::string& command) {
    const int s = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  };
  EXPECT_EQ(status(tool + " search " + t.path().string() + " 43.66 7.21 40"), 0);
  EXPECT_EQ(status(tool + " ils " + t.path().string() + " LFMN"), 0);
  // Status 1 means a usable database without a match; status 2 covers a missing database, a source
  // of the wrong kind and missing arguments.
  EXPECT_EQ(status(tool + " runways " + t.path().string() + " EGLL"), 1);
  EXPECT_EQ(status(tool + " search " + (t.path() / "none").string() + " 43.66 7.21 40"), 2);
  EXPECT_EQ(status(tool + " import --out " + (t.path() / "x").string() + " --apt " + (t.path() / "nav.dat").string()), 2);
  EXPECT_EQ(status(tool + " search"), 2);
}

// The navigation data mirl-sim flies with: the area around Nice, its notice beside it.
TEST(CommittedNavigationData, OpensListsNiceAndAgreesWithTheScanFromTheFirstEntry) {
  const fs::path folder = fs::path(MIRL_SOURCE_DIR) / "data" / "navdata";
  EXPECT_TRUE(fs::exists(folder / "NOTICE.md"));
  Opened o(folder.string() + "/");
  ASSERT_EQ(o.db.NavDataUnavailable, 0);
  mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
  mirl::fms::IlsListEntry ils[mirl::fms::kIlsListCapacity] = {};
  const int32_t count = mirl::fms::RunwayList(o.db, "LFMN", ends);
  // Two runways with two ends each.
  EXPECT_EQ(count, 4);
  EXPECT_GE(mirl::fms::MatchIls(o.db, ends, count, ils), 1);
  std::vector<mirl::NavDataRecord> a(5000), b(5000);
  int32_t most = 0;
  // A grid of positions, with ranges from 10 to 320 NM at each point, gives small and large boxes
  // in and around the area the data covers.
  for (double lat = 41.0; lat <= 46.5; lat += 1.1) {
    for (double lon = 3.5; lon <= 11.0; lon += 1.5) {
      for (int range : {10, 20, 40, 80, 160, 320}) {
        const auto box = mirl::fms::BoxAround(lat, lon, range * host::units::kMetresPerNauticalMile);
        const int32_t n = mirl::fms::Search(o.db, box, a.data(), 5000);
        // Search must agree with the scan that begins at the first index entry, in the number of
        // records and, below, in their order. The assertions are fatal, so the first difference
        // ends the test and names its box.
        ASSERT_EQ(n, mirl::fms::SearchFromStart(o.db, box, b.data(), 5000)) << lat << " " << lon << " " << range;
        for (int32_t i = 0; i < n; ++i) ASSERT_STREQ(a[i].identifier, b[i].identifier);
        most = std::max(most, n);
      }
    }
  }
  // Keeps the comparison from passing on empty or tiny results: at least one box has to hold more
  // than 500 records.
  EXPECT_GT(most, 500);
}

} // namespace
