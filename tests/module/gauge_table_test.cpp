// The gauge table as the host sees it: names, order, widths and the shape of the service gauges.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/cockpit.h"

namespace {

struct Row {
  const char* name;
  int32_t mm;
};

// In the order the host must find them.
constexpr Row kGauges[] = {
    {"Baro", 92},         {"FCU", 379},         {"MCP", 142},          {"FD", 53},
    {"Airspeed", 69},     {"Stdby Altimeter", 69}, {"Lights", 356},    {"Landing Gear", 71},
    {"Gear Lever", 55},   {"Parking Brake", 63}, {"Spoilers", 89},      {"Radio", 222},
    {"XPNDR", 222},       {"Audio", 222},       {"Clock", 69},         {"DDRMI", 99},
    {"E/WD", 225},        {"E/WD for VC", 225}, {"Flaps", 89},         {"Warnings", 31},
    {"Rudder Trim", 63},  {"Page Keys", 222},   {"Engine Starters", 158}, {"Standby Attitude", 73},
    {"SD", 198},          {"Throttle", 196},    {"SD Bottom", 198},    {"Alpha-Floor", 10},
    {"Heat", 365},        {"AC Elec", 409},     {"Fuel Hyd", 443},     {"Fire", 516},
    {"ADIRS", 264},       {"PFD", 215},         {"ND", 212},           {"ND Fake", 212},
    {"ND for VC", 212},   {"Chrono", 65},       {"NavData", 10},       {"MCDU", 249},
    {"KB", 10},           {"Debugger", 200},
};

TEST(GaugeTable, LinkageListsTheFortyTwoGaugesInOrderWithTheirWidths) {
  simhost::Host h;
  const host::ModuleLinkage& l = h.Linkage();
  EXPECT_EQ(l.module_id, host::kLinkageModuleId);
  EXPECT_EQ(l.version, host::kLinkageVersion);
  ASSERT_NE(l.initialise, nullptr);
  l.initialise(); // does nothing, and must not crash
  int i = 0;
  for (; l.gauges[i] != nullptr; ++i) {
    ASSERT_LT(i, host::kGaugeCount);
    const mirl::GaugeRow& g = *l.gauges[i];
    SCOPED_TRACE(g.name);
    EXPECT_STREQ(g.name, kGauges[i].name);
    EXPECT_EQ(g.width_mm, kGauges[i].mm);
    EXPECT_EQ(g.height_mm, 0);
    EXPECT_EQ(g.version, host::kGaugeVersion);
    ASSERT_GT(g.element_count, 0) << "every gauge has a root element";
    EXPECT_EQ(g.elements[0].parent, mirl::kNoParent);
    for (int r = 0; r < mirl::kStandardRoutines; ++r) EXPECT_NE(g.routines[r], nullptr);
  }
  EXPECT_EQ(i, host::kGaugeCount);
}

TEST(GaugeTable, ServiceGaugesAreOneStaticImageWithoutMouseAreas) {
  simhost::Host h;
  for (const char* name : {"KB", "NavData", "Alpha-Floor"}) {
    SCOPED_TRACE(name);
    const mirl::GaugeRow* g = h.FindGauge(name);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->width_mm, 10);
    ASSERT_EQ(g->element_count, 1);
    EXPECT_EQ(g->elements[0].kind, mirl::ElementKind::StaticImage);
    EXPECT_EQ(g->mouse_area_count, 0);
    EXPECT_NE(g->callback, nullptr);
  }
}

TEST(GaugeTable, OnlySdBottomAndNdFakeHaveNoCallback) {
  simhost::Host h;
  for (const Row& row : kGauges) {
    const bool none = std::string(row.name) == "SD Bottom" || std::string(row.name) == "ND Fake";
    EXPECT_EQ(h.FindGauge(row.name)->callback == nullptr, none) << row.name;
  }
}

TEST(GaugeTable, EachHostGetsItsOwnCopyOfTheModule) {
  harness::Cockpit first{harness::Panel{"KB"}};
  first.Host().SetState("IntegLight", 1);
  harness::Cockpit second{harness::Panel{"KB"}};
  EXPECT_EQ(first.State("IntegLight"), "1");
  EXPECT_EQ(second.State("IntegLight"), "0");
}

TEST(GaugeTable, PlacingAnUnknownOrDuplicateGaugeIsRefused) {
  simhost::Host h;
  EXPECT_THROW(h.Place({{.name = "Autobrake"}}), simhost::Error);
  h.Place({{.name = "FCU"}});
  EXPECT_THROW(h.Place({{.name = "FCU"}}), simhost::Error);
}

} // namespace
