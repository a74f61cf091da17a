// Equivalent single-wheel load (ESWL) factors by the equal-deflection method: at
// depth z the ESWL is the load on one tire's contact area whose deflection at depth
// z under its centre equals the largest deflection at depth z under the whole gear.
// Deflections are Boussinesq's for uniformly loaded circular areas on an elastic
// half-space with Poisson's ratio 0.5.
#pragma once

#include <array>
#include <vector>

#include "common/gear/gear_model.hpp"

namespace pave::catalogue {

// Vertical deflection at depth z (in) and horizontal distance r (in) from the centre
// of a circular area of radius a (in) carrying a uniform pressure p, in units of
// 3 p / (4 pi E): the point-load solution (1 / R)(1 + z^2 / R^2) integrated over the
// area, radially in closed form and over the angle by Gauss-Legendre quadrature.
// Under the centre it is 2 pi a^2 / sqrt(a^2 + z^2).
double circular_area_deflection(double r, double z, double a);

// ESWL factor at depth z: the ESWL over the load on the gear, that is the largest
// deflection at depth z under the gear over (number of wheels x deflection under the
// centre of one wheel). 1 for a single wheel at every depth.
double eswl_factor(const std::vector<GearWheel>& wheels, double contact_radius, double depth);

// The ten factors at depths 0, 10, ..., 90 inches.
std::array<double, 10> eswl_factors(const std::vector<GearWheel>& wheels, double contact_radius);

}  // namespace pave::catalogue
