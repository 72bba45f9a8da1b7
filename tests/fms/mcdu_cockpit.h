// An MCDU on a host whose GPS flies LFMN STP MRM LFML over the committed navigation data, with the ND
// copying the plan and the NavData gauge opening the database, south-west of Nice on the first leg.
#pragma once

#include <vector>

#include "host/units.h"
#include "simhost/gps_data.h"
#include "tests/harness/cockpit.h"

namespace mcdutest {

inline void PutAircraft(harness::Cockpit& c, double latitude, double longitude) {
  c.Set(harness::Var::Latitude_raw, latitude * host::units::kLatitudeRawPerDegree);
  c.Set(harness::Var::Longitude_raw, longitude * host::units::kLongitudeRawPerDegree);
}

struct PlannedMcdu {
  harness::Cockpit c;
  explicit PlannedMcdu(const harness::Panel& panel = harness::Panel{"MCDU", "ND", "NavData"})
      : c(panel, {.navigation_data = simhost::DefaultNavigationData()}) {
    std::vector<simhost::GpsWaypoint> plan;
    for (const char* id : {"LFMN", "STP", "MRM", "LFML"}) plan.push_back(simhost::ParseWaypoint(c.Host().NavDataFolder(), {id}));
    c.Host().Gps().SetPlan(plan);
    c.Set(harness::Var::OnGround_bool, 0);
    c.Set(harness::Var::MagneticVariation_deg, 2.0);
    PutAircraft(c, 43.60, 7.15);
    simhost::UpdateGpsVariables(c.Host());
    c.Advance(0.5);
    c.Events();
  }
};

} // namespace mcdutest
