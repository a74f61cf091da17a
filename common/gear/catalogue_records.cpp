/*
 * Derives the flexible and the rigid catalogue record from one aircraft model. Small rules choose
 * the curve, gear type, coverage ratios and minimum layers, and the two make functions combine
 * them with figures computed from the gear geometry or taken from the stress fits. Fractions,
 * areas and ESWL factors are rounded as they are stored, so that a record holds what its text will
 * show. The finite checks are meant for a finished record.
 */
#include "common/gear/catalogue_records.hpp"

#include <cmath>

#include "common/gear/eswl.hpp"

namespace pave::catalogue {
namespace {

// Halves go away from zero: 0.47504 at 4 decimals becomes 4750.4, then 4750, and gives 0.475.
double round_to(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(x * scale) / scale;
}

}  // namespace

int alpha_curve_for_wheels(int wheels_per_gear) {
  constexpr int kWheels[8] = {1, 2, 4, 6, 8, 12, 18, 24};
  int curve = 1;
  for (int k = 0; k < 8; ++k) {
    // The counts ascend and the loop runs to the end, so the last one reached wins: 5 wheels pass
    // 1, 2 and 4 and give curve 3. A count below 1 keeps curve 1.
    if (wheels_per_gear >= kWheels[k]) curve = k + 1;
  }
  return curve;
}

int flexible_gear_type(const AircraftModel& model) {
  if (model.light_aircraft) return 5;
  return rigid_gear_type(model);
}

int rigid_gear_type(const AircraftModel& model) {
  if (model.light_aircraft || model.wheels_per_gear == 1) return 1;
  if (model.wheels_per_gear == 2) return 2;
  return 3;
}

double flexible_pass_to_coverage(int gear_type) {
  switch (gear_type) {
    case 2:
      return 3.48;
    case 3:
      return 1.84;
    // Takes gear type 1 and also type 5 of the light aircraft.
    default:
      return 5.18;
  }
}

double rigid_pass_to_coverage(int gear_type) {
  switch (gear_type) {
    case 2:
      return 3.48;
    case 3:
      return 3.68;
    default:
      return 5.18;
  }
}

int min_surface_thickness(const AircraftModel& model) {
  if (model.min_surface_override) return *model.min_surface_override;
  return model.light_aircraft ? 2 : 4;
}

int min_base_class(const AircraftModel& model) {
  if (model.min_base_class_override) return *model.min_base_class_override;
  if (model.light_aircraft) return 1;
  switch (model.layout) {
    case GearLayout::single:
      return 1;
    case GearLayout::dual:
      return 2;
    case GearLayout::single_tandem:
      return 6;
    case GearLayout::dual_tandem:
    case GearLayout::dual_tridem:
      // The gear count is tested before the load, so a model with four gears gets 5 at any weight;
      // with two gears, exactly 400000 lb already gives 4.
      if (model.model_gears > 2) return 5;
      return model.gross_load >= 400000.0 ? 4 : 3;
  }
  return 1;
}

FlexibleRecord make_flexible_record(const AircraftModel& model) {
  FlexibleRecord r;
  r.name = model.catalogue_name;
  r.code = model.code;
  r.main_gear_wheels = model.main_gear_wheels();
  r.wheels_per_gear = model.wheels_per_gear;
  r.alpha_curve = alpha_curve_for_wheels(model.wheels_per_gear);
  r.main_gear_load_fraction = round_to(model.gear_share, 4);
  r.gear_type = flexible_gear_type(model);
  r.tire_contact_area = round_to(model.contact_area(), 2);
  r.gross_load = model.gross_load;
  // Both ratios are looked up by the rigid gear type, which is always 1, 2 or 3, while the type
  // stored above can be 5.
  r.pass_to_coverage_ratio = flexible_pass_to_coverage(rigid_gear_type(model));
  r.pass_to_coverage_ratio_2 = rigid_pass_to_coverage(rigid_gear_type(model));
  r.min_surface_thickness = min_surface_thickness(model);
  r.min_base_class = min_base_class(model);
  // The factors are computed from the model's own geometry, not from the rounded area in the
  // record, so rounding enters only once.
  const std::array<double, 10> f = eswl_factors(model.wheels(), model.contact_radius());
  for (int k = 0; k < 10; ++k) r.eswl_factor[k] = round_to(f[k], 4);
  return r;
}

RigidRecord make_rigid_record(const AircraftModel& model, const RigidFits& fits) {
  RigidRecord r;
  r.name = model.catalogue_name;
  r.code = model.code;
  r.gross_load = model.gross_load;
  r.gear_divisor = model.model_gears;
  r.main_gear_load_fraction = round_to(model.gear_share, 4);
  r.gear_type = rigid_gear_type(model);
  // Reads the gear type from the record, so it has to be set first; the test for the rotated set
  // below relies on it too.
  r.pass_to_coverage_ratio = rigid_pass_to_coverage(r.gear_type);
  r.main_gear_wheels = model.main_gear_wheels();
  r.parallel = fits.parallel.coefficients;
  if (r.gear_type == 3) r.rotated = fits.rotated.coefficients;
  return r;
}

// Rounding keeps a NaN or an infinity as it is, so a bad value from the geometry still shows in
// the finished record.
bool is_finite(const FlexibleRecord& record) {
  bool finite = std::isfinite(record.tire_contact_area);
  for (double f : record.eswl_factor) finite = finite && std::isfinite(f);
  return finite;
}

bool is_finite(const RigidRecord& record) {
  const auto finite = [](const StressCoefficients& c) {
    return std::isfinite(c.a) && std::isfinite(c.b) && std::isfinite(c.c);
  };
  // A record without a rotated set is judged by its parallel coefficients alone.
  return finite(record.parallel) && (!record.rotated || finite(*record.rotated));
}

}  // namespace pave::catalogue
