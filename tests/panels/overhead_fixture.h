// The overhead panel on a fresh module: the settings file found and loaded, the sounds loaded by the
// FCU, so that every click's events, sounds and settings writes can be read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gauge_interface.h"
#include "tests/harness/cockpit.h"

namespace overhead_test {

using harness::Button;
using harness::Cockpit;
using harness::Event;
using harness::EventLog;
using harness::Panel;
using harness::SoundLog;
using harness::Var;

inline Panel OverheadPanel() {
  return Panel{"KB", "FCU", "Lights", "Engine Starters", "Heat", "AC Elec", "Fuel Hyd", "Fire", "ADIRS"};
}

// A mouse area as the panel art expects it.
struct AreaPlace {
  const char* gauge;
  const char* name;
  int32_t x, y, w, h;
  int32_t cursor;
};

// An element as the pilot sees it: where, which picture.
struct ElementPlace {
  const char* gauge;
  const char* name;
  int32_t x, y;
  int32_t bitmap;
};

class Overhead : public testing::Test {
 protected:
  explicit Overhead(const Panel& panel = OverheadPanel()) : c(panel) {}

  void SetUp() override {
    c.Frame(); // the KB gauge finds and loads the settings file
    Forget();
  }

  // Forgets what was sent, played and written so far.
  void Forget() {
    c.Events();
    c.Sounds();
    c.Writes();
  }

  int Picture(const std::string& gauge, const std::string& element) const {
    return static_cast<int>(c.ValueOf(gauge, element));
  }

  bool Luminous(const std::string& gauge, const std::string& element) {
    return (c.Host().Element(gauge, element).flags & host::ImageUseBright) != 0;
  }

  Cockpit c;
};

} // namespace overhead_test
