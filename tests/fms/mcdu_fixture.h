// The MCDU's pages without a host: a fresh unit with its page table built, a flight plan put straight
// into the cockpit state as the navigation display would copy it, and the host values a test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "fms/mcdu_pages.h"
#include "module/cockpit_state.h"
#include "module/palette.h"

namespace mcdutest {

using mirl::State;
using mirl::fms::McduPage;
using mirl::fms::McduPageRecord;
using mirl::fms::McduUnit;

inline constexpr char kDeg[] = "\xB0"; // the degree sign as the cockpit's code page writes it

// One flight-plan entry: its leg to the next waypoint, or the plan's total on the last one.
struct Waypoint {
  const char* name;
  double latitude_deg, longitude_deg;
  double leg_nm;
  int32_t course_deg;
};

inline void LoadPlan(std::initializer_list<Waypoint> plan) {
  int32_t i = 0;
  for (const Waypoint& w : plan) {
    mirl::FlightPlanEntry& e = State.FlightPlanTable[i++];
    e = {};
    std::strncpy(e.identifier, w.name, sizeof e.identifier - 1);
    e.latitude_deg = w.latitude_deg;
    e.longitude_deg = w.longitude_deg;
    e.leg_distance_nm = w.leg_nm;
    e.leg_course_deg = w.course_deg;
  }
  State.FlightPlanCount = i;
  State.FlightPlanLoaded = i != 0;
}

// A route from Nice to Marseille and on, with made-up legs whose sums are easy to check.
inline void LoadSixWaypoints() {
  LoadPlan({{"LFMN", 43.665, 7.215, 10.0, 250},
            {"NIZ", 43.772, 7.254, 20.5, 260},
            {"MUS", 43.40, 6.63, 30.0, 270},
            {"SOSPI", 43.30, 6.10, 15.3, 280},
            {"TOP", 43.28, 5.60, 12.0, 290},
            {"LFML", 43.436, 5.215, 87.8, 0}});
}

struct Pages : testing::Test {
  void SetUp() override {
    mirl::ResetCockpitState();
    mirl::fms::ResetMcdu(*unit);
    mirl::fms::BuildPageTable(*unit);
  }
  McduPageRecord& Page(McduPage p) { return unit->McduPageTable[static_cast<int>(p)]; }
  static std::string Data(const McduPageRecord& p, int k) { return p.data[k]; }
  static std::string Label(const McduPageRecord& p, int k) { return p.label[k]; }

  std::unique_ptr<McduUnit> unit = std::make_unique<McduUnit>();
  mirl::fms::McduHostValues host;
};

} // namespace mcdutest
