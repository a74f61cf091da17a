#include "acnpcn/core/flexible_acn.hpp"

#include "acnpcn/core/root_search.hpp"
#include "common/gear/eswl.hpp"
#include "flexpave/core/cbr_thickness.hpp"

namespace pave::acn {

namespace {

// The equal-deflection ESWL (lb) of one main gear of `model` at `depth` in.
double gear_eswl(const catalogue::AircraftModel& model, double depth) {
  const double gear_load = model.wheel_load() * model.wheels_per_gear;
  return catalogue::eswl_factor(model.wheels(), model.contact_radius(), depth) * gear_load;
}

double thickness_equation(double alpha, double area, double pressure, double cbr) {
  return flex::cbr_thickness_equation(float(alpha), float(area), float(pressure), float(cbr));
}

}  // namespace

double flexible_thickness(const catalogue::AircraftModel& model, double alpha, double cbr) {
  const double area = model.contact_area();
  // The equation's thickness less the trial thickness falls as the trial grows: the
  // ESWL grows with depth far slower than the thickness.
  auto excess = [&](double t) {
    return thickness_equation(alpha, area, gear_eswl(model, t) / area, cbr) - t;
  };
  return find_root(excess, 0.01, 1000.0);
}

double single_wheel_load(double thickness, double tire_pressure, double cbr) {
  const double per_root_area = thickness_equation(kSingleWheelAlpha, 1.0, tire_pressure, cbr);
  const double area = (thickness / per_root_area) * (thickness / per_root_area);
  return area * tire_pressure;
}

FlexibleAcn flexible_acn(const catalogue::AircraftModel& model, Subgrade subgrade, AlphaSet set) {
  FlexibleAcn result;
  result.subgrade = subgrade;
  result.cbr = standard_cbr(subgrade);
  result.alpha = load_repetition_factor(model.wheels_per_gear, set);
  result.reference_thickness = flexible_thickness(model, result.alpha, result.cbr);
  result.eswl = gear_eswl(model, result.reference_thickness);
  result.dswl =
      single_wheel_load(result.reference_thickness, standard_tire_pressure_psi(), result.cbr);
  result.acn = acn_of_dswl(result.dswl);
  return result;
}

}  // namespace pave::acn
