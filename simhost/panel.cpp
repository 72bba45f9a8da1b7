/*
 * Turns the text of a panel file into windows with their gauges placed, and lists the gauges that
 * a host's module offers. The reader passes once over the lines: a section line decides which
 * window, if any, receives the entries after it, and titles are kept aside until the end because
 * their section may come before or after the windows. A fault in one entry becomes a warning and
 * the rest is still read. Too many lines, a repeated window section, or a file that places no
 * gauge ends the reading with an Error.
 */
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

// The whole trimmed text must be a number: "12px", "+5" and an empty text fail. After a failure
// `out` may still hold the leading digits, 12 for "12px".
bool ParseInt(const std::string& text, int& out) {
  const std::string t = Trim(text);
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size() && !t.empty();
}

// The last field takes the rest of the text, commas included, so with six fields a gauge's
// parameters may contain commas. There is always at least one field, even for an empty text, so
// callers may read the first unchecked.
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
      // Of several placements of one gauge the first is kept, with its size and parameters, in the
      // order of the windows.
      if (std::none_of(all.begin(), all.end(), [&](const GaugePlacement& a) { return a.name == g.name; })) all.push_back(g);
    }
  }
  return all;
}

namespace {

// A panel file read line by line: its window sections, the titles section and each window's entries;
// what it cannot use is left out with a warning naming the file and line.
class PanelReader {
 public:
  // Both arguments are held by reference and must outlive the reader; ParsePanel uses it within a
  // single expression.
  PanelReader(const std::string& file_name, const std::vector<std::string>& known)
      : file_name_(file_name), known_(known) {}

  Panel Read(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      // Blank and comment lines count too, so that the numbers in warnings match what an editor
      // shows.
      if (++line_no_ > kMostPanelLines)
        throw Error(file_name_ + ": more than " + std::to_string(kMostPanelLines) +
                    " lines, the most a panel file may have");
      if (!raw.empty() && raw.back() == '\r') raw.pop_back(); // files written on Windows
      std::string line = Trim(raw);
      if (line.empty() || line.starts_with("//") || line.starts_with(";")) continue;
      // Something is always left before the "//", since lines that begin with it were skipped
      // above; front() below relies on that. A ";" starts a comment only at the beginning of a
      // line.
      if (const auto comment = line.find("//"); comment != std::string::npos) line = Trim(line.substr(0, comment));
      if (line.front() == '[') {
        Section(line);
        continue;
      }
      const auto eq = line.find('=');
      if (eq == std::string::npos) {
        Warn("a line without '=' is left out");
        continue;
      }
      // Only the key is put in lower case: gauge names in the value are compared exactly. The
      // split is at the first "=", so parameters may contain more of them.
      Entry(Lower(Trim(line.substr(0, eq))), Trim(line.substr(eq + 1)));
    }
    for (PanelWindow& w : panel_.windows) {
      if (const auto t = titles_.find(Lower(w.section)); t != titles_.end()) w.title = t->second;
    }
    // The panel is moved out, so a reader serves for one Read only.
    return std::move(panel_);
  }

 private:
  void Warn(const std::string& why) {
    panel_.warnings.push_back(file_name_ + ":" + std::to_string(line_no_) + ": " + why);
  }

  void Section(const std::string& line) {
    const auto close = line.find(']');
    const std::string section = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    const std::string lower = Lower(section);
    in_titles_ = lower == "window titles";
    // Cleared before the section is judged, so that entries of an unused section are ignored and
    // do not fall to the window before it.
    window_ = nullptr;
    // "window titles" itself begins with "window" and has to be excluded by name.
    const bool window_section = (lower.starts_with("window") && !in_titles_) || lower.starts_with("vcockpit");
    if (!window_section) return;
    // A second section of one name would draw its gauges over the first's picture of that name.
    if (const auto [first, fresh] = section_lines_.emplace(lower, line_no_); !fresh)
      throw Error(file_name_ + ":" + std::to_string(line_no_) + ": a second [" + section +
                  "] section; the first is on line " + std::to_string(first->second));
    panel_.windows.push_back({.section = section});
    // Adding a window can move the earlier ones, so the pointer is taken anew after each push_back
    // and always means the last window.
    window_ = &panel_.windows.back();
  }

  void Entry(const std::string& key, const std::string& value) {
    if (in_titles_) {
      titles_[key] = value;
      return;
    }
    if (window_ == nullptr) return; // sections this host has no use for
    if (key == "size_mm") {
      const auto f = SplitComma(value, 2);
      // The height may be left out and then keeps its default; a width is required.
      if (!ParseInt(f[0], window_->width_mm) || (f.size() > 1 && !ParseInt(f[1], window_->height_mm)))
        Warn("size_mm needs width and height in millimetres");
    } else if (key == "position") {
      if (!ParseInt(value, window_->position)) Warn("position needs a number");
    } else if (key == "visible") {
      // A value without any digits leaves the 1, so the window stays visible apart from the
      // warning. Numbers other than 0 count as visible.
      int v = 1;
      if (!ParseInt(value, v)) Warn("visible needs 0 or 1");
      window_->visible = v != 0;
    } else if (key.starts_with("gauge")) {
      // Whatever follows "gauge" in the key is not looked at; the order of the lines decides the
      // order of the gauges.
      Gauge(value);
    }
  }

  // "Module!Gauge Name, x, y, width, height, parameters": a gauge of this module placed in the window.
  void Gauge(const std::string& value) {
    const auto fields = SplitComma(value, 6);
    const std::string spec = Trim(fields[0]);
    const auto bang = spec.find('!');
    if (bang == std::string::npos) {
      Warn("gauge entry \"" + spec + "\" names no module (Module!Gauge Name)");
      return;
    }
    const std::string module = spec.substr(0, bang);
    const std::string name = spec.substr(bang + 1);
    // The module's name matches in any case, the gauge's name below only as the module spells it.
    if (Lower(module) != "mirl") {
      Warn("gauge \"" + name + "\" comes from module file \"" + module + "\", which this host does not have");
      return;
    }
    if (std::find(known_.begin(), known_.end(), name) == known_.end()) {
      Warn("the module has no gauge named \"" + name + "\"" + NearestNamesText(name, known_));
      return;
    }
    GaugePlacement g{.name = name};
    int* numbers[] = {&g.x, &g.y, &g.w, &g.h};
    bool ok = true;
    // Fields 1 to 4 go to x, y, width and height; those left out keep their defaults. After the
    // first bad number the rest are not parsed.
    for (std::size_t i = 1; i < fields.size() && i <= 4; ++i) ok = ok && ParseInt(fields[i], *numbers[i - 1]);
    if (!ok) {
      Warn("gauge \"" + name + "\" needs whole numbers for x, y, width and height");
      return;
    }
    // ParseInt accepts a minus sign, so negative values have to be ruled out here as well as large
    // ones.
    if (g.x < 0 || g.y < 0 || g.x > kLargestGaugeCoordinate_px || g.y > kLargestGaugeCoordinate_px || g.w < 0 ||
        g.h < 0 || g.w > kLargestGaugeSide_px || g.h > kLargestGaugeSide_px) {
      Warn("gauge \"" + name + "\" lies outside the panel: x and y must lie from 0 to " +
           std::to_string(kLargestGaugeCoordinate_px) + ", width and height from 0 to " +
           std::to_string(kLargestGaugeSide_px) + " pixels");
      return;
    }
    if (fields.size() > 5) g.parameters = Trim(fields[5]);
    // The current window is always the last in the list, so its index is the count less one.
    g.window = static_cast<int>(panel_.windows.size()) - 1;
    window_->gauges.push_back(g);
  }

  const std::string& file_name_;
  const std::vector<std::string>& known_;
  Panel panel_;
  std::map<std::string, std::string> titles_; // lower-case "window00" -> title
  std::map<std::string, int> section_lines_;  // lower-case "window00" -> the line it starts on
  PanelWindow* window_ = nullptr;
  bool in_titles_ = false;
  int line_no_ = 0;
};

} // namespace

Panel ParsePanel(const std::string& text, const std::string& file_name, const std::vector<std::string>& known) {
  return PanelReader(file_name, known).Read(text);
}

Panel ReadPanel(const std::filesystem::path& file, const std::vector<std::string>& known) {
  Panel panel = ParsePanel(ReadLimitedFile(file, kLargestPanelBytes, "panel file"), file.string(), known);
  // A panel that places nothing is a mistake of the file, not an empty cockpit to run.
  std::size_t placed = 0;
  for (const PanelWindow& w : panel.windows) placed += w.gauges.size();
  // Tested before the gauge count, because a file without windows places no gauges either and
  // would get the less helpful message.
  if (panel.windows.empty()) throw Error(file.string() + ": no [WindowNN] or [VCockpitNN] section");
  if (placed == 0) throw Error(file.string() + ": no gauge of this module is placed in any window");
  return panel;
}

std::vector<std::string> GaugeNames(const Host& host) {
  std::vector<std::string> names;
  // The module's gauge list ends with a null pointer, not a count; without that entry the loop
  // would run past the array.
  for (host::GaugeHeader* const* g = host.Linkage().gauges; *g != nullptr; ++g) names.emplace_back((*g)->gauge_name);
  return names;
}

} // namespace simhost
