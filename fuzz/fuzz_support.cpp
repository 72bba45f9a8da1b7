/*
 * Keeps one simulated cockpit for the fuzz targets and turns fuzzer bytes into numbers, text and
 * clicks for it. Cockpit builds the host on its first call and records the gauges, folder text and
 * small offsets it starts with. Restart writes those back between inputs, so it relies on Cockpit
 * having run first. Frames and Clicks then drive the placed gauges.
 */
#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include "host/catalogue.h"
#include "host/fsuipc_offsets.h"
#include "simhost/panel.h"

namespace fuzzing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Several entries sit just outside an integer range: 2147483648 is one above the int32_t maximum,
// -2147483649 one below its minimum, and 9.3e18 is beyond int64_t.
constexpr double kHostileValues[] = {
    std::numeric_limits<double>::quiet_NaN(),
    kInf,
    -kInf,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::denorm_min(),
    0.0,
    -0.0,
    2147483648.0,
    -2147483649.0,
    4294967296.0,
    1e300,
    -1e300,
    9.3e18,
    -9.3e18,
    65536.0,
    -1.0,
    1.0,
};
constexpr std::size_t kHostileCount = std::size(kHostileValues);

struct Offset {
  host::Offset offset;
  uint64_t initial;
};

std::unique_ptr<simhost::Host> cockpit;
std::vector<simhost::GaugePlacement> gauges;
std::string folder_text;
std::vector<std::pair<uint32_t, uint64_t>> small_offsets; // offset, value at start

} // namespace

// The first byte picks the source: below 18 a table entry, up to 127 a signed byte scaled by pick
// - 18, otherwise eight raw bytes taken as a double's bits, which can be a NaN. Pick 20 followed
// by 0xFF gives -1 * 2 = -2.
double Bytes::Hostile() {
  const uint8_t pick = Byte();
  if (pick < kHostileCount) return kHostileValues[pick];
  if (pick < 128) return static_cast<double>(static_cast<int8_t>(Byte())) * (pick - kHostileCount);
  const uint64_t bits = Unsigned(8);
  double v = 0.0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// A zero byte ends the text and is used up, so the result holds no NUL and the next read starts
// after it.
std::string Bytes::Text(std::size_t most) {
  std::string text;
  while (text.size() < most && !Empty()) {
    const uint8_t c = Byte();
    if (c == 0) break;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

std::vector<uint8_t> Bytes::Take(std::size_t most) {
  std::vector<uint8_t> out;
  while (out.size() < most && !Empty()) out.push_back(Byte());
  return out;
}

// Empty until Cockpit has been called.
const std::vector<simhost::GaugePlacement>& DefaultGauges() { return gauges; }

// Only the first call builds anything; later calls return the same host and ignore `flight_model`.
simhost::Host& Cockpit(bool flight_model) {
  if (cockpit) return *cockpit;
  simhost::HostOptions options;
  options.navigation_data = simhost::DefaultNavigationData();
  options.flight_model = flight_model;
  cockpit = std::make_unique<simhost::Host>(options);
  const auto panel =
      simhost::ReadPanel(std::string(MIRL_DATA_DIR) + "/panels/default/panel.cfg", simhost::GaugeNames(*cockpit));
  gauges = panel.Gauges();
  folder_text = cockpit->Fsuipc().Text(host::Number(host::Offset::SimulatorFolder),
                                       host::OffsetSize(host::Offset::SimulatorFolder));
// Runs before the gauges are placed, so the saved values are those the host starts with, not what
// a frame left. Larger offsets don't fit the uint64_t and are restored one by one in Restart.
#define FSUIPC_OFFSET(offset, name, size, meaning)               \
  if ((size) <= 8)                                               \
    small_offsets.emplace_back(host::Number(host::Offset::name), \
                               cockpit->Fsuipc().Unsigned(host::Number(host::Offset::name), (size)));
#include "host/fsuipc_offsets.def"
#undef FSUIPC_OFFSET
  cockpit->Place(gauges);
  cockpit->Advance(1.0);
  cockpit->ForgetRecords();
  // Unloaded at exit while what the first frames made (the drawing objects' registry) is still
  // there: handlers registered later run sooner.
  std::atexit([] { cockpit.reset(); });
  return *cockpit;
}

// Gauges that stay placed are not reloaded, so what they hold internally carries over to the next
// input.
void Restart(simhost::Host& h) {
  h.StopRamps();
  auto& f = h.Fsuipc();
  f.SetTamper(nullptr);
  f.SetAnswer(1);
  f.SetPresent(true);
  for (const auto& [offset, value] : small_offsets)
    f.SetUnsigned(offset, value, host::OffsetSize(static_cast<host::Offset>(offset)));
  f.SetText(host::Number(host::Offset::SimulatorFolder), folder_text, host::OffsetSize(host::Offset::SimulatorFolder));
  const std::vector<uint8_t> zeros(host::OffsetSize(host::Offset::TrafficSlots), 0);
  f.SetBytes(host::Number(host::Offset::TrafficSlots), zeros.data(), zeros.size());
  f.SetText(host::Number(host::Offset::FlightNumber), "", host::OffsetSize(host::Offset::FlightNumber));
  for (const host::VarInfo& v : host::kVariables) {
    if (v.kind == host::VarKind::Text)
      h.SetText(v.var, v.initial_text);
    else
      h.Set(v.var, v.initial);
  }
  h.Gps().SetPlan({});
  // Only the number of gauges is compared, which catches a run that left some unloaded.
  if (h.PlacedGauges().size() != gauges.size()) {
    h.Unload();
    h.Place(gauges);
  }
  h.ForgetRecords();
}

void Frames(simhost::Host& h, int count) {
  for (int i = 0; i < count; ++i) h.RunFrame();
  h.ForgetRecords();
}

// Each round takes three bytes, for gauge, area and button, before anything is checked, so a
// skipped pick uses as much input as a click but runs no frame.
void Clicks(simhost::Host& h, Bytes& bytes, int count) {
  const std::vector<std::string> placed = h.PlacedGauges();
  if (placed.empty()) return;
  for (int i = 0; i < count && !bytes.Empty(); ++i) {
    const mirl::GaugeRow* g = h.FindGauge(placed[bytes.Byte() % placed.size()]);
    const uint8_t which = bytes.Byte();
    const simhost::Button button = bytes.Byte() & 1 ? simhost::Button::Right : simhost::Button::Left;
    // The count test also keeps the remainder below from dividing by zero.
    if (g == nullptr || g->mouse_area_count <= 0) continue;
    const mirl::MouseAreaRow& a = g->mouse_areas[which % g->mouse_area_count];
    if (a.kind != mirl::MouseAreaKind::Child || a.name == nullptr) continue;
    try {
      h.Click(g->name, a.name, button);
    } catch (const simhost::Error&) {
      // an area the host will not click (one that takes no such button): not the module's fault
    }
    h.RunFrame();
  }
  h.ForgetRecords();
}

} // namespace fuzzing
