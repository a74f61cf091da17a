#include "acnpcn/core/rigid_acn.hpp"

#include <cmath>

#include "acnpcn/core/root_search.hpp"

namespace pave::acn {

namespace {

// One wheel of `load` lb at `tire_pressure` psi, its print centred on the origin.
catalogue::InteriorGear single_wheel(double load, double tire_pressure) {
  return {{catalogue::chart_print(load / tire_pressure, 0.0, 0.0)}, load};
}

}  // namespace

double radius_of_stiffness(double thickness, double k) {
  const double stiffness = kConcreteModulusPsi * thickness * thickness * thickness /
                           (12.0 * (1.0 - kConcretePoisson * kConcretePoisson) * k);
  return std::pow(stiffness, 0.25);
}

double interior_stress(const catalogue::InteriorGear& gear, double thickness, double k) {
  const double l = radius_of_stiffness(thickness, k);
  const catalogue::InteriorStress worst =
      catalogue::largest_interior_moment(gear, l, kConcretePoisson);
  return 6.0 * worst.moment / (thickness * thickness);
}

RigidAcn rigid_acn(const catalogue::AircraftModel& model, Subgrade subgrade) {
  RigidAcn result;
  result.subgrade = subgrade;
  result.k = standard_k_pci(subgrade);
  const catalogue::InteriorGear gear = catalogue::interior_gear(model);
  const double working = working_stress_psi();
  // The stress falls as the slab thickens, nearly as h^-1.7: a first guess from the
  // stress at 10 in, a bracket of 15 % about it widened until it holds the root, and
  // the root searched in ln h.
  auto excess = [&](double ln_h) {
    return working - interior_stress(gear, std::exp(ln_h), result.k);
  };
  const double guess = std::log(10.0) + std::log(-excess(std::log(10.0)) / working + 1.0) / 1.7;
  double low = guess - 0.15, high = guess + 0.15;
  double f_low = excess(low), f_high = excess(high);
  for (; f_low > 0.0 && low > std::log(0.5); f_low = excess(low)) low -= 0.5;
  for (; f_high < 0.0 && high < std::log(500.0); f_high = excess(high)) high += 0.5;
  const double ln_h = find_root(excess, low, high, f_low, f_high, 1e-10);
  result.reference_thickness = std::exp(ln_h);
  result.radius_of_stiffness = radius_of_stiffness(result.reference_thickness, result.k);
  // The single wheel's stress grows with its load while its print is small beside
  // the radius of stiffness (and falls again for prints far wider than the slab
  // bends): the load is bracketed by doubling from 1 lb up to the first load whose
  // stress reaches the working stress.
  const double pressure = standard_tire_pressure_psi();
  auto load_excess = [&](double ln_load) {
    return interior_stress(single_wheel(std::exp(ln_load), pressure), result.reference_thickness,
                           result.k) -
           working;
  };
  double load = 0.0;
  while (load_excess(load) < 0.0 && load < std::log(1.0e8)) load += std::log(2.0);
  result.dswl = std::exp(find_root(load_excess, load - std::log(2.0), load));
  result.acn = acn_of_dswl(result.dswl);
  return result;
}

}  // namespace pave::acn
