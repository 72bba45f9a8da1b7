/*
 * Runs one loop that takes SDL events, advances the host until simulation time has caught up with
 * real time, paints the shown window and lets a script take its next step. Mouse and key events,
 * real or pushed by the script, go through the same handler to the host, which leaves the last
 * click and area behind for the script's expectations. A scenario plays before that loop and
 * refreshes the window from the host's after-frame callback. Failed expectations add up in one
 * count that decides the exit code. The macro must precede SDL's header, or SDL may redefine main.
 */
#define SDL_MAIN_HANDLED
#include "simhost/window/run_command.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "simhost/host.h"
#include "simhost/names.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/gdi_text.h"
#include "simhost/render/panel_render.h"
#include "simhost/scenario.h"
#include "simhost/window/keys.h"
#include "simhost/window/mcdu_keys.h"
#include "simhost/window/script.h"
#include "simhost/window/sdl_sound.h"

namespace simhost::window {
namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUnusable = 2;
constexpr int kMaxFramesPerTurn = 8;     // a stalled window catches up this far, then lets time slip
constexpr uint32_t kIdleDelayMs = 2;
constexpr int kCursorSide = 16;
// Simulation time is a sum of many frame periods, so a wait that ends on a frame can miss it by a
// rounding error; this much grace keeps the script from losing a frame there.
constexpr double kSlack = 1e-9;
// Counted in simulation time, not real time, from the moment the script pushed the click.
constexpr double kClickTimeoutS = 5.0;
constexpr uint64_t kScenarioFramesShownPerSecond = 10; // while a scenario plays as fast as it goes
constexpr int kQuarters = 4;

std::filesystem::path SimulatorFolder() { return std::filesystem::path(MIRL_DATA_DIR) / "sounds"; }

// A cursor with a plus or a minus sign: a knob half that turns the value up or down.
SDL_Cursor* SignCursor(bool plus) {
  // The surface has an alpha channel and starts fully transparent, so just the sign shows. A null
  // return is allowed here: Cursors::For falls back to the arrow.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCursorSide, kCursorSide, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  const uint32_t outline = SDL_MapRGBA(s->format, 0, 0, 0, 255), ink = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  // With a side of 16, mid is 8 and arm is 6: the black bar covers x 1 to 14 and y 6 to 9, the
  // white one x 2 to 13 and y 7 to 8, which leaves a black edge one pixel wide on each side.
  const int mid = kCursorSide / 2, arm = kCursorSide / 2 - 2;
  SDL_Rect bar{mid - arm - 1, mid - 2, 2 * arm + 2, 4};
  SDL_FillRect(s, &bar, outline);
  // Both black shapes are filled before either white one; a black post drawn after the white bar
  // would cut it in two.
  if (plus) {
    SDL_Rect post{mid - 2, mid - arm - 1, 4, 2 * arm + 2};
    SDL_FillRect(s, &post, outline);
  }
  SDL_Rect inner{mid - arm, mid - 1, 2 * arm, 2};
  SDL_FillRect(s, &inner, ink);
  if (plus) {
    SDL_Rect inner_post{mid - 1, mid - arm, 2, 2 * arm};
    SDL_FillRect(s, &inner_post, ink);
  }
  // The hot spot is the middle of the sign, so the point that is hit-tested lies where the two
  // strokes cross.
  SDL_Cursor* c = SDL_CreateColorCursor(s, mid, mid);
  SDL_FreeSurface(s);
  return c;
}

// Creates its cursors as it is constructed, so SDL's video must already run, and must be destroyed
// before SDL_Quit. It owns all four.
struct Cursors {
  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_Cursor* up = SignCursor(true);
  SDL_Cursor* down = SignCursor(false);
  ~Cursors() {
    for (SDL_Cursor* c : {arrow, hand, up, down}) {
      if (c != nullptr) SDL_FreeCursor(c);
    }
  }
  SDL_Cursor* For(int32_t hint) const {
    switch (hint) {
      case host::CursorUp: return up != nullptr ? up : arrow;
      case host::CursorDown: return down != nullptr ? down : arrow;
      case host::CursorHand: return hand;
      default: return arrow;
    }
  }
};

// Does no checking of its own: the script's numbers have passed IsNumber in ParseScript before
// they get here.
double Number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// SDL's drivers that show nothing: their "screen" is no screen to fit a window to.
bool Unseen() {
  // SDL names a driver only once its video has started, so the question makes sense after
  // SDL_Init. With no driver the name is empty and the answer is false.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  return name == "offscreen" || name == "dummy";
}

// Holds all the state of one run. The request and both streams are references and must outlive it;
// the raw SDL and cairo pointers are owned and released in the destructor. Host frames, drawing
// and event handling are called from the same loop, so the members need no locking.
class App {
 public:
  App(const RunRequest& request, std::ostream& out, std::ostream& err) : request_(request), out_(out), err_(err) {}
  ~App();
  int Run();

 private:
  bool OpenWindow();
  void ShowWindow(std::size_t index);
  void HandleEvents();
  void Click(int wx, int wy, Button button);
  void PointAt(int wx, int wy);
  void TypeOnMcdu(SDL_Scancode key, uint16_t modifiers);
  void Draw();
  bool Shot(const std::string& file);
  void Step(const ScriptCommand& c);
  void Expect(const ScriptCommand& c, bool ok, const std::string& actual);
  bool HasDisplay();
  void SetTitle();
  bool PlayScenario(const Scenario& scenario); // false when the window was closed before it ended
  void DuringScenario(const Host& host);

  // Held by reference, not copied: Run, Expect and PlayScenario read it throughout the run.
  const RunRequest& request_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<SdlSound> sound_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<render::ModuleBitmaps> bitmaps_;
  Panel panel_;
  // Index into the panel's windows. ShowWindow alone changes it and wraps it, so it stays in range
  // as long as the panel has a window.
  std::size_t shown_ = 0;
  double zoom_ = 1.0; // window pixels per panel pixel for the window shown: as asked, or less to fit the screen
  // Kept apart from zoom_ so that each window is fitted afresh: one that had to shrink does not
  // make the next one smaller too.
  double asked_zoom_ = 1.0;
  // While the scenario plays: its span, and when the window last showed a frame (real seconds).
  std::optional<ScenarioSpan> playing_;
  uint64_t last_shown_ = 0;
  // Quarters of the scenario already reported on the terminal, so that each is told once.
  int quarters_told_ = 0;
  double frame_period_s_ = 0.0;
  render::RenderOptions look_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* picture_ = nullptr;
  std::unique_ptr<Cursors> cursors_;
  bool quit_ = false;
  // Counts failed scenario and script expectations as well as clicks that timed out; above zero, a
  // finished run returns kExitFailed.
  int failures_ = 0;
  // The script's progress.
  std::vector<ScriptCommand> script_;
  // Index of the next script command to run; the script is over when it reaches the script's size.
  std::size_t next_ = 0;
  // A point in simulation time. Script steps are held back until the host's clock reaches it.
  double wait_until_ = 0.0;
  // Set by the script's "key press": the key whose release is pushed once a frame has run with it
  // down.
  std::optional<SDL_Scancode> release_after_frame_;
  // Gauge and gauge pixel of the latest click, or empty when it met no gauge; "expect click"
  // compares against it.
  std::optional<render::GaugePoint> last_click_;
  std::string last_area_ = "none";
  // True from the script pushing a click until Click receives one or the timeout passes. No script
  // step runs meanwhile, so an expectation after a click sees its result.
  bool awaiting_click_ = false;
  double click_sent_ = 0.0;
};

// Goes from dependent to owner: the texture belongs to the renderer and the renderer to the
// window, and SDL_Quit comes last because the calls before it still need SDL. Each pointer is
// tested because Run can return or throw before it is set.
App::~App() {
  if (picture_ != nullptr) cairo_surface_destroy(picture_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  cursors_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  host_.reset(); // the module releases its sounds before the audio goes
  sound_.reset();
  SDL_Quit();
}

bool App::OpenWindow() {
  // The size is a placeholder until ShowWindow fits the window to its panel.
  window_ = SDL_CreateWindow("Mirl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_SHOWN);
  if (window_ == nullptr) {
    err_ << "mirl-sim: no window: " << SDL_GetError() << "\n";
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // A second try with SDL's software renderer, for machines where the default choice cannot be
  // created.
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    err_ << "mirl-sim: no renderer: " << SDL_GetError() << "\n";
    return false;
  }
  cursors_ = std::make_unique<Cursors>();
  return true;
}

void App::ShowWindow(std::size_t index) {
  if (panel_.windows.empty()) return;
  // The wrap lets callers step past either end. With three windows and the first one shown,
  // stepping back asks for 0 + 3 - 1 = 2, the last; stepping on from the last asks for 3, which
  // wraps to 0.
  shown_ = index % panel_.windows.size();
  const PanelWindow& w = panel_.windows[shown_];
  const render::Size size = render::WindowSize(w, *host_, *bitmaps_);
  if (picture_ != nullptr) cairo_surface_destroy(picture_);
  // Picture and texture have the panel's size, not the window's. Both are replaced on each switch
  // because the panel's windows can differ in size.
  picture_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
  // A window larger than the screen is shown smaller, so that all of it stays on the screen; then it
  // is centred, once its size is known.
  zoom_ = asked_zoom_;
  SDL_Rect screen{};
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  if (!Unseen() && SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) == 0 &&
      size.width > 0 && size.height > 0) {
    // The smaller ratio wins, so that both sides fit inside the window's borders. A panel of 1600
    // x 1000 on a usable 1280 x 900 without borders gives min(0.8, 0.9) = 0.8 and a window of 1280
    // x 800.
    const double fit = std::min(static_cast<double>(screen.w - left - right) / size.width,
                                static_cast<double>(screen.h - top - bottom) / size.height);
    // The fit can only shrink: a window that already fits keeps the zoom asked for. A fit of zero
    // or less, where the borders leave no room, is ignored.
    if (fit > 0 && fit < zoom_) zoom_ = fit;
  }
  // Rounding a very small size could give 0, so each side is kept to at least one pixel.
  SDL_SetWindowSize(window_, std::max(1, static_cast<int>(std::lround(size.width * zoom_))),
                    std::max(1, static_cast<int>(std::lround(size.height * zoom_))));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window_), 0)),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(window_), 0)));
  SetTitle();
  out_ << "window " << shown_ << ": " << (w.title.empty() ? w.section : w.title) << ", " << size.width << " x "
       << size.height << " panel pixels";
  // Rounded down to two decimals, so a fit of 0.6667 is told as 0.66 and never as more than is
  // shown.
  if (zoom_ < asked_zoom_)
    out_ << ", shown at " << Decimal(std::floor(zoom_ * 100) / 100) << " times to fit the " << screen.w << " x "
         << screen.h << " screen";
  else if (zoom_ != 1.0)
    out_ << ", shown at " << Decimal(zoom_) << " times";
  out_ << "\n";
}

void App::SetTitle() {
  if (panel_.windows.empty() || window_ == nullptr) return;
  const PanelWindow& w = panel_.windows[shown_];
  std::string title = "Mirl - " + (w.title.empty() ? w.section : w.title);
  // Whether playing_ is set picks the ending, so PlayScenario clears it before it asks for the
  // title again.
  if (playing_) {
    title += " - playing the scenario: " + Decimal(std::floor(host_->Time())) + " of " +
             Decimal(std::floor(playing_->end_s)) + " s";
  } else {
    title += " (Tab: next window)";
  }
  SDL_SetWindowTitle(window_, title.c_str());
}

void App::Draw() {
  if (picture_ == nullptr || texture_ == nullptr || panel_.windows.empty()) return;
  cairo_t* cr = cairo_create(picture_);
  render::DrawWindow(cr, panel_.windows[shown_], *host_, *bitmaps_, look_);
  cairo_destroy(cr);
  // Cairo may hold back drawing; the flush makes sure the pixels are in memory before SDL reads
  // them directly. RGB24 and SDL's RGB888 both keep a pixel in 32 bits with the top byte unused,
  // so the rows go over without conversion.
  cairo_surface_flush(picture_);
  SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(picture_), cairo_image_surface_get_stride(picture_));
  SDL_RenderClear(renderer_);
  // Without a target rectangle the texture is stretched over the whole window. This is where the
  // zoom takes effect; the picture itself is drawn at panel size.
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void App::PointAt(int wx, int wy) {
  if (panel_.windows.empty() || cursors_ == nullptr) return;
  int32_t hint = host::CursorNone;
  // Dividing by zoom_ turns window pixels into panel pixels. Off any gauge or area the hint stays
  // CursorNone, which Cursors::For shows as the arrow.
  if (const auto at = render::GaugeAt(panel_.windows[shown_], *host_, *bitmaps_, wx / zoom_, wy / zoom_)) {
    if (const mirl::GaugeRow* g = host_->FindGauge(at->gauge)) {
      if (const mirl::MouseAreaRow* a = HitTest(*g, at->x, at->y)) hint = a->cursor;
    }
  }
  SDL_SetCursor(cursors_->For(hint));
}

void App::Click(int wx, int wy, Button button) {
  // Cleared before anything can return, since a click that meets no gauge has arrived all the same
  // and the script may go on.
  awaiting_click_ = false;
  if (panel_.windows.empty()) return;
  // At zoom 0.5 a click at window pixel 300 lies at panel pixel 600. GaugeAt then turns the panel
  // point into a gauge and a point within it.
  const double px = wx / zoom_, py = wy / zoom_;
  last_click_ = render::GaugeAt(panel_.windows[shown_], *host_, *bitmaps_, px, py);
  last_area_ = "none";
  out_ << "click " << static_cast<int>(px) << "," << static_cast<int>(py) << " " << (button == Button::Left ? "left" : "right");
  if (!last_click_) {
    out_ << ": no gauge\n";
    return;
  }
  const mirl::GaugeRow* g = host_->FindGauge(last_click_->gauge);
  // This hit test finds the area's name for the report and for "expect area"; the click itself
  // goes through ClickAt below, whose answer tells whether the button was taken.
  const mirl::MouseAreaRow* area = g != nullptr ? HitTest(*g, last_click_->x, last_click_->y) : nullptr;
  if (area != nullptr && area->name != nullptr) last_area_ = area->name;
  const bool taken = host_->ClickAt(last_click_->gauge, last_click_->x, last_click_->y, button);
  out_ << ": " << last_click_->gauge << " at " << last_click_->x << "," << last_click_->y << ": "
       << (area == nullptr ? "no area" : "\"" + last_area_ + "\"") << (area != nullptr && !taken ? " (takes no such button)" : "")
       << "\n";
}

// While the window shows the MCDU, typed digits and letters press its keys (simhost/window/mcdu_keys.h);
// the keyboard device still sees them.
void App::TypeOnMcdu(SDL_Scancode key, uint16_t modifiers) {
  if (panel_.windows.empty()) return;
  const auto& gauges = panel_.windows[shown_].gauges;
  // Typing works the MCDU just while the shown window holds it; on the other windows the same keys
  // go to the keyboard device alone.
  if (std::none_of(gauges.begin(), gauges.end(), [](const GaugePlacement& g) { return g.name == "MCDU"; })) return;
  const char* area = McduAreaForKey(key, modifiers);
  if (area == nullptr) return;
  host_->Click("MCDU", area, Button::Left);
  // Recorded as for a mouse click, so "expect area" can check a typed key too. last_click_ keeps
  // its value, as no point was clicked.
  last_area_ = area;
  out_ << "key " << SDL_GetScancodeName(key) << ": MCDU \"" << area << "\"\n";
}

void App::HandleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        break;
      case SDL_MOUSEMOTION: PointAt(e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Click(e.button.x, e.button.y, Button::Left);
        else if (e.button.button == SDL_BUTTON_RIGHT) Click(e.button.x, e.button.y, Button::Right);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        // Tab switches windows and is kept from the cockpit, on release as well as on press, so
        // the host never sees half of a keystroke.
        if (e.key.keysym.scancode == SDL_SCANCODE_TAB) {
          if (down && !e.key.repeat) {
            const bool back = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            ShowWindow(back ? shown_ + panel_.windows.size() - 1 : shown_ + 1);
          }
          break;
        }
        // Runs before the key is looked up for the host, so a key that HostKeyName does not know
        // can still press an MCDU key.
        if (down && !e.key.repeat) TypeOnMcdu(e.key.keysym.scancode, e.key.keysym.mod);
        const char* name = HostKeyName(e.key.keysym.scancode);
        // Auto-repeat is dropped, so a key held down reaches the host as one press, followed by
        // one release.
        if (name == nullptr || (down && e.key.repeat)) break;
        if (down) host_->PressKey(name);
        else host_->ReleaseKey(name);
        break;
      }
      default: break;
    }
  }
}

bool App::Shot(const std::string& file) {
  int w = 0, h = 0;
  // The output size is that of the window, so the picture comes out at the zoom shown and not at
  // panel size.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0) return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(s);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, cairo_image_surface_get_data(s),
                                         cairo_image_surface_get_stride(s)) == 0;
  // Tells cairo that the pixels were written behind its back, so that it does not go on using
  // anything it cached; the flush before the read is the other half of that rule.
  cairo_surface_mark_dirty(s);
  bool ok = read;
  if (read) {
    try {
      render::WritePng(s, file);
    } catch (const Error& e) {
      err_ << e.what() << "\n";
      ok = false;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

void App::Expect(const ScriptCommand& c, bool ok, const std::string& actual) {
  if (ok) return;
  ++failures_;
  std::string what;
  // Starts after the verb: for "expect key LSHIFT down" the message reads "expected key LSHIFT
  // down, but got up". Commands other than "expect" report through here too, as when "shot" writes
  // no picture.
  for (std::size_t i = 1; i < c.words.size(); ++i) what += (i > 1 ? " " : "") + c.words[i];
  err_ << request_.script << ":" << c.line << ": expected " << what << ", but got " << actual << "\n";
}

// Runs one command. The words are indexed without checks because ParseScript has already refused
// commands with too few of them.
void App::Step(const ScriptCommand& c) {
  const auto& w = c.words;
  const std::string& verb = w[0];
  if (verb == "wait") {
    wait_until_ = host_->Time() + Number(w[1]);
  } else if (verb == "window") {
    // The number of windows stands for "not found". Titles and section names are tried first, so a
    // window titled "2" is found by its title before 2 is read as an index.
    std::size_t index = panel_.windows.size();
    for (std::size_t i = 0; i < panel_.windows.size(); ++i) {
      if (panel_.windows[i].title == w[1] || panel_.windows[i].section == w[1]) index = i;
    }
    char* end = nullptr;
    const long n = std::strtol(w[1].c_str(), &end, 10);
    if (index == panel_.windows.size() && *end == '\0' && n >= 0 && static_cast<std::size_t>(n) < panel_.windows.size())
      index = static_cast<std::size_t>(n);
    if (index == panel_.windows.size()) {
      std::string windows;
      for (std::size_t i = 0; i < panel_.windows.size(); ++i) {
        const PanelWindow& pw = panel_.windows[i];
        windows += (i == 0 ? "" : ", ") + std::to_string(i) + " \"" + (pw.title.empty() ? pw.section : pw.title) + "\"";
      }
      Expect(c, false, "no such window (the panel's windows: " + windows + ")");
      return;
    }
    ShowWindow(index);
  } else if (verb == "click") {
    // Goes through SDL's event queue instead of calling Click, so the script tests the same path
    // as a real mouse. The event is read at the start of the loop's next turn.
    SDL_Event down{}, up{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = SDL_GetWindowID(window_);
    down.button.button = w.size() > 3 && w[3] == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.clicks = 1;
    down.button.x = static_cast<int>(Number(w[1]));
    down.button.y = static_cast<int>(Number(w[2]));
    up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    awaiting_click_ = true;
    click_sent_ = host_->Time();
  } else if (verb == "key") {
    const SDL_Scancode code = SDL_GetScancodeFromName(w[2].c_str());
    if (code == SDL_SCANCODE_UNKNOWN) {
      Expect(c, false, "no key named \"" + w[2] + "\"");
      return;
    }
    SDL_Event e{};
    e.type = w[1] == "up" ? SDL_KEYUP : SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = w[1] == "up" ? SDL_RELEASED : SDL_PRESSED;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&e);
    // The release is not pushed here: both events would be read in the same turn, and the key
    // would be up again before a frame could see it down.
    if (w[1] == "press") release_after_frame_ = code;
  } else if (verb == "shot") {
    // Paints first, so the picture shows the host's present state even if no frame has run since
    // the last change.
    Draw();
    Expect(c, Shot(w[1]), "no picture written");
    out_ << "shot " << w[1] << "\n";
  } else if (verb == "expect") {
    const std::string& what = w[1];
    if (what == "click") {
      const bool ok = last_click_ && last_click_->gauge == w[2] && last_click_->x == static_cast<int>(Number(w[3])) &&
                      last_click_->y == static_cast<int>(Number(w[4]));
      Expect(c, ok, last_click_ ? last_click_->gauge + " at " + std::to_string(last_click_->x) + "," +
                                      std::to_string(last_click_->y)
                                : std::string("no gauge"));
    } else if (what == "area") {
      Expect(c, last_area_ == w[2], "\"" + last_area_ + "\"");
    } else if (what == "key") {
      const bool down = host_->KeyDown(w[2]);
      Expect(c, down == (w[3] == "down"), down ? "down" : "up");
    } else if (what == "variable") {
      const host::VarInfo* info = host::FindVariable(std::string_view(w[2]));
      if (info == nullptr) {
        Expect(c, false, "no host variable \"" + w[2] + "\"");
        return;
      }
      // The tolerance is the sixth word when "within D" is given. With "expect variable NAME 5
      // within 0.5" a value of 5.4 passes and 5.6 fails; without it the value must agree to 1e-9.
      const double within = w.size() > 5 ? Number(w[5]) : 1e-9;
      const double actual = host_->Get(info->var);
      Expect(c, std::fabs(actual - Number(w[3])) <= within, std::to_string(actual));
    } else if (what == "state") {
      const std::optional<std::string> actual = host_->ProbeState(w[2]);
      // A state the host does not have gives an empty optional, which equals no text, so the
      // expectation fails even against an empty one.
      Expect(c, actual == w[3], actual ? "\"" + *actual + "\"" : "no state value \"" + w[2] + "\"");
    } else if (what == "text") {
      const std::string actual = host_->TextOf(w[2], w[3]);
      Expect(c, actual == w[4], "\"" + actual + "\"");
    } else if (what == "sound-loaded") {
      Expect(c, sound_ != nullptr && sound_->Holds(w[2]), "not loaded");
    } else if (what == "sound-played") {
      Expect(c, sound_ != nullptr && sound_->Started(w[2]) > 0, "not played");
    }
  } else if (verb == "exit") {
    quit_ = true;
  }
}

// Thrown from a frame when the window is closed while the scenario plays.
struct WindowClosed {};

// SDL falls back to a window nobody sees when there is no display; a person asking for a window
// would wait for it in vain, so that is refused unless the driver was asked for by name.
bool App::HasDisplay() {
  // Setting SDL_VIDEODRIVER counts as asking for the driver, whatever it names.
  if (std::getenv("SDL_VIDEODRIVER") != nullptr || !Unseen()) return true;
  err_ << "mirl-sim: run shows the panel in a window, and there is no display to show it on (neither DISPLAY nor\n"
          "mirl-sim: WAYLAND_DISPLAY is set). Run it on a desktop; without one, 'mirl-sim render' writes pictures,\n"
          "mirl-sim: and 'xvfb-run -a mirl-sim run --script FILE' (or SDL_VIDEODRIVER=offscreen) drives an unseen "
          "window.\n";
  return false;
}

void App::DuringScenario(const Host& host) {
  // A line at each quarter, for the terminal (the last says the scenario has played); the title
  // counts the seconds.
  const double done = playing_->end_s > playing_->start_s
                          ? (host.Time() - playing_->start_s) / (playing_->end_s - playing_->start_s)
                          : 1.0;
  // Ends at three, leaving the last quarter to PlayScenario's closing line. The loop catches up if
  // a frame passes several marks: from nothing told, done = 0.5 prints both 25 % and 50 %.
  while (quarters_told_ + 1 < kQuarters && done >= static_cast<double>(quarters_told_ + 1) / kQuarters) {
    ++quarters_told_;
    out_ << "scenario: " << quarters_told_ * (100 / kQuarters) << " % (" << Decimal(std::floor(host.Time())) << " of "
         << Decimal(playing_->end_s) << " s)\n";
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  // At 10 pictures a second, a frame less than 100 ms of real time after the last one shown
  // returns here, so painting does not slow the scenario down. Zero means nothing has been shown
  // yet, and the first frame goes through.
  if (last_shown_ != 0 && now - last_shown_ < SDL_GetPerformanceFrequency() / kScenarioFramesShownPerSecond) return;
  last_shown_ = now;
  // The scenario drives the cockpit: clicks and keys wait until it has played, but the window can be
  // closed and switched.
  SDL_Event e;
  // Polling takes all waiting events off the queue; clicks and keys other than Tab are discarded
  // here and do not reach the cockpit later.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
      throw WindowClosed{};
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_TAB && !e.key.repeat && !panel_.windows.empty())
      ShowWindow((e.key.keysym.mod & KMOD_SHIFT) != 0 ? shown_ + panel_.windows.size() - 1 : shown_ + 1);
  }
  SetTitle();
  Draw();
}

bool App::PlayScenario(const Scenario& scenario) {
  // Setting playing_ switches DuringScenario on, since the after-frame callback tests it;
  // resetting it on both ways out switches it off before the real-time loop runs frames.
  playing_ = SpanOf(scenario, frame_period_s_);
  out_ << "scenario " << request_.scenario.string() << ": playing " << Decimal(playing_->start_s) << " to "
       << Decimal(playing_->end_s) << " s of simulation time as fast as it goes; the window follows it\n";
  const uint64_t start = SDL_GetPerformanceCounter();
  ScenarioResult result;
  try {
    // WindowClosed, thrown from the after-frame callback, travels up through RunScenario and is
    // caught just below.
    result = RunScenario(scenario, *host_, TraceSink{}); // no trace: nothing formatted for one
  } catch (const WindowClosed&) {
    playing_.reset();
    out_ << "scenario: the window was closed at " << Decimal(std::floor(host_->Time()))
         << " s, before the scenario ended\n";
    return false;
  }
  playing_.reset();
  for (const std::string& f : result.failures) err_ << f << "\n";
  failures_ += static_cast<int>(result.failures.size());
  const double took =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  out_ << "scenario: played in " << Decimal(std::round(took * 10) / 10) << " s, "
       << Count(result.expectations, "expectation") << ", " << result.failures.size()
       << " failed; the panel now runs in real time from " << Decimal(std::floor(host_->Time())) << " s\n";
  SetTitle();
  return true;
}

int App::Run() {
  // NaN would pass through std::clamp unchanged, so anything not finite becomes 1.0 first. A zoom
  // of 10 becomes 4, one of 0.1 becomes 0.25.
  asked_zoom_ = zoom_ = std::clamp(std::isfinite(request_.zoom) ? request_.zoom : 1.0, kMinZoom, kMaxZoom);
  look_.light_level = request_.light_level;
  // Script and scenario are read before SDL starts, so a mistake in either ends the run by an
  // Error before a window appears.
  if (!request_.script.empty()) script_ = ReadScript(request_.script);
  Scenario scenario;
  if (!request_.scenario.empty()) scenario = ReadScenario(request_.scenario);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    err_ << "mirl-sim: run cannot open its window: SDL's video does not start (" << SDL_GetError() << ")\n";
    return kExitUnusable;
  }
  if (!HasDisplay()) return kExitUnusable;
  render::InstallTextRasteriser();
  HostOptions options = HostOptionsFor(scenario, {.flight_model = true, .navigation_data = DefaultNavigationData()});
  frame_period_s_ = options.frame_period_s;
  // The callback outlives this statement inside the host's options but reaches the App through
  // this, so the App must stay where it is while the host exists.
  options.after_frame = [this](const Host& h) {
    if (playing_) DuringScenario(h);
  };
  sound_ = std::make_unique<SdlSound>(SimulatorFolder());
  // A missing audio device is reported and the run goes on; the host still gets the sound backend.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !sound_->Open())
    err_ << "mirl-sim: no audio device (" << SDL_GetError() << "); the cockpit stays silent\n";
  options.sound_output = sound_->Backend();

  host_ = std::make_unique<Host>(options);
  bitmaps_ = std::make_unique<render::ModuleBitmaps>([this](int32_t id) { return host_->Bitmap(id); });
  panel_ = ReadPanel(request_.panel, GaugeNames(*host_));
  for (const std::string& warning : panel_.warnings) err_ << warning << "\n";
  host_->Place(panel_.Gauges());
  if (!request_.flight_plan.empty()) {
    host_->Gps().SetPlan(ReadFlightPlan(request_.flight_plan, host_->NavDataFolder()));
    UpdateGpsVariables(*host_);
  }
  if (!OpenWindow()) return kExitUnusable;
  // Starts with the first window the panel marks visible, or with the first of all when none is.
  std::size_t first = 0;
  while (first < panel_.windows.size() && !panel_.windows[first].visible) ++first;
  ShowWindow(first < panel_.windows.size() ? first : 0);
  if (!request_.scenario.empty() && !PlayScenario(scenario)) return failures_ > 0 ? kExitFailed : 0;
  // One frame before the clock starts, so the first picture shows a cockpit that has run even when
  // no scenario was played.
  host_->RunFrame();
  Draw();

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const uint64_t start = SDL_GetPerformanceCounter();
  // Ties the two clocks together: real second 0 stands for this simulation time. After a scenario
  // that ended at 120 s, two real seconds later the loop runs frames until the host reaches 122 s.
  double sim_start = host_->Time();
  while (!quit_) {
    HandleEvents();
    const double real = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    int frames = 0;
    while (host_->Time() < sim_start + real && frames < kMaxFramesPerTurn) {
      host_->RunFrame();
      host_->ForgetRecords(); // nothing here reads them, and a window may stay open for days
      ++frames;
      // Frames run after HandleEvents, so the host has had the key down for at least this one. The
      // release is read next turn, which leaves the step at the end of this turn able to expect
      // the key down.
      if (release_after_frame_) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = SDL_RELEASED;
        e.key.keysym.scancode = *release_after_frame_;
        SDL_PushEvent(&e);
        release_after_frame_.reset();
      }
    }
    // Suppose sim_start is 100, real is 11 and eight frames of 0.05 s brought the host from 110 to
    // 110.4: sim_start becomes 99.4 and the missing 0.6 s are given up, not chased in later turns.
    if (frames == kMaxFramesPerTurn) sim_start = host_->Time() - real; // too slow to keep up: time slips
    if (frames > 0) Draw();
    if (awaiting_click_ && host_->Time() > click_sent_ + kClickTimeoutS) {
      awaiting_click_ = false;
      // A lost click counts as a failure, and clearing the flag lets the script go on instead of
      // waiting forever.
      ++failures_;
      err_ << request_.script << ": a click sent to the window never arrived\n";
    }
    // At most one command per turn, so the events a command pushes are handled before the next
    // command looks at their effect. The run ends by itself after the last command, with or
    // without "exit".
    if (!request_.script.empty() && !awaiting_click_ && host_->Time() + kSlack >= wait_until_) {
      if (next_ < script_.size()) Step(script_[next_++]);
      else quit_ = true;
    }
    // Sleeps just when no frame was due, so an idle loop does not keep a processor busy and a late
    // one loses no time.
    if (frames == 0) SDL_Delay(kIdleDelayMs);
  }
  return failures_ > 0 ? kExitFailed : 0;
}

} // namespace

int RunPanel(const RunRequest& request, std::ostream& out, std::ostream& err) {
  // On the stack, so that the destructor closes the window and SDL on each return and when an
  // Error passes through to the caller.
  App app(request, out, err);
  return app.Run();
}

} // namespace simhost::window
