/*
 * Turns an aircraft model into the types the design routines take, by way of the flexible or rigid
 * catalogue record made from it. The fields common to both types go through set_entry, and each
 * function then fills in those of its own type. Loads, fractions and coefficients are narrowed to
 * float on the way, which limits the precision of what is computed from them.
 */
#include "acnpcn/core/catalogue_types.hpp"

#include "common/gear/catalogue_records.hpp"

namespace pave::acn {

namespace {

void set_entry(CatalogueEntry& entry, const std::string& name, const std::string& code,
               double gross_load, int gear_type, int main_gear_wheels, double fraction,
               double pass_to_coverage) {
  entry.aircraft_name = name;
  // An empty code leaves the entry with the code it was constructed with.
  if (!code.empty()) entry.aircraft_code = code;
  entry.gross_load = float(gross_load);
  entry.gear_type = gear_type;
  entry.main_gear_wheels = main_gear_wheels;
  entry.main_gear_load_fraction = float(fraction);
  entry.pass_to_coverage_ratio = float(pass_to_coverage);
}

}  // namespace

flex::AircraftType flexible_type(const catalogue::AircraftModel& model) {
  const catalogue::FlexibleRecord r = catalogue::make_flexible_record(model);
  flex::AircraftType type;
  set_entry(type, r.name, r.code, r.gross_load, r.gear_type, r.main_gear_wheels,
            r.main_gear_load_fraction, r.pass_to_coverage_ratio);
  type.alpha_curve = r.alpha_curve;
  type.wheels_per_gear = r.wheels_per_gear;
  type.tire_contact_area = float(r.tire_contact_area);
  type.pass_to_coverage_ratio_2 = float(r.pass_to_coverage_ratio_2);
  type.min_surface_thickness = r.min_surface_thickness;
  type.min_base_class = r.min_base_class;
  for (std::size_t k = 0; k < r.eswl_factor.size(); ++k) {
    // The type's factors count from 1: factor 0 of the record goes to element 1, and element 0
    // keeps its initial value.
    type.eswl_factor[k + 1] = float(r.eswl_factor[k]);
  }
  return type;
}

rigid::AircraftType rigid_type(const catalogue::AircraftModel& model) {
  const catalogue::RigidRecord r =
      catalogue::make_rigid_record(model, catalogue::fit_rigid_coefficients(model));
  rigid::AircraftType type;
  set_entry(type, r.name, r.code, r.gross_load, r.gear_type, r.main_gear_wheels,
            r.main_gear_load_fraction, r.pass_to_coverage_ratio);
  type.gear_divisor = float(r.gear_divisor);
  // Without rotated coefficients the parallel ones are repeated, so element 2 is filled either
  // way. Element 1 is the parallel case and element 0 stays zero.
  const catalogue::StressCoefficients rotated = r.rotated.value_or(r.parallel);
  type.stress_coef_a = {0.0f, float(r.parallel.a), float(rotated.a)};
  type.stress_coef_b = {0.0f, float(r.parallel.b), float(rotated.b)};
  type.stress_coef_c = {0.0f, float(r.parallel.c), float(rotated.c)};
  return type;
}

}  // namespace pave::acn
