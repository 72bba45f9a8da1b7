// A glareshield on a fresh module: the settings file found and loaded, so clicks write their keys.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/cockpit.h"

namespace guidance_test {

using harness::Button;
using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::SoundLog;
using harness::Var;

// A mouse area as the panel art expects it.
struct AreaPlace {
  const char* gauge;
  const char* name;
  int32_t x, y, w, h;
  int32_t cursor;
  uint32_t flags;
};

// The named child area of the gauge sits in its box and takes its clicks with its cursor.
inline void ExpectAreaPlace(const mirl::GaugeRow& g, const AreaPlace& k) {
  SCOPED_TRACE(std::string(k.gauge) + " " + k.name);
  const mirl::MouseAreaRow* found = nullptr;
  for (int32_t i = 0; i < g.mouse_area_count; ++i) {
    const mirl::MouseAreaRow& a = g.mouse_areas[i];
    if (a.kind == mirl::MouseAreaKind::Child && a.name == std::string(k.name)) found = &a;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ((std::vector<int32_t>{found->x, found->y, found->w, found->h}), (std::vector<int32_t>{k.x, k.y, k.w, k.h}));
  EXPECT_EQ(found->cursor, k.cursor);
  EXPECT_EQ(found->mouse_flags, k.flags);
}

class Glareshield : public testing::Test {
 protected:
  explicit Glareshield(const Panel& panel = Panel{"KB", "FCU", "MCP", "Baro", "FD"}) : c(panel) {}

  void SetUp() override {
    c.Frame(); // the KB gauge finds and loads the settings file
    Forget();
  }

  // Forgets what was sent and played so far.
  void Forget() {
    c.Events();
    c.Sounds();
    writes_seen_ = c.Host().SettingWrites().size();
  }

  // Settings keys written since the last Forget, as "key=value".
  std::vector<std::string> Writes() {
    std::vector<std::string> w;
    const auto& all = c.Host().SettingWrites();
    for (std::size_t i = writes_seen_; i < all.size(); ++i) w.push_back(all[i].key + "=" + all[i].value);
    return w;
  }

  // Leaves the ground: the next frame makes the flight phase climb.
  void Airborne(bool autopilot = true) {
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::RadioAltitude_m, 1000.0);
    c.Set(Var::IndicatedAltitude_ft, 5000.0);
    c.Set(Var::AutopilotEngaged_bool, autopilot ? 1 : 0);
    c.Frame();
    Forget();
  }

  Cockpit c;

 private:
  std::size_t writes_seen_ = 0;
};

} // namespace guidance_test
