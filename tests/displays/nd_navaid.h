// A navaid row as the navigation database hands it to the map, for the tests that draw one.
#pragma once

#include <cstring>

#include "module/shared_types.h"

namespace nd_test {

inline mirl::NavDataRecord Navaid(mirl::NavDataKind kind, const char* ident, const char* frequency, double lat = 0.0,
                                  double lon = 0.0, int course = 0) {
  mirl::NavDataRecord r{};
  r.latitude_deg = lat;
  r.longitude_deg = lon;
  std::strncpy(r.identifier, ident, sizeof r.identifier - 1);
  std::strncpy(r.frequency, frequency, sizeof r.frequency - 1);
  r.kind = static_cast<int32_t>(kind);
  r.course_deg = course;
  return r;
}

} // namespace nd_test
