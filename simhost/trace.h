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

std::string TraceSetting(const SettingWrite& write);
std::string TraceFsuipc(const FsuipcTransaction& transaction);

// Emits everything the host recorded since the last call, in the order it happened.
class TraceCursor {
 public:
  template <typename Sink>
  void Flush(const Host& host, Sink&& sink) {
    const auto& journal = host.Journal();
    for (; next_ < journal.size(); ++next_) {
      const JournalEntry& e = journal[next_];
      switch (e.kind) {
        case RecordKind::Event: sink(TraceEvent(host.Events()[e.index])); break;
        case RecordKind::Sound: sink(TraceSound(host.Sounds()[e.index])); break;
        case RecordKind::Setting: sink(TraceSetting(host.SettingWrites()[e.index])); break;
        case RecordKind::Fsuipc: sink(TraceFsuipc(host.Fsuipc().Transactions()[e.index])); break;
      }
    }
  }
  // After the host forgot its records: the next record is its first.
  void Restart() { next_ = 0; }

 private:
  std::size_t next_ = 0;
};

} // namespace simhost
