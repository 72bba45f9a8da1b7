#include "simhost/panel.h"

#include "simhost/input_limits.h"
#include "simhost/names.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace simhost {
namespace {

std::string Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return std::string(s);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool ParseInt(const std::string& text, int& out) {
  const std::string t = Trim(text);
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size() && !t.empty();
}

std::vector<std::string> SplitComma(const std::string& s, std::size_t max_fields) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (out.size() + 1 < max_fields) {
    const auto comma = s.find(',', start);
    if (comma == std::string::npos) break;
    out.push_back(s.substr(start, comma - start));
    start = comma + 1;
  }
  out.push_back(s.substr(start));
  return out;
}

} // namespace

std::vector<GaugePlacement> Panel::Gauges() const {
  std::vector<GaugePlacement> all;
  for (const PanelWindow& w : windows) {
    for (const GaugePlacement& g : w.gauges) {
      if (std::none_of(all.begin(), all.end(), [&](const GaugePlacement& a) { return a.name == g.name; })) all.push_back(g);
    }
  }
  return all;
}

Panel ParsePanel(const std::string& text, const std::string& file_name, const std::vector<std::string>& known) {
  Panel panel;
  std::map<std::string, std::string> titles; // lower-case "window00" -> title
  std::map<std::string, int> section_lines;  // lower-case "window00" -> the line it starts on
  PanelWindow* window = nullptr;
  bool in_titles = false;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  auto warn = [&](const std::string& why) {
    panel.warnings.push_back(file_name + ":" + std::to_string(line_no) + ": " + why);
  };
  while (std::getline(in, raw)) {
    if (++line_no > kMostPanelLines)
      throw Error(file_name + ": more than " + std::to_string(kMostPanelLines) +
                  " lines, the most a panel file may have");
    if (!raw.empty() && raw.back() == '\r') raw.pop_back(); // files written on Windows
    std::string line = Trim(raw);
    if (line.empty() || line.starts_with("//") || line.starts_with(";")) continue;
    if (const auto comment = line.find("//"); comment != std::string::npos) line = Trim(line.substr(0, comment));
    if (line.front() == '[') {
      const auto close = line.find(']');
      const std::string section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      const std::string lower = Lower(section);
      in_titles = lower == "window titles";
      window = nullptr;
      const bool window_section = (lower.starts_with("window") && !in_titles) || lower.starts_with("vcockpit");
      // A second section of one name would draw its gauges over the first's picture of that name.
      if (window_section) {
        if (const auto [first, fresh] = section_lines.emplace(lower, line_no); !fresh)
          throw Error(file_name + ":" + std::to_string(line_no) + ": a second [" + section +
                      "] section; the first is on line " + std::to_string(first->second));
      }
      if (lower.starts_with("window") && !in_titles) {
        panel.windows.push_back({.section = section});
        window = &panel.windows.back();
      } else if (lower.starts_with("vcockpit")) {
        panel.windows.push_back({.section = section});
        window = &panel.windows.back();
      }
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      warn("a line without '=' is left out");
      continue;
    }
    const std::string key = Lower(Trim(line.substr(0, eq)));
    const std::string value = Trim(line.substr(eq + 1));
    if (in_titles) {
      titles[key] = value;
      continue;
    }
    if (window == nullptr) continue; // sections this host has no use for
    if (key == "size_mm") {
      const auto f = SplitComma(value, 2);
      if (!ParseInt(f[0], window->width_mm) || (f.size() > 1 && !ParseInt(f[1], window->height_mm)))
        warn("size_mm needs width and height in millimetres");
    } else if (key == "position") {
      if (!ParseInt(value, window->position)) warn("position needs a number");
    } else if (key == "visible") {
      int v = 1;
      if (!ParseInt(value, v)) warn("visible needs 0 or 1");
      window->visible = v != 0;
    } else if (key.starts_with("gauge")) {
      const auto fields = SplitComma(value, 6);
      const std::string spec = Trim(fields[0]);
      const auto bang = spec.find('!');
      if (bang == std::string::npos) {
        warn("gauge entry \"" + spec + "\" names no module (Module!Gauge Name)");
        continue;
      }
      const std::string module = spec.substr(0, bang);
      const std::string name = spec.substr(bang + 1);
      if (Lower(module) != "mirl") {
        warn("gauge \"" + name + "\" comes from module file \"" + module + "\", which this host does not have");
        continue;
      }
      if (std::find(known.begin(), known.end(), name) == known.end()) {
        warn("the module has no gauge named \"" + name + "\"" + NearestNamesText(name, known));
        continue;
      }
      GaugePlacement g{.name = name};
      int* numbers[] = {&g.x, &g.y, &g.w, &g.h};
      bool ok = true;
      for (std::size_t i = 1; i < fields.size() && i <= 4; ++i) ok = ok && ParseInt(fields[i], *numbers[i - 1]);
      if (!ok) {
        warn("gauge \"" + name + "\" needs whole numbers for x, y, width and height");
        continue;
      }
      if (g.x < 0 || g.y < 0 || g.x > kLargestGaugeCoordinate_px || g.y > kLargestGaugeCoordinate_px || g.w < 0 ||
          g.h < 0 || g.w > kLargestGaugeSide_px || g.h > kLargestGaugeSide_px) {
        warn("gauge \"" + name + "\" lies outside the panel: x and y must lie from 0 to " +
             std::to_string(kLargestGaugeCoordinate_px) + ", width and height from 0 to " +
             std::to_string(kLargestGaugeSide_px) + " pixels");
        continue;
      }
      if (fields.size() > 5) g.parameters = Trim(fields[5]);
      g.window = static_cast<int>(panel.windows.size()) - 1;
      window->gauges.push_back(g);
    }
  }
  for (PanelWindow& w : panel.windows) {
    if (const auto t = titles.find(Lower(w.section)); t != titles.end()) w.title = t->second;
  }
  return panel;
}

Panel ReadPanel(const std::filesystem::path& file, const std::vector<std::string>& known) {
  Panel panel = ParsePanel(ReadLimitedFile(file, kLargestPanelBytes, "panel file"), file.string(), known);
  // A panel that places nothing is a mistake of the file, not an empty cockpit to run.
  std::size_t placed = 0;
  for (const PanelWindow& w : panel.windows) placed += w.gauges.size();
  if (panel.windows.empty()) throw Error(file.string() + ": no [WindowNN] or [VCockpitNN] section");
  if (placed == 0) throw Error(file.string() + ": no gauge of this module is placed in any window");
  return panel;
}

std::vector<std::string> GaugeNames(const Host& host) {
  std::vector<std::string> names;
  for (host::GaugeHeader* const* g = host.Linkage().gauges; *g != nullptr; ++g) names.emplace_back((*g)->gauge_name);
  return names;
}

} // namespace simhost
