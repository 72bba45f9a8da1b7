/*
 * Helpers that let a test act as the client of a server process: start it, talk to it over
 * loopback and judge the pictures it sends. Http and WebSocket both open their socket through
 * Connect; Http makes a whole exchange in one call, while WebSocket keeps unread bytes in in_
 * between calls and cuts frames out of them. Program does the same with a child's output in
 * pending_, cutting out lines. PNG bytes become cairo surfaces for Compare, and OnPanel and
 * AreaOnPanel work out which rectangle of the window belongs to a gauge.
 */
#include "tests/serve/web_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/layout.h"

namespace webtest {
namespace {

// The time ~Program leaves a child after SIGTERM before it sends SIGKILL.
constexpr auto kEndGrace = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(20);

// Returns a connected socket that the caller must close; on failure it closes the socket itself
// and throws.
int Connect(int port, std::chrono::seconds timeout) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  // The limit holds for each single send or recv, not for the exchange as a whole, so a peer that
  // keeps sending can take longer in total.
  timeval tv{.tv_sec = static_cast<time_t>(timeout.count()), .tv_usec = 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    throw std::runtime_error("nothing listens on port " + std::to_string(port));
  }
  return fd;
}

// Read position for cairo's stream callback. It only refers to the string, which must outlive the
// reader.
struct PngReader {
  const std::string& bytes;
  std::size_t at = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  // `at` never passes the size, so this subtraction cannot wrap, whereas at + length could. A
  // short input is reported as an error rather than partly copied.
  if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// Cairo reports failure through the surface's status and not with a null pointer, so each new
// surface passes through here. Ownership goes on to the caller on success; a failed surface is
// released before the throw.
cairo_surface_t* Checked(cairo_surface_t* s, const std::string& what) {
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error(what + " is not a PNG picture");
  }
  return s;
}

} // namespace

HttpAnswer Http(int port, const std::string& method, const std::string& path, const std::string& body,
                const std::vector<std::string>& headers, std::chrono::seconds timeout,
                const std::optional<std::string>& raw) {
  const int fd = Connect(port, timeout);
  std::string request;
  // Raw bytes go out untouched, so a test can send malformed requests; method and path then serve
  // only the error text.
  if (raw) {
    request = *raw;
  } else {
    request =
        method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n";
    for (const std::string& h : headers) request += h + "\r\n";
    // A POST without a body still states Content-Length: 0, so the server need not guess whether a
    // body follows.
    if (!body.empty() || method == "POST") {
      request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    }
    request += "\r\n" + body;
  }
  for (std::size_t sent = 0; sent < request.size();) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the test process. A failed send only stops the sending, since the peer may already have
    // answered, and that answer is still read below.
    const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string all;
  char buffer[16384];
  for (;;) {
    // A body of a stated length is complete without waiting for the peer to close.
    if (const std::size_t end = all.find("\r\n\r\n"); end != std::string::npos) {
      std::string head = all.substr(0, end);
      // Header names are case-insensitive, so the search runs on a lower-case copy.
      std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
      if (const std::size_t at = head.find("content-length:"); at != std::string::npos) {
        // 15 is the length of "content-length:", and strtoul skips the blank after it. With the
        // headers ending at 100 and a length of 20, the answer is complete at 124 bytes, the 4
        // being the blank line's separator.
        const std::size_t length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
        if (all.size() >= end + 4 + length) break;
      }
    }
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0) {
      ::close(fd);
      throw std::runtime_error("no answer to " + method + " " + path + " within " + std::to_string(timeout.count()) +
                               " s");
    }
    // The peer closed: this ends answers that state no length, chunked ones among them.
    if (n == 0) break;
    all.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  HttpAnswer a;
  const std::size_t end = all.find("\r\n\r\n");
  // Without a blank line `end` is npos, so everything received counts as headers and the body
  // stays empty.
  a.headers = all.substr(0, end);
  a.body = end == std::string::npos ? "" : all.substr(end + 4);
  // The code starts at index 9, after "HTTP/1.1 ". Any other beginning leaves the status at 0.
  if (all.starts_with("HTTP/1.")) a.status = std::atoi(all.c_str() + 9);
  // A chunked body (the browser's driver may send one) joined again.
  std::string lower = a.headers;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.find("transfer-encoding: chunked") != std::string::npos) {
    std::string joined;
    std::size_t at = 0;
    while (at < a.body.size()) {
      const std::size_t line = a.body.find("\r\n", at);
      if (line == std::string::npos) break;
      // Sizes are hexadecimal and strtoul stops at the line's end. For "5\r\nhello\r\n0\r\n", line
      // is 1 and size 5, so `at` moves to 1 + 2 + 5 + 2 = 10, where the size 0 ends the loop.
      const std::size_t size = std::strtoul(a.body.c_str() + at, nullptr, 16);
      if (size == 0) break;
      joined += a.body.substr(line + 2, size);
      at = line + 2 + size + 2;
    }
    a.body = joined;
  }
  return a;
}

WebSocket::WebSocket(int port, const std::string& path) : fd_(Connect(port, std::chrono::seconds(10))) {
  const std::string hello = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                            "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  ::send(fd_, hello.data(), hello.size(), MSG_NOSIGNAL);
}

WebSocket::~WebSocket() { Close(); }

// May be called repeatedly: fd_ becomes -1, so the destructor does not close a descriptor number
// that has since been reused.
void WebSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Appends whatever one recv yields to in_, which may be part of a frame or several. False means
// timeout, error, a closed peer or a closed socket alike.
bool WebSocket::Fill(std::chrono::milliseconds within) {
  pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
  if (fd_ < 0 || ::poll(&p, 1, static_cast<int>(within.count())) <= 0) return false;
  char buffer[65536];
  const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
  if (n <= 0) return false;
  in_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

std::optional<WebSocket::Message> WebSocket::Receive(std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  // Clamped at zero because a negative timeout makes poll wait forever. With zero left, Fill still
  // takes bytes that have already arrived.
  const auto left = [&] {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()));
  };
  while (status_ == 0) {
    if (const std::size_t end = in_.find("\r\n\r\n"); end != std::string::npos) {
      status_ = std::atoi(in_.c_str() + 9);
      // Only the handshake answer is removed; frames that came in the same read stay in in_ for
      // the loop below.
      in_.erase(0, end + 4);
      if (status_ != 101) return std::nullopt;
    } else if (!Fill(left())) {
      return std::nullopt;
    }
  }
  // Frames from a server are not masked; a message may come in several (continuation frames).
  Message m;
  for (;;) {
    // `at` is where the payload starts: 2 for lengths up to 125, 4 when the marker 126 announces a
    // 16-bit length, 10 when 127 announces a 64-bit one. Bytes 0x01 0x00 after a 126 give 256, so
    // the frame needs 260 bytes in in_.
    std::size_t at = 2;
    bool complete = in_.size() >= 2;
    uint64_t length = 0;
    if (complete) {
      length = static_cast<unsigned char>(in_[1]) & 0x7F;
      if (length == 126) {
        complete = in_.size() >= 4;
        if (complete) length = (static_cast<unsigned char>(in_[2]) << 8) | static_cast<unsigned char>(in_[3]);
        at = 4;
      } else if (length == 127) {
        complete = in_.size() >= 10;
        length = 0;
        for (int i = 0; complete && i < 8; ++i) length = (length << 8) | static_cast<unsigned char>(in_[2 + i]);
        at = 10;
      }
      complete = complete && in_.size() >= at + length;
    }
    // Nothing has been removed from in_ yet, so after more bytes arrive the same header is simply
    // parsed again.
    if (!complete) {
      if (!Fill(left())) return std::nullopt;
      continue;
    }
    const auto first = static_cast<unsigned char>(in_[0]);
    const int opcode = first & 0x0F;
    // Continuation frames have opcode 0 and leave the kind set by the message's first frame.
    if (opcode == 1 || opcode == 2) m.binary = opcode == 2;
    // Control frames may come between the pieces of a message, so their payload must be dropped
    // and not joined to it.
    const bool control = (opcode & 0x08) != 0;
    if (!control) m.bytes += in_.substr(at, length);
    in_.erase(0, at + length);
    if (opcode == 8) return std::nullopt; // closed
    // The top bit marks the last piece of a message; until it is seen, the loop keeps collecting.
    if (!control && (first & 0x80) != 0) return m;
  }
}

void WebSocket::SendText(const std::string& text) {
  // Frames from a client are masked; this mask is as good as any.
  const unsigned char mask[4] = {0x12, 0x34, 0x56, 0x78};
  std::string frame;
  // 0x81 is the final-frame bit with opcode 1, a whole text message in one frame.
  frame.push_back(static_cast<char>(0x81));
  if (text.size() < 126) {
    // 0x80 in the second byte announces the mask. A text of 300 bytes is sent as length 126
    // followed by 0x01 0x2C, high byte first.
    frame.push_back(static_cast<char>(0x80 | text.size()));
  } else {
    frame.push_back(static_cast<char>(0x80 | 126));
    frame.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
    frame.push_back(static_cast<char>(text.size() & 0xFF));
  }
  frame.append(reinterpret_cast<const char*>(mask), 4);
  for (std::size_t i = 0; i < text.size(); ++i) frame.push_back(static_cast<char>(text[i] ^ mask[i % 4]));
  ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL);
}

// Forks and runs argv[0], which must be a path since execv does not search PATH. If it cannot be
// run, the child exits with 127, which Wait then returns.
Program::Program(const std::vector<std::string>& argv) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("no pipe");
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipe_fds[1], STDOUT_FILENO);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    std::vector<char*> args;
    // The pointers refer to argv's own strings, which stay alive in the child until execv replaces
    // it; the list must end with a null.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  // The parent has closed its copy of the write end, otherwise reads would never see the end of
  // the output.
  out_ = pipe_fds[0];
}

Program::~Program() {
  // pid_ is -1 once Wait has reaped the child, so no signal goes to a process id that may belong
  // to another program by now.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    if (Wait(std::chrono::duration_cast<std::chrono::milliseconds>(kEndGrace)) == -1) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  if (out_ >= 0) ::close(out_);
}

std::optional<std::string> Program::Line(std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  for (;;) {
    if (const std::size_t nl = pending_.find('\n'); nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      // Bytes after the newline stay for the next call, since one read may bring several lines.
      pending_.erase(0, nl + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{.fd = out_, .events = POLLIN, .revents = 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

int Program::Wait(std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  while (pid_ > 0) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // A child ended by a signal gives 128 plus its number, as in a shell: 143 for SIGTERM.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() > until) return -1;
    std::this_thread::sleep_for(kPollStep);
  }
  return -1;
}

std::filesystem::path OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string rest = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t at = 0;
  while (at <= rest.size()) {
    // The last entry has no colon after it, so npos is cut to the string's end; `at` then passes
    // the size and the loop ends.
    const std::size_t colon = std::min(rest.find(':', at), rest.size());
    const std::filesystem::path candidate = std::filesystem::path(rest.substr(at, colon - at)) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    at = colon + 1;
  }
  return {};
}

// The port in the address stays 0, which makes bind choose an unused one; getsockname reads it
// back. Closing the socket frees it again, so the caller should use it soon.
int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

std::string Base64Decode(const std::string& text) {
  std::string out;
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    int v = -1;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '+')
      v = 62;
    else if (c == '/')
      v = 63;
    if (v < 0) continue;
    // Each character adds 6 bits, and a byte leaves once 8 are there. "TW" is 19 and 22, giving
    // 1238 in 12 bits; shifted right by 4 that is 77, 'M', with 4 bits kept. Padding and line
    // breaks are skipped above.
    bits = (bits << 6) | static_cast<uint32_t>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return out;
}

std::filesystem::path DefaultPanel() {
  return std::filesystem::path(MIRL_SOURCE_DIR) / "data/panels/default/panel.cfg";
}

cairo_surface_t* PictureFromPng(const std::string& png) {
  // The reader can live on the stack because cairo reads the whole stream before it returns.
  PngReader r{png};
  return Checked(cairo_image_surface_create_from_png_stream(ReadPng, &r), "the bytes");
}

cairo_surface_t* PictureFromFile(const std::filesystem::path& file) {
  return Checked(cairo_image_surface_create_from_png(file.c_str()), file.string());
}

// Where a gauge's mouse area, or a design rectangle of it, lands in its window.
PanelPoint OnPanel(const std::string& gauge, int x, int y, int w, int h) {
  simhost::Host host;
  const simhost::Panel panel = simhost::ReadPanel(DefaultPanel(), simhost::GaugeNames(host));
  for (const simhost::PanelWindow& window : panel.windows) {
    for (const simhost::GaugePlacement& p : window.gauges) {
      if (p.name != gauge) continue;
      const auto size_of = [&](int32_t id) { return host.BitmapSize(id); };
      const auto design = simhost::render::DesignSize(*host.FindGauge(gauge), size_of, p.w, p.h);
      const auto scale = simhost::render::GaugeScale(design, p.w, p.h);
      // The placement is already in window units, so only the design rectangle is scaled: with p.x
      // 100, x 40 and a scale of 0.5 the result is 120.
      return {p.x + x * scale.x, p.y + y * scale.y, w * scale.x, h * scale.y};
    }
  }
  throw std::runtime_error("the default panel has no gauge " + gauge);
}
PanelPoint AreaOnPanel(const std::string& gauge, const std::string& area) {
  simhost::Host host;
  // The gauge is placed on this host before its area is looked up; OnPanel uses a host of its own.
  host.Place({{.name = gauge}});
  const mirl::MouseAreaRow& a = host.Area(gauge, area);
  return OnPanel(gauge, a.x, a.y, a.w, a.h);
}

Difference Compare(cairo_surface_t* a, cairo_surface_t* b, int x, int y, int w, int h, int tolerance) {
  Difference d;
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  // The rectangle is clipped to both pictures, and negative starts to 0 below: x -5 and w 20
  // compare columns 0 to 14. With no overlap both counts stay 0, so a caller should look at
  // `compared` too.
  const int right = std::min({x + w, cairo_image_surface_get_width(a), cairo_image_surface_get_width(b)});
  const int bottom = std::min({y + h, cairo_image_surface_get_height(a), cairo_image_surface_get_height(b)});
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
  for (int row = std::max(y, 0); row < bottom; ++row) {
    for (int col = std::max(x, 0); col < right; ++col) {
      // Each picture is walked with its own stride, since rows may be padded differently; a pixel
      // takes 4 bytes.
      const unsigned char* ca = pa + static_cast<std::ptrdiff_t>(row) * sa + col * 4;
      const unsigned char* cb = pb + static_cast<std::ptrdiff_t>(row) * sb + col * 4;
      ++d.compared;
      for (int channel = 0; channel < 3; ++channel) { // blue, green, red; alpha is always opaque here
        if (std::abs(ca[channel] - cb[channel]) > tolerance) {
          ++d.differing;
          // Leaving at the first channel that differs counts a pixel once.
          break;
        }
      }
    }
  }
  return d;
}

} // namespace webtest
