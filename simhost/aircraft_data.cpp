#include "simhost/aircraft_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace simhost {
namespace {

// How each entry is read: one number within its bounds, or a table row.
struct Entry {
  const char* name;
  double AircraftData::*value = nullptr; // one number
  Table AircraftData::*table = nullptr;  // the y row of a table
  bool breakpoints = false;              // the x row of `table`
  double low = 0, high = 0;              // a number's possible range, both ends included
};

constexpr double kAny = 1e12;

const Entry kEntries[] = {
    {.name = "operating_empty_mass_kg", .value = &AircraftData::operating_empty_mass_kg, .low = 1000, .high = 1e6},
    {.name = "payload_kg", .value = &AircraftData::payload_kg, .low = 0, .high = 1e6},
    {.name = "max_takeoff_mass_kg", .value = &AircraftData::max_takeoff_mass_kg, .low = 1000, .high = 1e6},
    {.name = "wing_area_m2", .value = &AircraftData::wing_area_m2, .low = 1, .high = 2000},
    {.name = "lift_slope_per_deg", .value = &AircraftData::lift_slope_per_deg, .low = 0.01, .high = 0.5},
    {.name = "induced_drag_factor", .value = &AircraftData::induced_drag_factor, .low = 0.001, .high = 1},
    {.name = "flap_positions", .table = &AircraftData::max_lift, .breakpoints = true, .low = 0, .high = 1},
    {.name = "flap_max_lift", .table = &AircraftData::max_lift, .low = 0.3, .high = 5},
    {.name = "flap_zero_alpha_lift", .table = &AircraftData::zero_alpha_lift, .low = -1, .high = 3},
    {.name = "flap_zero_lift_drag", .table = &AircraftData::zero_lift_drag, .low = 0.001, .high = 1},
    {.name = "gear_drag", .value = &AircraftData::gear_drag, .low = 0, .high = 1},
    {.name = "spoiler_drag", .value = &AircraftData::spoiler_drag, .low = 0, .high = 1},
    {.name = "spoiler_lift_loss", .value = &AircraftData::spoiler_lift_loss, .low = 0, .high = 1},
    {.name = "rated_thrust_n", .value = &AircraftData::rated_thrust_n, .low = 100, .high = 1e7},
    {.name = "thrust_n1_pct", .table = &AircraftData::thrust_share, .breakpoints = true, .low = 0, .high = 130},
    {.name = "thrust_share", .table = &AircraftData::thrust_share, .low = 0, .high = 2},
    {.name = "thrust_density_exponent", .value = &AircraftData::thrust_density_exponent, .low = 0, .high = 3},
    {.name = "thrust_mach", .table = &AircraftData::thrust_mach, .breakpoints = true, .low = 0, .high = 5},
    {.name = "thrust_mach_share", .table = &AircraftData::thrust_mach, .low = 0, .high = 2},
    {.name = "reverse_thrust_share", .value = &AircraftData::reverse_thrust_share, .low = 0, .high = 1},
    {.name = "specific_fuel_static_kg_per_n_h",
     .value = &AircraftData::specific_fuel_static_kg_per_n_h,
     .low = 0.001,
     .high = 1},
    {.name = "specific_fuel_per_mach", .value = &AircraftData::specific_fuel_per_mach, .low = 0, .high = 1},
    {.name = "idle_fuel_flow_kgh", .value = &AircraftData::idle_fuel_flow_kgh, .low = 0, .high = kAny},
    {.name = "rolling_friction", .value = &AircraftData::rolling_friction, .low = 0, .high = 1},
    {.name = "brake_friction", .value = &AircraftData::brake_friction, .low = 0, .high = 1.5},
    {.name = "rotation_speed_factor", .value = &AircraftData::rotation_speed_factor, .low = 1, .high = 2},
    {.name = "rotation_pitch_deg", .value = &AircraftData::rotation_pitch_deg, .low = 1, .high = 30},
};

// The flap tables share the flap positions' row.
Table AircraftData::*const kFlapTables[] = {&AircraftData::zero_alpha_lift, &AircraftData::zero_lift_drag};

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

std::vector<double> Numbers(std::istringstream& words, const std::string& where, const std::string& name) {
  std::vector<double> numbers;
  std::string word;
  while (words >> word) {
    if (word[0] == '#') break;
    double v = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
      throw AircraftError(where + name + ": \"" + word + "\" is not a number");
    numbers.push_back(v);
  }
  if (numbers.empty()) throw AircraftError(where + name + " has no value");
  return numbers;
}

} // namespace

double Table::At(double v) const {
  if (x.empty()) return 0.0;
  if (!(v > x.front())) return y.front(); // NaN too
  if (v >= x.back()) return y.back();
  const auto hi = std::upper_bound(x.begin(), x.end(), v);
  const std::size_t i = static_cast<std::size_t>(hi - x.begin());
  const double f = (v - x[i - 1]) / (x[i] - x[i - 1]);
  return y[i - 1] + f * (y[i] - y[i - 1]);
}

double AircraftData::ThrustN(double n1_pct, double density_ratio, double mach) const {
  const double lapse = std::pow(std::clamp(density_ratio, 0.0, 1.5), thrust_density_exponent);
  return rated_thrust_n * thrust_share.At(n1_pct) * lapse * thrust_mach.At(mach);
}

double AircraftData::FuelFlowKgh(double thrust_n, double mach) const {
  const double specific = specific_fuel_static_kg_per_n_h + specific_fuel_per_mach * std::max(0.0, mach);
  return std::max(idle_fuel_flow_kgh, specific * std::fabs(thrust_n));
}

AircraftData ParseAircraft(const std::string& text, const std::string& file) {
  AircraftData a;
  std::map<std::string, int> seen;                                // name -> line
  std::vector<std::pair<Table AircraftData::*, int>> table_lines; // each table row and its line
  std::istringstream lines(text);
  std::string line;
  int line_no = 0;
  while (std::getline(lines, line)) {
    ++line_no;
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') continue;
    const std::string where = Where(file, line_no);
    const Entry* entry = nullptr;
    for (const Entry& e : kEntries)
      if (name == e.name) entry = &e;
    if (entry == nullptr) throw AircraftError(where + "unknown entry \"" + name + "\"");
    if (const auto it = seen.find(name); it != seen.end())
      throw AircraftError(where + name + " is given twice (first on line " + std::to_string(it->second) + ")");
    seen[name] = line_no;
    const std::vector<double> numbers = Numbers(words, where, name);
    for (double v : numbers)
      if (v < entry->low || v > entry->high) {
        std::ostringstream range;
        range << entry->low << " ... " << entry->high;
        throw AircraftError(where + name + ": " + std::to_string(v) + " is outside " + range.str());
      }
    if (entry->value != nullptr) {
      if (numbers.size() != 1) throw AircraftError(where + name + " takes one number");
      a.*(entry->value) = numbers[0];
      continue;
    }
    Table& t = a.*(entry->table);
    if (entry->breakpoints) {
      if (numbers.size() < 2 || !std::is_sorted(numbers.begin(), numbers.end(), std::less_equal<>()))
        throw AircraftError(where + name + " needs two or more numbers, each greater than the one before");
      t.x = numbers;
      if (entry->table == &AircraftData::max_lift)
        for (Table AircraftData::*shared : kFlapTables) (a.*shared).x = numbers;
    } else {
      t.y = numbers;
      table_lines.emplace_back(entry->table, line_no);
    }
  }
  for (const Entry& e : kEntries)
    if (!seen.contains(e.name)) throw AircraftError(Where(file, line_no) + "no entry \"" + std::string(e.name) + "\"");
  for (const auto& [member, at] : table_lines) {
    const Table& t = a.*member;
    if (t.x.size() != t.y.size())
      throw AircraftError(Where(file, at) + "the table has " + std::to_string(t.y.size()) + " numbers for " +
                          std::to_string(t.x.size()) + " breakpoints");
  }
  if (a.operating_empty_mass_kg + a.payload_kg > a.max_takeoff_mass_kg)
    throw AircraftError(Where(file, seen["payload_kg"]) + "empty mass and payload exceed the maximum takeoff mass");
  for (std::size_t i = 0; i < a.zero_alpha_lift.y.size() && i < a.max_lift.y.size(); ++i)
    if (a.zero_alpha_lift.y[i] >= a.max_lift.y[i])
      throw AircraftError(Where(file, seen["flap_zero_alpha_lift"]) +
                          "the lift at zero angle of attack reaches the maximum lift");
  return a;
}

AircraftData ReadAircraft(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AircraftError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseAircraft(text.str(), file.string());
}

const AircraftData& DefaultAircraft() {
  static const AircraftData aircraft = ReadAircraft(std::filesystem::path(MIRL_DATA_DIR) / "aircraft" / "a320.cfg");
  return aircraft;
}

} // namespace simhost
