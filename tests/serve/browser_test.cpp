// The cockpit in a real browser: Debian's headless Chromium, driven through ChromeDriver's HTTP
// protocol (W3C WebDriver), against `mirl-sim serve` on loopback. The page must list the windows,
// show them as `mirl-sim render` draws the same moment, and carry clicks and typed keys to the cockpit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "simhost/host.h"
#include "simhost/panel.h"
#include "simhost/render/layout.h"
#include "tests/serve/web_support.h"

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr auto kStartWithin = 30s;
constexpr auto kFrameWithin = 10s;
constexpr auto kPollStep = 50ms;
constexpr double kFramePeriodS = 1.0 / 18.0; // the host's own, which the server keeps
constexpr std::size_t kMainPanel = 0, kPedestal = 2;

std::filesystem::path DefaultPanel() {
  return std::filesystem::path(MIRL_SOURCE_DIR) / "data/panels/default/panel.cfg";
}

std::string Exact(double t) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, t).ptr;
  return std::string(text, end);
}

// Chromium through its driver; one session, closed at the end.
class Browser {
 public:
  Browser(int width, int height) : port_(webtest::FreePort()), driver_(DriverCommand(port_)) {
    const auto until = std::chrono::steady_clock::now() + kStartWithin;
    for (bool ready = false; !ready;) {
      if (std::chrono::steady_clock::now() > until) throw std::runtime_error("chromedriver did not start");
      try {
        ready = json::parse(webtest::Http(port_, "GET", "/status", "", {}, 5s).body)["value"].value("ready", false);
      } catch (const std::exception&) {
      }
      if (!ready) std::this_thread::sleep_for(kPollStep);
    }
    json args = {"--headless=new",
                 "--disable-gpu",
                 "--disable-quic",
                 "--no-first-run",
                 "--disable-background-networking",
                 "--disable-component-update",
                 "--disable-sync",
                 "--hide-scrollbars",
                 "--force-device-scale-factor=1",
                 "--user-data-dir=" + profile_.string(),
                 "--window-size=" + std::to_string(width) + "," + std::to_string(height)};
    if (::geteuid() == 0) args.push_back("--no-sandbox"); // Chromium will not start as root without it
    const json caps = {
        {"capabilities",
         {{"alwaysMatch",
           {{"browserName", "chrome"},
            {"goog:chromeOptions", {{"binary", webtest::OnPath("chromium").string()}, {"args", args}}}}}}}};
    session_ = Call("POST", "/session", caps)["sessionId"];
    // The window's frame takes some of its size: grown by that, the page gets exactly the size asked for.
    const json inner = Run("return [outerWidth - innerWidth, outerHeight - innerHeight];");
    Session("POST", "/window/rect", {{"width", width + inner[0].get<int>()}, {"height", height + inner[1].get<int>()}});
  }
  ~Browser() {
    try {
      Call("DELETE", "/session/" + session_);
    } catch (const std::exception&) {
    }
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
  }

  json Call(const std::string& method, const std::string& path, const json& body = nullptr) {
    const auto a = webtest::Http(port_, method, path, body.is_null() ? "" : body.dump());
    const json answer = json::parse(a.body);
    if (a.status != 200)
      throw std::runtime_error(method + " " + path + ": " + answer["value"].value("message", a.body));
    return answer["value"];
  }
  json Session(const std::string& method, const std::string& what, const json& body = nullptr) {
    return Call(method, "/session/" + session_ + what, body);
  }
  void Go(const std::string& url) { Session("POST", "/url", {{"url", url}}); }
  json Run(const std::string& script) {
    return Session("POST", "/execute/sync", {{"script", script}, {"args", json::array()}});
  }
  // Polls the script until it returns true; false when the time runs out.
  bool WaitFor(const std::string& script, std::chrono::milliseconds within = kFrameWithin) {
    const auto until = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < until) {
      if (Run(script) == true) return true;
      std::this_thread::sleep_for(kPollStep);
    }
    return false;
  }
  // A left click at a point of the window's picture, with the browser's own pointer.
  void Click(double x, double y) {
    const json at =
        Run("const c = document.getElementById('picture'), r = c.getBoundingClientRect();"
            "return [r.left + (" +
            Exact(x + 0.5) + ") * r.width / c.width, r.top + (" + Exact(y + 0.5) + ") * r.height / c.height];");
    const json move = {{"type", "pointerMove"},
                       {"duration", 0},
                       {"origin", "viewport"},
                       {"x", static_cast<int>(at[0].get<double>())},
                       {"y", static_cast<int>(at[1].get<double>())}};
    Session(
        "POST", "/actions",
        {{"actions",
          {{{"type", "pointer"},
            {"id", "mouse"},
            {"parameters", {{"pointerType", "mouse"}}},
            {"actions", {move, {{"type", "pointerDown"}, {"button", 0}}, {{"type", "pointerUp"}, {"button", 0}}}}}}}});
    Session("DELETE", "/actions");
  }
  // A key typed: WebDriver's key value ("p", or "\uE00F" for Page Down).
  void Type(const std::string& key) {
    Session("POST", "/actions",
            {{"actions",
              {{{"type", "key"},
                {"id", "keyboard"},
                {"actions", {{{"type", "keyDown"}, {"value", key}}, {{"type", "keyUp"}, {"value", key}}}}}}}});
    Session("DELETE", "/actions");
  }
  std::string Screenshot() { return webtest::Base64Decode(Session("GET", "/screenshot").get<std::string>()); }

 private:
  static std::vector<std::string> DriverCommand(int port) {
    const std::filesystem::path driver = webtest::OnPath("chromedriver");
    if (driver.empty()) throw std::runtime_error("no chromedriver on PATH (scripts/setup.sh installs chromium-driver)");
    return {driver.string(), "--port=" + std::to_string(port)};
  }
  int port_;
  webtest::Program driver_;
  std::filesystem::path profile_ =
      std::filesystem::temp_directory_path() / ("mirl-browser-" + std::to_string(::getpid()));
  std::string session_;
};

// The canvas as the page has drawn it, and the simulation time of its last frame, read at once.
struct Shown {
  cairo_surface_t* picture = nullptr;
  double time_s = 0.0;
  ~Shown() {
    if (picture != nullptr) cairo_surface_destroy(picture);
  }
};
void ReadShown(Browser& b, Shown& shown) {
  const json r =
      b.Run("return [document.getElementById('picture').toDataURL('image/png'), Number(document.body.dataset.time)];");
  const std::string url = r[0];
  shown.picture = webtest::PictureFromPng(webtest::Base64Decode(url.substr(url.find(',') + 1)));
  shown.time_s = r[1];
}

// `mirl-sim render` of the window at that moment, after the scenario (none when empty).
cairo_surface_t* Rendered(std::size_t window, double time_s, const std::string& scenario_text) {
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("mirl-browser-render-" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  std::filesystem::create_directories(out);
  std::vector<std::string> argv = {MIRL_SIM_PROGRAM, "render",      "--panel", DefaultPanel().string(),
                                   "--at",           Exact(time_s), "--out",   out.string()};
  if (!scenario_text.empty()) {
    std::ofstream(out / "moment.scn") << scenario_text;
    argv.insert(argv.end(), {"--scenario", (out / "moment.scn").string()});
  }
  webtest::Program render(argv);
  EXPECT_EQ(render.Wait(60s), 0) << "mirl-sim render failed";
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "window%02zu-", window);
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    if (entry.path().filename().string().starts_with(prefix)) {
      cairo_surface_t* picture = webtest::PictureFromFile(entry.path());
      std::filesystem::remove_all(out);
      return picture;
    }
  }
  throw std::runtime_error("mirl-sim render wrote no picture of window " + std::to_string(window));
}

// The pixels of a rectangle, to tell whether it changed.
std::string Pixels(Browser& b, const webtest::PanelPoint& r) {
  return b.Run("const d = document.getElementById('picture').getContext('2d').getImageData(" +
               std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + "," +
               std::to_string(static_cast<int>(r.w)) + "," + std::to_string(static_cast<int>(r.h)) +
               ").data; let h = 0; for (const v of d) h = (h * 31 + v) >>> 0; return String(h);");
}

// What the page has seen and says, for a failure's message.
std::string State(Browser& b) {
  return b.Run("return JSON.stringify(document.body.dataset) + ' ' + document.getElementById('status').textContent;");
}

// After a press: the page's answer names the area, and a frame drawn after it.
bool Answered(Browser& b, const std::string& area) {
  const bool answered = b.WaitFor("const s = document.body.dataset; return s.area === '" + area +
                                  "' && Number(s.frames) > Number(s.areaAfterFrame);");
  if (!answered) ADD_FAILURE() << "no answer for " << area << ": " << State(b);
  return answered;
}

TEST(Browser, ListsTheWindowsShowsThemLiveAndTakesClicksAndKeys) {
  const std::string kPanel = DefaultPanel().string();
  webtest::Program server({MIRL_SIM_PROGRAM, "serve", "--port", "0", "--panel", kPanel});
  const std::optional<std::string> line = server.Line(kStartWithin);
  ASSERT_TRUE(line) << "mirl-sim serve said nothing";
  const std::size_t at = line->find("http://");
  ASSERT_NE(at, std::string::npos) << *line;
  const std::string url = line->substr(at, line->find(' ', at) - at);
  ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << "serves on loopback by default: " << url;

  constexpr int kMainWidth = 1740, kMainHeight = 940; // the default panel's main window: shown 1:1
  Browser browser(kMainWidth, kMainHeight);

  // The list.
  browser.Go(url);
  ASSERT_TRUE(browser.WaitFor("return document.body.dataset.windows !== undefined;"));
  const json links = browser.Run(
      "return [...document.querySelectorAll('a.window')].map(a => [a.textContent, a.getAttribute('href'), a.target]);");
  ASSERT_EQ(links.size(), 6u);
  EXPECT_EQ(links[0], json({"Main Panel", "/window/0", "_blank"}));
  EXPECT_EQ(links[1], json({"Overhead", "/window/1", "_blank"}));
  EXPECT_EQ(links[2], json({"Pedestal", "/window/2", "_blank"}));
  EXPECT_EQ(links[3], json({"Service", "/window/3", "_blank"}));
  EXPECT_EQ(links[4], json({"Overhead ADIRS and Fire", "/window/4", "_blank"}));

  // The main panel, as `mirl-sim render` draws the same moment, pixel for pixel on the canvas and
  // in the browser's own screenshot.
  browser.Go(url + "window/0");
  ASSERT_TRUE(browser.WaitFor("return Number(document.body.dataset.frames) >= 1;")) << State(browser);
  EXPECT_EQ(browser.Run("return document.title;"), "Mirl - Main Panel");
  browser.Run("document.getElementById('bar').style.display = 'none'; return 0;");
  {
    // Still, so that the browser's screenshot shows the frame the canvas holds: the page's
    // connection closed (it does not try again) and its last frame drawn.
    browser.Run("socket.onclose = null; socket.close(); return 0;");
    ASSERT_TRUE(browser.WaitFor("return socket.readyState === WebSocket.CLOSED;"));
    ASSERT_TRUE(browser.WaitFor("return document.body.dataset.frames === document.body.dataset.received;"));
    Shown shown;
    ReadShown(browser, shown);
    const std::string screenshot = browser.Screenshot();
    std::ofstream("browser-main-panel.png", std::ios::binary) << screenshot; // beside the test, to look at
    cairo_surface_t* rendered = Rendered(kMainPanel, shown.time_s, "");
    ASSERT_EQ(cairo_image_surface_get_width(shown.picture), kMainWidth);
    const webtest::Difference canvas = webtest::Compare(shown.picture, rendered, 0, 0, kMainWidth, kMainHeight);
    EXPECT_EQ(canvas.differing, 0) << "of " << canvas.compared << " pixels at t=" << shown.time_s;
    cairo_surface_t* shot = webtest::PictureFromPng(screenshot);
    const json viewport = browser.Run("return [innerWidth, innerHeight];");
    EXPECT_EQ(viewport, json({kMainWidth, kMainHeight}));
    const webtest::Difference seen = webtest::Compare(shot, rendered, 0, 0, kMainWidth, kMainHeight);
    EXPECT_EQ(seen.differing, 0) << "of " << seen.compared << " screenshot pixels";
    cairo_surface_destroy(shot);
    cairo_surface_destroy(rendered);
  }

  // The speed knob's increasing half: the speed window changes in the next frame.
  browser.Go(url + "window/0");
  ASSERT_TRUE(browser.WaitFor("return Number(document.body.dataset.frames) >= 1;")) << State(browser);
  const webtest::PanelPoint knob = webtest::AreaOnPanel("FCU", "speed knob up");
  const webtest::PanelPoint speed_window = webtest::OnPanel("FCU", 5, 8, 40, 20);
  const std::string before = Pixels(browser, speed_window);
  browser.Click(knob.x + knob.w / 2, knob.y + knob.h / 2);
  ASSERT_TRUE(Answered(browser, "speed knob up"));
  // The frame that shows it may still be on its way (a larger window takes longer to send).
  std::string after = Pixels(browser, speed_window);
  for (auto until = std::chrono::steady_clock::now() + kFrameWithin;
       after == before && std::chrono::steady_clock::now() < until; after = Pixels(browser, speed_window))
    std::this_thread::sleep_for(kPollStep);
  EXPECT_NE(after, before);

  // The pedestal's MCDU: P types PROG, Page Down NEXT PAGE; the screen follows, as `mirl-sim render`
  // draws it after the same keys before the same frames.
  browser.Go(url + "window/2");
  ASSERT_TRUE(browser.WaitFor("return Number(document.body.dataset.frames) >= 1;")) << State(browser);
  browser.Run("document.getElementById('bar').style.display = 'none'; return 0;");
  const webtest::PanelPoint screen = webtest::OnPanel("MCDU", 0, 0, 249, 200);
  const std::string menu = Pixels(browser, screen);
  browser.Type("p");
  ASSERT_TRUE(Answered(browser, "PROG"));
  const double prog_at = std::stod(browser.Run("return document.body.dataset.areaFrameTime;").get<std::string>());
  const std::string progress = Pixels(browser, screen);
  EXPECT_NE(progress, menu);
  browser.Type("\xEE\x80\x8F"); // WebDriver's Page Down, U+E00F
  ASSERT_TRUE(Answered(browser, "NEXT PAGE"));
  const double next_at = std::stod(browser.Run("return document.body.dataset.areaFrameTime;").get<std::string>());
  EXPECT_NE(Pixels(browser, screen), progress);
  {
    Shown shown;
    ReadShown(browser, shown);
    std::ofstream("browser-pedestal.png", std::ios::binary) << browser.Screenshot();
    const std::string keys = "advance " + Exact(prog_at - kFramePeriodS) + "\nclick MCDU PROG left\nadvance " +
                             Exact(next_at - prog_at) + "\nclick MCDU \"NEXT PAGE\" left\n";
    cairo_surface_t* rendered = Rendered(kPedestal, shown.time_s, keys);
    const webtest::Difference d =
        webtest::Compare(shown.picture, rendered, static_cast<int>(screen.x), static_cast<int>(screen.y),
                         static_cast<int>(screen.w), static_cast<int>(screen.h));
    EXPECT_EQ(d.differing, 0) << "of " << d.compared << " MCDU pixels at t=" << shown.time_s << " after keys at "
                              << prog_at << " and " << next_at;
    cairo_surface_destroy(rendered);
  }
}

} // namespace
