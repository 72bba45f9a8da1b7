// The MCDU's aid pages and the auto-tune without a host: the option pages, NAVAID INFO, AIRPORT INFO
// over a small navigation database the test writes (runways four to a sub-page, the ATIS text, the
// ILS of each runway end, the selection kept across airports), the auto-tune check, and what the
// unit makes of stored values no page can have.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "fms/gauges.h"
#include "fms/mcdu_pages.h"
#include "tests/fms/mcdu_fixture.h"
#include "tests/fms/navdata_fixture.h"

namespace mirl::fms {
// Two commands that send nothing are equal whatever frequency and course they hold, so a default
// TuneCommand can stand for "nothing" in the checks below. It sits in the type's own namespace
// because EXPECT_EQ finds it by argument-dependent lookup.
bool operator==(const TuneCommand& a, const TuneCommand& b) {
  return a.send == b.send && (!a.send || (a.frequency_bcd == b.frequency_bcd && a.course_deg == b.course_deg));
}
// GoogleTest calls this when a comparison fails. The frequency is printed in hexadecimal because
// its BCD digits then read as the frequency without its leading 1: 109.50 is 0x950. The stream
// goes back to decimal before the course.
void PrintTo(const TuneCommand& t, std::ostream* os) {
  if (!t.send) *os << "nothing";
  else *os << "frequency 0x" << std::hex << t.frequency_bcd << std::dec << " course " << t.course_deg;
}
} // namespace mirl::fms

namespace {

using mcdutest::kDeg;
using mcdutest::LoadPlan;
using mirl::State;
using mirl::fms::McduKeyAction;
using mirl::fms::McduPage;
using mirl::fms::McduPageRecord;
using mirl::fms::TuneCommand;
using navtest::Entry;
namespace colour = mirl::colour;

using AidPages = mcdutest::Pages;

TEST_F(AidPages, OptionPagesMarkWhatIsOnInBlue) {
  McduPageRecord& display = Page(McduPage::NavaidDisplay);
  McduPageRecord& aids = Page(McduPage::Aids);
  mirl::fms::FormatNavaidDisplay(display);
  mirl::fms::FormatAids(aids);
  EXPECT_EQ(Data(display, 0), "< NAME*");
  EXPECT_EQ(display.colour[0], colour::Blue);
  EXPECT_EQ(Data(display, 1), "< FREQUENCY*");
  EXPECT_EQ(display.colour[1], colour::Blue);
  EXPECT_EQ(Data(aids, 0), "< AUTO TUNE");
  EXPECT_EQ(aids.colour[0], colour::Green);
  // The same records are formatted a second time with all three options flipped, so the formatter
  // has to take away an old asterisk and colour as well as set new ones.
  State.NavaidNames = 0;
  State.NavaidFreqs = 0;
  State.AutoTune = 1;
  mirl::fms::FormatNavaidDisplay(display);
  mirl::fms::FormatAids(aids);
  EXPECT_EQ(Data(display, 0), "< NAME");
  EXPECT_EQ(display.colour[0], colour::Green);
  EXPECT_EQ(Data(display, 1), "< FREQUENCY");
  EXPECT_EQ(Data(aids, 0), "< AUTO TUNE*");
  EXPECT_EQ(aids.colour[0], colour::Blue);
  EXPECT_EQ(Label(display, 0), "  NAVAID DISPLAY");
  EXPECT_EQ(Label(aids, 0), "  AIDS");
}

TEST_F(AidPages, NavaidInfoNamesTheWaypointAndNothingOutsideThePlan) {
  mcdutest::LoadSixWaypoints();
  McduPageRecord& info = Page(McduPage::NavaidInfo);
  unit->McduInfoWaypoint = 3;
  mirl::fms::FormatNavaidInfo(info, *unit);
  EXPECT_EQ(Data(info, 0), " SOSPI");
  // Waypoints count from 0, so with six in the plan 6 is the first index past the end. The name
  // from the call before must be replaced by the blank.
  unit->McduInfoWaypoint = 6;
  mirl::fms::FormatNavaidInfo(info, *unit);
  EXPECT_EQ(Data(info, 0), " ");
}

// Nice with three runway lines (the third at heading 3 degrees), Cannes with one, each with ILS.
struct AirportInfoPage : mcdutest::Pages {
  void SetUp() override {
    Pages::SetUp();
    const std::string nice_position = std::string("N43") + kDeg + "39'35.62'; E007" + kDeg + "12'54.78'";
    const std::string cannes_position = std::string("N43") + kDeg + "32'54.00'; E006" + kDeg + "57'11.00'";
    // The index gives longitude before latitude in decimal degrees, the airport lines give
    // degrees, minutes and seconds: 43 + 39/60 + 35.62/3600 is the 43.6599 of APT0. The entries
    // run from west to east, so Cannes comes before Nice here although its line comes last below.
    navtest::WriteDatabase(folder.path(), {.idx = {Entry(6.9530, 43.5483, "APT1"), Entry(6.9540, 43.5490, "VOR2"),
                                                   Entry(7.2152, 43.6599, "APT0"), Entry(7.2160, 43.6600, "VOR0"),
                                                   Entry(7.2170, 43.6610, "VOR1")},
                                           .apt = {"LFMN; Nice Cote d'Azur; 04L/22R; 045/225; " + nice_position + "; 12; 9711; 147; 121.37",
                                                   "LFMN; Nice Cote d'Azur; 04R/22L; 045/225; " + nice_position + "; 12; 8419; 147; 121.37",
                                                   "LFMN; Nice Cote d'Azur; 02/20; 003/183; " + nice_position + "; 12; 3000; 147; 121.37",
                                                   "LFMD; Cannes Mandelieu; 04/22; 045/225; " + cannes_position + "; 13; 5577; 147; 000.00"},
                                           .vor = {"INI; LFMN 04L ILS-cat-I; ILS-cat-I; 109.95; 45",
                                                   "IMA; LFMN 04R ILS; ILS-cat-I; 110.70; 45",
                                                   "ICN; LFMD 22 ILS; ILS-cat-I; 109.30; 225"}});
    mirl::fms::Open(db, folder.Text().c_str());
    // Nice is waypoint 0 and Cannes waypoint 1, the numbers OpenAirport takes. The variation of 5
    // degrees set next is subtracted from the runway headings, so 045 shows as 040 magnetic.
    LoadPlan({{"LFMN", 43.665, 7.215, 5.0, 240}, {"LFMD", 43.548, 6.953, 5.0, 0}});
    host.magnetic_variation_deg = 5.0;
    OpenAirport(0);
  }
  void TearDown() override { mirl::fms::Close(db); }
  // Puts the unit in the state of a newly opened page: a search is requested, the first sub-page
  // is up and no row is marked. The search itself happens in the next Format. The runway chosen
  // earlier is not forgotten by this, since the unit keeps its list position apart from
  // McduSelectedLine.
  void OpenAirport(int32_t waypoint) {
    unit->McduInfoWaypoint = waypoint;
    unit->AirportSearchRequest = 1;
    unit->McduScrollIndex = 0;
    unit->McduSelectedLine = -1;
  }
  void Format() { mirl::fms::FormatAirportInfo(page, *unit, db, host); }
  // A runway row's label: "hdg(hdg)  lengthFT", cut to its column, then the ILS frequency.
  static std::string Detail(const char* magnetic, const char* heading, const char* length, const char* frequency) {
    std::string d = std::string(" ") + magnetic + kDeg + "(" + heading + kDeg + ")  " + length + "FT";
    // Resizing pads as well as cuts, so the frequency starts in the same column for a length of
    // any number of digits. With an empty frequency the label still ends in these blanks, and the
    // comparison includes them.
    d.resize(20, ' ');
    return d + "  " + frequency;
  }

  // TearDown closes the database before the members are destroyed, so the folder is still there at
  // that moment. Members go in reverse order, which keeps the folder alive longer than the
  // database too.
  navtest::TempFolder folder;
  mirl::fms::NavDatabase db;
  McduPageRecord& page = Page(McduPage::AirportInfo);
};

TEST_F(AirportInfoPage, ThreeRunwayLinesGiveSixEndsOverTwoSubPages) {
  Format();
  EXPECT_EQ(Label(page, 0), "  Nice" + std::string(18, ' ') + " 1/2");
  EXPECT_EQ(Data(page, 0), " LFMN");
  EXPECT_EQ(Label(page, 1), "  ATIS 121.375 - ELEV 12 FT");
  // A runway end takes two lines: its name and ILS identifier in data row q, and its headings,
  // length and frequency in label q + 1 below. Four ends therefore fill data rows 1 to 4 and
  // labels 2 to 5.
  EXPECT_EQ(Data(page, 1), "< RWY 04L     INI");
  EXPECT_EQ(Label(page, 2), Detail("040", "045", "9711", "109.95"));
  // 22R has no line in the .vor list, so identifier and frequency stay blank while headings and
  // length are shown. Its magnetic heading is 225 - 5 = 220.
  EXPECT_EQ(Data(page, 2), "< RWY 22R     ");
  EXPECT_EQ(Label(page, 3), Detail("220", "225", "9711", ""));
  EXPECT_EQ(Data(page, 3), "< RWY 04R     IMA");
  EXPECT_EQ(Label(page, 4), Detail("040", "045", "8419", "110.70"));
  EXPECT_EQ(Data(page, 4), "< RWY 22L     ");
  EXPECT_EQ(Label(page, 5), Detail("220", "225", "8419", ""));
  for (int q = 1; q <= 4; ++q) {
    EXPECT_EQ(page.keys[q], McduKeyAction::SelectRunwayRow) << "row " << q;
    EXPECT_EQ(page.colour[q], colour::Green) << "row " << q;
  }
  for (int k : {0, 5, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(page.keys[k], McduKeyAction::Inop) << "key " << k;

  unit->McduScrollIndex = 1;
  Format();
  EXPECT_EQ(Label(page, 0), "  Nice" + std::string(18, ' ') + " 2/2");
  EXPECT_EQ(Data(page, 1), "< RWY 02      ");
  EXPECT_EQ(Label(page, 2), Detail("358", "003", "3000", "")); // 3 degrees true less 5 of variation
  EXPECT_EQ(Data(page, 2), "< RWY 20      ");
  EXPECT_EQ(Label(page, 3), Detail("178", "183", "3000", ""));
  // The second sub-page holds the two ends left of six. Rows 3 and 4 showed 04R and 22L before, so
  // their text must be emptied and their keys, checked below, must go back to Inop; otherwise a
  // press would select a runway no longer on view.
  EXPECT_EQ(Data(page, 3), "");
  EXPECT_EQ(Label(page, 4), "");
  EXPECT_EQ(Data(page, 4), "");
  EXPECT_EQ(Label(page, 5), "");
  EXPECT_EQ(page.keys[1], McduKeyAction::SelectRunwayRow);
  EXPECT_EQ(page.keys[2], McduKeyAction::SelectRunwayRow);
  EXPECT_EQ(page.keys[3], McduKeyAction::Inop);
  EXPECT_EQ(page.keys[4], McduKeyAction::Inop);

  // NEXT PAGE on the last sub-page is undone at the next refresh.
  unit->McduScrollIndex = 2;
  Format();
  EXPECT_EQ(unit->McduScrollIndex, 1);
}

TEST_F(AirportInfoPage, ASelectedRunwayCarriesItsIlsToTheAutoTuneAndStaysSelectedAcrossSubPages) {
  Format();
  // The selected line is a row of the sub-page on view; the next Format turns it into the mark and
  // the auto-tune values. The frequency is kept as the database's text, while the course is the
  // magnetic heading, 45 - 5 = 40.
  unit->McduSelectedLine = 1;
  Format();
  EXPECT_EQ(Data(page, 1), "< RWY 04L*    INI");
  EXPECT_EQ(page.colour[1], colour::Blue);
  EXPECT_STREQ(unit->AutoTuneFrequency, "109.95");
  EXPECT_EQ(unit->AutoTuneCourse, 40);
  // Another row of the same sub-page: only it is marked.
  unit->McduSelectedLine = 3;
  Format();
  EXPECT_EQ(Data(page, 1), "< RWY 04L     INI");
  EXPECT_EQ(page.colour[1], colour::Green);
  EXPECT_EQ(Data(page, 3), "< RWY 04R*    IMA");
  EXPECT_STREQ(unit->AutoTuneFrequency, "110.70");
  unit->McduScrollIndex = 1;
  Format();
  // Row 3 of the first sub-page is the third end in the list. The second sub-page shows the fifth
  // and sixth, so no row there is the selected one and the line becomes -1.
  EXPECT_EQ(unit->McduSelectedLine, -1);
  EXPECT_EQ(page.colour[1], colour::Green);
  unit->McduScrollIndex = 0;
  Format();
  // The mark returns although McduSelectedLine was -1 a moment ago: it is worked out again from
  // the remembered list position.
  EXPECT_EQ(Data(page, 3), "< RWY 04R*    IMA");
}

TEST_F(AirportInfoPage, TheSelectionKeepsItsListPositionAtTheNextAirport) {
  Format();
  unit->McduSelectedLine = 2; // 22R, without ILS
  Format();
  // Choosing an end without ILS clears both values instead of leaving those of an earlier choice,
  // and with an empty frequency the auto-tune check sends nothing.
  EXPECT_STREQ(unit->AutoTuneFrequency, "");
  EXPECT_EQ(unit->AutoTuneCourse, 0);
  OpenAirport(1);
  Format();
  EXPECT_EQ(Label(page, 0), "  Cannes" + std::string(16, ' ') + " 1/1");
  EXPECT_EQ(Label(page, 1), "  ATIS - N/A - ELEV 13 FT");
  // 22R was the second end at Nice, so the second end at Cannes, 22, is marked without a key
  // press. Its ILS is loaded as well, with the course 225 - 5 = 220.
  EXPECT_EQ(Data(page, 2), "< RWY 22*     ICN");
  EXPECT_EQ(page.colour[2], colour::Blue);
  EXPECT_STREQ(unit->AutoTuneFrequency, "109.30");
  EXPECT_EQ(unit->AutoTuneCourse, 220);
  EXPECT_EQ(Data(page, 3), "");
  EXPECT_EQ(page.keys[3], McduKeyAction::Inop);
}

TEST_F(AirportInfoPage, AnAirportTheDatabaseDoesNotKnowIsNotFound) {
  LoadPlan({{"ZZZZ", 0.0, 0.0, 0.0, 0}});
  OpenAirport(0);
  Format();
  EXPECT_EQ(Data(page, 0), " SEARCHING");
  EXPECT_EQ(Data(page, 1), "NOT FOUND");
  // An airport that is not found has no runway rows, so no key may be left on SelectRunwayRow.
  for (McduKeyAction k : page.keys) EXPECT_EQ(k, McduKeyAction::Inop);
  // Without a database the same.
  mirl::fms::Close(db);
  // LFMN is in the test's database, so NOT FOUND can now come only from the database being closed.
  // TearDown closes it once more, which Close has to accept.
  LoadPlan({{"LFMN", 43.665, 7.215, 0.0, 0}});
  OpenAirport(0);
  Format();
  EXPECT_EQ(Data(page, 1), "NOT FOUND");
}

TEST(AtisText, TheChannelDigitFollowsTheHundredths) {
  // Through the page: only its ATIS line differs between these databases.
  struct Case {
    const char* file;
    const char* shown;
  };
  // The third decimal is derived from the second: 7 and 2 get a 5, as in 121.37 to 121.375, and 0
  // gets a 0. All zeros mean no ATIS. Text too short to have a hundredths digit gets a blank in
  // place of the added digit, so "1" becomes "1 " and empty text a single blank.
  for (const Case& c : {Case{"121.37", "121.375"}, Case{"118.10", "118.100"}, Case{"118.12", "118.125"},
                        Case{"000.00", "- N/A"}, Case{"1", "1 "}, Case{"", " "}}) {
    // Cockpit state, unit, folder and database are made anew for each case, so no airport found in
    // one case can answer for the next.
    mirl::ResetCockpitState();
    auto unit = std::make_unique<mirl::fms::McduUnit>();
    mirl::fms::ResetMcdu(*unit);
    mirl::fms::BuildPageTable(*unit);
    navtest::TempFolder folder;
    const std::string position = std::string("N43") + kDeg + "39'35.62'; E007" + kDeg + "12'54.78'";
    navtest::WriteDatabase(folder.path(),
                           {.apt = {"LFMN; Nice; 04L/22R; 045/225; " + position + "; 12; 9711; 147; " + c.file}});
    mirl::fms::NavDatabase db;
    mirl::fms::Open(db, folder.Text().c_str());
    LoadPlan({{"LFMN", 43.665, 7.215, 0.0, 0}});
    unit->McduInfoWaypoint = 0;
    unit->AirportSearchRequest = 1;
    McduPageRecord& page = unit->McduPageTable[static_cast<int>(McduPage::AirportInfo)];
    mirl::fms::FormatAirportInfo(page, *unit, db, {});
    EXPECT_EQ(std::string(page.label[1]), std::string("  ATIS ") + c.shown + " - ELEV 12 FT") << c.file;
    mirl::fms::Close(db);
  }
}

// Sets the frequency and course directly, as if a runway had been selected on AIRPORT INFO. The
// receiver starts on 110.30, off the ILS, and the aircraft 60 NM out, so a test that wants a
// command has to bring it closer first.
struct AutoTune : mcdutest::Pages {
  void SetUp() override {
    Pages::SetUp();
    LoadPlan({{"LFML", 43.436, 5.215, 100.0, 90}, {"LFMN", 43.665, 7.215, 100.0, 0}});
    State.AutoTune = 1;
    std::strcpy(unit->AutoTuneFrequency, "109.50");
    unit->AutoTuneCourse = 40;
    host.nav1_frequency_bcd = 0x1030;
    // The aircraft has the destination's longitude, so the distance is latitude alone, where one
    // minute is one nautical mile: At(60.0) puts it at 43.665 - 1 = 42.665 degrees.
    host.longitude_deg = 7.215;
    At(60.0);
  }
  // The aircraft this far south of the destination.
  void At(double nm) { host.latitude_deg = 43.665 - nm / 60.0; }
  TuneCommand Check() { return mirl::fms::AutoTuneCheck(*unit, host); }
  static TuneCommand Tune(int32_t bcd, int32_t course) { return {.send = true, .frequency_bcd = bcd, .course_deg = course}; }
};

// Each check on its own: no memory of what earlier checks sent.
TEST_F(AutoTune, EveryCheckTunesTheIlsWhenTheReceiverIsOffItWithinFortyMiles) {
  struct Case {
    const char* what;
    int32_t option;
    int32_t plan_loaded;
    double distance_nm;
    int32_t receiver_bcd;
    const char* frequency;
    TuneCommand expected;
  };
  const TuneCommand none{};
  // clang-format off
  const Case cases[] = {
      {.what = "within range, receiver elsewhere", .option = 1, .plan_loaded = 1, .distance_nm = 39.9, .receiver_bcd = 0x1030, .frequency = "109.50", .expected = Tune(0x0950, 40)},
      {.what = "receiver already on the ILS",     .option = 1, .plan_loaded = 1, .distance_nm = 10.0, .receiver_bcd = 0x0950, .frequency = "109.50", .expected = none},
      {.what = "hand retune",                     .option = 1, .plan_loaded = 1, .distance_nm = 10.0, .receiver_bcd = 0x1130, .frequency = "109.50", .expected = Tune(0x0950, 40)},
      {.what = "option off",                      .option = 0, .plan_loaded = 1, .distance_nm = 10.0, .receiver_bcd = 0x1130, .frequency = "109.50", .expected = none},
      {.what = "no flight plan",                  .option = 1, .plan_loaded = 0, .distance_nm = 10.0, .receiver_bcd = 0x1130, .frequency = "109.50", .expected = none},
      {.what = "at 40 NM",                        .option = 1, .plan_loaded = 1, .distance_nm = 40.01, .receiver_bcd = 0x1130, .frequency = "109.50", .expected = none},
      {.what = "out of range",                    .option = 1, .plan_loaded = 1, .distance_nm = 60.0, .receiver_bcd = 0x1130, .frequency = "109.50", .expected = none},
      {.what = "runway without ILS",              .option = 1, .plan_loaded = 1, .distance_nm = 10.0, .receiver_bcd = 0x1130, .frequency = "", .expected = none},
  };
  // clang-format on
  for (const Case& k : cases) {
    State.AutoTune = k.option;
    State.FlightPlanLoaded = k.plan_loaded;
    // The cases at 39.9 and 40.01 NM stand close on either side of the 40 NM limit. They avoid
    // exactly 40, where rounding in the distance could decide the result.
    At(k.distance_nm);
    host.nav1_frequency_bcd = k.receiver_bcd;
    std::strcpy(unit->AutoTuneFrequency, k.frequency);
    // The same answer twice: a check that has sent once sends again while the receiver stays off.
    EXPECT_EQ(Check(), k.expected) << k.what;
    EXPECT_EQ(Check(), k.expected) << k.what << ", again";
  }
}

TEST_F(AutoTune, AHandRetuneIsUndoneAtEachCheckAndANewRunwayIsTunedAtOnce) {
  At(39.0);
  EXPECT_EQ(Check(), Tune(0x0950, 40));
  host.nav1_frequency_bcd = 0x0950; // the receiver took it
  EXPECT_EQ(Check(), TuneCommand{});
  for (int i = 0; i < 3; ++i) {
    host.nav1_frequency_bcd = 0x1130; // retuned by hand
    EXPECT_EQ(Check(), Tune(0x0950, 40)) << i;
    host.nav1_frequency_bcd = 0x0950;
  }
  // The receiver is still on the old ILS, 109.50, after the loop. The new frequency alone puts it
  // off the selected one, so the next check sends 0x1070 without any reset.
  std::strcpy(unit->AutoTuneFrequency, "110.70"); // another runway selected
  unit->AutoTuneCourse = 220;
  EXPECT_EQ(Check(), Tune(0x1070, 220));
  // Out of range the crew's frequency stays; back in range it is tuned again.
  At(45.0);
  host.nav1_frequency_bcd = 0x1130;
  EXPECT_EQ(Check(), TuneCommand{});
  At(35.0);
  EXPECT_EQ(Check(), Tune(0x1070, 220));
}

TEST_F(AutoTune, AReceiverAlreadyOnTheFrequencyGetsNothingNotEvenTheCourse) {
  host.nav1_frequency_bcd = 0x0950;
  At(10.0);
  EXPECT_EQ(Check(), TuneCommand{});
  // Only the frequency decides whether to send. With the receiver on 109.50, changing the course
  // from 40 to 90 brings no command.
  unit->AutoTuneCourse = 90;
  EXPECT_EQ(Check(), TuneCommand{});
}

TEST_F(AutoTune, NothingForAFrequencyItCannotReadOrAPositionThatIsNotANumber) {
  At(10.0);
  // The texts have a letter among the digits, no decimals, a first digit other than 1, and no
  // point. The aircraft is in range and the receiver is on 110.30, so a readable ILS frequency
  // would be sent; nothing else holds the command back.
  for (const char* text : {"1X9.50", "109", "209.50", "10950"}) {
    std::strcpy(unit->AutoTuneFrequency, text);
    EXPECT_EQ(Check(), TuneCommand{}) << text;
  }
  // A NaN compares false with any limit, so a check that asked only whether the distance is too
  // great would let it through. The readable frequency is put back so that the position is the one
  // thing wrong.
  host.latitude_deg = std::nan("");
  std::strcpy(unit->AutoTuneFrequency, "109.50");
  EXPECT_EQ(Check(), TuneCommand{});
}

TEST_F(AidPages, ImpossibleStoredValuesComeBackIntoTheTables) {
  unit->McduCurrentPage = static_cast<McduPage>(37);
  unit->McduReturnPage = static_cast<McduPage>(-4);
  unit->McduSelectedLine = 42;
  unit->McduScrollIndex = -3;
  unit->McduLineWaypoint[2] = 5000;
  unit->McduInfoWaypoint = -9;
  unit->AirportRunwayCount = 99;
  unit->McduPageTable[3].keys[4] = static_cast<McduKeyAction>(99);
  // The repair depends on the kind of value: unknown pages become Menu, an unknown key action
  // Inop, and a line or waypoint out of range -1, which means none. The scroll index and the
  // runway count are instead brought to the nearest limit.
  mirl::fms::KeepMcduInRange(*unit);
  EXPECT_EQ(unit->McduCurrentPage, McduPage::Menu);
  EXPECT_EQ(unit->McduReturnPage, McduPage::Menu);
  EXPECT_EQ(unit->McduSelectedLine, -1);
  EXPECT_EQ(unit->McduScrollIndex, 0);
  EXPECT_EQ(unit->McduLineWaypoint[2], -1);
  EXPECT_EQ(unit->McduInfoWaypoint, -1);
  EXPECT_EQ(unit->AirportRunwayCount, mirl::fms::kRunwayListCapacity);
  EXPECT_EQ(unit->McduPageTable[3].keys[4], McduKeyAction::Inop);
  // INOP never returns to itself.
  unit->McduReturnPage = McduPage::Inop;
  mirl::fms::KeepMcduInRange(*unit);
  EXPECT_EQ(unit->McduReturnPage, McduPage::Menu);
  // A scroll index far past any sub-page comes down to the last a full plan can have.
  unit->McduScrollIndex = 1 << 30;
  mirl::fms::KeepMcduInRange(*unit);
  EXPECT_EQ(unit->McduScrollIndex, 19);
}

// The gauge's own screen and keys on the module's one unit, with a page number no page has.
TEST(McduUnit, AnImpossiblePageShowsAndActsAsTheMenu) {
  using mirl::fms::Mcdu;
  // The module's unit outlives a single test, so it is reset before use and again at the end;
  // otherwise the page number set here could reach another test.
  mirl::ResetCockpitState();
  mirl::fms::ResetMcdu(Mcdu);
  mirl::fms::BuildPageTable(Mcdu);
  // KeepMcduInRange is not called in this test, so the screen and the key handler must each cope
  // with the page number themselves.
  Mcdu.McduCurrentPage = static_cast<McduPage>(12);
  mirl::GaugeRow& g = mirl::fms::McduGauge;
  mirl::ElementRow* label0 = nullptr;
  mirl::ElementRow* data0 = nullptr;
  // Elements and mouse areas are looked up by name, so the test does not depend on their order in
  // the gauge's tables.
  for (int i = 0; i < g.element_count; ++i) {
    if (std::strcmp(g.elements[i].name, "label 0") == 0) label0 = &g.elements[i];
    if (std::strcmp(g.elements[i].name, "data 0") == 0) data0 = &g.elements[i];
  }
  ASSERT_NE(label0, nullptr);
  ASSERT_NE(data0, nullptr);
  // The update functions are called directly, as no host is running here to draw the gauge. They
  // leave the text in the element's string, which is read next.
  label0->sources[0].update(label0);
  data0->sources[0].update(data0);
  EXPECT_STREQ(label0->detail.string.text, "     MCDU MENU");
  EXPECT_STREQ(data0->detail.string.text, "< FMGC");
  mirl::MouseAreaRow* l1 = nullptr;
  for (int i = 0; i < g.mouse_area_count; ++i) {
    // A mouse area may have no name, and strcmp must not be given a null pointer, so that is
    // checked first.
    if (g.mouse_areas[i].name != nullptr && std::strcmp(g.mouse_areas[i].name, "L1") == 0) l1 = &g.mouse_areas[i];
  }
  ASSERT_NE(l1, nullptr);
  // The key must agree with the screen: the first line shows "< FMGC", and L1 beside it leads to
  // Init just as it would from the real menu page.
  EXPECT_EQ(l1->handler(l1, host::MouseLeftClick), 1);
  EXPECT_EQ(Mcdu.McduCurrentPage, McduPage::Init);
  mirl::fms::ResetMcdu(Mcdu);
}

} // namespace
