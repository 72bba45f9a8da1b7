// Queries on a navigation database through the module's own reading code, one JSON object a line,
// so that a result can be compared line by line with another reader's.
#pragma once

#include <ostream>
#include <string>

#include "module/shared_types.h"

namespace navdata {

// Exit statuses of the commands.
enum Status : int { Found = 0, NothingFound = 1, Unusable = 2 };

// The most rows a search may ask for: a few times the display's table, so that a mistyped capacity
// is refused instead of reserving gigabytes.
inline constexpr int kMaxSearchCapacity = 4 * mirl::kNearbyNavaidCapacity;

// `folder` is the simulator folder that holds NavData/. The search uses the box the NavData gauge
// builds for a display range of `range_nm`; `from_start` reads the index from its first entry.
int SearchCommand(const std::string& folder, double latitude, double longitude, double range_nm, int capacity,
                  bool from_start, std::ostream& out, std::ostream& err);
// The airport's runway ends, with the ILS index that the ILS match gives each.
int RunwaysCommand(const std::string& folder, const std::string& identifier, std::ostream& out, std::ostream& err);
// The ILS list of the airport's runways.
int IlsCommand(const std::string& folder, const std::string& identifier, std::ostream& out, std::ostream& err);

} // namespace navdata
