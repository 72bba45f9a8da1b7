/*
 * Answers three queries on a navigation database: the navaids around a position, an airport's
 * runway ends, and the ILS entries that match them. Each command opens the database through the
 * module's code, ties its closing to a Closer, fills tables of bounded size and prints from them.
 * Rows go to one stream and messages to the other, so the rows stay parseable, and the returned
 * status tells the outcome.
 */
#include "tools/navdata/queries.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "fms/navdb.h"

namespace navdata {
namespace {

using nlohmann::json;
namespace db = mirl::fms;

const char* KindName(int32_t kind) {
  switch (static_cast<mirl::NavDataKind>(kind)) {
    case mirl::NavDataKind::Vor: return "VOR";
    case mirl::NavDataKind::Ils: return "ILS";
    case mirl::NavDataKind::Ndb: return "NDB";
    case mirl::NavDataKind::Airport: return "APT";
    case mirl::NavDataKind::Intersection: return "INT";
  }
  return "?";
}

// Texts from the files may hold any bytes; invalid UTF-8 is shown as replacement characters.
void Print(std::ostream& out, const json& j) {
  // The -1 keeps an object on one line. Without the replace handler, dump would throw on text that
  // is not valid UTF-8 and cut the listing short.
  out << j.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

// The module takes the folder as the simulator gives it, ending in a separator.
std::string FolderText(const std::string& folder) {
  // Handled first because back() on an empty string is undefined. Otherwise "sim" becomes "sim/",
  // and "sim/" stays as it is.
  if (folder.empty()) return "./";
  return folder.back() == '/' || folder.back() == '\\' ? folder : folder + "/";
}

// Opens the database as the NavData gauge does; false, with a message, when the folder text does
// not fit or the module finds the database unavailable.
bool OpenDatabase(db::NavDatabase& d, const std::string& folder, std::ostream& err, bool need_all) {
  const std::string text = FolderText(folder);
  // Equality is refused too, since the terminating zero takes one byte; that is why the message
  // names one less than the size.
  if (text.size() >= static_cast<std::size_t>(mirl::kSimulatorFolderSize)) {
    err << "mirl-navdata: the folder's path is longer than the module's simulator folder text ("
        << mirl::kSimulatorFolderSize - 1 << " bytes)\n";
    return false;
  }
  db::Open(d, text.c_str());
  // The runway and ILS commands need only the airports file, so they accept a database marked
  // unavailable as long as that file is open.
  const bool usable = need_all ? !d.NavDataUnavailable : d.Files[static_cast<int>(db::NavFile::Airports)] != nullptr;
  if (!usable) {
    err << "mirl-navdata: no usable navigation database in " << text << "NavData (" << (need_all ? "idx.dat, " : "")
        << "apt.dat" << (need_all ? ", vor.dat, ndb.dat and int.dat, each with a header and at least one record" : "")
        << ")\n";
    // Closed here because the callers return on false before they create their Closer.
    db::Close(d);
  }
  return usable;
}

// Closes the database however a command is left, by return or by exception. Declare it after the
// database it refers to, so that it is destroyed first.
struct Closer {
  db::NavDatabase& d;
  ~Closer() { db::Close(d); }
};

json RunwayJson(const db::RunwayEnd& e) {
  return {{"airport", e.airport_identifier}, {"name_word", e.airport_name_word}, {"designator", e.designator},
          {"heading", e.heading_deg},        {"latitude", e.latitude_deg},      {"longitude", e.longitude_deg},
          {"elevation", e.elevation_ft},     {"length", e.length_ft},           {"ils_index", e.ils_index},
          {"atis", e.atis_frequency}};
}

} // namespace

int SearchCommand(const std::string& folder, double latitude, double longitude, double range_nm, int capacity,
                  bool from_start, std::ostream& out, std::ostream& err) {
  if (capacity <= 0 || capacity > kMaxSearchCapacity) {
    err << "mirl-navdata: the capacity " << capacity << " must lie between 1 and " << kMaxSearchCapacity << "\n";
    return Unusable;
  }
  // The finite test is needed beside the limit: NaN compares false, so fabs(latitude) > 90 alone
  // would let it through.
  if (!std::isfinite(latitude) || std::fabs(latitude) > 90) {
    err << "mirl-navdata: the latitude " << latitude << " must be a number of degrees within -90 to 90\n";
    return Unusable;
  }
  if (!std::isfinite(longitude) || std::fabs(longitude) > 180) {
    err << "mirl-navdata: the longitude " << longitude << " must be a number of degrees within -180 to 180\n";
    return Unusable;
  }
  if (!std::isfinite(range_nm) || range_nm < 0) {
    err << "mirl-navdata: the range " << range_nm << " must be a number of nautical miles, not negative\n";
    return Unusable;
  }
  db::NavDatabase d;
  if (!OpenDatabase(d, folder, err, true)) return Unusable;
  Closer closer{d};
  std::vector<mirl::NavDataRecord> rows(static_cast<std::size_t>(capacity));
  const db::SearchBox box = db::BoxAround(latitude, longitude, range_nm * db::kMetresPerNauticalMile);
  const int32_t n = from_start ? db::SearchFromStart(d, box, rows.data(), capacity) : db::Search(d, box, rows.data(), capacity);
  for (int32_t i = 0; i < n; ++i) {
    const mirl::NavDataRecord& r = rows[static_cast<std::size_t>(i)];
    Print(out, {{"kind", KindName(r.kind)},  {"identifier", r.identifier}, {"name", r.name},
                {"frequency", r.frequency},  {"course", r.course_deg},     {"latitude", r.latitude_deg},
                {"longitude", r.longitude_deg}});
  }
  // A box without navaids still counts as success, unlike the runway and ILS commands, which
  // return 1 when they have no rows.
  return Found;
}

int RunwaysCommand(const std::string& folder, const std::string& identifier, std::ostream& out, std::ostream& err) {
  db::NavDatabase d;
  if (!OpenDatabase(d, folder, err, false)) return Unusable;
  Closer closer{d};
  db::RunwayEnd ends[db::kRunwayListCapacity] = {};
  db::IlsListEntry ils[db::kIlsListCapacity] = {};
  const int32_t count = db::RunwayList(d, identifier.c_str(), ends);
  // Called for the ILS index it sets in each end, so it must come before the printing; its list
  // and returned count are not used here.
  db::MatchIls(d, ends, count, ils);
  for (int32_t i = 0; i < count; ++i) Print(out, RunwayJson(ends[i]));
  if (count == 0) err << "mirl-navdata: no runways for " << identifier << "\n";
  return count > 0 ? Found : NothingFound;
}

int IlsCommand(const std::string& folder, const std::string& identifier, std::ostream& out, std::ostream& err) {
  db::NavDatabase d;
  if (!OpenDatabase(d, folder, err, false)) return Unusable;
  Closer closer{d};
  db::RunwayEnd ends[db::kRunwayListCapacity] = {};
  db::IlsListEntry ils[db::kIlsListCapacity] = {};
  const int32_t count = db::RunwayList(d, identifier.c_str(), ends);
  const int32_t found = db::MatchIls(d, ends, count, ils);
  for (int32_t i = 0; i < found; ++i) {
    // Turns the match around: each end names its ILS entry by index, and this gathers the ends of
    // entry i. If 09L and 09R both carry index 0, the row with index 0 lists both.
    json runways = json::array();
    for (int32_t e = 0; e < count; ++e)
      if (ends[e].ils_index == i) runways.push_back(ends[e].designator);
    Print(out, {{"index", i},
                {"identifier", ils[i].identifier},
                {"name", ils[i].name},
                {"course", ils[i].course_deg},
                {"frequency", ils[i].frequency},
                {"runways", runways}});
  }
  if (found == 0) err << "mirl-navdata: no ILS for the runways of " << identifier << "\n";
  return found > 0 ? Found : NothingFound;
}

} // namespace navdata
