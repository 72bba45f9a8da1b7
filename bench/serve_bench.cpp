// What `mirl-sim serve` costs per host frame with pages connected, and what it sends them, in
// cruise (data/scenarios/cruise.scn) on the default panel. Each page is a WebSocket client that
// reads and drops what comes, on a thread of its own, so the CPU time is the server's thread alone:
// the host frame, the window drawn, compared with the last picture, the changed rectangles encoded
// as PNG and written to every page. No page: the host frame alone, which nothing is drawn for.
//   bash bench/serve_cost.sh [build/bin/mirl-serve-bench]
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "simhost/serve/server.h"
#include "tests/serve/web_support.h"

namespace {

using namespace std::chrono_literals;

constexpr double kFramesPerSecond = 18.0; // the host's default frame period
constexpr int kSettleFrames = 36;         // the pages connected and the first whole pictures sent
constexpr int kMeasuredFrames = 360;      // twenty seconds of cruise

void ServeCruise(benchmark::State& state) {
  const auto window = static_cast<int>(state.range(0));
  const auto pages = static_cast<int>(state.range(1));
  simhost::serve::ServeRequest request;
  request.panel = webtest::DefaultPanel();
  request.scenario = std::filesystem::path(MIRL_SOURCE_DIR) / "data/scenarios/cruise.scn";
  request.port = 0;
  std::ostringstream err;
  simhost::serve::Server server(request, err);
  std::vector<std::unique_ptr<webtest::WebSocket>> sockets;
  for (int i = 0; i < pages; ++i)
    sockets.push_back(std::make_unique<webtest::WebSocket>(server.Port(), "/socket/" + std::to_string(window)));
  std::atomic<bool> done{false};
  std::thread readers([&] {
    while (!done) {
      for (auto& s : sockets) s->Receive(1ms);
      if (sockets.empty()) std::this_thread::sleep_for(1ms);
    }
  });
  for (int i = 0; i < kSettleFrames; ++i) server.Step();
  const simhost::serve::ServeStats before = server.Stats();
  for (auto _ : state) server.Step();
  const simhost::serve::ServeStats after = server.Stats();
  done = true;
  readers.join();
  const double seconds = static_cast<double>(state.iterations()) / kFramesPerSecond;
  const double per_page = pages > 0 ? 1.0 / pages : 0.0;
  state.counters["pages"] = after.viewers;
  state.counters["page_bytes_per_s"] = static_cast<double>(after.bytes_sent - before.bytes_sent) * per_page / seconds;
  state.counters["page_frames_per_s"] =
      static_cast<double>(after.messages_sent - before.messages_sent) * per_page / seconds;
}
BENCHMARK(ServeCruise)
    ->ArgNames({"window", "pages"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
