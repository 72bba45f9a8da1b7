// Panels in the simulator's configuration format, and the host's mouse hit test.
#include <gtest/gtest.h>

#include "simhost/panel.h"

namespace {

// Checks two separate pieces: the reader that turns panel configuration text into windows, gauges
// and warnings, and the hit test that picks a mouse area for a point. The reader is given these
// gauge names and loads an entry only if it names one of them, so Autobrake is refused while PFD
// gets in.
const std::vector<std::string> kKnown = {"FCU", "PFD", "E/WD", "Stdby Altimeter"};

TEST(PanelFile, ReadsWindowsGaugesAndParameterTexts) {
  // The lines end in CR LF, so a reader that kept the CR would spoil last fields such as the title
  // and the parameter text. The last gauge gives a width but no height, which raises no warning.
  const auto panel = simhost::ParsePanel(
      "[Window Titles]\r\nWindow00=Main Panel\r\n\r\n// the main window\r\n[Window00]\r\nsize_mm=1024,768\r\n"
      "position=7\r\nvisible=1\r\ngauge00=Mirl!FCU, 10, 20, 379, 99\r\n"
      "gauge01=Mirl!E/WD, 0, 120, 225, 192, 0-5-10-15-20-25-30-35-40-45-50\r\n"
      "[VCockpit01]\r\ngauge00=Mirl!Stdby Altimeter, 0, 0, 69\r\n",
      "panel.cfg", kKnown);
  EXPECT_TRUE(panel.warnings.empty());
  ASSERT_EQ(panel.windows.size(), 2u);
  const auto& main = panel.windows[0];
  EXPECT_EQ(main.title, "Main Panel");
  EXPECT_EQ(main.width_mm, 1024);
  EXPECT_EQ(main.height_mm, 768);
  EXPECT_EQ(main.position, 7);
  ASSERT_EQ(main.gauges.size(), 2u);
  EXPECT_EQ(main.gauges[0].name, "FCU");
  EXPECT_EQ(main.gauges[0].y, 20);
  EXPECT_EQ(main.gauges[0].h, 99);
  EXPECT_EQ(main.gauges[1].parameters, "0-5-10-15-20-25-30-35-40-45-50");
  EXPECT_EQ(panel.windows[1].gauges[0].name, "Stdby Altimeter");
  EXPECT_EQ(panel.Gauges().size(), 3u);
}

TEST(PanelFile, ReportsWhatItLeavesOutAndLoadsTheRest) {
  const auto panel = simhost::ParsePanel(
      "[Window00]\ngauge00=Other!Clock, 0, 0, 50\ngauge01=Mirl!Autobrake, 0, 0, 50\ngauge02=Mirl!PFD, a, 0, 215\n"
      "gauge03=PFD, 0, 0\ngauge04=Mirl!PFD, 0, 0, 215, 200\n",
      "p.cfg", kKnown);
  EXPECT_EQ(panel.warnings,
            (std::vector<std::string>{
                "p.cfg:2: gauge \"Clock\" comes from module file \"Other\", which this host does not have",
                "p.cfg:3: the module has no gauge named \"Autobrake\"",
                "p.cfg:4: gauge \"PFD\" needs whole numbers for x, y, width and height",
                "p.cfg:5: gauge entry \"PFD\" names no module (Module!Gauge Name)"}));
  ASSERT_EQ(panel.Gauges().size(), 1u);
  EXPECT_EQ(panel.Gauges()[0].name, "PFD");
}

TEST(HitTest, FindsTheFirstChildAreaUnderThePointAndHonoursTheButtons) {
  // clang-format off
  mirl::MouseAreaRow areas[] = {
      {.name = "whole gauge", .kind = mirl::MouseAreaKind::Parent, .x = 0, .y = 0, .w = 100, .h = 100},
      {.name = "knob down", .kind = mirl::MouseAreaKind::Child, .x = 10, .y = 10, .w = 10, .h = 20,
       .mouse_flags = host::MouseKnobHalf},
      {.name = "push or pull", .kind = mirl::MouseAreaKind::Child, .x = 15, .y = 15, .w = 10, .h = 10,
       .mouse_flags = host::MouseLeftOrRight},
      {.kind = mirl::MouseAreaKind::EndParent},
      {.kind = mirl::MouseAreaKind::EndList},
      {.name = "after the end", .kind = mirl::MouseAreaKind::Child, .x = 50, .y = 50, .w = 10, .h = 10},
  };
  // clang-format on
  mirl::GaugeRow g{.mouse_areas = areas, .mouse_area_count = 6};
  // Point (16, 16) lies in both children, which span 10 to 20 and 15 to 25 across. The parent
  // covers it too but is not returned.
  EXPECT_EQ(simhost::HitTest(g, 16, 16), &areas[1]) << "table order decides an overlap";
  EXPECT_EQ(simhost::HitTest(g, 22, 22), &areas[2]);
  EXPECT_EQ(simhost::HitTest(g, 20, 10), nullptr) << "the right and bottom edges are outside";
  // The row count of 6 includes the area at 50 to 60, so it is the EndList row that stops the
  // search.
  EXPECT_EQ(simhost::HitTest(g, 55, 55), nullptr) << "nothing after the end of the list";
  EXPECT_TRUE(simhost::TakesButton(areas[1], simhost::Button::Left));
  EXPECT_FALSE(simhost::TakesButton(areas[1], simhost::Button::Right));
  EXPECT_TRUE(simhost::TakesButton(areas[2], simhost::Button::Right));
}

} // namespace
