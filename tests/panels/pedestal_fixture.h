// Radio and pedestal panels on a fresh module: clicks and what came of them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/guidance/guidance_fixture.h"
#include "tests/harness/cockpit.h"

namespace pedestal_test {

using guidance_test::AreaPlace;
using guidance_test::ExpectAreaPlace;
using harness::Button;
using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::SoundLog;
using harness::Var;

struct Outcome {
  EventLog events;
  SoundLog sounds;
};

// Clicks the area and reports what was sent and played by the click alone.
inline Outcome ClickOn(Cockpit& c, const std::string& gauge, const std::string& area, Button button = Button::Left) {
  c.Events();
  c.Sounds();
  c.Click(gauge, area, button);
  return {c.Events(), c.Sounds()};
}

// An element at its place on the panel art, with its picture.
struct ElementPlace {
  const char* name;
  int32_t x, y;
  int32_t bitmap;
};

inline void ExpectElementPlaces(Cockpit& c, const char* gauge, std::initializer_list<ElementPlace> places) {
  for (const ElementPlace& k : places) {
    SCOPED_TRACE(std::string(gauge) + " " + k.name);
    const mirl::ElementRow& e = c.Host().Element(gauge, k.name);
    EXPECT_EQ(e.x, k.x);
    EXPECT_EQ(e.y, k.y);
    EXPECT_EQ(e.bitmap, k.bitmap);
  }
}

// The gauge's clickable areas are these, no more, each in its place.
inline void ExpectAreas(Cockpit& c, const char* gauge, std::initializer_list<AreaPlace> places) {
  const mirl::GaugeRow* g = c.Host().FindGauge(gauge);
  ASSERT_NE(g, nullptr);
  std::size_t children = 0;
  for (int32_t i = 0; i < g->mouse_area_count; ++i) children += g->mouse_areas[i].kind == mirl::MouseAreaKind::Child;
  EXPECT_EQ(children, places.size()) << gauge << ": no control more or less";
  for (const AreaPlace& k : places) ExpectAreaPlace(*g, k);
}

inline bool Luminous(Cockpit& c, const char* gauge, const char* element) {
  return (c.Host().Element(gauge, element).flags & host::ImageUseBright) != 0;
}

} // namespace pedestal_test
