// Panels in the simulator's own configuration format, so a panel written for the simulator loads unchanged:
//   [Window Titles]  Window00=Main Panel
//   [Window00]       size_mm=1024,768  position=0  visible=1
//                    gauge00=Mirl!FCU, 10, 10, 379, 99, optional parameter text
//   [VCockpit01]     the same gauge lines, for the virtual cockpit
// Lines starting with // are comments.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "simhost/host.h"

namespace simhost {

struct PanelWindow {
  std::string section; // "Window00", "VCockpit01"
  std::string title;
  int width_mm = 0, height_mm = 0;
  int position = 0;
  bool visible = true;
  std::vector<GaugePlacement> gauges;
};

struct Panel {
  std::vector<PanelWindow> windows;
  // Lines that were left out, each as "file:line: reason"; the rest of the panel still loads.
  std::vector<std::string> warnings;

  // Every gauge of every window, in file order, each once.
  std::vector<GaugePlacement> Gauges() const;
};

// Reads a panel; `known` lists the gauge names the module offers. Throws Error when the file cannot
// be read, is beyond the limits of input_limits.h or has two window sections of one name.
Panel ReadPanel(const std::filesystem::path& file, const std::vector<std::string>& known);
Panel ParsePanel(const std::string& text, const std::string& file_name, const std::vector<std::string>& known);

// The names the module's Linkage offers, in its order.
std::vector<std::string> GaugeNames(const Host& host);

} // namespace simhost
