// Whatever the simulator hands over, the module must not step into undefined behaviour: every host
// variable at once at each extreme, frames, and every click of every gauge. Under the sanitizer
// preset a bad conversion or an overrun stops the test; in every build what the host would draw must
// stay drawable: every value of every element finite, each text terminated inside its buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "tests/harness/cockpit.h"

namespace {

struct Hostile {
  const char* name;
  double value;
};

constexpr Hostile kHostile[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"plus infinity", std::numeric_limits<double>::infinity()},
    {"minus infinity", -std::numeric_limits<double>::infinity()},
    {"huge", 1e300},
    {"minus huge", -1e300},
    {"past int", 4294967296.0},
    {"minus one", -1.0},
    {"zero", 0.0},
};

void ClickEverything(harness::Cockpit& c) {
  for (const std::string& gauge : c.Host().PlacedGauges()) {
    const mirl::GaugeRow* g = c.Host().FindGauge(gauge);
    for (int32_t i = 0; i < g->mouse_area_count; ++i) {
      const mirl::MouseAreaRow& a = g->mouse_areas[i];
      if (a.kind == mirl::MouseAreaKind::EndList) break;
      if (a.kind != mirl::MouseAreaKind::Child) continue;
      for (const auto button : {simhost::Button::Left, simhost::Button::Right}) {
        c.Host().ClickAt(gauge, a.x + a.w / 2, a.y + a.h / 2, button);
      }
      c.Frame();
    }
  }
}

void ExpectDrawable(harness::Cockpit& c) {
  for (const std::string& gauge : c.Host().PlacedGauges()) {
    const mirl::GaugeRow* g = c.Host().FindGauge(gauge);
    const auto& values = c.Host().ElementValues(gauge);
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (std::size_t s = 0; s < values[i].size(); ++s) {
        EXPECT_TRUE(std::isfinite(values[i][s]))
            << gauge << " / " << g->elements[i].name << " source " << s << ": " << values[i][s];
      }
    }
    for (int32_t i = 0; i < g->element_count; ++i) {
      const mirl::ElementRow& e = g->elements[i];
      if (e.kind == mirl::ElementKind::String) {
        EXPECT_NE(std::memchr(e.detail.string.text, '\0', sizeof e.detail.string.text), nullptr)
            << gauge << " / " << e.name << ": a text without its end";
      }
    }
  }
}

TEST(HostileValues, EveryVariableAtAnExtremeNeitherCrashesNorOverruns) {
  const std::string long_text(300, 'Z');
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.name);
    harness::Cockpit c{harness::FullPanel()};
    c.Host().Fsuipc().SetText(host::Number(host::Offset::FlightNumber), long_text, 15);
    for (const host::VarInfo& v : host::kVariables) {
      if (v.var == host::Var::SimulationTime_s) continue; // the host's own clock
      if (v.kind == host::VarKind::Text) c.SetText(v.var, long_text);
      else c.Set(v.var, h.value);
    }
    c.Advance(1.0);
    ExpectDrawable(c);
    ClickEverything(c);
    c.Advance(30.0); // past a periodic save and a navaid search
    ExpectDrawable(c);
  }
}

// The host's own systems (engines, radios, brakes, autothrottle) step only under the flight model,
// and read the same variables: at every extreme they too stay clear of bad conversions, and what the
// module draws from them stays drawable.
TEST(HostileValues, UnderTheFlightModelEveryVariableAtAnExtremeNeitherCrashesNorOverruns) {
  for (const Hostile& h : kHostile) {
    SCOPED_TRACE(h.name);
    harness::Cockpit c{harness::FullPanel(), {.flight_model = true}};
    for (const host::VarInfo& v : host::kVariables) {
      if (v.var == host::Var::SimulationTime_s || v.kind == host::VarKind::Text) continue;
      c.Set(v.var, h.value);
    }
    c.Advance(1.0);
    ExpectDrawable(c);
    ClickEverything(c);
    c.Advance(1.0);
    ExpectDrawable(c);
  }
}

// Every key the start reads from the settings file, straight from the state table.
constexpr const char* kSettingsKeys[] = {
#define STATE(name, type, initial, owner, key, order) key,
#define STATE_ARRAY(name, type, extent, owner)
#include "module/cockpit_state.def"
#undef STATE
#undef STATE_ARRAY
    "SoundVolume",
};

// A settings file edited by hand can put any integer in any key: a choice no enumerator names, an
// index past its table. Every gauge still draws, and every click still works, from there.
TEST(HostileValues, EverySettingAtAnExtremeNeitherCrashesNorOverruns) {
  for (const char* text : {"-1", "-2147483648", "2147483647", "7", "99"}) {
    SCOPED_TRACE(text);
    harness::Cockpit c{harness::FullPanel()};
    for (const char* key : kSettingsKeys) {
      if (*key) c.Host().PutSetting(key, text);
    }
    c.Advance(1.0);
    ASSERT_EQ(c.State("StartupDone"), "1");
    ASSERT_EQ(c.State("NAV1"), text) << "the settings file was not read";
    ExpectDrawable(c);
    ClickEverything(c);
    c.Advance(30.0);
    ExpectDrawable(c);
  }
}

// The developer read-out can write any number into any cockpit state value: an enum row a value no
// enumerator names, a count past its table. The module reads its own state as warily as the host's.
TEST(HostileValues, EveryStateValueAtAnExtremeNeitherCrashesNorOverruns) {
  for (double v : {-1.0, -2147483648.0, 2147483647.0, 7.0, 99.0}) {
    SCOPED_TRACE(v);
    harness::Cockpit c{harness::FullPanel()};
    c.Advance(1.0);
    for (const std::string& name : c.Host().StateNames()) c.Host().SetState(name, v); // the numbers; texts stay
    c.Frame();
    ExpectDrawable(c);
    ClickEverything(c);
    c.Advance(30.0);
    ExpectDrawable(c);
  }
}

} // namespace
