#include "simhost/trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace simhost {
namespace {

// Times to the millisecond keep traces of the same run identical to the digit.
double Millis(double t) { return std::round(t * 1000.0) / 1000.0; }

const char* OpName(SoundOp op) {
  switch (op) {
    case SoundOp::Load: return "load";
    case SoundOp::Play: return "play";
    case SoundOp::Volume: return "volume";
    case SoundOp::Release: return "release";
  }
  return "?";
}

} // namespace

std::string TraceEvent(const EventRecord& event) {
  const auto* info = host::FindEvent(event.number);
  nlohmann::ordered_json j{{"t", Millis(event.time_s)},
                           {"kind", "event"},
                           {"name", info ? info->name : "unknown"},
                           {"number", event.number},
                           {"value", event.value}};
  return j.dump();
}

std::string TraceSound(const SoundRecord& sound) {
  nlohmann::ordered_json j{{"t", Millis(sound.time_s)}, {"kind", "sound"}, {"op", OpName(sound.op)},
                           {"name", sound.name},        {"file", sound.file}, {"ok", sound.ok}};
  if (sound.op == SoundOp::Volume) j["volume"] = sound.volume;
  return j.dump();
}

std::string TraceProbe(double time_s, const std::string& name, const std::string& value) {
  nlohmann::ordered_json j{{"t", Millis(time_s)}, {"kind", "probe"}, {"name", name}, {"value", value}};
  return j.dump();
}

std::string TraceExpectation(double time_s, int line, const std::string& what, bool ok, const std::string& actual) {
  nlohmann::ordered_json j{{"t", Millis(time_s)}, {"kind", "expect"}, {"line", line},
                           {"what", what},       {"ok", ok},          {"actual", actual}};
  return j.dump();
}

} // namespace simhost
