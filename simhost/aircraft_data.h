// The aircraft the host flies, described in data: masses, wing, lift and drag by configuration,
// engines' thrust by N1, air density and Mach number, fuel flow, ground friction. Read once from a
// file (data/aircraft/*.cfg) at start; every entry must be there once, known and possible, else the
// file is refused with its name and line.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace simhost {

// A breakpoint table: `y` at each `x`, linear between them, held beyond the ends.
struct Table {
  std::vector<double> x, y;
  double At(double v) const;
};

struct AircraftData {
  double operating_empty_mass_kg = 0, payload_kg = 0, max_takeoff_mass_kg = 0;
  double wing_area_m2 = 0, lift_slope_per_deg = 0, induced_drag_factor = 0;
  Table max_lift, zero_alpha_lift, zero_lift_drag; // by flap surface position 0 ... 1
  double gear_drag = 0, spoiler_drag = 0, spoiler_lift_loss = 0;
  double rated_thrust_n = 0;
  Table thrust_share; // by N1, percent
  Table thrust_mach;  // share of the thrust at rest left at each Mach number
  double thrust_density_exponent = 0, reverse_thrust_share = 0;
  double specific_fuel_static_kg_per_n_h = 0, specific_fuel_per_mach = 0, idle_fuel_flow_kgh = 0;
  double rolling_friction = 0, brake_friction = 0, rotation_speed_factor = 0, rotation_pitch_deg = 0;

  // One engine's forward thrust at this N1, air density ratio and Mach number.
  double ThrustN(double n1_pct, double density_ratio, double mach) const;
  // One running engine's fuel flow when it gives `thrust_n` (reverse thrust counts by its size).
  double FuelFlowKgh(double thrust_n, double mach) const;
};

// A file that cannot be used: "file:line: reason".
struct AircraftError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

AircraftData ParseAircraft(const std::string& text, const std::string& file_name);
AircraftData ReadAircraft(const std::filesystem::path& file);
// The aircraft every host flies unless told otherwise, read once: data/aircraft/a320.cfg.
const AircraftData& DefaultAircraft();

} // namespace simhost
