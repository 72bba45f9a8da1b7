#include "simhost/render/render_command.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

  options.after_frame = [&](const Host& h) {
    while (next < times.size() && h.Time() + kTimeSlackS >= times[next]) {
      for (const PanelWindow& w : panel.windows) {
        cairo_surface_t* picture = RenderWindow(w, h, *bitmaps, look);
        try {
          const std::filesystem::path file = request.out / PictureName(w, times[next]);
          WritePng(picture, file);
          out << file.string() << "\n";
          for (const GaugePlacement& g : w.gauges) {
            if (std::find(request.gauges.begin(), request.gauges.end(), g.name) == request.gauges.end()) continue;
            WriteGaugePicture(picture, g, request.out / GaugePictureName(w, g.name, times[next]));
            out << (request.out / GaugePictureName(w, g.name, times[next])).string() << "\n";
          }
        } catch (...) {
          cairo_surface_destroy(picture);
          throw;
        }
        cairo_surface_destroy(picture);
      }
      ++next;
    }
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
  out.flush();
  return status;
}

} // namespace simhost::render
