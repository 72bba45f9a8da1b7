// The test harness: a cockpit on a fresh copy of the module, driven as the simulator drives it.
//
//   Cockpit c{Panel{"FCU", "PFD"}};          // loads a fresh module, services 2 and 14
//   c.Set(Var::IndicatedAirspeed_kt, 250.0);
//   c.Advance(0.5);                          // simulation time moves, frames run
//   c.Click("FCU", "speed knob push/pull", Button::Right);
//   EXPECT_EQ(c.Events(), (EventLog{{Event::SetAirspeedTarget, 240}}));
//   EXPECT_EQ(c.Sounds(), (SoundLog{"Button_Pull"}));
#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "host/catalogue.h"
#include "simhost/host.h"

namespace harness {

using host::Event;
using host::Var;
using simhost::Button;

// Gauges to place, by name, in this order.
struct Panel {
  Panel(std::initializer_list<const char*> names) {
    for (const char* n : names) gauges.push_back({.name = n});
  }
  explicit Panel(std::vector<simhost::GaugePlacement> g) : gauges(std::move(g)) {}
  // The same gauges with a parameter text for one of them.
  Panel& With(const std::string& gauge, const std::string& parameters);
  std::vector<simhost::GaugePlacement> gauges;
};

// Every gauge of the module, in table order.
Panel FullPanel();

struct SentEvent {
  Event event;
  int32_t value = 0;
  bool operator==(const SentEvent&) const = default;
};
using EventLog = std::vector<SentEvent>;
using SoundLog = std::vector<std::string>;

void PrintTo(const SentEvent& e, std::ostream* os);

class Cockpit {
 public:
  explicit Cockpit(const Panel& panel, simhost::HostOptions options = {});

  void Set(Var var, double value) { host_.Set(var, value); }
  void SetText(Var var, std::string text) { host_.SetText(var, std::move(text)); }
  double Get(Var var) const { return host_.Get(var); }

  void Frame() { host_.RunFrame(); }
  void Advance(double seconds) { host_.Advance(seconds); }
  // Frames until the predicate holds; false if `limit_s` of simulation time passes first.
  bool AdvanceUntil(const std::function<bool()>& done, double limit_s);
  double Time() const { return host_.Time(); }
  void SetTime(double seconds) { host_.SetTime(seconds); }

  void Click(const std::string& gauge, const std::string& area, Button button = Button::Left) {
    host_.Click(gauge, area, button);
  }

  // Events and sounds since the last call of the same function.
  EventLog Events();
  SoundLog Sounds(); // sounds that started playing, by slot name
  // Every sound operation since the start, as "play Button_Press", "load CHIME failed", "volume CLICK 80".
  std::vector<std::string> SoundOps() const;
  // Settings keys written since the last call, as "key=value".
  std::vector<std::string> Writes();
  // The texts of the E/WD's message list, in the order it shows them.
  std::vector<std::string> Messages() const;

  std::string TextOf(const std::string& gauge, const std::string& element) const { return host_.TextOf(gauge, element); }
  bool Visible(const std::string& gauge, const std::string& element) const { return host_.Visible(gauge, element); }
  double ValueOf(const std::string& gauge, const std::string& element, int source = 0) const {
    return host_.ValueOf(gauge, element, source);
  }

  // The module's cockpit state, by name ("SpeedManaged", "MemoSlots[1]"); fails the test if unknown.
  std::string State(const std::string& name) const;
  double StateNumber(const std::string& name) const;

  void Unload() { host_.Unload(); }
  simhost::Host& Host() { return host_; }

 private:
  simhost::Host host_;
  std::size_t events_seen_ = 0;
  std::size_t sounds_seen_ = 0;
  std::size_t writes_seen_ = 0;
};

} // namespace harness
