// The records of the two aircraft data files, derived from the aircraft models:
// FCRAFT.ZBX (21 numbers per type) and RCRAFT.ZBX (9 numbers, 12 for gears with a
// rotated coefficient set). Every value is held as it is written to the file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/gear/gear_model.hpp"
#include "common/gear/stress_fit.hpp"

namespace pave::catalogue {

struct FlexibleRecord {
  std::string name;  // up to 12 characters
  std::string code;  // "" or one character
  int main_gear_wheels = 0;
  int alpha_curve = 0;
  int wheels_per_gear = 0;
  double main_gear_load_fraction = 0.0;  // 4 decimals
  int gear_type = 0;
  double tire_contact_area = 0.0;  // sq in, 2 decimals
  double gross_load = 0.0;         // lb
  double pass_to_coverage_ratio = 0.0;
  double pass_to_coverage_ratio_2 = 0.0;
  int min_surface_thickness = 0;
  int min_base_class = 0;
  std::array<double, 10> eswl_factor{};  // 4 decimals
};

struct RigidRecord {
  std::string name;
  std::string code;
  double gross_load = 0.0;
  int gear_divisor = 0;
  double main_gear_load_fraction = 0.0;
  double pass_to_coverage_ratio = 0.0;
  int gear_type = 0;
  int main_gear_wheels = 0;
  StressCoefficients parallel;                // orientation 1
  std::optional<StressCoefficients> rotated;  // orientation 2, gear type 3 only
};

// Load-repetition curve of a gear with n wheels: the curves stand for 1, 2, 4, 6, 8,
// 12, 18 and 24 wheels; a count between two of them takes the curve of the smaller
// count (the higher factor).
int alpha_curve_for_wheels(int wheels_per_gear);

// Gear type of the programs: 1 single (one wheel per gear), 2 dual (two wheels per
// gear, side by side or in tandem), 3 dual tandem (four or more wheels per gear);
// the light-aircraft entry has 5 in the flexible file (its compaction rows) and 1 in
// the rigid file.
int flexible_gear_type(const AircraftModel& model);
int rigid_gear_type(const AircraftModel& model);

// Pass-to-coverage ratios by gear type: single 5.18 / 5.18, dual 3.48 / 3.48, dual
// tandem 1.84 / 3.68 (flexible / rigid).
double flexible_pass_to_coverage(int gear_type);
double rigid_pass_to_coverage(int gear_type);

// Minimum surface thickness: the row's value, else 2 in for the light aircraft and
// 4 in for every other aircraft.
int min_surface_thickness(const AircraftModel& model);

// Minimum base class: the row's value, else by gear and weight: single wheel 1,
// dual 2, single tandem 6, four or more wheels per gear on more than two gears 5,
// four or more wheels per gear at 400,000 lb and more 4, other dual tandem 3; the
// light aircraft 1.
int min_base_class(const AircraftModel& model);

FlexibleRecord make_flexible_record(const AircraftModel& model);

// True when every real number of the record is finite. A row within the accepted
// ranges that still gives a NaN or an infinity (an extreme load or geometry) is
// refused with kNotFiniteProblem.
bool is_finite(const FlexibleRecord& record);
bool is_finite(const RigidRecord& record);
inline constexpr const char* kNotFiniteProblem =
    "gives a value that is not a finite number (check its load, tire pressure and spacings)";
RigidRecord make_rigid_record(const AircraftModel& model, const RigidFits& fits);

}  // namespace pave::catalogue
