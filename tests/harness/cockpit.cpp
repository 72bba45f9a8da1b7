/*
 * Runs the module's gauges in a simulated host and gives tests what they sent, played, wrote and
 * show. The constructor places the panel, and frames then add to the host's logs. Events, Sounds
 * and Writes each keep their own position in a log and return only what came since their last
 * call; SoundOps, State and Messages leave those positions alone.
 */
#include "tests/harness/cockpit.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "module/shared_types.h"

namespace harness {

// Replaces the parameters of each gauge with that name; an unknown name changes nothing and raises
// no error.
Panel& Panel::With(const std::string& gauge, const std::string& parameters) {
  for (auto& g : gauges) {
    if (g.name == gauge) g.parameters = parameters;
  }
  return *this;
}

Panel FullPanel() {
  simhost::Host probe;
  std::vector<simhost::GaugePlacement> all;
  // The module's gauge table ends with a null pointer.
  for (host::GaugeHeader* const* g = probe.Linkage().gauges; *g != nullptr; ++g)
    all.push_back({.name = (*g)->gauge_name});
  return Panel(std::move(all));
}

void PrintTo(const SentEvent& e, std::ostream* os) {
  const auto* info = host::FindEvent(host::Number(e.event));
  *os << "{" << (info ? info->name : std::to_string(host::Number(e.event))) << ", " << e.value << "}";
}

Cockpit::Cockpit(const Panel& panel, simhost::HostOptions options) : host_(std::move(options)) {
  host_.Place(panel.gauges);
}

// The condition is tested before the time, so one already true runs no frame and one met by the
// last frame still counts.
bool Cockpit::AdvanceUntil(const std::function<bool()>& done, double limit_s) {
  const double end = host_.Time() + limit_s;
  while (!done()) {
    if (host_.Time() >= end) return false;
    host_.RunFrame();
  }
  return true;
}

EventLog Cockpit::Events() {
  EventLog log;
  const auto& all = host_.Events();
  for (; events_seen_ < all.size(); ++events_seen_) {
    log.push_back({static_cast<Event>(all[events_seen_].number), all[events_seen_].value});
  }
  return log;
}

SoundLog Cockpit::Sounds() {
  SoundLog log;
  const auto& all = host_.Sounds();
  for (; sounds_seen_ < all.size(); ++sounds_seen_) {
    const auto& s = all[sounds_seen_];
    // Failed plays and other operations are passed over for good; SoundOps still lists them.
    if (s.op == simhost::SoundOp::Play && s.ok) log.push_back(s.name);
  }
  return log;
}

std::vector<std::string> Cockpit::SoundOps() const {
  std::vector<std::string> ops;
  for (const auto& s : host_.Sounds()) {
    std::string op;
    switch (s.op) {
      case simhost::SoundOp::Load: op = "load " + s.name; break;
      case simhost::SoundOp::Play: op = "play " + s.name; break;
      case simhost::SoundOp::Volume: op = "volume " + s.name + " " + std::to_string(s.volume); break;
      case simhost::SoundOp::Release: op = "release " + s.name; break;
    }
    if (!s.ok) op += " failed";
    ops.push_back(op);
  }
  return ops;
}

std::string Cockpit::State(const std::string& name) const {
  const auto value = host_.ProbeState(name);
  // Marks the test failed but lets it go on, with an empty string as the value.
  if (!value) ADD_FAILURE() << "the module has no state value \"" << name << "\"";
  return value.value_or("");
}

std::vector<std::string> Cockpit::Writes() {
  std::vector<std::string> w;
  const auto& all = host_.SettingWrites();
  for (; writes_seen_ < all.size(); ++writes_seen_) w.push_back(all[writes_seen_].key + "=" + all[writes_seen_].value);
  return w;
}

std::vector<std::string> Cockpit::Messages() const {
  std::vector<std::string> texts;
  for (int i = 0; i < mirl::kMessageCount; ++i) {
    // Empty slots are skipped, so an index in the result may differ from the slot number.
    const std::string t = State("MessageList[" + std::to_string(i) + "]");
    if (!t.empty()) texts.push_back(t);
  }
  return texts;
}

// Text that is not a number gives 0.
double Cockpit::StateNumber(const std::string& name) const { return std::strtod(State(name).c_str(), nullptr); }

} // namespace harness
