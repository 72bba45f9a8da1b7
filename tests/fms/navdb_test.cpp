// The navigation database on small files each test writes: opening, the search through the index,
// the record fields, the runway list and the ILS match, and what malformed files do to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "fms/navdb.h"
#include "host/units.h"
#include "tests/fms/navdata_fixture.h"

namespace {

using mirl::NavDataKind;
using mirl::NavDataRecord;
using mirl::fms::NavDatabase;
using mirl::fms::SearchBox;
using navtest::Box;
using navtest::Entry;
using navtest::Files;
using navtest::Opened;
using navtest::TempFolder;
using navtest::WriteDatabase;

// One byte, as Latin-1 writes the degree sign. A sign typed into a UTF-8 source would be two
// bytes. As a char constant it also stays clear of the digits after it, since a hex escape inside
// a literal would swallow them.
constexpr char kDeg = '\xB0';

// Builds an airport line of ten fields. The position is the same whatever the identifier, about
// 43.660 N 7.215 E, which the ILS tests rely on when they place stations. The default "000.00" is
// the text that reads as no ATIS frequency.
std::string Apt(const std::string& id, const std::string& name, const std::string& designators,
                const std::string& headings, const std::string& atis = "000.00") {
  // The chain starts from a std::string, so adding kDeg appends a character. Between two plain
  // literals the same plus would move a pointer.
  return id + "; " + name + "; " + designators + "; " + headings + "; N43" + kDeg + "39'35.62'; E007" + kDeg +
         "12'54.78'; 12; 8419; 147; " + atis;
}

// Compares field by field, so bytes behind a text's terminator do not count. The positions are
// compared exactly because the searches read them from the same index text.
bool SameRow(const NavDataRecord& a, const NavDataRecord& b) {
  return a.latitude_deg == b.latitude_deg && a.longitude_deg == b.longitude_deg &&
         std::strcmp(a.identifier, b.identifier) == 0 && std::strcmp(a.name, b.name) == 0 && a.kind == b.kind &&
         std::strcmp(a.frequency, b.frequency) == 0 && a.course_deg == b.course_deg;
}

// The search through the grid, checked against the search through the bisected index file and the
// scan from the first entry.
std::vector<NavDataRecord> SearchBoth(NavDatabase& db, const SearchBox& box, int32_t capacity = 5000) {
  // The three tables start out alike. A row whose record cannot be read keeps the texts it had, so
  // such rows still compare equal across the searches.
  std::vector<NavDataRecord> fast(static_cast<std::size_t>(capacity) + 1), bisected(fast.size()), slow(fast.size());
  const int32_t n = mirl::fms::Search(db, box, fast.data(), capacity);
  const int32_t b = mirl::fms::SearchBisected(db, box, bisected.data(), capacity);
  const int32_t m = mirl::fms::SearchFromStart(db, box, slow.data(), capacity);
  // The counts are checked without ending the function, so the loops below run to the smaller
  // count and a mismatch does not compare rows that one search never filled.
  EXPECT_EQ(n, m);
  EXPECT_EQ(b, m);
  for (int32_t i = 0; i < std::min(n, m); ++i) EXPECT_TRUE(SameRow(fast[i], slow[i])) << "row " << i;
  for (int32_t i = 0; i < std::min(b, m); ++i) EXPECT_TRUE(SameRow(bisected[i], slow[i])) << "row " << i;
  fast.resize(static_cast<std::size_t>(n));
  return fast;
}

// Reduces rows to their identifiers in table order, so one comparison checks which records were
// found, how many and in what order.
std::vector<std::string> Identifiers(const std::vector<NavDataRecord>& rows) {
  std::vector<std::string> ids;
  for (const NavDataRecord& r : rows) ids.emplace_back(r.identifier);
  return ids;
}

using Ids = std::vector<std::string>;

TEST(NavDatabaseOpen, MeasuresEachRecordLengthFromTheLinesAfterTheHeader) {
  TempFolder t;
  WriteDatabase(t.path(), {.vor = {"NIZ; NICE; VOR; 112.40", "LONGER; A LONGER NAME; VOR-DME; 113.10"}});
  Opened o(t.Text());
  EXPECT_EQ(o.db.NavDataUnavailable, 0);
  const int vor = static_cast<int>(mirl::fms::NavFile::Stations);
  // The longer line sets the length although it comes second. It has 38 characters and its newline
  // makes 39.
  EXPECT_EQ(o.db.RecordLength[vor], static_cast<long>(std::strlen("LONGER; A LONGER NAME; VOR-DME; 113.10") + 1));
  // The header's 24 characters and its newline put the first record at byte 25. The header looks
  // like a record itself, so counting it would shift every record number by one.
  EXPECT_EQ(o.db.DataStart[vor], static_cast<long>(std::strlen("HDR; HEADER; VOR; 100.00") + 1));
  NavDataRecord row{};
  // Record numbers start at 0 on the line after the header, so 1 is the second record.
  ASSERT_TRUE(mirl::fms::ReadRecord(o.db, NavDataKind::Vor, 1, row));
  EXPECT_STREQ(row.identifier, "LONGER");
}

TEST(NavDatabaseSearch, SkipsTheHeaderLineOfTheIndexAndOfTheDataFiles) {
  TempFolder t; // the index header reads "0.0 0.0 APT0 ...", which would lie in the box
  WriteDatabase(t.path(), {.idx = {Entry(0.5, 0.5, "VOR0")}, .vor = {"NIZ; NICE; VOR; 112.40"}});
  Opened o(t.Text());
  // Box takes west, east, south, north.
  const auto rows = SearchBoth(o.db, Box(-1, 1, -1, 1));
  // One row proves both skips: reading the index header would add an airport, and counting the
  // header of vor.dat as record 0 would give HDR in place of NIZ.
  EXPECT_EQ(Identifiers(rows), (Ids{"NIZ"}));
}

TEST(NavDatabaseSearch, StopsAtTheFirstEntryEastOfTheBox) {
  TempFolder t;
  // The longitudes are out of order on purpose. With the east edge at 2.5 the entry at 3.0 ends
  // the scan, so the one at 2.0 is not reached although it lies in the box.
  WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR0"), Entry(3.0, 0, "VOR1"), Entry(2.0, 0, "VOR2")},
                           .vor = {"A; A; VOR; 110.00", "B; B; VOR; 110.00", "C; C; VOR; 110.00"}});
  Opened o(t.Text());
  EXPECT_EQ(Identifiers(SearchBoth(o.db, Box(0, 2.5, -1, 1))), (Ids{"A"})) << "the entry after the stop is not read";
  // An entry on the east edge is not past it: 3.0 is taken, the scan goes on, and the entry at 2.0
  // behind it is found as well.
  EXPECT_EQ(Identifiers(SearchBoth(o.db, Box(0, 3.0, -1, 1))), (Ids{"A", "B", "C"}));
}

TEST(NavDatabaseSearch, TakesEntriesOnTheEdgesAndSkipsThoseJustOutside) {
  struct Case {
    double lon, lat;
    bool inside;
  };
  // The cases just outside miss an edge by 0.000001, the smallest step the six decimals of the
  // index can hold. They are listed by rising longitude because the first entry past the east edge
  // ends the scan.
  const Case cases[] = {
      {0.999999, 10.5, false}, {1.0, 10.0, true},       {1.0, 11.0, true},  {1.5, 9.999999, false},
      {1.5, 10.5, true},       {1.5, 11.000001, false}, {2.0, 10.0, true},  {2.0, 11.0, true},
  };
  Files f;
  Ids expected;
  // Case i gets index entry i, record i and the identifier "P" with i, so a row found later leads
  // back to its case.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string id = "P" + std::to_string(i);
    f.idx.push_back(Entry(cases[i].lon, cases[i].lat, "INT" + std::to_string(i)));
    f.fix.push_back(id + "; " + id);
    if (cases[i].inside) expected.push_back(id);
  }
  TempFolder t;
  WriteDatabase(t.path(), f);
  Opened o(t.Text());
  const auto rows = SearchBoth(o.db, Box(1.0, 2.0, 10.0, 11.0));
  EXPECT_EQ(Identifiers(rows), expected);
  for (const NavDataRecord& r : rows) {
    // Skips the "P" to get the case number.
    const std::size_t i = std::stoul(r.identifier + 1);
    // Exact equality holds because the six decimals in the file read back as the same double as
    // the literal above. An intersection's record holds no position, so the index is the one
    // source for it.
    EXPECT_EQ(r.longitude_deg, cases[i].lon) << "position from the index";
    EXPECT_EQ(r.latitude_deg, cases[i].lat);
  }
}

TEST(NavDatabaseSearch, AKeyOfOtherLettersInsideTheBoxEndsTheSearch) {
  TempFolder t;
  // XYZ0 lies at latitude 50, outside the box, so its letters do not matter. ABC7 lies at latitude
  // 0, inside, and ends the search before VOR2, which would otherwise give C.
  WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR0"), Entry(1.1, 50, "XYZ0"), Entry(1.2, 0, "VOR1"),
                                   Entry(1.3, 0, "ABC7"), Entry(1.4, 0, "VOR2")},
                           .vor = {"A; A; VOR; 110.00", "B; B; VOR; 110.00", "C; C; VOR; 110.00"}});
  Opened o(t.Text());
  EXPECT_EQ(Identifiers(SearchBoth(o.db, Box(0, 2, -1, 1))), (Ids{"A", "B"}))
      << "outside the box the unknown key is passed over; inside it ends the search";
}

TEST(NavDatabaseSearch, AnAirportInTheIndexTwiceIsListedOnceAndItsRowGoesToTheNextEntry) {
  TempFolder t;
  WriteDatabase(t.path(),
                {.idx = {Entry(7.0, 43.6, "APT0"), Entry(7.1, 43.6, "APT1"), Entry(7.2, 43.6, "INT0"),
                         Entry(7.3, 43.6, "APT2")},
                 .apt = {Apt("LFMN", "Nice", "04L/22R", "045/225", "129.60"), Apt("LFMN", "Nice", "04R/22L", "045/225", "129.60"),
                         Apt("LFMD", "Cannes", "17/35", "170/350")},
                 .fix = {"BODRU; BODRU"}});
  Opened o(t.Text());
  // APT0 and APT1 both name LFMN. The second one fills row 1 before it is recognised as a repeat,
  // the row is not counted, and INT0 then writes over it. Row 1 therefore starts with the
  // airport's 129.60 in it, and an intersection, which has no frequency field, must clear that
  // text.
  const auto rows = SearchBoth(o.db, Box(6, 8, 43, 44));
  EXPECT_EQ(Identifiers(rows), (Ids{"LFMN", "BODRU", "LFMD"}));
  // Stops the test here if the count is wrong, since the lines below index into the rows.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].kind, static_cast<int32_t>(NavDataKind::Intersection));
  EXPECT_STREQ(rows[1].frequency, "") << "the intersection does not keep the dropped airport's frequency";
  EXPECT_EQ(rows[1].longitude_deg, 7.2);
}

TEST(NavDatabaseSearch, StopsWhenTheTableIsFull) {
  Files f;
  for (int i = 0; i < 5; ++i) {
    f.idx.push_back(Entry(1.0 + i * 0.1, 0, "INT" + std::to_string(i)));
    f.fix.push_back("F" + std::to_string(i) + "; F");
  }
  TempFolder t;
  WriteDatabase(t.path(), f);
  Opened o(t.Text());
  // One row more than the capacity passed below. The marked last row shows that nothing is written
  // past the third, though two more entries lie in the box.
  NavDataRecord table[4] = {};
  std::strcpy(table[3].identifier, "UNTOUCHED");
  EXPECT_EQ(mirl::fms::Search(o.db, Box(0, 2, -1, 1), table, 3), 3);
  EXPECT_STREQ(table[2].identifier, "F2");
  EXPECT_STREQ(table[3].identifier, "UNTOUCHED");
  // A capacity of 0 is allowed and finds nothing.
  EXPECT_EQ(mirl::fms::Search(o.db, Box(0, 2, -1, 1), table, 0), 0);
  EXPECT_EQ(Identifiers(SearchBoth(o.db, Box(0, 2, -1, 1), 3)), (Ids{"F0", "F1", "F2"}));
}

// One record line and the row it must give. A course of 0 stands for a record from which no course
// is read.
struct RecordCase {
  const char* what;
  // The kind named by the index key, which decides the file the record is read from.
  NavDataKind key_kind;
  std::string line;
  // The kind the row ends up with. It differs from key_kind for an ILS, which is stored in vor.dat
  // under a VOR key and recognised by its type field.
  NavDataKind kind;
  const char* identifier;
  const char* name;
  const char* frequency;
  int32_t course;
};

TEST(NavDatabaseRecord, EachKindFillsItsFields) {
  // Fields are split at semicolons and runs of them count as one, so the name keeps its leading
  // space. Type and frequency are taken from their second character on. For "IZZ;Z;ILS;109.50;10"
  // the type is thus compared as "LS", which is no ILS, the frequency becomes "09.50" and the
  // course is not read. Identifier, name and frequency are cut at 9, 29 and 11 characters, an ATIS
  // frequency at 6.
  const RecordCase cases[] = {
      {"VOR", NavDataKind::Vor, "NIZ; NICE VOR-DME; VOR-DME; 112.40", NavDataKind::Vor, "NIZ", " NICE VOR-DME", "112.40", 0},
      {"ILS with its course", NavDataKind::Vor, "INC; LFMN 04L ILS; ILS; 110.70; 45", NavDataKind::Ils, "INC",
       " LFMN 04L ILS", "110.70", 45},
      {"a type that begins with ILS", NavDataKind::Vor, "IXX; X; ILS-DME; 109.50; 222", NavDataKind::Ils, "IXX", " X",
       "109.50", 222},
      {"a localizer is not an ILS; its fifth field is not read", NavDataKind::Vor, "IYY; Y; LOC; 109.50; 222",
       NavDataKind::Vor, "IYY", " Y", "109.50", 0},
      {"fields without their leading space lose a character", NavDataKind::Vor, "IZZ;Z;ILS;109.50;10",
       NavDataKind::Vor, "IZZ", "Z", "09.50", 0},
      {"an empty field is not counted", NavDataKind::Vor, "NIZ;; NICE; VOR; 112.40", NavDataKind::Vor, "NIZ", " NICE",
       "112.40", 0},
      {"NDB", NavDataKind::Ndb, "MC; MONACO NDB; 398", NavDataKind::Ndb, "MC", " MONACO NDB", "398", 0},
      {"intersection", NavDataKind::Intersection, "BODRU; BODRU", NavDataKind::Intersection, "BODRU", " BODRU", "", 0},
      {"airport with ATIS", NavDataKind::Airport, Apt("LFMN", "Nice", "04L/22R", "045/225", "129.60"),
       NavDataKind::Airport, "LFMN", " Nice", "129.60", 0},
      {"airport without ATIS", NavDataKind::Airport, Apt("LFMD", "Cannes", "17/35", "170/350", "000.00"),
       NavDataKind::Airport, "LFMD", " Cannes", "", 0},
      {"ATIS cut to six characters", NavDataKind::Airport, Apt("LFMC", "Le Cannet", "04/22", "040/220", "118.025 MHz"),
       NavDataKind::Airport, "LFMC", " Le Cannet", "118.02", 0},
      {"texts cut to their fields", NavDataKind::Vor,
       "ABCDEFGHIJKLMN; A NAME MUCH LONGER THAN THE FIELD OF TWENTY-NINE; VOR; 112.40 AND A LONG TAIL",
       NavDataKind::Vor, "ABCDEFGHI", " A NAME MUCH LONGER THAN THE ", "112.40 AND ", 0},
      {"a line of separators", NavDataKind::Ndb, ";;;;", NavDataKind::Ndb, "", "", "", 0},
  };
  for (const RecordCase& c : cases) {
    // The nested conditional below yields a reference to one of the four line lists, so the record
    // goes into the file that its key kind reads.
    Files f;
    (c.key_kind == NavDataKind::Airport ? f.apt : c.key_kind == NavDataKind::Ndb ? f.ndb
                                                  : c.key_kind == NavDataKind::Intersection ? f.fix
                                                                                            : f.vor)
        .push_back(c.line);
    TempFolder t;
    WriteDatabase(t.path(), f);
    Opened o(t.Text());
    NavDataRecord row{};
    // Old values that each record must replace. An intersection and an airport without ATIS have
    // to empty the frequency, and every kind but an ILS has to set the course back to 0.
    std::strcpy(row.frequency, "STALE");
    row.course_deg = 99;
    ASSERT_TRUE(mirl::fms::ReadRecord(o.db, c.key_kind, 0, row)) << c.what;
    EXPECT_EQ(row.kind, static_cast<int32_t>(c.kind)) << c.what;
    EXPECT_STREQ(row.identifier, c.identifier) << c.what;
    EXPECT_STREQ(row.name, c.name) << c.what;
    EXPECT_STREQ(row.frequency, c.frequency) << c.what;
    EXPECT_EQ(row.course_deg, c.course) << c.what;
  }
}

TEST(NavDatabaseRecord, ARecordNumberPastTheEndOrUnreadableLeavesTheRowsTexts) {
  TempFolder t;
  // Four keys that lead to no record: a number past the single record, no digits, a negative
  // number, and one too large for an integer. The last key is readable and shows that the search
  // carries on behind them.
  WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR7"), Entry(1.1, 0, "VORxyz"), Entry(1.2, 0, "VOR-1"),
                                   Entry(1.3, 0, "VOR99999999999999999999999"), Entry(1.4, 0, "VOR0")},
                           .vor = {"NIZ; NICE; VOR; 112.40"}});
  Opened o(t.Text());
  std::vector<NavDataRecord> table(8);
  // An entry in the box takes a row even when its record cannot be read. Kind and position are
  // set, but the texts stay as they were, so a caller that reuses a table sees old texts in such
  // rows.
  for (NavDataRecord& r : table) std::strcpy(r.identifier, "OLD");
  const int32_t n = mirl::fms::Search(o.db, Box(0, 2, -1, 1), table.data(), 8);
  ASSERT_EQ(n, 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(table[i].identifier, "OLD") << i;
    EXPECT_EQ(table[i].kind, static_cast<int32_t>(NavDataKind::Vor));
    EXPECT_EQ(table[i].longitude_deg, 1.0 + i * 0.1) << "the position still comes from the index";
  }
  EXPECT_STREQ(table[4].identifier, "NIZ");
  // Called for its own checks: all three searches must treat the unreadable records alike.
  SearchBoth(o.db, Box(0, 2, -1, 1));
}

TEST(NavDatabaseRecord, LinesLongerThanTheLimitAreCutAndTheNextLineStillReads) {
  const std::string tail(400, 'X');
  TempFolder t;
  // Of these six lines three give rows: the two with a plain entry and the first, whose key still
  // reads as record 0 in spite of its tail. The others lack a key, hold no number, or have a
  // latitude that is not a number.
  WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR0" + tail), Entry(1.1, 0, "VOR1"), "1.2 0.0", "garbage",
                                   "1.3 nan VOR0", Entry(1.4, 0, "VOR0")},
                           .vor = {"LONG" + tail + "; " + tail, "NIZ; NICE" + tail}});
  Opened o(t.Text());
  EXPECT_EQ(o.db.NavDataUnavailable, 0);
  const auto rows = SearchBoth(o.db, Box(0, 2, -1, 1));
  ASSERT_EQ(rows.size(), 3u) << "lines that do not read as an entry name none";
  // Record 0 is longer than the limit, so finding NIZ shows that reading record 1 is not thrown
  // off by it.
  EXPECT_STREQ(rows[1].identifier, "NIZ");
  EXPECT_EQ(std::strlen(rows[1].name), 29u);
  // Record 0 again, its identifier cut to "LONGXXXXX".
  EXPECT_EQ(std::strlen(rows[2].identifier), 9u);
}

TEST(NavDatabaseRecord, FilesWithWindowsLineEndsReadAsTheOthers) {
  TempFolder t;
  navtest::WriteRaw(t.path() / "NavData" / "idx.dat", "header\r\n1.000000 0.000000 NDB0\r\n");
  navtest::WriteRaw(t.path() / "NavData" / "ndb.dat", "header\r\nMC; MONACO; 398\r\nXY; OTHER; 111\r\n");
  // These files play no part in the search, but each needs a header and one record line, or the
  // whole database would count as unavailable.
  for (const char* f : {"apt.dat", "vor.dat", "int.dat"}) navtest::WriteRaw(t.path() / "NavData" / f, "h\r\nA; B; C; D\r\n");
  Opened o(t.Text());
  const auto rows = SearchBoth(o.db, Box(0, 2, -1, 1));
  ASSERT_EQ(rows.size(), 1u);
  // The frequency is the last field of the line, so a carriage return that was not removed would
  // show up here.
  EXPECT_STREQ(rows[0].frequency, "398");
  NavDataRecord row{};
  // The first record takes 17 bytes, 15 characters and both end characters. The second has to be
  // found behind all of them.
  ASSERT_TRUE(mirl::fms::ReadRecord(o.db, NavDataKind::Ndb, 1, row));
  EXPECT_STREQ(row.frequency, "111");
}

TEST(NavDatabaseOpen, AMissingFileOrOneWithOnlyItsHeaderMakesTheDatabaseUnavailable) {
  for (const char* file : {"idx.dat", "apt.dat", "vor.dat", "ndb.dat", "int.dat"}) {
    for (const bool missing : {true, false}) {
      if (!missing && std::string(file) == "idx.dat") continue; // the index needs no record line
      TempFolder t;
      WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR0")}, .vor = {"NIZ; NICE; VOR; 112.40"}});
      const auto path = t.path() / "NavData" / file;
      if (missing) std::filesystem::remove(path);
      else navtest::WriteRaw(path, "only a header\n");
      Opened o(t.Text());
      EXPECT_EQ(o.db.NavDataUnavailable, 1) << file << (missing ? " missing" : " with one line");
      int open = 0;
      // Counts the handles that are open. A missing file leaves four of the five. A file with only
      // its header opens and still makes the database unavailable.
      for (std::FILE* h : o.db.Files) open += h != nullptr;
      EXPECT_EQ(open, missing ? 4 : 5) << "the other files are still opened";
      NavDataRecord row{};
      // The entry and its record lie in the box in all rounds but those that take away idx.dat or
      // vor.dat. One unusable file of another kind is enough to make the search find nothing.
      EXPECT_EQ(mirl::fms::Search(o.db, Box(0, 2, -1, 1), &row, 1), 0);
    }
  }
}

TEST(NavDatabaseOpen, NoFolderOrFilesStillOpenMakeTheDatabaseUnavailable) {
  TempFolder t;
  WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR0")}, .vor = {"NIZ; NICE; VOR; 112.40"}});
  {
    Opened o(t.Text());
    EXPECT_EQ(o.db.NavDataUnavailable, 0);
    // Opening again without a Close in between counts as a failure, even though the folder and its
    // files are good.
    mirl::fms::Open(o.db, t.Text().c_str());
    EXPECT_EQ(o.db.NavDataUnavailable, 1);
  }
  NavDatabase db;
  // A null folder is accepted and sets the flag.
  mirl::fms::Open(db, nullptr);
  EXPECT_EQ(db.NavDataUnavailable, 1);
  mirl::fms::Close(db);
  // The folder is good this time and the files do open, but neither Close nor a successful Open
  // sets the flag back to 0. A caller cannot bring this object back by trying again.
  mirl::fms::Open(db, t.Text().c_str());
  EXPECT_EQ(db.NavDataUnavailable, 1) << "never cleared";
  EXPECT_NE(db.Files[0], nullptr) << "the files open again after a close";
  mirl::fms::Close(db);
  for (std::FILE* h : db.Files) EXPECT_EQ(h, nullptr);
}

TEST(NavDatabaseOpen, AFolderTextFillingAllItsBytesIsReadNoFurther) {
  char folder[mirl::kSimulatorFolderSize + 8];
  std::memset(folder, 'a', sizeof folder); // no terminator within the 256 bytes, nor after them
  NavDatabase db;
  // Open gets a bare pointer, so the fixed size of the folder text is its one limit. What it reads
  // is a run of the letter a that names no folder with data files.
  mirl::fms::Open(db, folder);
  EXPECT_EQ(db.NavDataUnavailable, 1);
  mirl::fms::Close(db);
}

TEST(NavDatabaseOpen, WithoutTheIndexRunwaysAreStillListedButWithoutIls) {
  TempFolder t;
  // The station would match runway 04L if the index were there: same course, same designator, and
  // 0.0152 degrees of longitude away, less than a nautical mile. A result of 0 therefore comes
  // from the missing index alone.
  WriteDatabase(t.path(), {.idx = {Entry(7.2, 43.66, "VOR0")}, .apt = {Apt("LFMN", "Nice", "04L/22R", "045/225")},
                           .vor = {"INC; LFMN 04L; ILS; 110.70; 45"}});
  std::filesystem::remove(t.path() / "NavData" / "idx.dat");
  Opened o(t.Text());
  EXPECT_EQ(o.db.NavDataUnavailable, 1);
  mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
  mirl::fms::IlsListEntry ils[mirl::fms::kIlsListCapacity] = {};
  // The runway list is built from apt.dat and does not need the index. MatchIls finds its stations
  // through the index, so it lists none and the ends keep -1.
  const int32_t count = mirl::fms::RunwayList(o.db, "LFMN", ends);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(mirl::fms::MatchIls(o.db, ends, count, ils), 0);
  EXPECT_EQ(ends[0].ils_index, -1);
}

TEST(RunwayList, GivesTwoEndsPerLineWithTheirFields) {
  TempFolder t;
  // The first LFMN line has everything the fields may vary in: blanks around the designators,
  // headings above 360, southern and western positions, seconds without their closing mark, and
  // text behind the frequency. The LFMD line before it must be passed over.
  WriteDatabase(t.path(),
                {.apt = {"LFMD; Cannes; 17/35; 170/350; N43" + std::string(1, kDeg) + "32'; E006" + kDeg + "57'; 1; 2; 3; 000.00",
                         "LFMN; Nice Cote d'Azur;  04L / 22R ; 405/585; S43" + std::string(1, kDeg) + "39'36'; W007" +
                             kDeg + "12'54.78; 12; 8419; 147;  129.60 extra",
                         "LFMN; Nice Cote d'Azur; 04R/22L; 045/225; N43" + std::string(1, kDeg) + "39'21.84'; E007" +
                             kDeg + "12'55.83'; 12; 9712; 147; 129.60"}});
  Opened o(t.Text());
  mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
  ASSERT_EQ(mirl::fms::RunwayList(o.db, "LFMN", ends), 4);
  const mirl::fms::RunwayEnd& a = ends[0];
  const mirl::fms::RunwayEnd& b = ends[1];
  EXPECT_STREQ(a.airport_identifier, "LFMN");
  EXPECT_STREQ(a.airport_name_word, "Nice");
  EXPECT_STREQ(a.designator, "04L");
  EXPECT_STREQ(b.designator, "22R");
  // 405 - 360 = 45, and for the other end 585 - 360 = 225.
  EXPECT_EQ(a.heading_deg, 45) << "modulo 360";
  EXPECT_EQ(b.heading_deg, 225);
  EXPECT_NEAR(a.latitude_deg, -(43 + 39 / 60.0 + 36 / 3600.0), 1e-12);
  EXPECT_NEAR(a.longitude_deg, -(7 + 12 / 60.0 + 54.78 / 3600.0), 1e-12);
  // A line holds one position, and both of its ends get it.
  EXPECT_EQ(b.latitude_deg, a.latitude_deg);
  EXPECT_EQ(a.elevation_ft, 12);
  EXPECT_EQ(a.length_ft, 8419);
  EXPECT_STREQ(a.atis_frequency, "129.60");
  // No ILS until MatchIls sets an index.
  EXPECT_EQ(a.ils_index, -1);
  // Each line gives two neighbouring ends, so the second LFMN line starts at index 2.
  EXPECT_STREQ(ends[2].designator, "04R");
}

TEST(RunwayList, ListsTheFirstFifteenLinesOfAnAirportWithMore) {
  Files f;
  f.apt.push_back(Apt("KAAA", "Before", "01/19", "010/190"));
  for (int i = 1; i <= 17; ++i) {
    char d[16];
    std::snprintf(d, sizeof d, "%02d/%02d", i, i + 18);
    f.apt.push_back(Apt("KBIG", "Big", d, "010/190"));
  }
  f.apt.push_back(Apt("KCCC", "After", "01/19", "010/190"));
  f.apt.push_back(Apt("KBIG", "Big again", "36/18", "360/180"));
  TempFolder t;
  WriteDatabase(t.path(), f);
  Opened o(t.Text());
  mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
  ASSERT_EQ(mirl::fms::RunwayList(o.db, "KBIG", ends), 30);
  EXPECT_STREQ(ends[0].designator, "01");
  EXPECT_STREQ(ends[28].designator, "15");
  EXPECT_STREQ(ends[29].designator, "33");
}

TEST(RunwayList, MatchesTheWholeIdentifierOnly) {
  TempFolder t;
  // LFMNX comes first, so a comparison of only the first four characters would return its runway
  // 01 in place of 04L.
  WriteDatabase(t.path(), {.apt = {Apt("LFMNX", "Other", "01/19", "010/190"), Apt("LFMN", "Nice", "04L/22R", "045/225")}});
  Opened o(t.Text());
  mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
  EXPECT_EQ(mirl::fms::RunwayList(o.db, "LFM", ends), 0);
  EXPECT_EQ(mirl::fms::RunwayList(o.db, "", ends), 0);
  EXPECT_EQ(mirl::fms::RunwayList(o.db, "EGLL", ends), 0);
  ASSERT_EQ(mirl::fms::RunwayList(o.db, "LFMN", ends), 2);
  EXPECT_STREQ(ends[0].designator, "04L");
  // A database that was never opened has no file to read and gives an empty list.
  NavDatabase closed;
  EXPECT_EQ(mirl::fms::RunwayList(closed, "LFMN", ends), 0);
}

TEST(ParseDegreesField, ReadsHemisphereDegreesMinutesAndSeconds) {
  struct Case {
    std::string field;
    double degrees;
  };
  // std::string(1, kDeg) is needed because adding a char to a literal would move the pointer. The
  // parts after the hemisphere letter may be missing, and one that does not read as a finite
  // number counts as 0, as 1e999 does. The sign comes from the letter, so W000 with 27 minutes is
  // -0.45 although its degrees are zero.
  const Case cases[] = {
      {" N50" + std::string(1, kDeg) + "02'00.52'", 50 + 2 / 60.0 + 0.52 / 3600.0},
      {" S33" + std::string(1, kDeg) + "56'46'", -(33 + 56 / 60.0 + 46 / 3600.0)},
      {" W000" + std::string(1, kDeg) + "27'", -(27 / 60.0)},
      {" E008" + std::string(1, kDeg) + "31'12", 8 + 31 / 60.0 + 12 / 3600.0},
      {" E8", 8.0},
      {" N", 0.0},
      {"", 0.0},
      {" Nxx" + std::string(1, kDeg) + "yy'zz'", 0.0},
      {" N1e999" + std::string(1, kDeg), 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(mirl::fms::ParseDegreesField(c.field.c_str()), c.degrees, 1e-12) << c.field;
}

// Write must run first: it lays out the files, opens them and lists the two ends of the runway.
// Match then fills ils_ and sets the ils_index of each matched end, which is a position in ils_.
// In every test ends_[0] is 04L on heading 45 and ends_[1] is 22R on heading 225.
class MatchIlsTest : public testing::Test {
 protected:
  // LFMN's runway 04L/22R at 43.66 N 7.2152 E; stations around it.
  void Write(const std::vector<std::pair<double, std::string>>& stations, double station_lon = 7.2152) {
    // Each station is an offset in degrees of longitude from station_lon and a record line. The
    // offsets must not fall from one station to the next, since the index is read as sorted by
    // longitude.
    Files f;
    f.apt = {Apt("LFMN", "Nice", "04L/22R", "045/225")};
    for (std::size_t i = 0; i < stations.size(); ++i) {
      f.idx.push_back(Entry(station_lon + stations[i].first, 43.66, "VOR" + std::to_string(i)));
      f.vor.push_back(stations[i].second);
    }
    WriteDatabase(t_.path(), f);
    // Held by pointer because the database can be opened only after the files are written.
    o_ = std::make_unique<Opened>(t_.Text());
    count_ = mirl::fms::RunwayList(o_->db, "LFMN", ends_);
    ASSERT_EQ(count_, 2);
  }
  int32_t Match() { return mirl::fms::MatchIls(o_->db, ends_, count_, ils_); }

  // Declared before o_ and so destroyed after it: the folder outlives the database that reads from
  // it.
  TempFolder t_;
  std::unique_ptr<Opened> o_;
  mirl::fms::RunwayEnd ends_[mirl::fms::kRunwayListCapacity] = {};
  mirl::fms::IlsListEntry ils_[mirl::fms::kIlsListCapacity] = {};
  int32_t count_ = 0;
};

TEST_F(MatchIlsTest, FindsTheIlsWhoseNameEndsWithTheDesignator) {
  Write({{0.0, "INC; LFMN 04L; ILS; 110.70; 45"}, {0.01, "IND; LFMN 22R; ILS; 109.95; 585"}});
  ASSERT_EQ(Match(), 2);
  // ils_index counts within the list of matches. The two agree with the order of the stations here
  // because both stations match.
  EXPECT_EQ(ends_[0].ils_index, 0);
  EXPECT_EQ(ends_[1].ils_index, 1) << "course 585 is 225 modulo 360";
  EXPECT_STREQ(ils_[0].identifier, "INC");
  EXPECT_STREQ(ils_[0].name, " LFMN 04L");
  EXPECT_STREQ(ils_[0].frequency, "110.70");
  EXPECT_EQ(ils_[0].course_deg, 45);
}

TEST_F(MatchIlsTest, NeedsAnIlsOnTheHeadingWithTheDesignatorWithinFourNauticalMiles) {
  // Four minutes of latitude widened to longitude: 0.0667 / cos 43.66 degrees = 0.0667 / 0.7234 =
  // about 0.0922 degrees. The last station stands 5 percent further out, at about 0.0968.
  const double four_nm_east = 4.0 / 60.0 / std::cos(43.66 * std::numbers::pi / 180.0);
  // Each station misses one condition and meets the others, so a match here points to the check
  // that was lost.
  Write({{0.0, "VAA; LFMN 04L; VOR; 110.70; 45"},                    // not an ILS
         {0.0, "IBB; LFMN 04L; ILS; 110.70; 46"},                    // another course
         {0.0, "ICC; LFMN 04R; ILS; 110.70; 45"},                    // another runway
         {four_nm_east * 1.05, "IDD; LFMN 04L; ILS; 110.70; 45"}}); // just beyond the box
  EXPECT_EQ(Match(), 0);
  EXPECT_EQ(ends_[0].ils_index, -1);
  EXPECT_EQ(ends_[1].ils_index, -1);
}

TEST_F(MatchIlsTest, AnEndWithSeveralMatchesKeepsTheLast) {
  // Here the designator stands inside the name with more text behind it, which matches too. Both
  // stations go into the list, and the end first gets index 0, then 1.
  Write({{0.0, "IAA; ILS 04L CAT I; ILS; 110.70; 45"}, {0.001, "IBB; ILS 04L CAT III; ILS; 111.10; 45"}});
  ASSERT_EQ(Match(), 2);
  EXPECT_EQ(ends_[0].ils_index, 1);
  EXPECT_STREQ(ils_[1].identifier, "IBB");
}

TEST_F(MatchIlsTest, TheIlsListStopsAtItsCapacity) {
  std::vector<std::pair<double, std::string>> many;
  // All 40 lie within 0.0039 degrees of the runway and match, which is more than the list can
  // hold. The last one to fit is the one the end keeps.
  for (int i = 0; i < 40; ++i) many.push_back({i * 0.0001, "I" + std::to_string(i) + "; LFMN 04L; ILS; 110.70; 45"});
  Write(many);
  EXPECT_EQ(Match(), mirl::fms::kIlsListCapacity);
  EXPECT_EQ(ends_[0].ils_index, mirl::fms::kIlsListCapacity - 1);
  mirl::fms::RunwayEnd none[mirl::fms::kRunwayListCapacity] = {};
  // Without runway ends nothing is compared, so no station is listed.
  EXPECT_EQ(mirl::fms::MatchIls(o_->db, none, 0, ils_), 0);
}

TEST(BoxAround, HalfWidthGrowsWithTheCosineOfTheLatitudeInDegrees) {
  const double forty_nm = 40 * host::units::kMetresPerNauticalMile;
  // A distance over the radius is an angle in radians: 74080 / 6367311.808 = 0.01163, or about
  // 0.6666 degrees. This is the half height at any latitude. The half width is the same angle
  // divided by the cosine of the latitude.
  const double half = forty_nm / 6367311.808 * 180.0 / std::numbers::pi; // degrees of latitude
  const auto equator = mirl::fms::BoxAround(0, 10, forty_nm);
  EXPECT_NEAR(equator.north, half, 1e-12);
  EXPECT_NEAR(equator.south, -half, 1e-12);
  EXPECT_NEAR(equator.east - 10, half, 1e-12);
  EXPECT_NEAR(10 - equator.west, half, 1e-12);
  const auto sixty = mirl::fms::BoxAround(60, 10, forty_nm);
  EXPECT_NEAR(sixty.east - 10, 2 * half, 1e-12) << "cos 60 degrees is one half";
  EXPECT_NEAR(sixty.north - 60, half, 1e-12);
  const auto south = mirl::fms::BoxAround(-60, -170, forty_nm);
  // The cosine is the same north and south of the equator, so the full width at -60 is twice the
  // doubled half width.
  EXPECT_NEAR(south.east - south.west, 4 * half, 1e-12);
  EXPECT_LT(south.south, south.north);
  // At the pole the cosine is practically zero and the division would run away. The box must stay
  // finite and still take in all longitudes.
  const auto pole = mirl::fms::BoxAround(90, 0, forty_nm);
  EXPECT_TRUE(std::isfinite(pole.west) && std::isfinite(pole.east));
  EXPECT_LE(pole.west, -180);
  EXPECT_GE(pole.east, 180);
}

TEST(NavDatabaseSearch, BoxesThatAreNotNumbersOrEmptyFindNothing) {
  TempFolder t;
  WriteDatabase(t.path(), {.idx = {Entry(1.0, 0, "VOR0")}, .vor = {"NIZ; NICE; VOR; 112.40"}});
  Opened o(t.Text());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A comparison with a NaN is false, so a test for lying outside the box would let every entry
  // through. The search has to find nothing instead.
  EXPECT_TRUE(SearchBoth(o.db, Box(nan, nan, nan, nan)).empty());
  EXPECT_TRUE(SearchBoth(o.db, mirl::fms::BoxAround(nan, 1.0, host::units::kMetresPerNauticalMile)).empty());
  // West beyond east is an empty box, not one that runs around the globe.
  EXPECT_TRUE(SearchBoth(o.db, Box(2, 0, -1, 1)).empty());
  // An infinite range is valid and takes in every entry.
  EXPECT_EQ(SearchBoth(o.db, mirl::fms::BoxAround(0, 1, std::numeric_limits<double>::infinity())).size(), 1u);
}

// Files of whatever the pieces of real lines make when thrown together: every result stays within
// its table, every text within its field.
TEST(NavDatabaseOpen, FilesOfJumbledPiecesKeepEveryReadInsideItsTable) {
  // "N43\xB0" and "39'35'" are separate literals because the hex escape would otherwise take the
  // digits 39 as part of itself.
  const std::vector<std::string> pieces = {
      "APT1", "VOR0", "NDB2", "INT1", "VOR99999", "APT-3", "QQQ", "12.5", "-7", "43.66", "7.2", "nan", "1e400",
      "0x1p3", ";", "; ", ";;", " ", "\t", "/", "\xB0", "'", "N", "S", "E", "W", " ILS", "ILS", "000.00",
      "129.60", "LFMN", "04L", "045/225", "N43\xB0" "39'35'", "9999999999999999999999", "\r", std::string(250, 'x')};
  // A fixed seed, so a failing round comes back on the next run.
  std::mt19937 random(11);
  const std::vector<std::string> keys = {"APT0", "APT1", "VOR0", "VOR1", "NDB0", "INT0", "INT7", "VORx"};
  // Half of the index lines start with a proper entry, since loose pieces alone would seldom form
  // one. Its longitude lies from -20 to 19 and its latitude from -20 to 59, which is where the
  // boxes below are centred.
  auto jumble = [&](int lines, bool index) {
    std::string text;
    for (int l = 0; l < lines; ++l) {
      if (index && random() % 2 == 0) // an entry, sometimes with more after it
        text += std::to_string(static_cast<int>(random() % 40) - 20) + " " +
                std::to_string(static_cast<int>(random() % 80) - 20) + " " + keys[random() % keys.size()];
      const int n = static_cast<int>(random() % 14);
      for (int p = 0; p < n; ++p) text += pieces[random() % pieces.size()];
      text += '\n';
    }
    return text;
  };
  std::uniform_real_distribution<double> lon(-20, 20), lat(-20, 60);
  int32_t rows = 0, runway_ends = 0;
  for (int round = 0; round < 60; ++round) {
    TempFolder t;
    // The two letters tell idx.dat from int.dat. A file may get no lines at all, in which case the
    // database is unavailable and the searches of that round must return 0.
    for (const char* f : {"idx.dat", "apt.dat", "vor.dat", "ndb.dat", "int.dat"})
      navtest::WriteRaw(t.path() / "NavData" / f, jumble(static_cast<int>(random() % 40), f[0] == 'i' && f[1] == 'd'));
    Opened o(t.Text());
    for (int b = 0; b < 5; ++b) {
      const int32_t capacity = 1 + static_cast<int32_t>(random() % 20);
      std::vector<NavDataRecord> table(static_cast<std::size_t>(capacity) + 1);
      // The row behind the capacity is a fence that no search may write to.
      std::strcpy(table[static_cast<std::size_t>(capacity)].identifier, "FENCE");
      const SearchBox box = Box(-1e9, 1e9, -1e9, 1e9);
      // The first box takes in everything. The others reach 1e7 metres, close to 90 degrees of
      // latitude each way, so they hold much of the jumble too.
      const int32_t n = mirl::fms::Search(o.db, b == 0 ? box : mirl::fms::BoxAround(lat(random), lon(random), 1e7),
                                          table.data(), capacity);
      ASSERT_GE(n, 0);
      ASSERT_LE(n, capacity);
      rows += n;
      EXPECT_STREQ(table[static_cast<std::size_t>(capacity)].identifier, "FENCE");
      for (int32_t i = 0; i < n; ++i) {
        // A length below the size of the field means that the terminator lies inside it.
        EXPECT_LT(std::strlen(table[i].identifier), sizeof table[i].identifier);
        EXPECT_LT(std::strlen(table[i].name), sizeof table[i].name);
        EXPECT_LT(std::strlen(table[i].frequency), sizeof table[i].frequency);
      }
    }
    for (const char* airport : {"LFMN", "APT1", "N", "x"}) {
      mirl::fms::RunwayEnd ends[mirl::fms::kRunwayListCapacity] = {};
      mirl::fms::IlsListEntry ils[mirl::fms::kIlsListCapacity] = {};
      const int32_t count = mirl::fms::RunwayList(o.db, airport, ends);
      runway_ends += count;
      ASSERT_GE(count, 0);
      ASSERT_LE(count, mirl::fms::kRunwayListCapacity);
      const int32_t found = mirl::fms::MatchIls(o.db, ends, count, ils);
      ASSERT_GE(found, 0);
      ASSERT_LE(found, mirl::fms::kIlsListCapacity);
      for (int32_t e = 0; e < count; ++e) {
        // The index is either -1 or a valid position among the stations listed in this call.
        EXPECT_GE(ends[e].ils_index, -1);
        EXPECT_LT(ends[e].ils_index, found);
        // Pieces such as "-7" or the 22-digit number can land in the heading field, and the result
        // must still lie from 0 to 359.
        EXPECT_GE(ends[e].heading_deg, 0);
        EXPECT_LT(ends[e].heading_deg, 360);
        EXPECT_TRUE(std::isfinite(ends[e].latitude_deg) && std::isfinite(ends[e].longitude_deg));
      }
    }
  }
  // Without these two checks the test would also pass if no file could be read at all.
  EXPECT_GT(rows, 100) << "the jumble held entries to read";
  EXPECT_GT(runway_ends, 0);
}

// A world of entries, sorted by longitude, with what real files may hold: repeated airports, records
// past the end, lines that name no entry and now and then a key of other letters.
TEST(NavDatabaseSearch, TheBisectedIndexGivesTheRowsOfTheScanFromTheFirstEntry) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> lon(-180, 180), lat(-80, 80), unit(0, 1);
  const int kEntries = 20000;
  std::vector<double> lons(kEntries);
  // The longitude is written with the index's decimals and read back before sorting, so the order
  // and the west edges used below match the file exactly. std::stod stops at the blank behind the
  // number.
  for (double& l : lons) l = std::stod(Entry(lon(random), 0, "")); // as the file will hold it
  std::sort(lons.begin(), lons.end());
  // Copying the longitude of the entry before keeps the order sorted.
  for (int i = 1; i < kEntries; ++i)
    if (unit(random) < 0.05) lons[i] = lons[i - 1]; // runs of entries on one meridian
  Files f;
  // Sixty lines for 40 identifiers, so A0 to A19 come up twice under different record numbers.
  for (int i = 0; i < 60; ++i) f.apt.push_back(Apt("A" + std::to_string(i % 40), "Field", "01/19", "010/190"));
  for (int i = 0; i < 50; ++i) f.vor.push_back("V" + std::to_string(i) + "; V; " + (i % 3 ? "VOR" : "ILS") + "; 110.10; " + std::to_string(i));
  for (int i = 0; i < 50; ++i) f.ndb.push_back("N" + std::to_string(i) + "; N; 3" + std::to_string(i));
  for (int i = 0; i < 50; ++i) f.fix.push_back("F" + std::to_string(i) + "; F");
  const char* letters[] = {"APT", "VOR", "NDB", "INT"};
  for (int i = 0; i < kEntries; ++i) {
    const double u = unit(random);
    // Record numbers run from 0 to 61 while the files hold 60 or 50 records, so some keys point
    // past the end.
    std::string key = std::string(letters[i % 4]) + std::to_string(static_cast<int>(unit(random) * 62));
    // About ten of the 20000 entries. Each one ends a search whose box holds it, so more of them
    // would cut too many searches short.
    if (u < 0.0005) key = "QQQ1";
    if (u > 0.999) f.idx.push_back("a line that names no entry");
    f.idx.push_back(Entry(lons[static_cast<std::size_t>(i)], lat(random), key));
  }
  TempFolder t;
  WriteDatabase(t.path(), f);
  Opened o(t.Text());
  ASSERT_EQ(o.db.NavDataUnavailable, 0);
  std::size_t found = 0;
  for (int b = 0; b < 400; ++b) {
    // Ranges from 10 to 320 nautical miles.
    const double range_nm = 10.0 * (1 << (b % 6));
    const SearchBox box =
        mirl::fms::BoxAround(lat(random), lon(random), range_nm * host::units::kMetresPerNauticalMile);
    // Capacities from 1 to 300, so some tables fill and others do not.
    found += SearchBoth(o.db, box, 1 + b % 300).size();
  }
  for (double west : {-181.0, -180.0, 0.0, 179.9, 180.0}) found += SearchBoth(o.db, Box(west, west + 0.5, -90, 90)).size();
  // West edges exactly on an entry's meridian, which must be found however the bisection falls.
  for (int b = 0; b < 200; ++b) {
    // Where a run of entries shares this meridian, the bisection has to land on the first of them
    // and not just on any entry of equal longitude.
    const double west = lons[static_cast<std::size_t>(unit(random) * (kEntries - 1))];
    const auto rows = SearchBoth(o.db, Box(west, west + 0.01, -90, 90), 50);
    found += rows.size();
  }
  EXPECT_GT(found, 1000u) << "the boxes found something to compare";
}

// A dense world for the grid: clusters where boxes fill their tables, entries on the poles, on the
// antimeridian, on band edges and off the globe, repeated airports, keys of other letters, records
// past the end and record numbers too large for any file. Sorted by longitude, then the same entries
// partly out of order, where the scan's stop at the first entry east of the box decides.
Files DenseWorld(std::mt19937& random, bool in_order) {
  std::uniform_real_distribution<double> lon(-180, 180), lat(-90, 90), unit(0, 1), spread(-3, 3);
  struct Position {
    double lon, lat;
  };
  std::vector<Position> positions;
  // Thinly spread over the globe. With the clusters and the edge positions below this makes 3650
  // entries.
  for (int i = 0; i < 1500; ++i) positions.push_back({lon(random), lat(random)});
  // Longitudes are not wrapped: around 179.5 the spread reaches up to 182.5, past the
  // antimeridian.
  for (const Position centre : {Position{8.5, 50.0}, Position{-90.0, 49.0}, Position{179.5, -17.0}})
    for (int i = 0; i < 700; ++i) positions.push_back({centre.lon + spread(random), centre.lat + spread(random)});
  for (double l : {-180.0, -179.99, 0.0, 179.99, 180.0})
    for (double a : {-90.0, -89.5, -45.5, 0.0, 0.5, 44.5, 89.99, 90.0, 95.0, -1e6}) positions.push_back({l, a});
  for (Position& p : positions) { // as the file will hold them
    p.lon = std::stod(Entry(p.lon, 0, ""));
    p.lat = std::stod(Entry(p.lat, 0, ""));
  }
  std::sort(positions.begin(), positions.end(), [](const Position& a, const Position& b) { return a.lon < b.lon; });
  // Each swap moves an entry by at most 39 places, and the swaps lie up to 400 places apart, so
  // the index stays mostly sorted. The bound i + 40 keeps the partner inside the vector.
  if (!in_order)
    for (std::size_t i = 0; i + 40 < positions.size(); i += 1 + random() % 400)
      std::swap(positions[i], positions[i + random() % 40]);
  Files f;
  // A0 to A49 come up twice.
  for (int i = 0; i < 200; ++i) f.apt.push_back(Apt("A" + std::to_string(i % 150), "Field", "01/19", "010/190"));
  for (int i = 0; i < 100; ++i)
    f.vor.push_back("V" + std::to_string(i) + "; V; " + (i % 3 ? "VOR" : "ILS") + "; 110.10; " + std::to_string(i));
  for (int i = 0; i < 100; ++i) f.ndb.push_back("N" + std::to_string(i) + "; N; 3" + std::to_string(i));
  for (int i = 0; i < 300; ++i) f.fix.push_back("F" + std::to_string(i) + "; F");
  // INT is listed twice to make intersections the most frequent kind.
  const char* letters[] = {"APT", "VOR", "NDB", "INT", "INT"};
  for (const Position& p : positions) {
    const double u = unit(random);
    // Numbers up to 319 run past the end of all four files, the longest of which has 300 records.
    std::string key = std::string(letters[random() % 5]) + std::to_string(static_cast<int>(unit(random) * 320));
    if (u < 0.0004) key = "QQQ1";
    // From 1000000000 to 4000000000. The lower two fit a signed 32-bit integer and the upper two
    // do not.
    if (u > 0.998) key = "INT" + std::to_string(1 + random() % 4) + "000000000";
    f.idx.push_back(Entry(p.lon, p.lat, key));
  }
  return f;
}

// Every 4 x 5 degree cell of the globe at the widest and a middle display range, the poles and the
// antimeridian: the grid finds the rows of the scan from the first entry, in its order, whether the
// table fills or not, in an index in longitude order and in one that is not.
TEST(NavDatabaseSearch, TheGridGivesTheRowsOfTheScanFromTheFirstEntryInEveryBoxOfTheWorld) {
  std::mt19937 random(31);
  for (bool in_order : {true, false}) {
    SCOPED_TRACE(in_order ? "index in longitude order" : "index partly out of order");
    TempFolder t;
    WriteDatabase(t.path(), DenseWorld(random, in_order));
    Opened o(t.Text());
    ASSERT_EQ(o.db.NavDataUnavailable, 0);
    // An empty grid would mean that Search takes another way, and the comparison below would say
    // nothing about the grid.
    ASSERT_GT(mirl::fms::GridBytes(o.db), 0u) << "the search goes through the grid";
    // 5000 rows are more than the 3650 entries, so that capacity never fills. The tables are kept
    // from box to box and unreadable records leave old texts in them. Both tables go through the
    // same boxes, which keeps those texts alike.
    std::vector<NavDataRecord> grid(5000), scan(5000);
    int32_t most = 0, filled = 0;
    std::size_t boxes = 0;
    // A failed ASSERT leaves only this lambda, so the loops go on to the next box.
    auto compare = [&](const SearchBox& box, int32_t capacity) {
      const int32_t n = mirl::fms::Search(o.db, box, grid.data(), capacity);
      const int32_t m = mirl::fms::SearchFromStart(o.db, box, scan.data(), capacity);
      ASSERT_EQ(n, m) << box.west << " " << box.east << " " << box.south << " " << box.north;
      for (int32_t i = 0; i < n; ++i) ASSERT_TRUE(SameRow(grid[i], scan[i])) << "row " << i;
      most = std::max(most, n);
      filled += n == capacity;
      ++boxes;
    };
    // The centres are those of 45 rows and 72 columns of cells, 3240 boxes for each range. Every
    // third box gets a capacity of 7 to stop the search early.
    for (double range_nm : {320.0, 80.0})
      for (double latitude = -88; latitude < 90; latitude += 4)
        for (double longitude = -177.5; longitude < 180; longitude += 5)
          compare(mirl::fms::BoxAround(latitude, longitude, range_nm * host::units::kMetresPerNauticalMile),
                  boxes % 3 == 0 ? 7 : 5000);
    for (double pole : {90.0, -90.0, 89.999})
      for (double longitude : {0.0, 180.0, -180.0})
        for (int32_t capacity : {5000, 3})
          compare(mirl::fms::BoxAround(pole, longitude, 320 * host::units::kMetresPerNauticalMile), capacity);
    // Boxes centred on or next to the antimeridian reach beyond 180 or -180, where some of the
    // entries really lie.
    for (double latitude : {-17.0, 0.0, 0.5, 90.0})
      for (double longitude : {180.0, -180.0, 179.99})
        for (double range_nm : {10.0, 40.0, 320.0})
          compare(mirl::fms::BoxAround(latitude, longitude, range_nm * host::units::kMetresPerNauticalMile), 5000);
    // Limits of 1e300 fit no integer, so they cannot be turned into cell numbers as they stand.
    compare(Box(-1e300, 1e300, -1e300, 1e300), 5000);
    // A box without height on the pole, then one that only entries off the globe can lie in, then
    // one without width on a meridian that has entries.
    compare(Box(-180, 180, 90, 90), 5000);
    compare(Box(-180, 180, 95, 1e300), 5000);
    compare(Box(179.99, 179.99, -90, 90), 5000);
    // These two show that both outcomes occurred, boxes with many rows and tables that filled up.
    EXPECT_GT(most, 300) << "boxes held many entries";
    EXPECT_GT(filled, 100) << "boxes filled their tables";
  }
}

} // namespace

namespace {

// Whatever the files hold, the search reads them as the scan the search is defined by: index lines
// of every form a number can take, long lines, CR line ends, NUL bytes, repeated airports and
// records past the end, read over the whole world (where no bisection can skip a line) and for
// capacities that stop the scan early.
TEST(NavDatabaseSearch, ReadsAnyFilesAsTheScanItIsDefinedBy) {
  // Whole and broken numbers, since the index reader has to take and refuse the same texts as the
  // scan. Above 2^53, about 9.007e15, a double no longer holds every integer. 4503599627370497.5
  // lies halfway between two doubles and must round to the even one, 4503599627370498.
  const std::vector<std::string> numbers = {
      "1", "-2", "+3.5", "0.000001", "-0", "12345678901234", "1234567890123456", "12345678901234567890", "3.", ".5",
      "-.25", "1e2", "1E-2", "2e", "0x10", "1.5.5", "00000000000000007", "nan", "inf", "1e400", "-", "",
      // 16 to 19 digits, past what one rounding can give
      "1234567.890123456", "98765432.10987654", "0.1234567890123456789", "7.000000000000000001", "4503599627370497.5",
      // six decimals as the index writes them, and their neighbours
      "-122.380000", "37.620000", "-0.000000", "179.999999", "1.123456e1", "2.1234567", "3.12345678", "12345678.5",
      "1234567.123456"};
  const std::vector<std::string> keys = {"APT0", "APT1", "APT2", "APT3", "APT4", "VOR0", "VOR1", "NDB0", "INT0",
                                         "APT00001", "VOR+1", "APT-1", "APT", "AP", "apt0", "APT99",
                                         "INT0000000000000000000001", "APT1234567890123456789012345678901",
                                         // cut to the key's 31 characters: record 0, not 1
                                         "VOR" + std::string(28, '0') + "1"};
  const std::vector<std::string> blanks = {" ", "  ", "\t", " \t "};
  std::mt19937 random(23);
  // Several calls stand in one expression below, and C++ leaves their order open, so the same seed
  // can give other lines under another compiler.
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (int round = 0; round < 40; ++round) {
    std::string idx = "index header\n";
    for (int l = 0; l < 300; ++l) {
      std::string line = pick(blanks).substr(0, random() % 2) + pick(numbers) + pick(blanks) + pick(numbers) + pick(blanks) + pick(keys);
      // Seven of the twelve values leave the line as it is. The long lines in cases 3 and 4 hold
      // an entry far from the start: what lies behind the cut must not be read as a line of its
      // own, and leading blanks count toward the length.
      switch (random() % 12) {
        case 0: line += " and more"; break;
        case 1: line += "\r"; break;
        case 2: line.insert(random() % (line.size() + 1), 1, '\0'); break;
        case 3: line += std::string(200 + random() % 100, ' ') + "1 1 APT1"; break;
        case 4: line = std::string(180 + random() % 40, ' ') + line; break;
        default: break;
      }
      idx += line + "\n";
    }
    if (round % 2) idx += "5 5 APT1"; // a last line without its newline
    Files f;
    // The last two identifiers share their first eight characters.
    f.apt = {Apt("LFMN", "Nice", "04/22", "045/225"), Apt("LFMN", "Nice", "04L/22R", "045/225"),
             Apt("EGLL", "London", "09/27", "090/270"), Apt("ABCDEFGHI", "One", "09/27", "090/270"),
             Apt("ABCDEFGHJ", "Two", "09/27", "090/270")};
    f.vor = {"NIZ; NICE; VOR; 112.40", "NI; NICE ILS 04L; ILS; 109.95; 45"};
    f.ndb = {"MN; MONACO; 400"};
    f.fix = {"XX; XX"};
    TempFolder t;
    WriteDatabase(t.path(), f);
    // Written after WriteDatabase, which writes an index of its own that this one replaces.
    navtest::WriteRaw(t.path() / "NavData" / "idx.dat", idx);
    Opened o(t.Text());
    ASSERT_EQ(o.db.NavDataUnavailable, 0);
    // No list of expected rows is given. The scan from the first entry is the reference, and a
    // mismatch in either of the other searches fails. 5000 is more than the 301 entries an index
    // can hold here.
    for (int32_t capacity : {1, 3, 50, 5000}) SearchBoth(o.db, Box(-1e300, 1e300, -1e300, 1e300), capacity);
  }
}

// A NUL byte in a line ends its text there, and the next line still reads: the line after it is
// not taken for the rest of the one before.
TEST(NavDatabaseSearch, ANulByteInALineLeavesTheNextLineToBeRead) {
  std::string idx = "header\n";
  // The NUL comes from a std::string with a length, since a literal would end at it. The entry
  // before it is complete and still counts.
  idx += Entry(1.0, 0, "VOR0") + std::string(1, '\0') + " trailing\n";
  idx += Entry(1.5, 0, "VOR1") + "\n";
  std::string bad = Entry(2.0, 0, "VOR0");
  // Only the digit 2 is left in front of the NUL, without a latitude or a key.
  bad[1] = '\0'; // the longitude cut short: no entry on this line
  idx += bad + "\n" + Entry(2.5, 0, "VOR1") + "\n";
  TempFolder t;
  WriteDatabase(t.path(), {.vor = {"A; A; VOR; 110.00", "B; B; VOR; 110.00"}});
  navtest::WriteRaw(t.path() / "NavData" / "idx.dat", idx);
  Opened o(t.Text());
  // A comes from 1.0 and the two B from 1.5 and 2.5; the broken line at 2.0 gives nothing. A
  // station named twice is listed twice, unlike an airport.
  EXPECT_EQ(Identifiers(SearchBoth(o.db, Box(0, 3, -1, 1))), (Ids{"A", "B", "B"}));
}

} // namespace
