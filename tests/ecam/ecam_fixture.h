// The lower ECAM on a fresh module: the system display, the strip below it, the ECAM control panel and
// the warning lights, with the FCU (which loads the sounds) and the KB gauge (which finds the settings
// file). The E/WD is not placed, so the state it computes (engines running, page calls, the master
// flags) holds what a test writes into it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/cockpit_state.h"
#include "tests/harness/cockpit.h"

namespace ecam_test {

using harness::Cockpit;
using harness::Panel;
using harness::SoundLog;
using host::Var;
using mirl::PageCall;
using mirl::SystemPage;

inline constexpr uint32_t kGreen = 0x40FF40, kAmber = 0x3287FF, kRed = 0x1E1EFF, kYellow = 0x00FFFF,
                          kWhite = 0xFFFFFF;

// The page backgrounds, by page.
inline const char* const kPageNames[] = {
    "",           "engine page", "cabin pressure page", "electrical page",      "hydraulics page",
    "fuel page",  "doors page",  "wheels page",         "flight controls page", "cruise page",
};

// Public, so the steps of a table can act on it.
class Ecam : public testing::Test {
 public:
  explicit Ecam(simhost::HostOptions options = {})
      : c(Panel{"KB", "FCU", "SD", "SD Bottom", "Page Keys", "Warnings"}, options) {}

  void SetUp() override {
    c.Frame(); // the first page is chosen; the KB gauge finds the settings file
    Forget();
  }

  // Forgets what was sent and played so far.
  void Forget() {
    c.Events();
    c.Sounds();
  }

  void SetState(const std::string& name, double value) { ASSERT_TRUE(c.Host().SetState(name, value)) << name; }

  SystemPage Page() { return static_cast<SystemPage>(static_cast<int>(c.StateNumber("SdPage"))); }

  // The page whose background the display draws; None when it draws none (and fails when two are).
  SystemPage ShownPage() {
    SystemPage shown = SystemPage::None;
    for (int p = 1; p < mirl::kSystemPageCount; ++p) {
      if (!c.Visible("SD", kPageNames[p])) continue;
      EXPECT_EQ(shown, SystemPage::None) << "two pages drawn";
      shown = static_cast<SystemPage>(p);
    }
    return shown;
  }

  uint32_t ColourOf(const std::string& gauge, const std::string& element) {
    return c.Host().Element(gauge, element).detail.string.text_colour;
  }

  // Both engines running after their start, as the E/WD reports it.
  void EnginesRunning() {
    SetState("Engine1Running", 1);
    SetState("Engine2Running", 1);
  }

  void Airborne() {
    c.Set(Var::OnGround_bool, 0);
    c.Set(Var::IndicatedAltitude_ft, 5000);
  }

  Cockpit c;
};

} // namespace ecam_test
