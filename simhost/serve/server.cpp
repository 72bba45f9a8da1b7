/*
 * Runs the simulated cockpit and serves its windows to browsers over HTTP and WebSockets.
 * Server::Impl accepts sockets and drives the clock; a Connection answers page requests and, for
 * /socket/N, hands its socket to a Viewer. Each turn runs host frames, then Core redraws the
 * watched windows and offers the changes to their viewers, while messages from pages go through
 * Core::Input to the host. Host, feeds and viewers are shared without locks, because their
 * handlers run on the one thread that calls Run or Step. A Server listens once constructed, but
 * answers only while one of those two runs.
 */
#include "simhost/serve/server.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility> // before Asio 1.74, which uses std::exchange without including it
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include "simhost/gps_data.h"
#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/gdi_text.h"
#include "simhost/render/panel_render.h"
#include "simhost/scenario.h"
#include "simhost/serve/dom_keys.h"
#include "simhost/serve/frames.h"
#include "simhost/serve/page.h"
#include "simhost/window/keys.h"
#include "simhost/window/mcdu_keys.h"

namespace simhost::serve {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kExitUnusable = 2;
constexpr int kMaxFramesPerTurn = 8; // a stalled server catches up this far, then lets time slip
constexpr std::size_t kHeaderLimitBytes = 8 * 1024;
constexpr std::size_t kBodyLimitBytes = 1024; // the pages send no bodies
constexpr std::size_t kClientMessageLimitBytes = 1024;
constexpr std::size_t kMaxQueuedTexts = 16; // answers a page does not read are dropped beyond this
constexpr int kMaxConnections = 64;         // HTTP connections at once
constexpr std::size_t kMaxViewers = 64;     // pages showing a window at once
constexpr auto kRequestTimeout = std::chrono::seconds(30);
constexpr auto kSocketIdleTimeout = std::chrono::seconds(20); // pings at half of it; a vanished page goes then
constexpr double kRepeatDelayS = 0.4;                         // a held knob half turns again after this
constexpr double kRepeatPeriodS = 0.1;                        // and then this often
// Presses farther out than this are refused before the hit test sees them.
constexpr double kMaxCoordinate = 1e5;
constexpr auto kStepWriteWait = std::chrono::milliseconds(1);
// With the wait above, Step gives slow pages about 2 s at most: 2000 rounds of up to 1 ms.
constexpr int kStepWriteRounds = 2000;

// Viewer and Core refer to each other: a viewer passes its input to the core, and the core keeps
// the list of viewers.
class Core;

// One page's WebSocket: frames out, pointer and keys in.
class Viewer : public std::enable_shared_from_this<Viewer> {
 public:
  Viewer(tcp::socket socket, Core& core, std::size_t window) : ws_(std::move(socket)), core_(core), window_(window) {}
  void Start(http::request<http::string_body> request);
  // A frame of version `version` whose rectangles change version - 1 into it.
  void Offer(uint64_t version, const std::shared_ptr<const std::string>& delta);
  void Say(const nlohmann::json& message);
  std::size_t Window() const { return window_; }
  bool FrameQueued() const { return frame_queued_; }

  // What the page holds down.
  struct Hold {
    // The gauge and the point on it, as render::GaugeAt gave them, not window pixels; repeats go
    // to the same spot even if the pointer has moved since.
    std::string gauge;
    int x = 0, y = 0;
    // Simulation time of the next repeat, so repeats follow the host's clock and not the wall
    // clock.
    double next_s = 0.0;
  };
  std::optional<Hold> hold;
  // Host key names without duplicates, kept so that Core::LetGo can release them when the page
  // loses focus or disappears.
  std::vector<std::string> keys_down;

 private:
  struct Outgoing {
    // Shared, since one delta goes to all the pages of a window, and its bytes must outlive the
    // asynchronous write.
    std::shared_ptr<const std::string> bytes;
    bool frame;
  };
  void Read();
  void Queue(Outgoing message);
  void WriteNext();
  void Gone();

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer in_;
  Core& core_;
  std::size_t window_;
  // While writing_ is set, the front entry is the one being sent and must stay in place until its
  // handler removes it.
  std::deque<Outgoing> out_;
  // A WebSocket stream takes one write at a time; this flag keeps a second from starting.
  bool writing_ = false;
  bool frame_queued_ = false; // a frame waits or is being written
  bool behind_ = false;       // frames were missed: the next is the whole picture
  // joined_ says that the core knows this viewer and Leave is due; gone_ says that the connection
  // has ended and nothing more may be queued.
  bool joined_ = false, gone_ = false;
  uint64_t version_ = 0; // of the last frame queued
};

// The host, the panel and one feed of frames per window.
class Core {
 public:
  Core(const ServeRequest& request, std::ostream& err);
  ~Core();

  const Panel& Windows() const { return panel_; }
  // The window's size in pixels, as it is drawn.
  render::Size SizeOf(std::size_t window) const {
    return render::WindowSize(panel_.windows[window], *host_, *bitmaps_);
  }
  Host& TheHost() { return *host_; }
  void Join(const std::shared_ptr<Viewer>& viewer);
  void Leave(Viewer& viewer);
  // The whole current picture of the window and its version.
  std::pair<uint64_t, std::shared_ptr<const std::string>> Full(std::size_t window);
  void Input(Viewer& viewer, std::string_view text);
  // After the frames of a turn: held knobs turn, changed windows go out.
  void AfterFrames();
  void CountSent(std::size_t bytes) {
    ++stats_.messages_sent;
    stats_.bytes_sent += bytes;
  }
  ServeStats& Stats() { return stats_; }
  bool Busy() const; // a frame is still being written to some page
  std::vector<std::shared_ptr<Viewer>>& Viewers() { return viewers_; }

 private:
  // Pictures of one window. The two surfaces swap roles at each change, so no picture is copied,
  // and version rises by one with each swap.
  struct Feed {
    cairo_surface_t* shown = nullptr;   // the picture pages have
    cairo_surface_t* drawing = nullptr; // the next one, compared with it
    uint64_t version = 0;
    double time_s = 0.0;
    std::shared_ptr<const std::string> full; // of `version`, made when first asked for
    // Joined pages; at zero AfterFrames does not draw the window at all.
    int viewers = 0;
  };
  // Draws the window; true when its pixels changed (or it had no picture yet).
  bool Draw(std::size_t window, std::vector<Rect>& changed);
  void Press(Viewer& viewer, const nlohmann::json& m);
  void Key(Viewer& viewer, const nlohmann::json& m);
  void LetGo(Viewer& viewer);

  // Declared before bitmaps_, whose loader calls into the host, so that the host is destroyed
  // after it.
  std::unique_ptr<Host> host_;
  std::unique_ptr<render::ModuleBitmaps> bitmaps_;
  Panel panel_;
  render::RenderOptions look_;
  std::vector<Feed> feeds_;
  std::vector<std::shared_ptr<Viewer>> viewers_;
  ServeStats stats_;
};

// The order matters: the scenario is read first because it shapes the host's options, the panel
// needs the host's gauge names, and the gauges and the flight plan are in place before the
// scenario's commands run. Failed expectations are only printed, and serving goes on; an Error
// leaves the constructor.
Core::Core(const ServeRequest& request, std::ostream& err) {
  render::InstallTextRasteriser();
  Scenario scenario;
  if (!request.scenario.empty()) scenario = ReadScenario(request.scenario);
  const HostOptions options =
      HostOptionsFor(scenario, {.flight_model = true, .navigation_data = DefaultNavigationData()});
  look_.light_level = request.light_level;
  host_ = std::make_unique<Host>(options);
  bitmaps_ = std::make_unique<render::ModuleBitmaps>([this](int32_t id) { return host_->Bitmap(id); });
  panel_ = ReadPanel(request.panel, GaugeNames(*host_));
  for (const std::string& warning : panel_.warnings) err << warning << "\n";
  // Connection::Answer relies on at least one window when it names the last one as the count minus
  // 1.
  if (panel_.windows.empty()) throw Error("the panel " + request.panel.string() + " has no windows to show");
  host_->Place(panel_.Gauges());
  if (!request.flight_plan.empty()) {
    host_->Gps().SetPlan(ReadFlightPlan(request.flight_plan, host_->NavDataFolder()));
    UpdateGpsVariables(*host_);
  }
  if (!request.scenario.empty()) {
    const ScenarioResult result = RunScenario(scenario, *host_, TraceSink{}); // no trace: nothing formatted for one
    for (const std::string& f : result.failures) err << f << "\n";
  }
  host_->RunFrame();
  host_->ForgetRecords();
  // Feeds and panel windows share their index, and neither list is resized after this.
  feeds_.resize(panel_.windows.size());
}

Core::~Core() {
  for (Feed& f : feeds_) {
    for (cairo_surface_t* s : {f.shown, f.drawing}) {
      if (s != nullptr) cairo_surface_destroy(s);
    }
  }
}

// On the first call shown is null, so the whole picture counts as changed and becomes shown;
// drawing is then null again and the second call creates the other surface. If nothing changed,
// the surfaces stay as they are and the next call draws over the same one.
bool Core::Draw(std::size_t window, std::vector<Rect>& changed) {
  Feed& f = feeds_[window];
  const PanelWindow& w = panel_.windows[window];
  if (f.drawing == nullptr) {
    const render::Size size = render::WindowSize(w, *host_, *bitmaps_);
    f.drawing = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
  }
  cairo_t* cr = cairo_create(f.drawing);
  render::DrawWindow(cr, w, *host_, *bitmaps_, look_);
  cairo_destroy(cr);
  ++stats_.pictures_drawn;
  changed = ChangedRects(f.shown, f.drawing);
  if (changed.empty()) return false;
  std::swap(f.shown, f.drawing);
  ++f.version;
  f.time_s = host_->Time();
  // The cached whole-picture message belongs to the version just replaced.
  f.full.reset();
  return true;
}

std::pair<uint64_t, std::shared_ptr<const std::string>> Core::Full(std::size_t window) {
  Feed& f = feeds_[window];
  if (f.shown == nullptr) {
    std::vector<Rect> changed;
    Draw(window, changed);
  }
  // Built once per version and shared, so several pages that start or catch up together cost one
  // PNG encoding.
  if (f.full == nullptr) f.full = std::make_shared<const std::string>(FullFrameMessage(f.shown, f.time_s));
  return {f.version, f.full};
}

// Viewer::Start calls this just before Full, so the redraw here is already in the first picture
// the page gets. The title is queued here and thus goes out ahead of that picture.
void Core::Join(const std::shared_ptr<Viewer>& viewer) {
  Feed& f = feeds_[viewer->Window()];
  if (f.viewers++ == 0 && f.shown != nullptr) {
    // Nobody watched: what pages were last sent is old.
    std::vector<Rect> changed;
    Draw(viewer->Window(), changed);
  }
  viewers_.push_back(viewer);
  stats_.viewers = static_cast<int>(viewers_.size());
  const PanelWindow& w = panel_.windows[viewer->Window()];
  viewer->Say({{"title", w.title.empty() ? w.section : w.title}});
}

// Keys and hold are let go first, since afterwards nobody would release them. A viewer that is not
// in the list leaves the counts untouched.
void Core::Leave(Viewer& viewer) {
  LetGo(viewer);
  const auto it = std::find_if(viewers_.begin(), viewers_.end(), [&](const auto& v) { return v.get() == &viewer; });
  if (it == viewers_.end()) return;
  --feeds_[viewer.Window()].viewers;
  viewers_.erase(it);
  stats_.viewers = static_cast<int>(viewers_.size());
}

void Core::LetGo(Viewer& viewer) {
  viewer.hold.reset();
  for (const std::string& key : viewer.keys_down) host_->ReleaseKey(key);
  viewer.keys_down.clear();
}

// Turns a press in window pixels into a click on a gauge and tells the page which area was hit. A
// missing or non-numeric coordinate throws, and Input answers with the error.
void Core::Press(Viewer& viewer, const nlohmann::json& m) {
  const auto x = m.find("x"), y = m.find("y"), button = m.find("button");
  if (x == m.end() || y == m.end() || !x->is_number() || !y->is_number()) throw Error("a press needs x and y");
  const double px = x->get<double>(), py = y->get<double>();
  if (!std::isfinite(px) || !std::isfinite(py) || std::fabs(px) > kMaxCoordinate || std::fabs(py) > kMaxCoordinate)
    throw Error("a press needs x and y inside the window");
  // A missing or unknown button counts as left.
  const Button b = button != m.end() && *button == "right" ? Button::Right : Button::Left;
  viewer.hold.reset();
  // Empty when no gauge lies under the point; the lookups below then give null and no click is
  // made.
  const auto at = render::GaugeAt(panel_.windows[viewer.Window()], *host_, *bitmaps_, px, py);
  const mirl::GaugeRow* g = at ? host_->FindGauge(at->gauge) : nullptr;
  const mirl::MouseAreaRow* area = g != nullptr ? HitTest(*g, at->x, at->y) : nullptr;
  const bool taken = at && host_->ClickAt(at->gauge, at->x, at->y, b);
  if (taken && b == Button::Left && (area->mouse_flags & host::MouseRepeat) != 0)
    viewer.hold = Viewer::Hold{.gauge = at->gauge, .x = at->x, .y = at->y, .next_s = host_->Time() + kRepeatDelayS};
  viewer.Say({{"area", area != nullptr && area->name != nullptr ? area->name : ""}, {"taken", taken}});
}

void Core::Key(Viewer& viewer, const nlohmann::json& m) {
  const auto code = m.find("code");
  if (code == m.end() || !code->is_string()) throw Error("a key needs its code");
  const SDL_Scancode key = ScancodeForCode(code->get<std::string>());
  if (key == SDL_SCANCODE_UNKNOWN) return;
  // A flag left out counts as false; one of another type throws a JSON exception, which Input
  // catches.
  const auto flag = [&](const char* name) { return m.value(name, false); };
  const bool down = flag("down"), repeat = flag("repeat");
  if (down && repeat) return; // the keyboard device sees a key held, not typed again
  // The browser does not tell which Shift, Ctrl or Alt is down, so the left one stands for both.
  uint16_t modifiers = 0;
  if (flag("shift")) modifiers |= KMOD_LSHIFT;
  if (flag("ctrl")) modifiers |= KMOD_LCTRL;
  if (flag("alt")) modifiers |= KMOD_LALT;
  const PanelWindow& w = panel_.windows[viewer.Window()];
  const bool shows_mcdu =
      std::any_of(w.gauges.begin(), w.gauges.end(), [](const GaugePlacement& g) { return g.name == "MCDU"; });
  // Typed keys press MCDU buttons only from a page whose window shows the MCDU. There is no return
  // afterwards: the same key goes on to the keyboard device below.
  if (down && shows_mcdu && host_->Placed("MCDU")) {
    if (const char* area = window::McduAreaForKey(key, modifiers)) {
      host_->Click("MCDU", area, Button::Left);
      viewer.Say({{"area", area}, {"taken", true}});
    }
  }
  const char* name = window::HostKeyName(key);
  if (name == nullptr) return;
  auto& held = viewer.keys_down;
  if (down) {
    host_->PressKey(name);
    // A second key-down without a key-up between them must not enter the name twice.
    if (std::find(held.begin(), held.end(), name) == held.end()) held.emplace_back(name);
  } else {
    host_->ReleaseKey(name);
    std::erase(held, std::string(name));
  }
}

// Entry point for each text message of a page. A message that cannot be used is answered with its
// error and the connection stays open. "up" ends only a held knob, whereas "release" also lets go
// of the keys.
void Core::Input(Viewer& viewer, std::string_view text) {
  try {
    const nlohmann::json m = nlohmann::json::parse(text);
    const std::string type = m.is_object() ? m.value("type", "") : "";
    if (type == "down")
      Press(viewer, m);
    else if (type == "up")
      viewer.hold.reset();
    else if (type == "key")
      Key(viewer, m);
    else if (type == "release")
      LetGo(viewer);
    else
      throw Error("no message type \"" + type + "\"");
  } catch (const nlohmann::json::exception& e) {
    viewer.Say({{"error", std::string("not a message: ") + e.what()}});
  } catch (const Error& e) {
    viewer.Say({{"error", e.what()}});
  }
}

void Core::AfterFrames() {
  // Starting a write in this function does not run its completion handler on the spot, so no
  // viewer can leave the list while the loops walk it.
  for (const auto& v : viewers_) {
    // A loop, since one turn may cover several periods: 8 frames of 1/18 s are about 0.44 s, or
    // four to five repeats.
    while (v->hold && host_->Time() >= v->hold->next_s) {
      host_->ClickAt(v->hold->gauge, v->hold->x, v->hold->y, Button::Left);
      v->hold->next_s += kRepeatPeriodS;
    }
  }
  for (std::size_t i = 0; i < feeds_.size(); ++i) {
    if (feeds_[i].viewers == 0) continue;
    std::vector<Rect> changed;
    const bool had_picture = feeds_[i].shown != nullptr;
    // Draw comes first so that it runs in either case; a first picture has no predecessor and
    // cannot go out as a delta.
    if (!Draw(i, changed) || !had_picture) continue;
    const auto delta = std::make_shared<const std::string>(FrameMessage(feeds_[i].shown, changed, feeds_[i].time_s));
    for (const auto& v : viewers_) {
      if (v->Window() == i) v->Offer(feeds_[i].version, delta);
    }
  }
}

// Completes the handshake, then joins and sends the whole picture; version_ records it, so the
// next delta fits on top. If the handshake fails, the viewer was never joined and vanishes with
// the handler, the last thing that holds it.
void Viewer::Start(http::request<http::string_body> request) {
  websocket::stream_base::timeout timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
  timeouts.idle_timeout = kSocketIdleTimeout;
  timeouts.keep_alive_pings = true;
  ws_.set_option(timeouts);
  ws_.read_message_max(kClientMessageLimitBytes);
  ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
    if (ec) return;
    self->joined_ = true;
    self->core_.Join(self);
    const auto [version, full] = self->core_.Full(self->window_);
    self->version_ = version;
    self->frame_queued_ = true;
    self->Queue({full, true});
    self->Read();
  });
}

// Reads one message, handles it and reads again, so a page's messages act in the order sent.
// Binary messages are ignored. An error, which includes a message over the limit and an idle
// timeout, ends the loop through Gone.
void Viewer::Read() {
  ws_.async_read(in_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) {
      self->Gone();
      return;
    }
    if (self->ws_.got_text()) self->core_.Input(*self, beast::buffers_to_string(self->in_.data()));
    // Emptied completely, or the next message would be appended to this one.
    self->in_.consume(self->in_.size());
    self->Read();
  });
}

void Viewer::Gone() {
  if (gone_) return;
  gone_ = true;
  // A write under way still reads its message.
  while (out_.size() > (writing_ ? 1u : 0u)) out_.pop_back();
  if (joined_) core_.Leave(*this);
}

// A delta is right only on top of the version before it, and at most one frame waits per page, so
// a slow page cannot pile them up. If 7 is still being written when 8 and 9 arrive, both are
// skipped, and the write handler then sends the whole picture as 9.
void Viewer::Offer(uint64_t version, const std::shared_ptr<const std::string>& delta) {
  if (frame_queued_ || version != version_ + 1) {
    behind_ = true;
    return;
  }
  version_ = version;
  frame_queued_ = true;
  Queue({delta, true});
}

// The limit counts all waiting messages, a frame included. An answer beyond it is dropped without
// notice.
void Viewer::Say(const nlohmann::json& message) {
  if (gone_ || out_.size() >= kMaxQueuedTexts) return;
  Queue({std::make_shared<const std::string>(message.dump()), false});
}

void Viewer::Queue(Outgoing message) {
  if (gone_) return;
  out_.push_back(std::move(message));
  if (!writing_) WriteNext();
}

void Viewer::WriteNext() {
  if (out_.empty() || gone_) {
    writing_ = false;
    return;
  }
  writing_ = true;
  const Outgoing& next = out_.front();
  // Set before each write, as frames go as binary messages and JSON answers as text; the page
  // tells them apart by that.
  ws_.binary(next.frame);
  ws_.async_write(net::buffer(*next.bytes), [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
    if (ec || self->gone_) {
      // The queue is left alone here; Gone does the clean-up once the pending read fails.
      self->writing_ = false;
      return; // the read that ends with the connection says goodbye
    }
    const bool frame = self->out_.front().frame;
    self->out_.pop_front();
    if (frame) {
      self->core_.CountSent(bytes);
      self->frame_queued_ = false;
      if (self->behind_) {
        self->behind_ = false;
        // The deltas missed meanwhile are useless by now, so the current whole picture replaces
        // them all.
        const auto [version, full] = self->core_.Full(self->window_);
        if (version != self->version_) {
          self->version_ = version;
          self->frame_queued_ = true;
          self->out_.push_back({full, true});
        }
      }
    }
    self->WriteNext();
  });
}

bool Core::Busy() const {
  return std::any_of(viewers_.begin(), viewers_.end(), [](const auto& v) { return v->FrameQueued(); });
}

// One HTTP connection: requests answered from the fixed table of addresses, until it closes or
// becomes a WebSocket.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Core& core, std::atomic<int>& open)
      : stream_(std::move(socket)), core_(core), open_(open) {
    ++open_;
  }
  // Runs when the last handler holding the connection is done. A connection that became a Viewer
  // is no longer counted here, but against kMaxViewers.
  ~Connection() { --open_; }
  void Read();

 private:
  void Answer(http::request<http::string_body> request);
  void Send(http::response<http::string_body> response);
  http::response<http::string_body> Text(http::status status, std::string text, unsigned version,
                                         bool keep_alive) const;

  beast::tcp_stream stream_;
  // Outlives the parser, because it may already hold the start of the next request.
  beast::flat_buffer buffer_;
  // A parser handles a single message, so Read puts a new one here for each request.
  std::optional<http::request_parser<http::string_body>> parser_;
  Core& core_;
  std::atomic<int>& open_;
};

http::response<http::string_body> Connection::Text(http::status status, std::string text, unsigned version,
                                                   bool keep_alive) const {
  http::response<http::string_body> r{status, version};
  r.set(http::field::server, "mirl-sim");
  r.set(http::field::content_type, "text/plain; charset=utf-8");
  r.set(http::field::cache_control, "no-store");
  r.set("X-Content-Type-Options", "nosniff");
  r.keep_alive(keep_alive);
  r.body() = std::move(text) + "\n";
  // Sets the content length from the body, so it has to follow the body's last change.
  r.prepare_payload();
  return r;
}

void Connection::Read() {
  parser_.emplace();
  parser_->header_limit(kHeaderLimitBytes);
  parser_->body_limit(kBodyLimitBytes);
  // The deadline covers reading the request and writing its answer; each new request starts it
  // afresh.
  stream_.expires_after(kRequestTimeout);
  http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
    // The other side has closed or gone silent, so there is nobody to answer.
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::connection_reset ||
        ec == net::error::eof) {
      beast::error_code ignored;
      self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
      return;
    }
    if (ec) {
      // 11 means HTTP/1.1. The connection closes afterwards, since the start of a next request
      // cannot be found in malformed input.
      self->Send(self->Text(http::status::bad_request, "mirl-sim: a malformed request: " + ec.message(), 11, false));
      return;
    }
    self->Answer(self->parser_->release());
  });
}

// "/window/12" with prefix "/window/" is window 12 when the panel has one.
std::optional<std::size_t> WindowIn(std::string_view path, std::string_view prefix, std::size_t windows) {
  if (!path.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = path.substr(prefix.size());
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The number must fill the rest of the path: "12x", "-1" and a number too large for size_t are
  // refused, while "007" means window 7.
  if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || n >= windows) return std::nullopt;
  return n;
}

// "127.0.0.1:8080", "[::1]:8080", "192.168.1.20", "localhost:8080": a Host header that names no site.
bool AddressOrLocalhost(std::string_view host) {
  std::string_view name = host;
  if (name.starts_with('[')) {
    const std::size_t end = name.find(']');
    if (end == std::string_view::npos) return false;
    // "[::1]:8080" has its bracket at 4, which leaves "::1"; the other branch cuts
    // "localhost:8080" at its colon.
    name = name.substr(1, end - 1);
  } else if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
    name = name.substr(0, colon);
  }
  if (name == "localhost") return true;
  beast::error_code ec;
  net::ip::make_address(std::string(name), ec);
  return !ec;
}

// Socket requests pass their checks in a fixed order: window, origin, upgrade, number of viewers.
// The socket is given away only after the last of them, because until then an ordinary HTTP answer
// is still possible.
void Connection::Answer(http::request<http::string_body> request) {
  const unsigned version = request.version();
  const bool keep = request.keep_alive();
  // A view into the request, so it must not be used once the request has been moved on.
  std::string_view path(request.target().data(), request.target().size());
  if (const std::size_t q = path.find('?'); q != std::string_view::npos) path = path.substr(0, q);
  const std::size_t windows = core_.Windows().windows.size();
  const std::string known = "this panel has windows 0 to " + std::to_string(windows - 1);
  const bool socket_path = path.starts_with("/socket/");
  if (request.method() != http::verb::get) {
    auto r = Text(http::status::method_not_allowed, "mirl-sim: only GET is served", version, keep);
    r.set(http::field::allow, "GET");
    Send(std::move(r));
    return;
  }
  if (socket_path) {
    const auto window = WindowIn(path, "/socket/", windows);
    if (!window) {
      Send(Text(http::status::not_found, "mirl-sim: no window \"" + std::string(path.substr(8)) + "\": " + known,
                version, keep));
      return;
    }
    // Another site open in the same browser may not work the cockpit: not from its own address, nor
    // from a name of its own made to point here, since pages of the cockpit are reached by address.
    const auto origin = request.find(http::field::origin);
    const auto host = request.find(http::field::host);
    if ((origin != request.end() &&
         (host == request.end() || origin->value() != "http://" + std::string(host->value()))) ||
        (host != request.end() && !AddressOrLocalhost(std::string_view(host->value().data(), host->value().size())))) {
      Send(Text(http::status::forbidden, "mirl-sim: the cockpit takes connections from its own pages only", version,
                false));
      return;
    }
    if (!websocket::is_upgrade(request)) {
      auto r =
          Text(http::status::upgrade_required, "mirl-sim: " + std::string(path) + " takes a WebSocket", version, keep);
      r.set(http::field::upgrade, "websocket");
      Send(std::move(r));
      return;
    }
    if (core_.Viewers().size() >= kMaxViewers) {
      Send(Text(http::status::service_unavailable, "mirl-sim: too many pages are open; close one", version, false));
      return;
    }
    // The WebSocket stream keeps its own timeouts, so the request deadline must end here.
    stream_.expires_never();
    std::make_shared<Viewer>(stream_.release_socket(), core_, *window)->Start(std::move(request));
    return;
  }
  http::response<http::string_body> r{http::status::ok, version};
  r.set(http::field::server, "mirl-sim");
  r.set(http::field::cache_control, "no-store");
  r.set("X-Content-Type-Options", "nosniff");
  r.keep_alive(keep);
  if (path == "/") {
    r.set(http::field::content_type, "text/html; charset=utf-8");
    r.body() = kIndexPage;
  } else if (path == "/windows") {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < windows; ++i) {
      const PanelWindow& w = core_.Windows().windows[i];
      const render::Size size = core_.SizeOf(i);
      list.push_back({{"index", i},
                      {"title", w.title.empty() ? w.section : w.title},
                      {"section", w.section},
                      {"width", size.width},
                      {"height", size.height}});
    }
    r.set(http::field::content_type, "application/json");
    r.body() = list.dump();
  } else if (path.starts_with("/window/")) {
    // The page is the same for each window; the number is checked only so that a wrong one gets a
    // 404 and not a page that cannot connect.
    if (!WindowIn(path, "/window/", windows)) {
      Send(Text(http::status::not_found, "mirl-sim: no window \"" + std::string(path.substr(8)) + "\": " + known,
                version, keep));
      return;
    }
    r.set(http::field::content_type, "text/html; charset=utf-8");
    r.body() = kViewerPage;
  } else {
    Send(Text(http::status::not_found, "mirl-sim: nothing at " + std::string(path) + "; the windows are listed at /",
              version, keep));
    return;
  }
  r.prepare_payload();
  Send(std::move(r));
}

void Connection::Send(http::response<http::string_body> response) {
  // The response has to live until the write is done, so the handler holds it. The handler then
  // reads the next request, or closes the sending side if the connection is not kept alive.
  auto held = std::make_shared<http::response<http::string_body>>(std::move(response));
  http::async_write(stream_, *held, [self = shared_from_this(), held](beast::error_code ec, std::size_t) {
    if (ec || !held->keep_alive()) {
      beast::error_code ignored;
      self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
      return;
    }
    self->Read();
  });
}

} // namespace

struct Server::Impl {
  Impl(const ServeRequest& r, std::ostream& e)
      : request(r), err(e), core(r, e), acceptor(io), signals(io), ticker(io) {}

  void Accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
      // Stop has closed the acceptor; accepting again would only fail.
      if (!acceptor.is_open()) return;
      if (!ec) {
        if (open < kMaxConnections) std::make_shared<Connection>(std::move(socket), core, open)->Read();
        // else the socket closes here: too many at once
      }
      Accept();
    });
  }

  // Frames as the clock asks for them, then the pages' frames.
  void Tick() {
    // Simulation time is due at sim_start plus the real seconds since start. With frames of 0.05
    // s, sim_start 100 and 0.12 s gone, frames run up to 100.15 and the timer is set for 0.15 s.
    const double real = std::chrono::duration<double>(Clock::now() - start).count();
    int frames = 0;
    Host& h = core.TheHost();
    while (h.Time() < sim_start + real && frames < kMaxFramesPerTurn) {
      h.RunFrame();
      h.ForgetRecords(); // nothing here reads them, and a server may run for days
      ++frames;
    }
    // Drops the rest of the backlog by moving the origin. After a 2 s stall with 0.05 s frames, 8
    // frames make up 0.4 s and the other 1.6 s are never flown.
    if (frames == kMaxFramesPerTurn) sim_start = h.Time() - real;
    core.Stats().frames += static_cast<uint64_t>(frames);
    if (frames > 0) core.AfterFrames();
    // Zero or less means no time limit.
    if (request.run_for_s > 0.0 && real >= request.run_for_s) {
      Stop();
      return;
    }
    const double next = h.Time() - sim_start; // real seconds at which the next frame is due
    // An absolute time, so small delays of single turns do not add up.
    ticker.expires_at(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(next)));
    ticker.async_wait([this](beast::error_code ec) {
      if (!ec) Tick();
    });
  }

  void Stop() {
    beast::error_code ignored;
    acceptor.close(ignored);
    signals.cancel(ignored);
    ticker.cancel();
    io.stop();
  }

  ServeRequest request;
  std::ostream& err;
  // Comes before core and the members built on it, so it is destroyed after the viewers' sockets,
  // the acceptor, the signals and the timer that use it.
  net::io_context io{1};
  Core core;
  tcp::acceptor acceptor;
  net::signal_set signals;
  net::steady_timer ticker;
  std::atomic<int> open{0};
  Clock::time_point start;
  double sim_start = 0.0;
};

// Setting up the cockpit comes first, so a bad panel is reported before any port is taken. The
// listening steps each run only if the one before succeeded, which keeps the first failure in ec
// for the message.
Server::Server(const ServeRequest& request, std::ostream& err) : impl_(std::make_unique<Impl>(request, err)) {
  beast::error_code ec;
  const net::ip::address address = net::ip::make_address(request.listen, ec);
  if (ec) throw Error("--listen takes an IP address, such as 127.0.0.1 or 0.0.0.0, not \"" + request.listen + "\"");
  const tcp::endpoint endpoint(address, request.port);
  auto& a = impl_->acceptor;
  a.open(endpoint.protocol(), ec);
  // Has to precede bind to have an effect; it lets a restarted server take its port again while
  // old connections are still winding down.
  if (!ec) a.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) a.bind(endpoint, ec);
  if (!ec) a.listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    throw Error("cannot listen on " + request.listen + " port " + std::to_string(request.port) + ": " + ec.message());
  }
  impl_->Accept();
}

// Defined here because deleting Impl needs its complete type.
Server::~Server() = default;

// Asked of the socket and not of the request, so a requested port 0 yields the one the system
// chose.
uint16_t Server::Port() const { return impl_->acceptor.local_endpoint().port(); }

std::string Server::Url() const {
  const std::string address = impl_->acceptor.local_endpoint().address().to_string();
  return "http://" + address + ":" + std::to_string(Port()) + "/";
}

void Server::Run() {
  Impl& i = *impl_;
  i.signals.add(SIGINT);
  i.signals.add(SIGTERM);
  i.signals.async_wait([&i](beast::error_code ec, int) {
    if (!ec) i.Stop();
  });
  // Both origins are taken just before the first turn, so the time spent on setup and on the
  // scenario is not caught up.
  i.start = Clock::now();
  i.sim_start = i.core.TheHost().Time();
  i.Tick();
  i.io.run();
}

void Server::Stop() {
  // Posted so that the shutdown runs on the thread inside Run, even when another thread asks for
  // it.
  net::post(impl_->io, [this] { impl_->Stop(); });
}

// Runs exactly one frame without the wall clock: waiting input first, then the frame and its
// pictures, then a bounded wait until the pages' frames are written. The last poll handles what
// became ready meanwhile.
void Server::Step() {
  Impl& i = *impl_;
  i.io.poll();
  i.core.TheHost().RunFrame();
  i.core.TheHost().ForgetRecords();
  ++i.core.Stats().frames;
  i.core.AfterFrames();
  for (int round = 0; round < kStepWriteRounds && i.core.Busy(); ++round) i.io.run_one_for(kStepWriteWait);
  i.io.poll();
}

ServeStats Server::Stats() const { return impl_->core.Stats(); }

const Host& Server::Cockpit() const { return impl_->core.TheHost(); }

// Blocks until the server ends. An Error from setup or from the run is printed and returned as
// exit code 2.
int ServePanel(const ServeRequest& request, std::ostream& out, std::ostream& err) {
  try {
    Server server(request, err);
    out << "mirl-sim: serving the panel at " << server.Url() << " (Ctrl+C ends)" << std::endl;
    server.Run();
    const ServeStats s = server.Stats();
    out << "mirl-sim: " << s.frames << " frames, " << s.messages_sent << " frame messages, " << s.bytes_sent
        << " bytes sent" << std::endl;
  } catch (const Error& e) {
    err << "mirl-sim: " << e.what() << "\n";
    return kExitUnusable;
  }
  return 0;
}

} // namespace simhost::serve
