// The host's GPS: the flight plan it flies and the "FS2002 GPS DATA" block it hands to gauges
// through the named data lookup, holding the plan's entries in the block's layout
// (host/gps_data.h). Plans come from scenarios and flight-plan files, by identifiers looked up in the
// simulator folder's navigation data or as waypoints with coordinates.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace simhost {

struct GpsWaypoint {
  std::string identifier;
  double latitude_deg = 0.0, longitude_deg = 0.0;
  bool operator==(const GpsWaypoint&) const = default;
};

class GpsData {
 public:
  GpsData();
  GpsData(const GpsData&) = delete;
  GpsData& operator=(const GpsData&) = delete;

  // The plan, first entry first; the block follows it at once. The active waypoint starts at the
  // second entry (the first leg), or the only one.
  void SetPlan(std::vector<GpsWaypoint> plan);
  void Append(GpsWaypoint waypoint);
  const std::vector<GpsWaypoint>& Plan() const { return plan_; }
  int Active() const { return active_; }
  void SetActive(int index) { active_ = index; }

  // What the named data lookup hands out.
  void* Block() { return block_.data(); }
  // The block and its entries as raw bytes, as a simulator with its own idea of them might fill
  // them (a fuzzer's): the block keeps its place and size, the entries' address is put in and the
  // entry count held to the entries given. The plan is left as it was.
  void SetRaw(std::vector<uint8_t> block, std::vector<uint8_t> entries);

 private:
  void Rebuild();
  std::vector<GpsWaypoint> plan_;
  int active_ = 0;
  std::vector<uint8_t> block_;
  std::vector<uint8_t> entries_;
};

class Host;
// Sequences the host's active waypoint for the aircraft's position and writes the GPS variables:
// the active waypoint's identifier, its distance and the true course to it.
void UpdateGpsVariables(Host& host);

// The position of a navigation database identifier: an airport, a VOR, an NDB or an intersection,
// tried in that order, from the five files in `navdata` (a NavData folder). Empty when none has it.
std::optional<GpsWaypoint> FindWaypoint(const std::filesystem::path& navdata, const std::string& identifier);

// One waypoint of a plan as written: "IDENT" (looked up) or "IDENT LATITUDE LONGITUDE" in degrees.
// Throws Error naming what cannot be used.
GpsWaypoint ParseWaypoint(const std::filesystem::path& navdata, const std::vector<std::string>& words);
// A flight-plan file: one waypoint a line as above; '#' starts a comment.
std::vector<GpsWaypoint> ReadFlightPlan(const std::filesystem::path& file, const std::filesystem::path& navdata);

} // namespace simhost
