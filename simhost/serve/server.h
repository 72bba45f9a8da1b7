// `mirl-sim serve`: the panel live in web browsers. The host runs in real time, as in `mirl-sim run`,
// and an HTTP server (Boost.Beast) gives
//   GET /            the list of the panel's windows (simhost/serve/page.h)
//   GET /windows     the same list as JSON: index, title, section, width, height
//   GET /window/N    window N, live, scaled to the browser's window
//   GET /socket/N    window N's WebSocket: frames out (simhost/serve/frames.h), the page's pointer
//                    and keys in, as JSON text messages:
//                      {"type":"down","x":120,"y":40,"button":"left"|"right"}  window pixels
//                      {"type":"up"}        the pointer let go (ends a held knob half)
//                      {"type":"key","down":true,"code":"KeyP","shift":false,"ctrl":false,"alt":false,"repeat":false}
//                      {"type":"release"}   the page lost the focus: its keys and pointer let go
//                    and answers each press with {"area":"speed knob up"} ("" for none).
// Nothing else: every other address is a 404, every other method a 405, a malformed request a 400.
// A window is drawn only while a page shows it, and a frame goes out only when its pixels changed:
// the rectangles that did, once per host frame at most. A page whose connection cannot keep up
// misses frames and gets the whole picture when it can take one again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace simhost {
class Host;
}

namespace simhost::serve {

struct ServeRequest {
  std::filesystem::path panel;
  std::filesystem::path scenario;    // run first, as fast as it goes; then the host runs in real time
  std::filesystem::path flight_plan; // the GPS flight plan (simhost/gps_data.h); empty: none
  std::string listen = "127.0.0.1";
  uint16_t port = 8080; // 0: a free port, which Server::Port tells
  double light_level = 1.0;
  double run_for_s = 0.0; // real seconds to serve; 0: until interrupted
};

struct ServeStats {
  uint64_t frames = 0;         // host frames run since serving began
  uint64_t messages_sent = 0;  // frame messages written to pages
  uint64_t bytes_sent = 0;     // their bytes
  uint64_t pictures_drawn = 0; // windows drawn for pages
  int viewers = 0;             // pages connected now
};

class Server {
 public:
  // Loads the module and the panel, runs the scenario and listens; throws Error when it cannot.
  Server(const ServeRequest& request, std::ostream& err);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  uint16_t Port() const;
  std::string Url() const; // "http://127.0.0.1:8080/"
  // Serves in real time until interrupted (SIGINT, SIGTERM), run_for_s has passed or Stop is called.
  void Run();
  // Ends Run from any thread.
  void Stop();
  // For benchmarks, without the clock: lets pending connections in, runs one host frame, pushes the
  // frames and waits until they are written.
  void Step();
  ServeStats Stats() const;
  // The cockpit, for tests and benchmarks that Step: not while Run runs on another thread.
  const Host& Cockpit() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The command: prints the address on `out`, serves, and returns 0, or 2 when it cannot serve.
int ServePanel(const ServeRequest& request, std::ostream& out, std::ostream& err);

} // namespace simhost::serve
