#include "simhost/render/render_command.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <ostream>
#include <sstream>

#include "simhost/host.h"
#include "simhost/names.h"
#include "simhost/panel.h"
#include "simhost/render/bitmaps.h"
#include "simhost/render/gdi_text.h"
#include "simhost/render/panel_render.h"
#include "simhost/scenario.h"

namespace simhost::render {
namespace {

constexpr double kTimeSlackS = 1e-9;
// Pictures being written while the flight goes on; the next one waits for the oldest beyond this.
constexpr std::size_t kPicturesInFlight = 4;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// What writing one window's pictures came to: the paths written, in order, and the failure that
// stopped it, if any.
struct Written {
  std::vector<std::string> paths;
  std::exception_ptr failure;
};

// The part of the window's picture where the gauge sits, clipped to the window.
void WriteGaugePicture(cairo_surface_t* window, const GaugePlacement& g, const std::filesystem::path& file) {
  const int width = cairo_image_surface_get_width(window), height = cairo_image_surface_get_height(window);
  const int x0 = std::clamp(g.x, 0, width), y0 = std::clamp(g.y, 0, height);
  const int x1 = std::clamp(g.x + std::max(g.w, 0), x0, width), y1 = std::clamp(g.y + std::max(g.h, 0), y0, height);
  if (x1 == x0 || y1 == y0) throw Error("the gauge \"" + g.name + "\" lies outside its window; no picture of it");
  cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_RGB24, x1 - x0, y1 - y0);
  cairo_t* cr = cairo_create(cut);
  cairo_set_source_surface(cr, window, -x0, -y0);
  cairo_paint(cr);
  cairo_destroy(cr);
  try {
    WritePng(cut, file);
  } catch (...) {
    cairo_surface_destroy(cut);
    throw;
  }
  cairo_surface_destroy(cut);
}

} // namespace

bool ParseTimes(const std::string& text, std::vector<double>& times) {
  times.clear();
  // std::getline yields no empty item after a final comma, so "1," has to be refused here.
  if (text.empty() || text.back() == ',') return false;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const double t = std::strtod(item.c_str(), &end);
    if (item.empty() || *end != '\0' || !std::isfinite(t) || t < 0.0 || t > kLatestTimeS) return false;
    times.push_back(t);
  }
  return !times.empty();
}

int RenderPanel(const RenderRequest& request, std::ostream& out, std::ostream& err) {
  InstallTextRasteriser();
  Scenario scenario;
  const bool with_scenario = !request.scenario.empty();
  if (with_scenario) scenario = ReadScenario(request.scenario);

  // Pictures of a flight: the host flies unless the scenario says not to.
  HostOptions options = HostOptionsFor(scenario, {.flight_model = true, .navigation_data = DefaultNavigationData()});

  std::vector<double> times = request.times;
  std::sort(times.begin(), times.end());
  if (with_scenario && !times.empty()) {
    // A picture before the scenario's first frame would show a later moment under the earlier time's
    // name. After its end the aircraft flies on as the scenario left it, which may not be what was
    // meant, so that is said.
    const ScenarioSpan span = SpanOf(scenario, options.frame_period_s);
    const std::string scenario_file = request.scenario.string();
    const std::string flies =
        "it flies from " + Decimal(span.start_s) + " to " + Decimal(span.end_s) + " s of simulation time";
    if (times.front() + kTimeSlackS < span.start_s) {
      throw Error("--at " + Decimal(times.front()) + " is before the scenario " + scenario_file + " begins: " + flies +
                  "; ask for times from " + Decimal(span.start_s) + " (to " + Decimal(span.end_s) + " within it, to " +
                  Decimal(kLatestTimeS) + " after it)");
    }
    for (const double t : times) {
      if (t > span.end_s + options.frame_period_s + kTimeSlackS)
        err << "mirl-sim: --at " << Decimal(t) << " is after the scenario " << scenario_file << " ends (" << flies
            << "); the picture shows the aircraft flying on from where the scenario left it\n";
    }
  }
  std::size_t next = 0;
  Panel panel;
  std::unique_ptr<ModuleBitmaps> bitmaps;
  RenderOptions look{.light_level = request.light_level};
  std::filesystem::create_directories(request.out);

  // A window's picture is drawn at its moment, and written as PNG (its gauges cut from it too) on
  // another thread while the flight flies on: the paths are printed in the order asked for, as each
  // is written, and a failure stops the run at the first picture that failed.
  std::deque<std::future<Written>> writing;
  const auto take_oldest = [&] {
    Written w = writing.front().get();
    writing.pop_front();
    for (const std::string& path : w.paths) out << path << "\n";
    if (w.failure) std::rethrow_exception(w.failure);
  };
  const auto collect = [&](std::size_t keep) {
    while (writing.size() > keep) take_oldest();
  };
  const auto collect_written = [&] {
    while (!writing.empty() && writing.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      take_oldest();
  };
  options.after_frame = [&](const Host& h) {
    while (next < times.size() && h.Time() + kTimeSlackS >= times[next]) {
      for (const PanelWindow& w : panel.windows) {
        Surface picture(RenderWindow(w, h, *bitmaps, look), cairo_surface_destroy);
        collect(kPicturesInFlight - 1);
        std::vector<std::pair<GaugePlacement, std::filesystem::path>> cuts;
        for (const GaugePlacement& g : w.gauges) {
          if (std::find(request.gauges.begin(), request.gauges.end(), g.name) != request.gauges.end())
            cuts.emplace_back(g, request.out / GaugePictureName(w, g.name, times[next]));
        }
        writing.push_back(std::async(
            std::launch::async,
            [picture = std::move(picture), file = request.out / PictureName(w, times[next]), cuts = std::move(cuts)] {
              Written written;
              try {
                WritePng(picture.get(), file);
                written.paths.push_back(file.string());
                for (const auto& [gauge, cut] : cuts) {
                  WriteGaugePicture(picture.get(), gauge, cut);
                  written.paths.push_back(cut.string());
                }
              } catch (...) {
                written.failure = std::current_exception();
              }
              return written;
            }));
      }
      ++next;
    }
    collect_written();
  };
  Host h(options);
  bitmaps = std::make_unique<ModuleBitmaps>([&h](int32_t id) { return h.Bitmap(id); });
  panel = ReadPanel(request.panel, GaugeNames(h));
  for (const std::string& w : panel.warnings) err << w << "\n";
  for (const std::string& g : request.gauges) {
    const std::vector<GaugePlacement> placed = panel.Gauges();
    if (std::none_of(placed.begin(), placed.end(), [&](const GaugePlacement& p) { return p.name == g; })) {
      std::vector<std::string> names;
      for (const GaugePlacement& p : placed) names.push_back(p.name);
      throw Error("--gauge " + g + ": the panel " + request.panel.string() + " has no such gauge" +
                  NearestNamesText(g, names));
    }
  }
  h.Place(panel.Gauges());

  int status = 0;
  if (with_scenario) {
    const ScenarioResult result = RunScenario(scenario, h, TraceSink{}); // no trace: nothing formatted for one
    for (const std::string& f : result.failures) err << f << "\n";
    if (!result.failures.empty()) status = 1;
  }
  while (next < times.size()) h.RunFrame();
  collect(0);
  out.flush();
  return status;
}

} // namespace simhost::render
