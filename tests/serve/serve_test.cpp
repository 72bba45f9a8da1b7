// The server without a browser: which rectangles of a picture go out, the frame message a page
// decodes, the browser's key codes, the HTTP answers, and a page's WebSocket driven frame by frame.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

#include "simhost/host.h"
#include "simhost/serve/dom_keys.h"
#include "simhost/serve/frames.h"
#include "simhost/serve/server.h"
#include "simhost/window/keys.h"
#include "simhost/window/mcdu_keys.h"
#include "tests/serve/web_support.h"

namespace simhost::serve {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr auto kAnswerWithin = 2s;
// The socket tests measure time in calls of Step(): this many steps make one second of cockpit
// time, so half of it is 9 frames.
constexpr int kFramesPerSecond = 18; // the host's default frame period

// A picture of one colour, with pixels set where a test wants them.
struct Picture {
  // Owned by the struct and released in its destructor. Hand s to functions rather than a Picture
  // by value, because a copy would destroy the same surface a second time.
  cairo_surface_t* s;
  Picture(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {
    // Every byte becomes 0x40, padding at the row ends included, so each pixel reads as the grey
    // 0x404040. The size is stride times height, not width times 4, since cairo may pad rows.
    std::memset(cairo_image_surface_get_data(s), 0x40, static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * h);
    cairo_surface_mark_dirty(s);
  }
  ~Picture() { cairo_surface_destroy(s); }
  // Writes one pixel as 0xRRGGBB without a range check, so x and y must lie inside the picture.
  // Direct access needs the flush before it and mark_dirty after it, or cairo may work from stale
  // pixels.
  void Set(int x, int y, uint32_t rgb) {
    cairo_surface_flush(s);
    // The stride counts bytes, so the row offset is added to the byte pointer before the cast.
    // After the cast it would be taken four times over.
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
    row[x] = rgb;
    cairo_surface_mark_dirty(s);
  }
};

TEST(ServeFrames, OnlyTheTilesThatChangedGoOutJoinedAlongTheirRow) {
  // With tiles of 32 by 32 pixels this gives 4 columns and 3 rows; the last column is 4 pixels
  // wide and the last row 6 high.
  constexpr int kWidth = 100, kHeight = 70; // neither a whole number of tiles
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    std::vector<Rect> rects;
  };
  // A pixel's tile comes from dividing by 32: (40, 33) falls in column 1, row 1, which starts at
  // (32, 32). Pixels at x 40 and 70 touch columns 1 and 2, which join into one rectangle 64 wide,
  // while x 1 and 70 leave column 1 unchanged between them and stay two. (99, 69) is in the corner
  // tile at (96, 64), cut to 4 by 6 by the picture's edge.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{40, 33}}, {{.x = 32, .y = 32, .w = 32, .h = 32}}},
      {"two neighbours in a row", {{40, 5}, {70, 5}}, {{.x = 32, .y = 0, .w = 64, .h = 32}}},
      {"two apart", {{1, 1}, {70, 1}}, {{.x = 0, .y = 0, .w = 32, .h = 32}, {.x = 64, .y = 0, .w = 32, .h = 32}}},
      {"the last, partial tile", {{99, 69}}, {{.x = 96, .y = 64, .w = 4, .h = 6}}},
  };
  for (const Case& c : cases) {
    // A fresh pair for each case, identical until the pixels are set, so no change carries over
    // from the case before.
    Picture before(kWidth, kHeight), now(kWidth, kHeight);
    for (const auto& [x, y] : c.changed) now.Set(x, y, 0xFF0000);
    EXPECT_EQ(ChangedRects(before.s, now.s), c.rects) << c.what;
  }
  Picture first(kWidth, kHeight);
  // A null earlier picture means that nothing has been sent yet, so every tile counts as changed.
  // Joined along their rows, the tiles give full-width rectangles at y 0, 32 and 64.
  const std::vector<Rect> all = ChangedRects(nullptr, first.s);
  ASSERT_EQ(all.size(), 3u) << "a first picture goes out whole, one rectangle a row of tiles";
  EXPECT_EQ(all.back(), (Rect{.x = 0, .y = 64, .w = kWidth, .h = 6}));
}

// Reads an unsigned little-endian number of up to four bytes, starting from its last byte. The
// bytes 50 00 (hex) give 0x0050, which is 80. The cast to unsigned char keeps a byte of 0x80 or
// more from spreading its sign bit over the result.
uint32_t Read(const std::string& m, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(m[at + i]);
  return v;
}

TEST(ServeFrames, AMessageCarriesTheRectanglesAsPngPicturesOfTheirPixels) {
  Picture p(80, 40);
  p.Set(50, 10, 0x12AB34);
  // The rectangle covers x 48 to 55 and y 8 to 11, so the coloured pixel at (50, 10) lies inside
  // it, away from its edges.
  const std::string m = FrameMessage(p.s, {{.x = 48, .y = 8, .w = 8, .h = 4}}, 12.5);
  EXPECT_EQ(Read(m, 0, 1), kFrameMessage);
  // The header holds the whole picture's width and height, not the rectangle's, then the number of
  // rectangles that follow.
  EXPECT_EQ(Read(m, 2, 2), 80u);
  EXPECT_EQ(Read(m, 4, 2), 40u);
  EXPECT_EQ(Read(m, 6, 2), 1u);
  double time = 0;
  // Copied rather than read through a cast pointer, because a position inside a string need not be
  // aligned for a double.
  std::memcpy(&time, m.data() + 8, sizeof time);
  EXPECT_EQ(time, 12.5);
  const std::size_t at = kFrameHeaderBytes;
  EXPECT_EQ(Read(m, at, 2), 48u);
  EXPECT_EQ(Read(m, at + 2, 2), 8u);
  EXPECT_EQ(Read(m, at + 4, 2), 8u);
  EXPECT_EQ(Read(m, at + 6, 2), 4u);
  const uint32_t length = Read(m, at + 8, 4);
  // With one rectangle, the header, its own header and the PNG bytes must account for the whole
  // message. A wrong length stops the test here, before it is used to cut out the picture.
  ASSERT_EQ(m.size(), at + kRectangleHeaderBytes + length);
  cairo_surface_t* part = webtest::PictureFromPng(m.substr(at + kRectangleHeaderBytes, length));
  ASSERT_EQ(cairo_image_surface_get_width(part), 8);
  ASSERT_EQ(cairo_image_surface_get_height(part), 4);
  // Row 2 of the part is row 10 of the picture, as the rectangle starts at y 8; likewise column 2
  // below is x 50, counted from 48.
  const auto* row =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(part) + 2 * cairo_image_surface_get_stride(part));
  // The mask drops the top byte, which an RGB24 surface does not use and whose value is undefined.
  EXPECT_EQ(row[2] & 0xFFFFFF, 0x12ABu * 256 + 0x34) << "the pixel (50, 10) at (2, 2) of the rectangle";
  EXPECT_EQ(row[3] & 0xFFFFFF, 0x404040u);
  cairo_surface_destroy(part);
}

TEST(ServeKeys, TheBrowsersKeyCodesTakeTheWindowsPathToTheKeyboardAndTheMcdu) {
  struct Case {
    const char* code;
    const char* host_key; // null: none
    uint16_t modifiers;
    const char* mcdu_area; // null: none
  };
  // The host's key name does not depend on the modifiers, but the MCDU area does: Digit3 is "3"
  // both times, yet it presses L3 alone and R3 with Shift. Ctrl with PageDown still has a host key
  // but presses no MCDU area.
  const Case cases[] = {
      {"KeyP", "P", 0, "PROG"},
      {"Digit3", "3", 0, "L3"},
      {"Digit3", "3", KMOD_LSHIFT, "R3"},
      {"PageDown", "NEXT", 0, "NEXT PAGE"},
      {"PageDown", "NEXT", KMOD_LCTRL, nullptr},
      {"NumpadAdd", "ADD", 0, nullptr},
      {"ArrowUp", "UP", 0, "up arrow"},
      {"Slash", "SLASH", 0, nullptr},
      {"AltRight", "RMENU", 0, nullptr},
      {"MetaLeft", nullptr, 0, nullptr},
      {"", nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    const SDL_Scancode key = ScancodeForCode(c.code);
    const char* host_key = window::HostKeyName(key);
    // EXPECT_STREQ takes two null pointers as equal and a null against any text as different, so
    // the null entries in the table are checked too.
    EXPECT_STREQ(host_key, c.host_key) << c.code;
    // A code without a scancode is not looked up on the MCDU at all.
    const char* area = key == SDL_SCANCODE_UNKNOWN ? nullptr : window::McduAreaForKey(key, c.modifiers);
    EXPECT_STREQ(area, c.mcdu_area) << c.code;
  }
}

// Each header gets its line end, the last one included. The caller adds one more empty line to
// finish the request.
std::string Lines(const std::vector<std::string>& headers) {
  std::string all;
  for (const std::string& h : headers) all += h + "\r\n";
  return all;
}

ServeRequest OnLoopback() {
  ServeRequest r;
  r.panel = webtest::DefaultPanel();
  // Port 0 lets the system pick a free port, so tests do not compete for a fixed one;
  // Server::Port() then tells which it was.
  r.port = 0;
  return r;
}

TEST(ServeHttp, EveryAddressOutsideTheTableAndEveryBadRequestGetsAClearError) {
  std::ostringstream err;
  Server server(OnLoopback(), err);
  const int port = server.Port();
  // Run() keeps its thread busy until Stop(), and the requests below block while they wait for
  // answers, so the two need separate threads.
  std::thread running([&] { server.Run(); });
  struct Case {
    const char* what;
    std::string method, path;
    std::vector<std::string> headers;
    std::optional<std::string> raw;
    int status;
    const char* says;
  };
  const std::string key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==";
  const std::vector<std::string> upgrade = {"Upgrade: websocket", "Connection: Upgrade", key,
                                            "Sec-WebSocket-Version: 13"};
  // Only the Origin header sets this request apart from the plain upgrade, so the 403 expected for
  // it comes from the origin.
  std::vector<std::string> foreign = upgrade;
  foreign.push_back("Origin: http://elsewhere.example");
  // A site whose name was made to point at this computer: its page's origin matches the Host it sends.
  std::vector<std::string> rebound = {"Host: elsewhere.example:8080",
                                      "Origin: http://elsewhere.example:8080",
                                      "Upgrade: websocket",
                                      "Connection: Upgrade",
                                      key,
                                      "Sec-WebSocket-Version: 13"};
  // Window numbers that are negative or too large for any integer type must end in the same 404 as
  // 9, not wrap round to a window that exists. The cases with raw text leave method and path empty
  // and spell out the whole request, for what an ordinary request cannot express: a chosen Host, a
  // first line that is not HTTP, or a header of 20000 characters.
  const Case cases[] = {
      {"the list", "GET", "/", {}, {}, 200, "<ul id=\"windows\">"},
      {"the list as data", "GET", "/windows", {}, {}, 200, "\"title\":\"Pedestal\""},
      {"a window", "GET", "/window/2", {}, {}, 200, "/socket/"},
      {"a query is no other page", "GET", "/window/2?fit=1", {}, {}, 200, "/socket/"},
      {"no such window", "GET", "/window/9", {}, {}, 404, "no window \"9\": this panel has windows 0 to 5"},
      {"not a number", "GET", "/window/-1", {}, {}, 404, "no window \"-1\""},
      {"a huge number", "GET", "/window/99999999999999999999999", {}, {}, 404, "no window"},
      {"no such socket", "GET", "/socket/6", upgrade, {}, 404, "no window \"6\""},
      {"a file's name", "GET", "/../../etc/passwd", {}, {}, 404, "nothing at /../../etc/passwd"},
      {"the program's folder", "GET", "/mirl-sim", {}, {}, 404, "the windows are listed at /"},
      {"a socket without the upgrade", "GET", "/socket/0", {}, {}, 426, "takes a WebSocket"},
      {"another site's page", "GET", "/socket/0", foreign, {}, 403, "its own pages only"},
      {"a site's name for this computer",
       "",
       "",
       {},
       "GET /socket/0 HTTP/1.1\r\n" + Lines(rebound) + "\r\n",
       403,
       "its own pages only"},
      {"another method", "POST", "/", {}, {}, 405, "only GET"},
      {"a body too big", "GET", "/", {"Content-Length: 100000"}, {}, 400, "malformed request"},
      {"not HTTP", "", "", {}, "HELLO THERE\r\n\r\n", 400, "malformed request"},
      {"headers without end",
       "",
       "",
       {},
       "GET / HTTP/1.1\r\nX: " + std::string(20000, 'a') + "\r\n\r\n",
       400,
       "malformed"},
  };
  for (const Case& c : cases) {
    const webtest::HttpAnswer a = webtest::Http(port, c.method, c.path, "", c.headers, 10s, c.raw);
    EXPECT_EQ(a.status, c.status) << c.what << ": " << a.headers;
    EXPECT_NE(a.body.find(c.says), std::string::npos) << c.what << ": " << a.body;
  }
  const json windows = json::parse(webtest::Http(port, "GET", "/windows").body);
  ASSERT_EQ(windows.size(), 6u);
  EXPECT_EQ(windows[0],
            json({{"index", 0}, {"title", "Main Panel"}, {"section", "Window00"}, {"width", 1740}, {"height", 940}}));
  EXPECT_GT(windows[5]["width"], 0) << "a virtual cockpit has the size of its gauges";
  // Stop() ends Run(), which lets the join return. Both must come before the end of the scope, as
  // destroying a thread that is still joinable ends the program.
  server.Stop();
  running.join();
}

TEST(ServeHttp, AnAddressThatIsNoneOrTakenIsSaidInWords) {
  std::ostringstream err;
  ServeRequest r = OnLoopback();
  r.listen = "localhost:80";
  // The inner catch checks the wording and throws the same error on, so that EXPECT_THROW still
  // sees it.
  EXPECT_THROW(
      {
        try {
          Server s(r, err);
        } catch (const Error& e) {
          EXPECT_NE(std::string(e.what()).find("--listen takes an IP address"), std::string::npos) << e.what();
          throw;
        }
      },
      Error);
  // Holds its port until the end of the test. Constructing a server is enough to take the port;
  // Run() is not needed for the second one to fail.
  Server first(OnLoopback(), err);
  r = OnLoopback();
  r.port = first.Port();
  EXPECT_THROW(Server second(r, err), Error);
}

// A page's socket on a server stepped frame by frame on this thread.
struct Page {
  // Held by reference: the server must be declared before its pages and outlive them.
  Server& server;
  webtest::WebSocket socket;
  Page(Server& s, int window) : server(s), socket(s.Port(), "/socket/" + std::to_string(window)) {}
  // The messages that came in the next frames.
  std::vector<webtest::WebSocket::Message> After(int frames) {
    std::vector<webtest::WebSocket::Message> got;
    for (int i = 0; i < frames; ++i) {
      server.Step();
      while (auto m = socket.Receive(i == frames - 1 ? 200ms : 5ms)) got.push_back(*m);
    }
    return got;
  }
  // Only sends. The tests step the server afterwards, and look for the effect only then.
  void Say(const json& m) { socket.SendText(m.dump()); }
};

// Frames travel as binary messages and everything else as JSON text, so counting the binary ones
// counts the frames.
int Frames(const std::vector<webtest::WebSocket::Message>& ms) {
  return static_cast<int>(std::count_if(ms.begin(), ms.end(), [](const auto& m) { return m.binary; }));
}

// The first answer to a press, or nothing if none came. Later answers in the same batch are passed
// over, so collect messages after each press whose answer matters.
std::optional<json> Answer(const std::vector<webtest::WebSocket::Message>& ms) {
  for (const auto& m : ms) {
    if (!m.binary && m.bytes.find("\"area\"") != std::string::npos) return json::parse(m.bytes);
  }
  return std::nullopt;
}

TEST(ServeSocket, APageGetsTheWholeWindowThenOnlyChangesAndAClosedPageCostsNothing) {
  std::ostringstream err;
  Server server(OnLoopback(), err);
  constexpr int kOverhead = 1;
  Page page(server, kOverhead);
  auto first = page.After(2);
  ASSERT_EQ(page.socket.Status(), 101);
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0].bytes, "{\"title\":\"Overhead\"}");
  ASSERT_TRUE(first[1].binary);
  EXPECT_EQ(Read(first[1].bytes, 2, 2), 1734u) << "the whole window";
  EXPECT_EQ(Read(first[1].bytes, 6, 2), 1u) << "in one picture";
  page.After(kFramesPerSecond); // the overhead settles
  // The baseline for the counts below, taken once the picture has stopped changing.
  const ServeStats settled = server.Stats();
  EXPECT_EQ(Frames(page.After(kFramesPerSecond)), 0) << "a still window sends nothing";
  EXPECT_EQ(server.Stats().messages_sent, settled.messages_sent);
  // A watched window is still drawn at every step, since only a new picture can show whether
  // anything changed. What stillness saves is the sending.
  EXPECT_EQ(server.Stats().pictures_drawn, settled.pictures_drawn + kFramesPerSecond);

  // A switch thrown: the change goes out once, as a few small rectangles.
  const webtest::PanelPoint beacon = webtest::AreaOnPanel("Lights", "BEACON");
  // Pointer positions are in the window's pixels, so this is the middle of the switch. Both
  // messages go out before the next step.
  page.Say({{"type", "down"}, {"x", beacon.x + beacon.w / 2}, {"y", beacon.y + beacon.h / 2}, {"button", "left"}});
  page.Say({{"type", "up"}});
  const auto thrown = page.After(kFramesPerSecond / 2);
  ASSERT_TRUE(Answer(thrown)) << "no answer to the press";
  EXPECT_EQ(*Answer(thrown), json({{"area", "BEACON"}, {"taken", true}}));
  EXPECT_EQ(Frames(thrown), 1);
  // Counts everything sent since the window settled, the text answer as well as the frame. Nothing
  // was sent in the still second, so the earlier baseline serves here too.
  EXPECT_LT(server.Stats().bytes_sent - settled.bytes_sent, 20000u);

  // Gone: the window is no longer drawn.
  EXPECT_EQ(server.Stats().viewers, 1);
  page.socket.Close();
  // The steps give the server time to notice that the socket has closed; the count of viewers
  // falls only then.
  page.After(3);
  EXPECT_EQ(server.Stats().viewers, 0);
  const uint64_t drawn = server.Stats().pictures_drawn;
  for (int i = 0; i < kFramesPerSecond; ++i) server.Step();
  EXPECT_EQ(server.Stats().pictures_drawn, drawn);
}

TEST(ServeSocket, PagesOnDifferentWindowsEachGetTheirOwn) {
  std::ostringstream err;
  Server server(OnLoopback(), err);
  Page main_panel(server, 0), pedestal(server, 2), again(server, 2);
  // The calls run from left to right. All three pages are connected before the first step, so the
  // main panel's two steps serve the pedestal pages as well, and one more step each is enough to
  // collect theirs.
  const auto a = main_panel.After(2), b = pedestal.After(1), c = again.After(1);
  for (const auto& [page, width, title] :
       {std::tuple{&a, 1740u, "Main Panel"}, std::tuple{&b, 1442u, "Pedestal"}, std::tuple{&c, 1442u, "Pedestal"}}) {
    ASSERT_GE(page->size(), 2u) << title;
    // The title comes first and the frame second. Two pages on the same window must each get both,
    // not share one copy.
    EXPECT_EQ(json::parse(page->front().bytes)["title"], title);
    EXPECT_EQ(Read((*page)[1].bytes, 2, 2), width) << title;
  }
  EXPECT_EQ(server.Stats().viewers, 3);
}

TEST(ServeSocket, AKnobHalfHeldTurnsUntilLetGoAndEachButtonReachesItsAreas) {
  std::ostringstream err;
  Server server(OnLoopback(), err);
  Page page(server, 0);
  page.After(2);
  // Reads the target from the host itself, so the turns are checked without looking at pixels.
  const auto speed = [&] { return server.Cockpit().Get(host::Var::AutopilotAirspeedTarget_kt); };
  const double start = speed();
  const webtest::PanelPoint up = webtest::AreaOnPanel("FCU", "speed knob up");
  // Down without up: the pointer stays on the knob until the release further below.
  page.Say({{"type", "down"}, {"x", up.x + up.w / 2}, {"y", up.y + up.h / 2}, {"button", "left"}});
  const auto held = page.After(kFramesPerSecond); // one second
  EXPECT_EQ(*Answer(held), json({{"area", "speed knob up"}, {"taken", true}}));
  const double after_a_second = speed();
  // One turn at the press and about six more in the 0.6 s after the delay; asking for more than 3
  // leaves room for timing.
  EXPECT_GT(after_a_second, start + 3) << "once at the press, then every tenth of a second after the first 0.4 s";
  page.Say({{"type", "up"}});
  page.After(kFramesPerSecond);
  const double let_go = speed();
  // One more turn may happen before the release is taken up. The exact comparison therefore waits
  // for a second reading, a further second later.
  EXPECT_LE(let_go, after_a_second + 1);
  page.After(kFramesPerSecond);
  EXPECT_EQ(speed(), let_go) << "nothing turns once the pointer is up";

  // The push/pull centre takes either button; a knob half the left one only. Pushed on the ground,
  // the knob engages the host's airspeed hold.
  const webtest::PanelPoint centre = webtest::AreaOnPanel("FCU", "speed knob push/pull");
  // Kept to compare with after the presses, so the test does not depend on the state the cockpit
  // starts in.
  const double hold = server.Cockpit().Get(host::Var::AutopilotAirspeedHold_bool);
  struct Press {
    webtest::PanelPoint at;
    const char* button;
    json answer;
  };
  const Press presses[] = {
      {centre, "left", {{"area", "speed knob push/pull"}, {"taken", true}}},
      {centre, "right", {{"area", "speed knob push/pull"}, {"taken", true}}},
      {up, "right", {{"area", "speed knob up"}, {"taken", false}}},
  };
  for (const Press& p : presses) {
    page.Say({{"type", "down"}, {"x", p.at.x + p.at.w / 2}, {"y", p.at.y + p.at.h / 2}, {"button", p.button}});
    page.Say({{"type", "up"}});
    const auto answered = page.After(2);
    ASSERT_TRUE(Answer(answered)) << p.button;
    EXPECT_EQ(*Answer(answered), p.answer) << p.button;
  }
  // Read after both the left and the right push, so the two together must leave the hold changed
  // and not cancel out.
  EXPECT_NE(server.Cockpit().Get(host::Var::AutopilotAirspeedHold_bool), hold);
  EXPECT_EQ(speed(), let_go) << "a right click on a knob half turns nothing";

  // A page that goes away while holding lets go too.
  page.Say({{"type", "down"}, {"x", up.x + up.w / 2}, {"y", up.y + up.h / 2}, {"button", "left"}});
  page.After(2);
  page.socket.Close();
  page.After(3);
  // Read after the steps in which the server notices the closing, since the knob may still turn
  // until then.
  const double closed = speed();
  for (int i = 0; i < kFramesPerSecond; ++i) server.Step();
  EXPECT_EQ(speed(), closed);
}

TEST(ServeSocket, KeysReachTheKeyboardAndAreLetGoWhenThePageGoes) {
  std::ostringstream err;
  Server server(OnLoopback(), err);
  {
    // The inner scope ends the page with Shift still down and no release sent, which is the case
    // checked after it.
    Page page(server, 0);
    page.After(2);
    page.Say({{"type", "key"}, {"down", true}, {"code", "NumpadAdd"}});
    page.After(1);
    EXPECT_TRUE(server.Cockpit().KeyDown("ADD"));
    page.Say({{"type", "key"}, {"down", false}, {"code", "NumpadAdd"}});
    page.After(1);
    EXPECT_FALSE(server.Cockpit().KeyDown("ADD"));
    // The key and the two bad messages go out before a single step. The key must still take
    // effect, and each bad message must get its own error.
    page.Say({{"type", "key"}, {"down", true}, {"code", "ShiftLeft"}, {"shift", true}});
    page.Say({{"type", "nonsense"}});
    page.socket.SendText("not json at all");
    const auto said = page.After(1);
    EXPECT_TRUE(server.Cockpit().KeyDown("LSHIFT"));
    int errors = 0;
    // Adds 1 for each text message that mentions an error; binary frames are left out first.
    for (const auto& m : said) errors += !m.binary && m.bytes.find("\"error\"") != std::string::npos;
    EXPECT_EQ(errors, 2) << "a message that is none is answered, not acted on";
  }
  // Stepped directly, as the page is gone; the server needs these steps to notice that and release
  // the key.
  for (int i = 0; i < 3; ++i) server.Step();
  EXPECT_FALSE(server.Cockpit().KeyDown("LSHIFT")) << "a page that went away holds no key";
}

} // namespace
} // namespace simhost::serve
