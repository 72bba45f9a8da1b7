// What the web tests need besides the server: programs started and stopped (the server, the
// browser's driver), plain HTTP/1.1 requests over loopback, and PNG bytes as pictures.
#pragma once

#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace webtest {

struct HttpAnswer {
  int status = 0;
  std::string headers; // the status line and the headers, as received
  std::string body;
};

// One request on a fresh connection to 127.0.0.1:port ("Connection: close"), read to its end.
// `raw` sends these bytes instead of a request made from the rest. Throws std::runtime_error when
// nothing answers within the timeout.
HttpAnswer Http(int port, const std::string& method, const std::string& path, const std::string& body = "",
                const std::vector<std::string>& headers = {}, std::chrono::seconds timeout = std::chrono::seconds(60),
                const std::optional<std::string>& raw = std::nullopt);

// A WebSocket client on a fresh connection to 127.0.0.1:port, as a page opens one: the handshake
// is sent at once and its answer read by the first Receive, so a server driven step by step on the
// same thread can answer in between.
class WebSocket {
 public:
  WebSocket(int port, const std::string& path);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  struct Message {
    bool binary = false;
    std::string bytes;
  };
  // The next whole message, or nullopt when none is complete within the time.
  std::optional<Message> Receive(std::chrono::milliseconds within);
  void SendText(const std::string& text);
  // The handshake's status: 101 once accepted; 0 until its answer has come.
  int Status() const { return status_; }
  void Close();

 private:
  bool Fill(std::chrono::milliseconds within);
  int fd_ = -1;
  int status_ = 0;
  std::string in_;
};

// A program running beside the test, its standard output read line by line; ended (SIGTERM, then
// SIGKILL) when the object goes.
class Program {
 public:
  explicit Program(const std::vector<std::string>& argv);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  // The next line of its output, or nullopt when none comes within the time or it ended.
  std::optional<std::string> Line(std::chrono::milliseconds within);
  // Waits for it to end by itself; its exit status, or -1 when it does not end within the time.
  int Wait(std::chrono::milliseconds within);

 private:
  int pid_ = -1;
  int out_ = -1;
  std::string pending_;
};

// A program found on PATH, or empty.
std::filesystem::path OnPath(const std::string& name);
// A TCP port on loopback nobody listens on just now.
int FreePort();

std::string Base64Decode(const std::string& text);
// A picture from PNG bytes; the caller destroys it. Throws when the bytes are not a PNG.
cairo_surface_t* PictureFromPng(const std::string& png);
cairo_surface_t* PictureFromFile(const std::filesystem::path& file);

// The default panel of data/panels.
std::filesystem::path DefaultPanel();
// Where a design rectangle of a gauge, or one of its mouse areas, lands in its window of the default panel.
struct PanelPoint {
  double x, y, w, h;
};
PanelPoint OnPanel(const std::string& gauge, int x, int y, int w, int h);
PanelPoint AreaOnPanel(const std::string& gauge, const std::string& area);

// Pixels of the rectangle (of both pictures) that differ by more than `tolerance` in any channel.
struct Difference {
  long differing = 0, compared = 0;
};
Difference Compare(cairo_surface_t* a, cairo_surface_t* b, int x, int y, int w, int h, int tolerance = 0);

} // namespace webtest
