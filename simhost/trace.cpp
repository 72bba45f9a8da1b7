#include "simhost/trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <span>

namespace simhost {

namespace {

// Bytes that are not UTF-8 (a scenario file in another code page, a damaged one) come out as U+FFFD
// rather than stopping the trace.
std::string Dump(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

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

// Cockpit texts are in the Windows code page (the degree sign is byte 0xB0); its upper half is
// Latin-1, written here as UTF-8.
std::string CodePageToUtf8(const std::string& value) {
  std::string utf8;
  for (const char ch : value) {
    const auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      utf8 += ch;
    } else {
      utf8 += static_cast<char>(0xC0 | (b >> 6));
      utf8 += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return utf8;
}

} // namespace

std::string TraceEvent(const EventRecord& event) {
  const auto* info = host::FindEvent(event.number);
  nlohmann::ordered_json j{{"t", Millis(event.time_s)},
                           {"kind", "event"},
                           {"name", info ? info->name : "unknown"},
                           {"number", event.number},
                           {"value", event.value}};
  return Dump(j);
}

std::string TraceSound(const SoundRecord& sound) {
  nlohmann::ordered_json j{{"t", Millis(sound.time_s)}, {"kind", "sound"}, {"op", OpName(sound.op)},
                           {"name", sound.name},        {"file", sound.file}, {"ok", sound.ok}};
  if (sound.op == SoundOp::Volume) j["volume"] = sound.volume;
  return Dump(j);
}

std::string TraceProbe(double time_s, const std::string& name, const std::string& value) {
  nlohmann::ordered_json j{{"t", Millis(time_s)}, {"kind", "probe"}, {"name", name}, {"value", CodePageToUtf8(value)}};
  return Dump(j);
}

std::string TraceExpectation(double time_s, int line, const std::string& what, bool ok, const std::string& actual) {
  // `what` is the scenario's own text (UTF-8, or whatever bytes the file holds); `actual` what the
  // cockpit shows.
  nlohmann::ordered_json j{{"t", Millis(time_s)}, {"kind", "expect"}, {"line", line},
                           {"what", what},        {"ok", ok},         {"actual", CodePageToUtf8(actual)}};
  return Dump(j);
}

std::string TraceSetting(const SettingWrite& write) {
  nlohmann::ordered_json j{{"t", Millis(write.time_s)}, {"kind", "setting"}, {"key", write.key}, {"value", write.value}};
  return Dump(j);
}

// The commonest line by far, a few for every frame: written out directly, as the JSON library would
// write it, which costs a fiftieth of building it as a document first.
std::string TraceFsuipc(const FsuipcTransaction& t) {
  std::string line = R"({"t":)";
  line.reserve(96 + 32 * (t.reads.size() + t.writes.size()));
  line += Dump(Millis(t.time_s)); // the library's own digits for a number
  line += R"(,"kind":"fsuipc","reads":)";
  const auto records = [&line](std::span<const FsuipcRecord> list) {
    line += '[';
    char record[64];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int n = std::snprintf(record, sizeof record, R"(%s{"offset":"0x%04X","size":%d})", i > 0 ? "," : "",
                                  static_cast<unsigned>(list[i].first), static_cast<int>(list[i].second));
      line.append(record, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof record) - 1)));
    }
    line += ']';
  };
  records(t.reads);
  line += R"(,"writes":)";
  records(t.writes);
  line += R"(,"answer":)";
  line += std::to_string(static_cast<long long>(t.answer));
  line += t.answer == 1 ? R"(,"ok":true})" : R"(,"ok":false})";
  return line;
}

} // namespace simhost
