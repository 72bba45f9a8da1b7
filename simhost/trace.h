// The trace: one JSON object a line for every event, sound and probe, so that two runs can be
// compared mechanically.
#pragma once

#include <string>

#include "simhost/host.h"

namespace simhost {

std::string TraceEvent(const EventRecord& event);
std::string TraceSound(const SoundRecord& sound);
std::string TraceProbe(double time_s, const std::string& name, const std::string& value);
std::string TraceExpectation(double time_s, int line, const std::string& what, bool ok, const std::string& actual);

// Emits everything the host recorded since the last call, in time order.
class TraceCursor {
 public:
  template <typename Sink>
  void Flush(const Host& host, Sink&& sink) {
    const auto& events = host.Events();
    const auto& sounds = host.Sounds();
    while (events_ < events.size() || sounds_ < sounds.size()) {
      const bool take_event = sounds_ >= sounds.size() ||
                              (events_ < events.size() && events[events_].time_s <= sounds[sounds_].time_s);
      sink(take_event ? TraceEvent(events[events_++]) : TraceSound(sounds[sounds_++]));
    }
  }

 private:
  std::size_t events_ = 0;
  std::size_t sounds_ = 0;
};

} // namespace simhost
