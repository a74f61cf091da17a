#include "acnpcn/core/flexible_acn.hpp"

#include <algorithm>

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
  return flex::thickness_equation(float(alpha), float(area), float(pressure), float(cbr));
}

}  // namespace

double flexible_thickness(const catalogue::AircraftModel& model, double alpha, double cbr) {
  const double area = model.contact_area();
  // The equation's thickness less the trial thickness falls as the trial grows: the
  // ESWL grows with depth far slower than the thickness. The equation's thickness for
  // a trial of 20 in is near the root; a bracket of 15 % about it is widened until it
  // holds the root. (Each ESWL is a search over the gear: few trials are wanted.)
  auto excess = [&](double t) {
    return thickness_equation(alpha, area, gear_eswl(model, t) / area, cbr) - t;
  };
  const double guess = std::max(excess(20.0) + 20.0, 0.1);
  double low = guess * 0.85, high = guess * 1.15;
  double f_low = excess(low), f_high = excess(high);
  for (; f_low < 0.0 && low > 0.01; f_low = excess(low)) low /= 2.0;
  for (; f_high > 0.0 && high < 1000.0; f_high = excess(high)) high *= 2.0;
  // The equation is evaluated in float: its thickness is known to about 1e-7.
  return find_root(excess, low, high, f_low, f_high, 1e-7);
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
